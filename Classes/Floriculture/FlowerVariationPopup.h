// Shows a flower that varied at level 3: the planted flower and the flower it
// became, each with its name and fully grown picture. Any button closes it.
#pragma once

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class FlowerVariationPopup : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/variation.csb";

    static FlowerVariationPopup* show(int oldFlowerId, int newFlowerId);
    static FlowerVariationPopup* create(int oldFlowerId, int newFlowerId);

    void onButtonClick(engine::Ref* sender, int type) override;
    using StudioLayer::init;
    virtual bool init(int oldFlowerId, int newFlowerId);
    void dismiss();

protected:
    FlowerVariationPopup() = default;

private:
    PopupFlow _flow;
};
