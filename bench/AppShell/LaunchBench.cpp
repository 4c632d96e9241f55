// A cold launch to the title screen over a fresh writable folder: the
// packaged database copied in, the first-install gifts, and the frames of the
// logo until the title screen runs. Measured as the process's CPU time (the
// picture loader's thread included); the target is at most 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AppShell/GameApplication.h"
#include "AppShell/HomeScene.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

bool titleRuns() {
    engine::Scene* running = engine::Director::instance().runningScene();
    if (!running) return false;
    for (engine::Node* child : running->children())
        if (dynamic_cast<HomeScene*>(child)) return true;
    return false;
}

void coldLaunchToTitle(benchmark::State& state) {
    engine::setLogSink([](const std::string&) {}); // the launch logs every query
    engine::Clock::setFixedSeconds(1767225600);
    engine::Application::setDeviceLanguage("zh");
    engine::Files::instance().setResourceRoot(GARDENROBE_PACKAGE "/");
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "gardenrobe-launch-bench";
    int run = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Director::instance().reset();
        const std::filesystem::path folder = base / std::to_string(run++);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Files::instance().setWritablePath(folder.string());
        engine::Settings::instance().reload(); // a fresh install: no settings file
        engine::Director::instance().setView(engine::View::create("bench", engine::Size(640, 960)));
        state.ResumeTiming();

        GameApplication app;
        app.start();
        engine::Director& director = engine::Director::instance();
        for (int i = 0; i < 600 && !titleRuns(); ++i) {
            engine::Clock::advanceMicros(1000000 / 60);
            director.tick(1.0f / 60);
            ++frames;
        }
        if (!titleRuns()) state.SkipWithError("the title screen never arrived");
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    engine::Director::instance().reset();
    std::filesystem::remove_all(base);
}

} // namespace

BENCHMARK(coldLaunchToTitle)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(20);
