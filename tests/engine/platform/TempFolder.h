// A fresh temporary folder for one test, removed with everything in it when
// the test ends. The platform tests use it instead of the engine fixture,
// which needs the director.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineTest.h"

namespace platform_tests {

class TempFolder {
public:
    explicit TempFolder(const std::string& tag) : path_(testing_support::makeTempDir(tag)) {}
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends with '/'.
    const std::string& path() const { return path_; }

    // Names of the entries in the folder (or a folder under it), sorted.
    std::vector<std::string> entries(const std::string& sub = "") const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(path_ + sub, ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

} // namespace platform_tests
