/*
 * Gives a test a known starting point: fixture resources, empty settings and a game database
 * filled from the SQL script. Tests then reach the database through short-lived connections of
 * their own, beside the code under test, and can make it impossible to open and later put it back.
 * Settings are shared through a singleton, so setup clears them and a reload stands for a restart.
 * The recorder and the balance fixture listen to the game's channels and must unregister before
 * they are destroyed.
 */
#include "GameDataTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sqlite3.h>

#include "GameData/CollectionDelegateManager.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"

namespace gamedata_test {

// GoogleTest finds this overload by argument lookup and uses it to print events in failure
// messages.
void PrintTo(const CollectionEvent& event, std::ostream* out) {
    *out << "(" << event.id << ", " << event.type << ", " << (event.flag ? "true" : "false") << ")";
}

CollectionRecorder::CollectionRecorder() { CollectionDelegateManager::getInstance()->addDelegate(this); }

// The channel was given a raw pointer to this object, so it has to be withdrawn before the object
// goes.
CollectionRecorder::~CollectionRecorder() { CollectionDelegateManager::getInstance()->removeDelegate(this); }

void CollectionRecorder::onCollectionItemStatusChanged(long id, int type, bool flag) {
    events.push_back({id, type, flag});
}

void GameDataTest::SetUp() {
    EngineTest::SetUp();
    useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/");
    engine::Settings::instance().clearAll();
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/fixtures/db/GameData.sql");
    std::stringstream text;
    text << file.rdbuf();
    sql(text.str());
}

void runSql(const std::string& databasePath, const std::string& statements) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves this function but not its caller, so a test runs on after a database
    // that did not open.
    ASSERT_EQ(sqlite3_open(databasePath.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

void GameDataTest::sql(const std::string& statements) { runSql(databasePath(), statements); }

long long GameDataTest::queryNumber(const std::string& select) {
    sqlite3* db = nullptr;
    // Stays -1 when opening or preparing fails too, so -1 does not prove that the row is missing.
    long long value = -1;
    if (sqlite3_open(databasePath().c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, select.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        // The statement must be finalized before the close, since SQLite refuses to close a
        // connection with statements pending.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

void GameDataTest::breakDatabase() {
    std::filesystem::rename(databasePath(), databasePath() + ".aside");
    std::filesystem::create_directory(databasePath());
}

void GameDataTest::restoreDatabase() {
    // This removes the folder just while it is empty; a file left inside would make it throw.
    std::filesystem::remove(databasePath());
    std::filesystem::rename(databasePath() + ".aside", databasePath());
}

void BalanceTest::SetUp() {
    GameDataTest::SetUp();
    engine::Notifications::instance().observe(
        this, "VirtualCurrencyValueChangedNotification", [this](engine::Ref*) {
            // The default of -1 tells a missing balance from a stored 0.
            posts.push_back({engine::Settings::instance().getInt("KEY_GOLD_VALUE", -1),
                             engine::Settings::instance().getInt("KEY_DIAMOND_VALUE", -1)});
        });
}

void BalanceTest::TearDown() {
    // The observer captures this fixture, so it is removed before the fixture is destroyed.
    engine::Notifications::instance().removeAll(this);
    GameDataTest::TearDown();
}

void BalanceTest::balances(int gold, int diamonds) {
    engine::Settings::instance().setInt("KEY_GOLD_VALUE", gold);
    engine::Settings::instance().setInt("KEY_DIAMOND_VALUE", diamonds);
    // Clearing comes last, so a notification raised by the two writes would be forgotten as well.
    posts.clear();
}

void GameDataTest::restartSettings() { engine::Settings::instance().reload(); }

} // namespace gamedata_test
