// Loading the whole shipped catalogue as a launch does: the text table, every
// configuration table under "config/" (with each flower's level table) and
// the game database, through the managers that own them. The built database
// is copied into a temporary writable folder first, so the run changes
// nothing in the build.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "GameData/FlowerInfoManager.h"
#include "GameData/GirlInfoManager.h"
#include "GameData/MissionManager.h"
#include "GameData/PlayerController.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace {

// Tables that the meta screens read; the managers here do not own them.
const char* const kScreenTables[] = {"config/guidance_cfg1.csv", "config/AdsRewardConfig.csv",
                                     "config/daily_bonus.csv", "config/strings.csv"};

bool prepare() {
    static bool ready = false;
    if (ready) return true;
    engine::setLogSink([](const std::string&) {}); // the managers log every query
    engine::Clock::setFixedSeconds(1767225600);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "gardenrobe-catalogue-bench";
    std::filesystem::create_directories(folder);
    std::error_code error;
    std::filesystem::copy_file(GARDENROBE_DATABASE, folder / "ZorvikDB.db",
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) return false;
    engine::Files::instance().setWritablePath(folder.string());
    engine::Files::instance().setResourceRoot(std::string(PROJECT_ROOT) + "/Resources/");
    engine::Application::setDeviceLanguage("en");
    vimbaFramework::Localization::getInstance(); // search paths by language
    ready = true;
    return true;
}

void loadCatalogue(benchmark::State& state) {
    if (!prepare()) {
        state.SkipWithError("the built game database could not be copied");
        return;
    }
    int records = 0;
    for (auto _ : state) {
        for (const char* path : kScreenTables)
            records += static_cast<int>(vimbaFramework::CSVParse::create(path, false) != nullptr);
        SeedInfoManager seeds;
        SceneInfoManager scenes;
        GirlInfoManager girls;
        FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
        // Every flower's level table, as the garden builds growth states.
        for (FlowerInfo* flower : flowers->getAllFlowerInfo())
            records += flowers->getLevelInfo(flower->getId(), 1)->getLevel();
        SuitDataManager suits;
        for (const std::string& category : SuitDataManager::categoryKeys())
            records += static_cast<int>(suits.getUnlockedComponentsByType(category.c_str()).size());
        records += static_cast<int>(suits.getLockedComponents().size());
        PlayerController player;
        VirtualCurrencyManager currencies;
        MissionManager missions;
        records += static_cast<int>(missions.getMissionDaily().size());
        records += static_cast<int>(seeds.getAllSeedInfo().size() + scenes.getAllSceneInfo().size() +
                                    girls.getAllGirlInfo().size() + suits.getAllSuitInfo().size());
        benchmark::DoNotOptimize(records);
        FlowerInfoManager::releaseInstance();
        engine::AutoreleasePool::drain();
    }
    state.counters["records"] = benchmark::Counter(records, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(loadCatalogue)->Unit(benchmark::kMillisecond);
