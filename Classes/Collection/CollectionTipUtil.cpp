/*
 * Shows one collected popup at a time and works through the requests waiting behind it. A popup
 * plays "in", loops "standby" until its button is tapped, plays "out" and ends in onDrain, which
 * removes it, runs its callback and starts the next. _popup names the current popup, and callbacks
 * of an older one compare themselves with it before acting.
 */
#include "Collection/CollectionTipUtil.h"

#include <string>

#include "GameData/AchivementManager.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

namespace {

struct Announcement {
    int title;
    const char* folder;
};

// Title text id and handbook picture folder of the types that are announced.
bool announcementOf(CollectionType type, Announcement* out) {
    switch (type) {
    case COLLECTION_SUIT: *out = {900101016, "handbook/suit/"}; return true;
    case COLLECTION_GIRL: *out = {900101015, "handbook/girl/"}; return true;
    case COLLECTION_SCENE: *out = {900101014, "handbook/scene/"}; return true;
    default: return false;
    }
}

} // namespace

CollectionTipUtil::~CollectionTipUtil() = default;

void CollectionTipUtil::onCollectionItemStatusChanged(long id, int type, bool flag) {
    if (!flag) return;
    showCollectionGetAnimation(id, static_cast<CollectionType>(type), nullptr);
}

void CollectionTipUtil::showCollectionGetAnimation(long id, CollectionType type,
                                                   std::function<void()> callback) {
    Announcement announcement{};
    if (!announcementOf(type, &announcement)) return;
    engine::Scene* scene = PopupFlow::runningScene(
        "CollectionTipUtil: no running scene to announce %ld of type %d", id, static_cast<int>(type));
    if (!scene) return;
    if (scene->childByTag(kPopupTag)) {
        // Reached when a popup is up: if id 7 is requested twice while waiting, the second insert
        // fails and the queue keeps one entry.
        if (_pendingIds.insert(id).second) _pending.emplace_back(id, type);
        return;
    }

    _completion = std::move(callback);
    engine::Node* popup = engine::LayoutReader::load(kLayoutFile);
    if (!popup) return;
    popup->setTag(kPopupTag);
    scene->addChild(popup, kPopupZOrder);
    _popup = popup;
    // Readies the closing guard for this popup; onCongratulateEvent does nothing unless
    // beginClosing succeeds.
    _flow.reset();
    _timeline = engine::LayoutReader::loadTimeline(kLayoutFile);
    if (_timeline) popup->runAction(_timeline);

    // Remembered until the queue is empty: two suits shown in a row lead to a single achievement
    // update in onDrain.
    if (type == COLLECTION_SUIT) _suitShown = true;
    if (auto* title = StudioLayer::findViewByName<engine::TextWidget*>(popup, "Text_1"))
        title->setString(vimbaFramework::Localization::getInstance()->getString(announcement.title));
    if (auto* icon = StudioLayer::findViewByName<engine::Sprite*>(popup, "suit_icon"))
        icon->setPicture(announcement.folder + std::to_string(id) + ".png");
    if (auto* ok = StudioLayer::findViewByName<engine::Button*>(popup, "btn_ok")) {
        // Callbacks of a popup that is no longer the current one (its scene
        // was replaced while it showed) are ignored.
        ok->setClickCallback([this, popup](engine::Ref* sender) {
            if (popup == _popup) onCongratulateEvent(sender);
        });
    }
    if (_timeline) {
        _timeline->setLastFrameCallback([this, popup] {
            if (popup == _popup) onStandby();
        });
    }
    PopupFlow::playIn(_timeline, "sound/ui/pay_to_unlock.mp3", PopupFlow::SOUND_BEFORE_IN);
}

void CollectionTipUtil::onStandby() {
    if (!_timeline) return;
    // "standby" loops, so the callback is removed first; otherwise the end of a round could start
    // it again.
    _timeline->clearLastFrameCallback();
    _timeline->play("standby", true);
}

void CollectionTipUtil::onCongratulateEvent(engine::Ref* sender) {
    if (!_popup || !_flow.beginClosing()) return;
    TQAudioUtil::getInstance()->playEffect(PopupFlow::kPopSound, false);
    if (auto* ok = dynamic_cast<engine::Widget*>(sender)) ok->setTouchEnabled(false);
    engine::Node* popup = _popup;
    PopupFlow::playOutThen(_timeline, [this, popup] {
        if (popup == _popup) onDrain();
    });
}

// The popup leaves the scene and the fields are reset before the callback runs, so a popup
// requested by that callback can show at once instead of queueing behind this one.
void CollectionTipUtil::onDrain() {
    if (_timeline) _timeline->clearLastFrameCallback();
    engine::Node* popup = _popup;
    _popup = nullptr;
    _timeline = nullptr;
    _flow.reset();
    if (popup) popup->removeFromParent(true);

    if (_completion) {
        // Moved out before the call, because the callback may request a popup and thereby set
        // _completion anew.
        std::function<void()> completion = std::move(_completion);
        _completion = nullptr;
        completion();
    }

    if (!_pending.empty()) {
        const std::pair<int64_t, CollectionType> next = _pending.front();
        _pending.pop_front();
        // The id must be free again before the call: if the callback has just put up another
        // popup, this request goes back into the queue, which a leftover id would prevent.
        _pendingIds.erase(next.first);
        showCollectionGetAnimation(static_cast<long>(next.first), next.second, nullptr);
        return;
    }
    if (_suitShown) {
        _suitShown = false;
        AchivementManager::getInstance()->updateAchivement(ACHI_FASHION, 1);
    }
}
