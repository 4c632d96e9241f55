#include "MetaScreens/FortuneWheelUI.h"

FortuneWheelUI* FortuneWheelUI::create() {
    return engine::initCreatedBy(new FortuneWheelUI(), &FortuneWheelUI::initlize);
}

bool FortuneWheelUI::initlize() { return CFLayer::init(); }
