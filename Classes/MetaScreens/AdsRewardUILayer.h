// The garden's free-store button, with the tutorial hand while a video could
// be watched right now.
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

class AdsRewardUILayer : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/btn_freestore.csb";
    static constexpr int kZOrder = 200;

    // A new button added to the parent at z-order 200; null when it cannot be built.
    static AdsRewardUILayer* showInNode(engine::Node* parent);
    static AdsRewardUILayer* create(engine::Node* parent);

    void onEnter() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    using StudioLayer::init;
    virtual bool init(engine::Node* parent);

protected:
    AdsRewardUILayer() = default;
};
