#include "Floriculture/AchivementPopup.h"

#include "engine/scene/Director.h"

AchivementPopup* AchivementPopup::show(ACHI_TYPE type, ACHI_FLAG flag)
{
    if (flag == ACHI_FLAG_NONE)
        return nullptr;
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    AchivementPopup* popup = create(type, flag);
    if (popup)
        scene->addChild(popup, kZOrder);
    return popup;
}

AchivementPopup* AchivementPopup::create(ACHI_TYPE type, ACHI_FLAG flag)
{
    auto* popup = new AchivementPopup();
    if (!popup->init(type, flag)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool AchivementPopup::init(ACHI_TYPE, ACHI_FLAG) { return initWithCSBFile(kLayoutFile); }
void AchivementPopup::onButtonClick(engine::Ref*, int) {}
void AchivementPopup::dismiss() {}
