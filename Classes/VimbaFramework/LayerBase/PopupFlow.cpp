/*
 * Holds the steps popups share: finding a scene, playing the entrance, filtering the press,
 * latching the close and playing the exit. The latch is the one piece of state; the static
 * functions work on the node and timeline passed in. closingPress reads the latch without setting
 * it, so a caller still has to go through beginClosing before it reports or pays.
 */
#include "VimbaFramework/LayerBase/PopupFlow.h"

#include <cstdarg>
#include <cstdio>

#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

engine::Scene* PopupFlow::runningScene(const char* format, ...) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (scene) return scene;
    va_list args;
    va_start(args, format);
    const std::string line = engine::formatTextV(format, args);
    va_end(args);
    // The finished text goes through "%s" because a percent sign in it would otherwise be read as
    // a second format.
    engine::log("%s", line.c_str());
    return nullptr;
}

void PopupFlow::playIn(engine::Timeline* timeline, const char* sound, SoundAt when) {
    if (sound && when == SOUND_BEFORE_IN) TQAudioUtil::getInstance()->playEffect(sound, false);
    if (timeline) timeline->play("in", false);
    if (sound && when == SOUND_AFTER_IN) TQAudioUtil::getInstance()->playEffect(sound, false);
}

engine::Button* PopupFlow::closingPress(engine::Ref* sender, int type) const {
    if (type != engine::kTouchEnded || _closing) return nullptr;
    // The cast also gives null for a null sender, so callers need one check.
    return dynamic_cast<engine::Button*>(sender);
}

bool PopupFlow::beginClosing() {
    if (_closing) return false;
    _closing = true;
    return true;
}

bool PopupFlow::playOutThen(engine::Timeline* timeline, std::function<void()> finish) {
    // On this path finish has already run when the caller gets false, so the popup may be gone by
    // then.
    if (!timeline || !timeline->hasAnimation("out")) {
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

bool PopupFlow::playOutAndRemove(engine::Node* popup, engine::Timeline* timeline,
                                 std::function<void()> afterRemoval) {
    return playOutThen(timeline, [popup, afterRemoval] {
        // The removal may free the popup, whose timeline runs this.
        engine::RefPtr<engine::Node> keep(popup);
        popup->removeFromParent(true);
        // The popup has left its parent here, so afterRemoval cannot reach the scene through it.
        if (afterRemoval) afterRemoval();
    });
}

void PopupFlow::playInAndRemove(engine::Node* popup, const char* layoutFile) {
    engine::Timeline* timeline = engine::LayoutReader::loadTimeline(layoutFile);
    if (!timeline || !timeline->hasAnimation("in")) {
        popup->removeFromParent(true);
        return;
    }
    popup->runAction(timeline);
    timeline->setLastFrameCallback([popup] { popup->removeFromParent(true); });
    timeline->play("in", false);
}
