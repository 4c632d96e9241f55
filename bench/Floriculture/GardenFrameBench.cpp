// One frame of the garden scene as it is played: eight growing plots (a
// flower on each, watered, its clock running), a full seed tray (every seed
// of the catalogue owned), the counter strip, the side menu and the
// background skeleton, on the shipped resources with the built database
// copied into a temporary folder. The frame is the director's tick (game and
// engine logic and the draw pass's visit), rasterising nothing; the target is
// at most 50 microseconds. Beside it the same garden rasterised at 640 x 960
// as the window draws it every frame (the frame's logic left out of the
// time); the target is at most 8 ms.
#include <benchmark/benchmark.h>

#include "BenchStage.h"

#include <filesystem>
#include <string>

#include "AppShell/GameSeams.h"
#include "Floriculture/FarmLandsController.h"
#include "Floriculture/FloricultureScene.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/SeedPageContrler.h"
#include "GameData/SeedInfoManager.h"
#include "MetaScreens/GuidanceController.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void frame(engine::Director& director) {
    engine::Clock::advanceMicros(1000000 / 60);
    director.tick(kFrame);
}

FloricultureScene* buildGarden(std::string* error) {
    if (bench_support::prepareStage("gardenrobe-garden-bench", GARDENROBE_DATABASE, "en").empty()) {
        *error = "the built game database could not be copied";
        return nullptr;
    }
    engine::Settings& settings = engine::Settings::instance();
    settings.reload();
    // Past the tutorial and above level 1, so the first garden unlocks all eight plots.
    settings.setBool(KEY_INIT_GUIDANCE, true);
    settings.setInt("player_level", 5);
    // The first level-up of a run would grow a flower to its last level at once.
    settings.setBool("first_plant", false);
    engine::Director& director = engine::Director::instance();
    GameSeams::install();

    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    for (SeedInfo* seed : seeds->getAllSeedInfoOrderById()) seeds->syncSeedCountByID(seed->get_id(), 5);
    seeds->cleanDirty();

    engine::Scene* scene = FloricultureScene::scene();
    director.runWithScene(scene);
    for (int i = 0; i < 120; ++i) frame(director); // arrival: the strips, the sow panel, the side menu
    FloricultureScene* garden = nullptr;
    for (engine::Node* child : scene->children())
        if (auto* found = dynamic_cast<FloricultureScene*>(child)) garden = found;
    if (!garden || !garden->getSeedPage() || !garden->getSeedPage()->getItemNode(61)) {
        *error = "the garden or its full tray was not built";
        return nullptr;
    }
    FarmLandsController* plots = FarmLandsController::getInstance();
    for (int id = 1; id <= FarmLandsController::kPlotCount; ++id) {
        GroundNode* plot = plots->getFarmLand(id);
        if (!plot || plot->isLocked() || !plot->plantFlower(2001000 + id)) {
            *error = "plot " + std::to_string(id) + " could not take a flower";
            return nullptr;
        }
        plot->waterGround();
    }
    engine::TextureCache::instance().finishPendingDecodes();
    // Two seconds on: every clock runs, its start stored, far from its level-up.
    for (int i = 0; i < 120; ++i) frame(director);
    return garden;
}

void gardenFrame(benchmark::State& state) {
    std::string error;
    FloricultureScene* garden = buildGarden(&error);
    if (!garden) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The wall clock stands still while frames run, so the flowers keep
    // growing through every measured frame (none reaches its level-up).
    engine::Director& director = engine::Director::instance();
    for (auto _ : state) director.tick(kFrame);
    benchmark::DoNotOptimize(garden);
    engine::Director::instance().reset();
}

void gardenFrameDrawn(benchmark::State& state) {
    std::string error;
    if (!buildGarden(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    bench_support::drawFrames(state, kFrame); // the flowers and the skeleton move on between them
    engine::Director::instance().reset();
}

} // namespace

BENCHMARK(gardenFrame)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(gardenFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(0.5);
