#include "AppShell/GameApplication.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppShell/DefaultScene.h"
#include "AppShell/GameSeams.h"
#include "AppShell/HomeScene.h"
#include "AppShell/SceneManager.h"
#include "GameData/OwedRewards.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/DBUtil.h"
#include "VimbaFramework/Util/GameUtils.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace {

// The design size, built once when the program loads.
const engine::Size kDesignSize(640, 960);

struct SeedGift {
    long id;
    int count;
};
constexpr SeedGift kSeedGifts[] = {{2001001, 8}, {2001003, 4}};

const char* const kDatabaseName = "ZorvikDB.db";
// The new copy is filled under this name and renamed over the working copy
// only when complete, so that a kill at any moment leaves the old progress or
// the migrated file.
const char* const kDatabaseTempName = "ZorvikDB.db.tmp";
const char* const kCopyFailed = "Failed to create sql tmp data file!";

// The packaged database's bytes, looked up through the search paths (never
// the working copy itself); false when missing, unreadable or empty.
bool readPackagedDatabase(std::vector<uint8_t>& bytes) {
    engine::Files& files = engine::Files::instance();
    const std::string packaged = files.fullPath(kDatabaseName);
    if (packaged.empty()) {
        engine::log("The packaged game database '%s' was not found", kDatabaseName);
        return false;
    }
    if (packaged == files.writablePath() + kDatabaseName) {
        engine::log("The packaged game database was looked up in the writable folder: '%s' is not it",
                    packaged.c_str());
        return false;
    }
    if (!files.readBytes(packaged, bytes)) return false;
    if (bytes.empty()) {
        engine::log("The packaged game database '%s' is empty", packaged.c_str());
        return false;
    }
    return true;
}

// The old file is writable on the device: only a whole decimal number (an
// optional minus and digits, within 64 bits) reaches a statement, and it is
// written there as a number.
bool wholeNumber(const std::string& text, long long& value) {
    if (text.empty()) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

// The lowest column index from 1 upward with that name in row 0, or -1.
int columnNamed(const DBTable& table, const std::string& name) {
    if (table.empty()) return -1;
    for (std::size_t c = 1; c < table[0].size(); ++c)
        if (table[0][c] == name) return static_cast<int>(c);
    return -1;
}

// Runs "update <table> set <column> = value where id = key" for every data
// row that passes `carried`; rows whose key or value is no whole number are
// logged and skipped.
void carryColumn(DBUtil* db, const DBTable& rows, const char* table, const char* column,
                 bool (*carried)(const std::string& value)) {
    const int c = columnNamed(rows, column);
    if (c < 0) return;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        if (row.size() <= static_cast<std::size_t>(c) || row.empty()) continue;
        if (!carried(row[c])) continue;
        long long id = 0, value = 0;
        if (!wholeNumber(row[0], id) || !wholeNumber(row[c], value)) {
            engine::log("Skipped a row of the old %s: %s '%s' of id '%s' is not a whole number", table,
                        column, row[c].c_str(), row[0].c_str());
            continue;
        }
        char sql[160];
        std::snprintf(sql, sizeof sql, "update %s set %s = %lld where id = %lld", table, column, value, id);
        db->excuteSQL(sql);
    }
}

bool everySeedCount(const std::string&) { return true; }
// Read as the C library's atoi reads it: " 2x" counts as 2.
bool unlockedItem(const std::string& value) { return std::atoi(value.c_str()) > 0; }

} // namespace

void GameApplication::setupDataBase() {
    engine::Files& files = engine::Files::instance();
    engine::Settings& settings = engine::Settings::instance();
    const std::string path = files.writablePath() + kDatabaseName;
    const std::string temp = files.writablePath() + kDatabaseTempName;
    const bool present = files.exists(path);

    if (!present) {
        std::vector<uint8_t> bytes;
        if (readPackagedDatabase(bytes) && files.writeBytes(temp, bytes) && files.rename(temp, path)) {
            settings.setInt(kDatabaseVersionKey, kDatabaseVersion);
        } else {
            engine::log("%s", kCopyFailed);
            files.remove(temp);
        }
        return;
    }
    if (settings.getInt(kDatabaseVersionKey, 0) > 100) return;

    DBUtil* db = DBUtil::getInstance();
    if (!db->openDefaultDatabase()) {
        // Nothing could be read: the old file stays. When it opens on a second
        // try it is taken as current.
        if (!db->openDefaultDatabase()) return;
        settings.setInt(kDatabaseVersionKey, kDatabaseVersion);
        db->closeDatabase();
        return;
    }
    engine::log("Migrating the game database from version %d to %d", settings.getInt(kDatabaseVersionKey, 0),
                kDatabaseVersion);
    const DBTable items = db->findAllData("SuitComponent", "");
    const DBTable seeds = db->findAllData("SeedInfo", "");
    db->closeDatabase();

    std::vector<uint8_t> bytes;
    if (!readPackagedDatabase(bytes) || !files.writeBytes(temp, bytes)) {
        engine::log("%s", kCopyFailed);
        files.remove(temp);
        return;
    }
    engine::log("Carrying %zu seed and %zu item rows into a copy of the packaged game database",
                seeds.empty() ? 0 : seeds.size() - 1, items.empty() ? 0 : items.size() - 1);
    if (!db->openDatabase(kDatabaseTempName)) {
        files.remove(temp);
        return;
    }
    // One transaction: the new copy holds all of the carried progress or none.
    db->excuteSQL("begin transaction");
    carryColumn(db, seeds, "SeedInfo", "seedcount", everySeedCount);
    carryColumn(db, items, "SuitComponent", "unlock", unlockedItem);
    const bool committed = db->excuteSQL("commit");
    db->closeDatabase();
    if (!committed) {
        engine::log(
            "Failed to put the migrated game database in place: its rows were not stored; the old one stays");
        files.remove(temp);
        return;
    }
    engine::log("The migrated game database is complete; it replaces the old one");
    if (!files.rename(temp, path)) {
        engine::log("Failed to put the migrated game database in place; the old one stays");
        files.remove(temp);
        return;
    }
    engine::log("The migrated game database is in place");
    settings.setInt(kDatabaseVersionKey, kDatabaseVersion);
}

bool GameApplication::applicationDidFinishLaunching() {
    // Seeded once, before anything draws: otherwise every process draws the
    // same numbers (the same first missions on every install). A fixed clock
    // keeps a run repeatable.
    std::srand(static_cast<unsigned>(engine::Clock::nowSeconds()));
    LaunchDelegate::applicationDidFinishLaunching();
    // The lower layers' calls into the screens, before anything can make them.
    GameSeams::install();
    vimbaFramework::Localization::setReloadGardenHook(
        [] { SceneManager::getInstance()->replaceLoaing(HomeScene::gardenScene()); });

    TQAdsManager::getInstance()->preload();

    engine::Director& director = engine::Director::instance();
    director.runWithScene(DefaultScene::sceneWithDelegate(
        [] { engine::Director::instance().replaceScene(HomeScene::createScene()); }));

    VirtualCurrencyManager* currency = VirtualCurrencyManager::getInstance();
    if (currency->getGoldValue() < 0) currency->setGoldValue(0);
    if (currency->getDiamondValue() < 0) currency->setDiamondValue(0);

    setupDataBase();
    // Rewards paid for (or earned) before a kill and not yet received.
    if (const int credited = OwedRewards::creditAll())
        engine::log("The launch credited %d owed rewards", credited);

    TQAdsManager::getInstance()->setVimbaPrepared(true);

    engine::Settings& settings = engine::Settings::instance();
    // While the player's settings file is there but unread, its flag is
    // unknown: granting now would grant again at every such launch.
    if (settings.isFileUnread()) {
        engine::log("The first-install gifts wait: the settings file could not be read");
    } else if (settings.getBool(kFirstInstallKey, true)) {
        // The gifts are owed in the same write that marks them given, then
        // credited one by one: a kill anywhere in between neither repeats nor loses one.
        std::vector<std::string> sources = {"firstGiftGold", "firstGiftDiamonds"};
        OwedRewards::owe(sources[0], OwedRewards::GOLD, kGiftGold);
        OwedRewards::owe(sources[1], OwedRewards::DIAMOND, kGiftDiamonds);
        for (const SeedGift& gift : kSeedGifts) {
            sources.push_back("firstGiftSeed" + std::to_string(gift.id));
            OwedRewards::owe(sources.back(), OwedRewards::SEED, gift.count, gift.id);
        }
        settings.setBool(kFirstInstallKey, false);
        settings.flush();
        for (const std::string& source : sources) OwedRewards::credit(source, "the first-install gift");
    }
    if (!settings.has(kInstallTimeKey))
        settings.setString(kInstallTimeKey, std::to_string(engine::Clock::nowMillis()));

    // Also makes the database version durable.
    GameUtils::setLaunchTime();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    LaunchDelegate::applicationDidEnterBackground();
    engine::AudioPlayer::instance().pauseMusic();
}

void GameApplication::applicationWillEnterForeground() {
    LaunchDelegate::applicationWillEnterForeground();
    engine::AudioPlayer::instance().resumeMusic();
}

engine::Size GameApplication::initDesignSize() { return kDesignSize; }

bool GameApplication::isEnableHDDisplay() { return false; }
