// The arrows between the layers: engine -> framework -> bridge -> game data ->
// screens. No source of a layer (nor of its tests or benchmarks) includes a
// header of a layer above it; a crossing fails with its cause in one line.
// The libraries link the same way, so a call that points up does not build
// either; this check names the include that started it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kLayerNames[] = {"the engine", "the framework", "the bridge", "the game data",
                                   "the screens"};
const char* const kScreenFolders[] = {"AppShell", "Floriculture", "DressUp", "Collection", "MetaScreens"};

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The layer of a path inside Classes/ (or the same folders under tests/ and
// bench/), "engine/..." being the engine; -1 for what belongs to no layer.
int layerOfPath(const std::string& path) {
    if (startsWith(path, "engine/")) return 0;
    if (startsWith(path, "VimbaFramework/CrossPlatformAPI/")) return 2;
    if (startsWith(path, "VimbaFramework/")) return 1;
    if (startsWith(path, "GameData/")) return 3;
    for (const char* folder : kScreenFolders)
        if (startsWith(path, std::string(folder) + "/")) return 4;
    return -1;
}

// The layer of a file by its path from the project root.
int layerOfFile(const std::string& relative) {
    if (startsWith(relative, "engine/")) return 0;
    for (const char* top : {"Classes/", "tests/", "bench/"})
        if (startsWith(relative, top)) return layerOfPath(relative.substr(std::string(top).size()));
    return -1;
}

// Every include of a file of a layer whose target lies in a higher layer, as
// "file:line includes "header": <layer> may not include <higher layer>".
void crossingsOf(const fs::path& root, const fs::path& file, std::vector<std::string>* out) {
    const std::string relative = fs::relative(file, root).generic_string();
    const int layer = layerOfFile(relative);
    if (layer < 0) return;
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string header = match[1];
        // A header beside the file (or below its folder) is in its own layer.
        if (line.find('"') != std::string::npos && fs::exists(file.parent_path() / header)) {
            const int local = layerOfFile(
                fs::relative(file.parent_path() / header, root).lexically_normal().generic_string());
            if (local <= layer) continue;
        }
        const int target = layerOfPath(header);
        if (target <= layer) continue;
        out->push_back(relative + ":" + std::to_string(number) + " includes \"" + header +
                       "\": " + kLayerNames[layer] + " may not include " + kLayerNames[target] +
                       " (engine -> framework -> bridge -> game data -> screens)");
    }
}

std::vector<std::string> crossingsUnder(const fs::path& root) {
    std::vector<fs::path> files;
    for (const char* top : {"engine", "Classes", "tests", "bench"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> crossings;
    for (const fs::path& file : files) crossingsOf(root, file, &crossings);
    return crossings;
}

TEST(LayerIncludesTest, NoSourceIncludesALayerAboveItsOwn) {
    const std::vector<std::string> crossings = crossingsUnder(PROJECT_ROOT);
    for (const std::string& crossing : crossings) ADD_FAILURE() << crossing;
    EXPECT_TRUE(crossings.empty());
}

TEST(LayerIncludesTest, TheCheckNamesEveryCrossingOfASmallTree) {
    const std::vector<std::string> expected = {
        "Classes/GameData/Money.cpp:3 includes \"MetaScreens/Dialog.h\": the game data may not include the "
        "screens (engine -> framework -> bridge -> game data -> screens)",
        "Classes/GameData/Money.cpp:5 includes \"MetaScreens/Dialog.h\": the game data may not include the "
        "screens (engine -> framework -> bridge -> game data -> screens)",
        "Classes/VimbaFramework/Util/Helper.h:3 includes \"GameData/Money.h\": the framework may not include "
        "the "
        "game data (engine -> framework -> bridge -> game data -> screens)",
        "engine/base/Other.h:2 includes \"VimbaFramework/Util/Helper.h\": the engine may not include the "
        "framework (engine -> framework -> bridge -> game data -> screens)",
        "tests/GameData/MoneyTest.cpp:2 includes \"MetaScreens/Dialog.h\": the game data may not include the "
        "screens (engine -> framework -> bridge -> game data -> screens)",
    };
    EXPECT_EQ(crossingsUnder(fs::path(TEST_SOURCE_DIR) / "fixtures" / "tree"), expected);
}

} // namespace
