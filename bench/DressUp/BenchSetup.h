// The stage the DressUp benchmarks run on: the shipped resources, the built
// game database copied into a temporary folder, English texts, a fixed clock
// and a 640 x 960 view. Prepared once per process.
#pragma once

#include <filesystem>
#include <string>

#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

inline bool prepareDressBench() {
    static bool ready = false;
    if (ready) return true;
    engine::setLogSink([](const std::string&) {});
    engine::Clock::setFixedSeconds(1767225600);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gardenrobe-dress-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::error_code error;
    std::filesystem::copy_file(GARDENROBE_DATABASE, folder / "ZorvikDB.db",
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) return false;
    engine::Files::instance().setWritablePath(folder.string());
    engine::Files::instance().setResourceRoot(std::string(PROJECT_ROOT) + "/Resources/");
    engine::Application::setDeviceLanguage("en");
    vimbaFramework::Localization::getInstance();
    engine::Director& director = engine::Director::instance();
    engine::View* view = engine::View::create("bench", engine::Size(640, 960));
    view->setDesignResolution(engine::Size(640, 960), engine::ResolutionPolicy::NoBorder);
    director.setView(view);
    vimbaFramework::SCREEN_SIZE = engine::Size(640, 960);
    ready = true;
    return true;
}
