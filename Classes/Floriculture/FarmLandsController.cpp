#include "Floriculture/FarmLandsController.h"

#include <cstdio>

#include "Floriculture/GroundNode.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/scene/Node.h"

FarmLandsController* FarmLandsController::m_pInstance = nullptr;

namespace {
// Centres of plots 1 to 8 in design points.
const engine::Vec2 kPlotPositions[FarmLandsController::kPlotCount] = {
    {241, 684.5f}, {451, 684.5f}, {151, 545.5f}, {366, 545.5f},
    {278, 405.5f}, {482, 405.5f}, {184, 264.5f}, {397, 264.5f},
};
} // namespace

FarmLandsController* FarmLandsController::getInstance() {
    if (!m_pInstance) {
        m_pInstance = new FarmLandsController();
        m_pInstance->init();
    }
    return m_pInstance;
}

void FarmLandsController::releaseInstance() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

FarmLandsController::~FarmLandsController() = default;

void FarmLandsController::initFarmLands(engine::Node* parent) {
    if (!parent) return;
    // A garden built while another still runs (a language change) fills the
    // set anew: only the new garden's plots are handed out.
    _plots.clear();
    // Plots 5 to 8 read the one-time unlock flag in this order and plot 8
    // clears it, so the order of creation matters.
    for (int id = 1; id <= kPlotCount; ++id) {
        GroundNode* plot = GroundNode::create(id);
        if (!plot) continue;
        plot->setPosition(vimbaFramework::CFVec2(kPlotPositions[id - 1], false, true));
        parent->addChild(plot);
        plot->emptyFieldCallback = [this](int plotId) { handleOnEmptyFiledClicked(plotId); };
        char name[32];
        std::snprintf(name, sizeof name, kPlotNameFormat, id);
        plot->setName(name);
        _plots.push_back(plot);
    }
}

GroundNode* FarmLandsController::getFarmLand(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > _plots.size()) return nullptr;
    return _plots[static_cast<std::size_t>(id - 1)];
}

void FarmLandsController::listenSeed(engine::Touch* touch, SeedNode* seed, bool released) {
    // Each free plot whose polygon holds the touch reacts by itself; the
    // shipped plots' polygons do not overlap.
    engine::RefVector<GroundNode> plots = _plots;
    for (GroundNode* plot : plots) {
        if (plot->isFree()) plot->listenSeed(touch, seed, released);
    }
}

void FarmLandsController::handleOnEmptyFiledClicked(int id) {
    if (emptyFieldCallback) emptyFieldCallback(id);
}
