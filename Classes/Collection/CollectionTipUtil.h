// Announces every completed suit, unlocked model girl and unlocked background
// with the collected popup on the running scene, one at a time: requests that
// arrive while a popup is on screen wait in a queue. Listens to the collection
// channel for the whole run.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <utility>

#include "GameData/CollectionDelegate.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/Util/SingleTon.h"

namespace engine {
class Node;
class Ref;
class Timeline;
} // namespace engine

class CollectionTipUtil : public SingleTon<CollectionTipUtil>, public CollectionDelegate {
public:
    static constexpr const char* kLayoutFile = "csb/gain.csb";
    // The popup root's tag: a popup is on screen when the running scene has a child with it.
    static constexpr int kPopupTag = 13345;
    static constexpr int kPopupZOrder = PopupFlow::kTopZOrder;

    CollectionTipUtil() = default;
    ~CollectionTipUtil() override;

    // Shows or queues a popup when flag is true.
    void onCollectionItemStatusChanged(long id, int type, bool flag) override;
    // Shows the popup for (id, type) now, or queues it behind the one on
    // screen (an id pending already is not queued twice; a queued request
    // keeps no callback). Flowers and saved outfits show nothing.
    void showCollectionGetAnimation(long id, CollectionType type, std::function<void()> callback);
    // "btn_ok": plays "out" once and then shows the next pending popup.
    void onCongratulateEvent(engine::Ref* sender);

    std::size_t pendingCount() const { return _pending.size(); }
    // The popup on screen, or null.
    engine::Node* popup() const { return _popup; }

private:
    void onStandby();
    void onDrain();

    engine::Node* _popup = nullptr;
    engine::Timeline* _timeline = nullptr;
    std::function<void()> _completion;
    std::deque<std::pair<int64_t, CollectionType>> _pending;
    std::set<int64_t> _pendingIds;
    bool _suitShown = false;
    PopupFlow _flow;
};
