/*
 * Ties what a dialog does next to the last frame of its layout's "in" or "out" animation. Where
 * the animation is absent, the follow-up runs at once, so a popup never stays behind for want of a
 * timeline.
 */
#include "MetaScreens/DialogFlow.h"

#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

namespace metascreens {

void playInWithPopSound(engine::Timeline* timeline) {
    if (timeline) timeline->play("in", false);
    TQAudioUtil::getInstance()->playEffect("sound/ui/bt_pop.mp3", false);
}

engine::Button* endedPress(engine::Ref* sender, int type, bool closing) {
    if (type != engine::kTouchEnded || closing) return nullptr;
    return dynamic_cast<engine::Button*>(sender);
}

void playInAndRemove(engine::Node* popup, const std::string& layoutFile) {
    engine::Timeline* timeline = engine::LayoutReader::loadTimeline(layoutFile);
    if (!timeline || !timeline->hasAnimation("in")) {
        popup->removeFromParent(true);
        return;
    }
    // The popup runs the timeline as an action, and the callback below takes that same popup away
    // at the last frame of "in".
    popup->runAction(timeline);
    timeline->setLastFrameCallback([popup] { popup->removeFromParent(true); });
    timeline->play("in", false);
}

bool playOutThen(engine::Timeline* timeline, std::function<void()> finish) {
    if (!timeline || !timeline->hasAnimation("out")) {
        // finish runs before this function returns, so after a false result from playOutAndRemove
        // the layer has already left its parent and the caller should not count on it.
        if (finish) finish();
        return false;
    }
    timeline->setLastFrameCallback([timeline, finish] {
        timeline->clearLastFrameCallback();
        if (finish) finish();
    });
    timeline->play("out", false);
    return true;
}

bool playOutAndRemove(engine::Node* layer, engine::Timeline* timeline) {
    return playOutThen(timeline, [layer] { layer->removeFromParent(true); });
}

} // namespace metascreens
