// Base fixture for tests that use the engine: a fresh temporary writable
// folder, the clock fixed at 2026-01-01 00:00:00 UTC in UTC, a 640 x 960 view
// with the same design resolution, and resources under the given folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

constexpr long long kStartSeconds = 1767225600; // 2026-01-01 00:00:00 UTC

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Resource root for relative lookups (default: the project's Resources/).
    void useResources(const std::string& folder);
    // Ticks the director n frames of 1/60 s.
    void frames(int n);
    // Advances the wall clock and ticks frames covering the same time.
    void advance(double seconds);

    std::string writable_; // ends with '/'
};

// Makes a fresh empty folder under the system temporary folder.
std::string makeTempDir(const std::string& tag);

} // namespace testing_support
