/*
 * Builds a small garden on the test scene, with plots, a currency strip and, if asked for, a seed
 * tray, and drives it with injected touches and a clock moved by hand. Tests call buildGarden()
 * first; restart() takes that garden down and builds it again from saved settings. The plots live
 * in a shared controller, which is released between gardens and tests so that nothing carries
 * over.
 */
#include "GardenStage.h"

#include "Floriculture/FarmLandsController.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/SeedNode.h"
#include "Floriculture/SeedPageContrler.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/PlayerController.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/LayerBase/CFLayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"

namespace garden_test {

void GardenStage::SetUp() { ScreensTest::SetUp(); }

void GardenStage::TearDown() {
    // Plots go first, while what the base fixture set up still exists.
    FarmLandsController::releaseInstance();
    ScreensTest::TearDown();
}

void GardenStage::buildGarden(bool withTray) {
    garden_ = CFLayer::create();
    scene_->addChild(garden_);
    FarmLandsController::getInstance()->initFarmLands(garden_->getContentLayer());
    strip_ = addStrip(garden_);
    if (withTray) {
        // The sow panel's tray: 560 x 150, centred near the bottom.
        tray_ = SeedPageContrler::create(engine::Size(560, 150));
        tray_->setDirection(GridView::HORIZONTAL, 1);
        tray_->setPosition(320, 110);
        garden_->addToUILayer(tray_, 80);
    }
    frames(1);
}

void GardenStage::restart(bool withTray) {
    if (garden_) garden_->removeFromParent();
    // The strip and tray went with the garden, so their pointers are cleared before a frame runs.
    garden_ = nullptr;
    strip_ = nullptr;
    tray_ = nullptr;
    frames(1);
    FarmLandsController::releaseInstance();
    // Writing the settings out and reading them back means the new garden sees just what was
    // really saved, as after a relaunch.
    engine::Settings::instance().flush();
    engine::Settings::instance().reload();
    FlowerInfoManager::releaseInstance();
    buildGarden(withTray);
}

GroundNode* GardenStage::plot(int id) const { return FarmLandsController::getInstance()->getFarmLand(id); }

void GardenStage::tapPlot(int id) {
    GroundNode* p = plot(id);
    ASSERT_NE(p, nullptr) << id;
    tapNode(p);
}

void GardenStage::plant(int plotId, int flowerId) {
    ASSERT_NE(plot(plotId), nullptr);
    ASSERT_TRUE(plot(plotId)->plantFlower(flowerId));
}

void GardenStage::passSeconds(long long seconds) {
    // The clock jumps in one step, in microseconds; the frame after it lets the plots notice.
    engine::Clock::advanceMicros(seconds * 1000000);
    frames(1);
}

void GardenStage::finishPictures() {
    engine::TextureCache::instance().finishPendingDecodes();
    frames(1);
}

void GardenStage::giveSeeds(int seedId, int count) {
    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    // The call takes a difference, so the count ends at exactly the given number: with 3 in stock,
    // asking for 1 passes -2.
    seeds->syncSeedCountByID(seedId, count - seeds->getSeedCount(seedId));
}

void GardenStage::dragSeedOnto(long item, GroundNode* target) {
    ASSERT_NE(tray_, nullptr);
    ASSERT_NE(tray_->getItemNode(item), nullptr);
    engine::Vec2 at = centreOf(tray_->getItemNode(item));
    engine::inject::touchBegan(at);
    // Two moves of 6 lift the seed 12 upward before the jump to the plot, so the drag doesn't
    // start sideways, the way the tray scrolls.
    for (int i = 0; i < 2; ++i) {
        at = at + engine::Vec2(0, 6);
        engine::inject::touchMoved(at);
    }
    const engine::Vec2 over = centreOf(target);
    engine::inject::touchMoved(over);
    engine::inject::touchEnded(over);
}

void GardenStage::useFixtureTables(const std::string& folder) {
    engine::Files::instance().addSearchPath(
        std::string(testing_support::testSourceDir()) + "/fixtures/" + folder + "/", true);
    // Dropping the loaded tables makes the next use read them again, now with the fixture folder
    // in the search path.
    FlowerInfoManager::releaseInstance();
}

int GardenStage::gold() { return VirtualCurrencyManager::getInstance()->getGoldValue(); }
int GardenStage::diamonds() { return VirtualCurrencyManager::getInstance()->getDiamondValue(); }
int GardenStage::experience() { return PlayerController::getInstance()->getCurrentExp(); }

} // namespace garden_test
