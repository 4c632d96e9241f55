// The collection channel: every sender of a collection event dispatches it
// here, and the listeners (the collection notices for the whole run, the
// garden and the side menu while on stage) receive it in address order.
#pragma once

#include "GameData/CollectionDelegate.h"
#include "VimbaFramework/Util/DelegateManager.h"
#include "VimbaFramework/Util/SingleTon.h"

class CollectionDelegateManager : public SingleTon<CollectionDelegateManager>,
                                  public DelegateManager<CollectionDelegate> {
public:
    // Registers the collection notices for the rest of the process.
    CollectionDelegateManager();
    ~CollectionDelegateManager() override;
};
