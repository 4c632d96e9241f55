// The garden's plot set: creates the eight farmland plots at their places,
// names them "farmland_%d", routes taps on empty plots to one callback, hands
// plots out by id to the popups and offers a dragged seed to every free plot.
// The garden scene creates it when built and releases it when destroyed.
#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Node;
class Touch;
} // namespace engine

class GroundNode;
class SeedNode;

class FarmLandsController {
public:
    static constexpr int kPlotCount = 8;
    static constexpr const char* kPlotNameFormat = "farmland_%d";

    static FarmLandsController* getInstance();
    static void releaseInstance();
    virtual ~FarmLandsController();

    bool init() { return true; }
    void initFarmLands(engine::Node* parent);
    // Null for an id outside 1 to the number of plots.
    GroundNode* getFarmLand(int id) const;
    void listenSeed(engine::Touch* touch, SeedNode* seed, bool released);
    void handleOnEmptyFiledClicked(int id);

    // Called with the plot id when an empty plot is tapped.
    std::function<void(int)> emptyFieldCallback;

    static FarmLandsController* m_pInstance;

private:
    FarmLandsController() = default;
    engine::RefVector<GroundNode> _plots;
};
