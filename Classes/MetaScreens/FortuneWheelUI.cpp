/*
 * Checks the wheel's free-spin wait every half second and shows the badge once it is over. The
 * check then stops itself, and a tap on the button opens the wheel and puts the badge away.
 */
#include "MetaScreens/FortuneWheelUI.h"

#include "MetaScreens/FortuneWheel.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Timeline.h"

FortuneWheelUI* FortuneWheelUI::create() {
    return engine::initCreatedBy(new FortuneWheelUI(), &FortuneWheelUI::initlize);
}

bool FortuneWheelUI::initlize() {
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    _badge = findViewByName<engine::Sprite*>(_rootNode, "lock_getfree");
    if (_badge) {
        _badge->setVisible(false);
        _badge->setPicture(kBadgePicture);
    }
    if (_timeline) _timeline->play("in", false);
    return true;
}

void FortuneWheelUI::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    schedule([this](float dt) { refreshTimer(dt); }, kRefreshKey, 0.5f);
}

void FortuneWheelUI::refreshTimer(float) {
    // A wait of exactly 0 is not over yet, the same limit the wheel uses, so badge and wheel
    // agree.
    if (FortuneWheel::freeSpinWaitLeft() >= 0) return;
    unschedule(kRefreshKey);
    if (_timeline) _timeline->play("standby", true);
    if (_badge) _badge->setVisible(true);
}

void FortuneWheelUI::onButtonClick(engine::Ref* sender, int type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != 2 || !button || button->name() != "btn_raffle") return;
    FortuneWheel::show();
    // Resting on a fixed frame also ends the looping "standby" that refreshTimer may have started.
    if (_timeline) _timeline->gotoFrameAndPause(kTappedFrame);
    if (_badge) _badge->setVisible(false);
}
