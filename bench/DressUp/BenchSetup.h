// The stage the DressUp benchmarks run on: the screen benchmarks' shared stage
// with the built game database and English texts. Prepared once per process.
#pragma once

#include <filesystem>
#include <string>

#include "BenchStage.h"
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
    ready = !bench_support::prepareStage("gardenrobe-dress-bench", GARDENROBE_DATABASE, "en").empty();
    return ready;
}
