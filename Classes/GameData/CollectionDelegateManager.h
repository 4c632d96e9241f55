// The collection channel: every sender of a collection event dispatches it
// here, and the listeners (the collected-item notices for the whole run, the
// garden and the side menu while on stage) receive it in address order.
#pragma once

#include <utility>

#include "GameData/CollectionDelegate.h"
#include "VimbaFramework/Util/DelegateManager.h"
#include "VimbaFramework/Util/SingleTon.h"

class CollectionDelegateManager : public SingleTon<CollectionDelegateManager>,
                                  public DelegateManager<CollectionDelegate> {
public:
    CollectionDelegateManager() = default;
    ~CollectionDelegateManager() override = default;

    // The collected-item listener, which announces what became the player's
    // and counts completed suits; installed by the screens' layer for the
    // whole run. It listens like any other (in address order) and replaces
    // an earlier one; null removes it.
    void setCollectedItemListener(CollectionDelegate* listener);
    CollectionDelegate* collectedItemListener() const { return _collectedItemListener; }

    // Calls handler on every listener as the channel always does; before the
    // collected-item listener is installed the first event logs that once.
    template <typename Handler, typename... Args>
    void dispatchDelegateEvent(Handler handler, Args&&... args) {
        if (!_collectedItemListener) noteMissingListener();
        DelegateManager<CollectionDelegate>::dispatchDelegateEvent(handler, std::forward<Args>(args)...);
    }

private:
    void noteMissingListener();

    CollectionDelegate* _collectedItemListener = nullptr;
    bool _missingLogged = false;
};
