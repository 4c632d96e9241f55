#include "MetaScreens/AdsRewardUILayer.h"

#include "MetaScreens/AdsRewardLayer.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"

AdsRewardUILayer* AdsRewardUILayer::showInNode(engine::Node* parent) {
    if (!parent) return nullptr;
    AdsRewardUILayer* layer = create(parent);
    if (layer) parent->addChild(layer, kZOrder);
    return layer;
}

AdsRewardUILayer* AdsRewardUILayer::create(engine::Node* parent) {
    return engine::initCreated(new AdsRewardUILayer(), parent);
}

bool AdsRewardUILayer::init(engine::Node*) {
    if (!initWithCSBFile(kLayoutFile)) return false;
    if (vimbaFramework::IPHONE_X)
        if (auto* button = findViewByName<engine::Node*>(_rootNode, "btn_freestore"))
            button->setPosition(button->position() + engine::Vec2(0, -65));
    return true;
}

void AdsRewardUILayer::onEnter() {
    StudioLayer::onEnter();
    if (AdsRewardLayer::isRewardAdsReady()) {
        if (auto* button = findViewByName<engine::Node*>(_rootNode, "btn_freestore")) {
            VXHelper::getInstance()->removeGuidance(button);
            VXHelper::getInstance()->addGuidanceToNode(button);
        }
    }
    if (_timeline) {
        engine::Timeline* timeline = _timeline;
        timeline->setLastFrameCallback([timeline] {
            timeline->clearLastFrameCallback();
            timeline->play("standby", true);
        });
        timeline->play("in", false);
    }
}

void AdsRewardUILayer::onButtonClick(engine::Ref* sender, int type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != 2 || !button || button->name() != "btn_freestore") return;
    VXHelper::getInstance()->removeGuidance(button);
    AdsRewardLayer::show(nullptr);
}
