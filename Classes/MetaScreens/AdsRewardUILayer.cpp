#include "MetaScreens/AdsRewardUILayer.h"

AdsRewardUILayer* AdsRewardUILayer::showInNode(engine::Node* parent) {
    if (!parent) return nullptr;
    AdsRewardUILayer* layer = create(parent);
    if (layer) parent->addChild(layer, kZOrder);
    return layer;
}

AdsRewardUILayer* AdsRewardUILayer::create(engine::Node* parent) {
    return engine::initCreated(new AdsRewardUILayer(), parent);
}

bool AdsRewardUILayer::init(engine::Node*) { return CFLayer::init(); }
