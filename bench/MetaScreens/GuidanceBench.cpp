// One frame (without drawing) of the tutorial's seed drag over a stage of 300
// sprites: the overlay with both spotlights and the arrow sweeping, beside
// the same frame without the overlay. On the shipped resources.
#include <benchmark/benchmark.h>

#include "BenchStage.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "MetaScreens/GuidanceLayer.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

// Stays empty until prepare() has run; frame() then passes its characters to
// GuidanceLayer::create.
std::string tablePath;

// Does its work once per process, so both benchmarks share one stage and one table. The null
// database makes prepareStage skip the copy, which is its one path to an empty folder name.
bool prepare() {
    static bool ready = false;
    if (ready) return true;
    const std::filesystem::path folder =
        bench_support::prepareStage("gardenrobe-guidance-bench", nullptr, "en");
    tablePath = (folder / "drag.csv").string();
    // The single data row has nine fields for nine headings; the quotes keep "C,T" together as one
    // field. Binary mode writes the CR LF as it stands, and the unnamed stream closes at the end
    // of this statement, so the file is complete before the overlay reads it.
    std::ofstream(tablePath, std::ios::binary)
        << "steps,guidance_event,target_node_name,end_node_name,need_move_stencil,delay_time,desc_id,desc_"
           "layout,"
           "show_ani\r\n1,move,2001001,farmland_4,1,0,108001008,\"C,T\",1\r\n";
    ready = true;
    return true;
}

// A garden-sized stage: 300 sprites, a seed in the tray and plot 4.
engine::Scene* stage() {
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < 300; ++i) {
        engine::Sprite* sprite = engine::Sprite::create("seed/2001001.png");
        // Twenty columns and fifteen rows by integer division: sprite 299 lands at x = 19 * 32 =
        // 608, y = 14 * 64 = 896.
        sprite->setPosition(static_cast<float>(i % 20 * 32), static_cast<float>(i / 20 * 64));
        scene->addChild(sprite);
    }
    engine::Sprite* seed = engine::Sprite::create("seed/2001001.png");
    // This name and "farmland_4" below must match the target and end names in the table row, as
    // the drag step refers to its two nodes by name.
    seed->setName("2001001");
    seed->setPosition(120, 110);
    scene->addChild(seed);
    engine::Node* plot = engine::Node::create();
    plot->setName("farmland_4");
    plot->setContentSize(engine::Size(180, 120));
    plot->setPosition(380, 480);
    scene->addChild(plot);
    return scene;
}

void frame(benchmark::State& state, bool withOverlay) {
    if (!prepare()) return;
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = stage();
    director.runWithScene(scene);
    // The stage runs one frame before the overlay joins it, so the overlay is added to a scene
    // already running.
    director.tick(1.0f / 60);
    if (withOverlay) {
        GuidanceLayer* overlay = GuidanceLayer::create(tablePath.c_str());
        if (!overlay) {
            state.SkipWithError("the tutorial overlay could not be built");
            return;
        }
        scene->addChild(overlay, 65555);
        director.tick(1.0f / 60);
        director.tick(1.0f / 60);
        // Without this check a step that failed to appear would be timed as if it were the
        // overlay's cost. Two stencils are the two spotlights, over the seed and the plot.
        if (overlay->getClippingNode()->stencils().size() != 2 ||
            !overlay->childByTag(GuidanceLayer::kArrowTag)) {
            state.SkipWithError("the drag step is not on show");
            return;
        }
    }
    // Both variants share this loop and stage, so the difference between their times is the
    // overlay's share.
    for (auto _ : state) director.tick(1.0f / 60);
    director.reset();
}

void dragStepFrame(benchmark::State& state) { frame(state, true); }
void sameFrameWithoutOverlay(benchmark::State& state) { frame(state, false); }

} // namespace

BENCHMARK(dragStepFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(sameFrameWithoutOverlay)->Unit(benchmark::kMicrosecond);
