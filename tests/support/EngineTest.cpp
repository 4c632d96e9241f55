/*
 * Gives every test its own writable folder, a fixed clock and a fresh view, then resets the engine
 * and deletes the folder. Tests move time in two ways: frames only ticks the director, while
 * advance also moves the clock before each tick.
 */
#include "EngineTest.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/platform/Clock.h"
#include "engine/platform/EngineReset.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

namespace testing_support {

std::string makeTempDir(const std::string& tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("gardenrobe-" + tag + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's, so it needs the string's own mutable buffer. On
    // failure the empty result makes SetUp record a failure and TearDown skip the removal.
    char* made = mkdtemp(pattern.data());
    if (!made) return {};
    return std::string(made) + "/";
}

void EngineTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised test names hold '/', which a folder name cannot.
    std::string tag = info ? info->name() : "test";
    // "Works/0" becomes "Works_0". The cast matters because isalnum is undefined for negative char
    // values.
    for (char& c : tag)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    writable_ = makeTempDir(tag);
    EXPECT_FALSE(writable_.empty()) << "no temporary folder for " << tag;
    engine::Clock::setFixedSeconds(kStartSeconds);
    engine::Clock::setTimeZoneOffset(0);
    engine::Files::instance().setWritablePath(writable_);
    engine::Files::instance().setResourceRoot(std::string(PROJECT_ROOT_FOR_TESTS) + "/Resources/");
    engine::Files::instance().setSearchPaths({});
    engine::Director& director = engine::Director::instance();
    engine::View* view = engine::View::create("test", engine::Size(640, 960));
    view->setDesignResolution(engine::Size(640, 960), engine::ResolutionPolicy::NoBorder);
    director.setView(view);
}

void EngineTest::TearDown() {
    engine::resetAll();
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing out of TearDown.
    if (!writable_.empty()) std::filesystem::remove_all(writable_, ec);
}

void EngineTest::useResources(const std::string& folder) {
    engine::Files::instance().setResourceRoot(folder);
}

void EngineTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().tick(1.0f / 60);
}

void EngineTest::advance(double seconds) {
    // Frames of 1/60 s; the clock moves by exactly `seconds` in all.
    const long long total = std::llround(seconds * 1e6);
    const int n = static_cast<int>(std::lround(seconds * 60));
    long long moved = 0;
    for (int i = 1; i <= n; ++i) {
        // Working from the running total keeps rounding from adding up. One second gives targets
        // 16666, 33333, 50000 and so on to exactly 1000000, whereas 60 steps of 16666 would stop
        // at 999960.
        const long long target = total * i / n;
        engine::Clock::advanceMicros(target - moved);
        moved = target;
        engine::Director::instance().tick(1.0f / 60);
    }
    // Below half a frame n is 0 and the loop never runs: 0.005 s still moves the clock by 5000
    // microseconds, without a tick.
    if (moved < total) engine::Clock::advanceMicros(total - moved);
}

} // namespace testing_support
