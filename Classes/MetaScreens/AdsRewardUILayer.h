// The free-store button the garden shows while the remote switch
// "incentive_ad_2" is on. For now only what the garden needs of it: the layer,
// added to a given node.
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

class AdsRewardUILayer : public StudioLayer {
public:
    static constexpr int kZOrder = 200;

    // A new button layer added to the parent at z-order 200; null without a parent.
    static AdsRewardUILayer* showInNode(engine::Node* parent);
    static AdsRewardUILayer* create(engine::Node* parent);

    virtual bool init(engine::Node* parent);

protected:
    AdsRewardUILayer() = default;
};
