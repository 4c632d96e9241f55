// The grown-flower popup of a plot whose flower reached level 5: the flower,
// its suit, and a summon for gold or for diamonds, each with its chance.
// Paying registers the grown flower, rolls the chance and opens the result.
#pragma once

#include <vector>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class GroundNode;
class SuitComponent;

class FlowerAccomplishPopup : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/flower_accomplish.csb";
    static constexpr const char* kNodeName = "flower_accomplish_popup";
    static constexpr int kZOrder = 65535;
    // The first items of a suit a summon draws among.
    static constexpr std::size_t kSummonItems = 9;

    // Nothing when the plot holds no flower.
    static FlowerAccomplishPopup* show(int plotId);
    static FlowerAccomplishPopup* create(int plotId);

    void onButtonClick(engine::Ref* sender, int type) override;
    using StudioLayer::init;
    virtual bool init(int plotId);
    void dismiss();

    // One of the suit's first nine items, uniformly; null, logged, for a
    // suit without items.
    static SuitComponent* drawSuitItem(int suitId);

protected:
    FlowerAccomplishPopup() = default;

private:
    // type 0 gold, 1 diamonds.
    void summon(int type);

    GroundNode* _plot = nullptr;
    PopupFlow _flow;
};
