/*
 * Prepares the process-wide engine state that a benchmark needs and times the drawing of whatever
 * scene then runs. Preparation points the shared singletons at a fresh temporary folder, the
 * project's resources and a 640 x 960 view, so it has to come before a scene is built. The drawing
 * loop relies on the caller having started a scene on the director.
 */
#include "BenchStage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Director.h"

namespace bench_support {

// Returns the folder's path, or an empty string when the database cannot be copied; a null
// database skips the copy.
std::string prepareStage(const std::string& folderName, const char* database, const char* language) {
    engine::setLogSink([](const std::string&) {});
    engine::Clock::setFixedSeconds(1767225600);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / folderName;
    // Files left by an earlier run are removed, so each run starts from the same state.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (database) {
        std::error_code error;
        std::filesystem::copy_file(database, folder / "ZorvikDB.db",
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) return std::string();
    }
    engine::Files::instance().setWritablePath(folder.string());
    engine::Files::instance().setResourceRoot(std::string(PROJECT_ROOT) + "/Resources/");
    engine::Application::setDeviceLanguage(language);
    // Called for its effect alone, after the paths and language are set.
    vimbaFramework::Localization::getInstance();
    engine::View* view = engine::View::create("bench", engine::Size(640, 960));
    view->setDesignResolution(engine::Size(640, 960), engine::ResolutionPolicy::NoBorder);
    engine::Director::instance().setView(view);
    vimbaFramework::SCREEN_SIZE = engine::Size(640, 960);
    return folder.string();
}

void drawFrames(benchmark::State& state, float frameSeconds) {
    engine::Director& director = engine::Director::instance();
    std::vector<uint8_t> canvas;
    int width = 0, height = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Moves the scene on with the timer stopped, so only the rasterising is measured.
        director.tick(frameSeconds);
        state.ResumeTiming();
        if (!engine::ScreenCapture::drawRunningScene(canvas, width, height)) {
            state.SkipWithError("no scene runs");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        benchmark::DoNotOptimize(canvas.data());
    }
    state.counters["pixels"] = static_cast<double>(width) * height;
}

} // namespace bench_support
