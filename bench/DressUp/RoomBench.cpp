// The dressing room on the shipped resources: one frame at rest without
// drawing (the engine's 2,000-node frame in bench_scene_frame is the yardstick),
// building a room up to its first frame, a tab switch between two full
// categories (every item owned) and wearing a saved nine-item outfit. Also
// the room rasterised at 640 x 960 as the window draws it every frame, the
// model dressed in nine items over the wardrobe grid (the frame's logic left
// out of the time; the target is at most 8 ms).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "BenchSetup.h"
#include "DressUp/DressAdapter.h"
#include "DressUp/DressDataManager.h"
#include "DressUp/DressUpScene.h"
#include "GameData/SuitDataManager.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Every wardrobe item owned once, so each category lists all its items.
void ownEverything() {
    static bool done = false;
    if (done) return;
    for (long suit = 2001001; suit <= 2001061; ++suit) SuitDataManager::getInstance()->unlockSuitByID(suit);
    SuitDataManager::getInstance()->clearComponentsCacheData();
    done = true;
}

DressUpScene* arrivedRoom() {
    engine::Scene* scene = DressUpScene::scene(0L);
    engine::Director& director = engine::Director::instance();
    director.runWithScene(scene);
    for (int i = 0; i < 180; ++i) director.tick(kFrame); // arrival, panel and side menu settle
    return dynamic_cast<DressUpScene*>(scene->childByName(DressUpScene::kNodeName));
}

void roomFrameAtRest(benchmark::State& state) {
    if (!prepareDressBench()) {
        state.SkipWithError("the built game database could not be copied");
        return;
    }
    ownEverything();
    if (!arrivedRoom()) {
        state.SkipWithError("the room could not be built");
        return;
    }
    engine::Director& director = engine::Director::instance();
    for (auto _ : state) director.tick(kFrame);
    director.reset();
}

// The stage with every item owned and the nine items of one outfit, one of
// each category, worn last (the room dresses the model in them); false (the
// benchmark skipped) when the stage cannot be made.
bool nineItemsWorn(benchmark::State& state) {
    if (!prepareDressBench()) {
        state.SkipWithError("the built game database could not be copied");
        return false;
    }
    ownEverything();
    const std::map<std::string, long> outfit = {
        {"hair_style", 1000010}, {"makeup", 1000011},   {"headwear", 1000012},
        {"earring", 1000013},    {"necklace", 1000014}, {"bracelet", 1000015},
        {"dress", 1000016},      {"shoes", 1000017},    {"handbag", 1000018}};
    DressDataManager* outfits = DressDataManager::getInstance();
    for (const auto& entry : outfit) outfits->saveUserLatestDressData(entry.first, entry.second);
    return true;
}

void roomFrameDrawn(benchmark::State& state) {
    if (!nineItemsWorn(state)) return;
    DressUpScene* room = arrivedRoom();
    if (!room) {
        state.SkipWithError("the room could not be built");
        return;
    }
    bench_support::drawFrames(state, kFrame);
    state.counters["items"] = static_cast<double>(room->getAdapter()->getCount());
    engine::Director::instance().reset();
}

void buildRoomToFirstFrame(benchmark::State& state) {
    if (!prepareDressBench()) {
        state.SkipWithError("the built game database could not be copied");
        return;
    }
    ownEverything();
    engine::Director& director = engine::Director::instance();
    for (auto _ : state) {
        director.runWithScene(DressUpScene::scene(0L));
        director.tick(kFrame);
        state.PauseTiming();
        director.reset();
        state.ResumeTiming();
    }
}

void switchFullCategory(benchmark::State& state) {
    if (!prepareDressBench()) {
        state.SkipWithError("the built game database could not be copied");
        return;
    }
    ownEverything();
    DressUpScene* room = arrivedRoom();
    if (!room) {
        state.SkipWithError("the room could not be built");
        return;
    }
    const char* tabs[] = {"shoes", "dress"};
    int k = 0;
    for (auto _ : state) {
        room->changeGridData(tabs[k ^= 1]);
        room->recoverUserChoose();
        engine::Director::instance().tick(kFrame);
    }
    state.counters["items"] = static_cast<double>(room->getAdapter()->getCount());
    engine::Director::instance().reset();
}

void wearSavedOutfit(benchmark::State& state) {
    if (!nineItemsWorn(state)) return;
    const long id = DressDataManager::getInstance()->saveCustomSuit("nine");
    DressUpScene* room = arrivedRoom();
    if (!room) {
        state.SkipWithError("the room could not be built");
        return;
    }
    for (auto _ : state) {
        room->changeCustomSuitByID(id);
        state.PauseTiming();
        engine::Director::instance().tick(kFrame); // the burst's frame is not the wearing
        state.ResumeTiming();
    }
    engine::Director::instance().reset();
}

} // namespace

BENCHMARK(roomFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(roomFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(buildRoomToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(switchFullCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(wearSavedOutfit)->Unit(benchmark::kMillisecond);
