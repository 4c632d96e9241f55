#include "Floriculture/PlayerLevelUpPopup.h"

#include "engine/scene/Director.h"

PlayerLevelUpPopup* PlayerLevelUpPopup::show()
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    PlayerLevelUpPopup* popup = create();
    if (popup)
        scene->addChild(popup, kZOrder);
    return popup;
}

PlayerLevelUpPopup* PlayerLevelUpPopup::create()
{
    auto* popup = new PlayerLevelUpPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool PlayerLevelUpPopup::init() { return initWithCSBFile(kLayoutFile); }
void PlayerLevelUpPopup::onEnter() { StudioLayer::onEnter(); }
void PlayerLevelUpPopup::onButtonClick(engine::Ref*, int) {}
void PlayerLevelUpPopup::dismiss() {}
