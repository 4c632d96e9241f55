// A cold launch to the title screen, headless and without the Java VM: each
// launch runs in a process of its own, forked before anything of the game
// ran, so nothing is cached from an earlier launch (textures, tables, fonts,
// the database). The child resets the engine, points it at the packaged
// resources and a fresh writable folder, starts the application (the database
// installed, the first-install gifts) and steps the logo's frames until the
// title screen runs. The time is the child's CPU time (every thread of it,
// the picture loader's included); the target is at most 50 ms.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "AppShell/GameApplication.h"
#include "AppShell/HomeScene.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/EngineReset.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

struct Launch {
    double cpuSeconds = -1; // below 0: the title never arrived
    double wallSeconds = 0;
    long frames = 0;
};

bool titleRuns() {
    engine::Scene* running = engine::Director::instance().runningScene();
    if (!running) return false;
    for (engine::Node* child : running->children())
        if (dynamic_cast<HomeScene*>(child)) return true;
    return false;
}

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// In the child: the launch, its measures written to the pipe.
[[noreturn]] void launchInChild(const std::string& folder, int out) {
    const int quiet = open("/dev/null", O_WRONLY); // the bridge's stand-in facades print their calls
    dup2(quiet, 1);
    dup2(quiet, 2);
    const double cpuStart = processCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    Launch launch;
    engine::resetAll();
    engine::setLogSink([](const std::string&) {}); // the launch logs every query
    engine::Clock::setFixedSeconds(1767225600);
    engine::Application::setDeviceLanguage("zh");
    engine::Files::instance().setWritablePath(folder);
    engine::Files::instance().setResourceRoot(GARDENROBE_PACKAGE "/");
    engine::Director& director = engine::Director::instance();
    director.setView(engine::View::create("bench", engine::Size(640, 960)));
    GameApplication app;
    app.start();
    for (int i = 0; i < 600 && !titleRuns(); ++i) {
        engine::Clock::advanceMicros(1000000 / 60);
        director.tick(1.0f / 60);
        ++launch.frames;
    }
    if (titleRuns()) launch.cpuSeconds = processCpuSeconds() - cpuStart;
    launch.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const ssize_t written = write(out, &launch, sizeof launch);
    _exit(written == sizeof launch ? 0 : 1);
}

Launch launchOnce(const std::string& folder) {
    Launch launch;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return launch;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        launchInChild(folder, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    if (child > 0) {
        if (read(pipeEnds[0], &launch, sizeof launch) != sizeof launch) launch = Launch();
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    close(pipeEnds[0]);
    return launch;
}

void coldLaunchToTitle(benchmark::State& state) {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "gardenrobe-launch-bench";
    int run = 0;
    double wall = 0;
    long frames = 0;
    for (auto _ : state) {
        const std::filesystem::path folder = base / std::to_string(run++);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const Launch launch = launchOnce(folder.string());
        if (launch.cpuSeconds < 0) {
            state.SkipWithError("the title screen never arrived");
            break;
        }
        state.SetIterationTime(launch.cpuSeconds);
        wall += launch.wallSeconds;
        frames += launch.frames;
    }
    const double runs = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1;
    state.counters["frames"] = static_cast<double>(frames) / runs;
    state.counters["wall_ms"] = wall * 1000 / runs;
    std::filesystem::remove_all(base);
}

} // namespace

// The reported time is the child's CPU time a launch.
BENCHMARK(coldLaunchToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
