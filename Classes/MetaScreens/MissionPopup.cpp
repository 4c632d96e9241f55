#include "MetaScreens/MissionPopup.h"

#include "engine/scene/Scene.h"

MissionPopup* MissionPopup::show(int kind) {
    engine::Scene* scene = PopupFlow::runningScene("MissionPopup::show no running scene for kind %d", kind);
    if (!scene) return nullptr;
    MissionPopup* popup = create();
    if (!popup) return nullptr;
    popup->_kind = kind;
    scene->addChild(popup, kZOrder);
    return popup;
}

MissionPopup* MissionPopup::create() { return engine::initCreated(new MissionPopup()); }

bool MissionPopup::init() { return CFLayer::init(); }
