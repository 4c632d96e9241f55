// Fixture of the game-data tests: the engine fixture with the small tables of
// fixtures/config as resources and a fresh game database built from
// fixtures/db/GameData.sql in the writable folder, plus a listener that
// records collection events; BalanceTest adds the balance notifications.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "EngineTest.h"
#include "GameData/CollectionDelegate.h"

namespace gamedata_test {

struct CollectionEvent {
    long id;
    int type;
    bool flag;
    bool operator==(const CollectionEvent& o) const {
        return std::tie(id, type, flag) == std::tie(o.id, o.type, o.flag);
    }
};

void PrintTo(const CollectionEvent& event, std::ostream* out);

// Runs SQL on the database file directly; fails the test on an error.
void runSql(const std::string& databasePath, const std::string& statements);

// Registered with the collection channel while it lives.
class CollectionRecorder : public CollectionDelegate {
public:
    CollectionRecorder();
    ~CollectionRecorder();
    void onCollectionItemStatusChanged(long id, int type, bool flag) override;
    std::vector<CollectionEvent> events;
};

class GameDataTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    std::string databasePath() const { return writable_ + "ZorvikDB.db"; }
    // Runs SQL on the game database directly; fails the test on an error.
    void sql(const std::string& statements);
    // The first column of the first row, or -1 when there is none.
    long long queryNumber(const std::string& select);
    // Puts a folder where the database file was, so that it cannot be opened;
    // restoreDatabase puts the file back.
    void breakDatabase();
    void restoreDatabase();
    // What a restart does to the settings store: drop memory, read the file.
    void restartSettings();
};

// The game-data fixture that also records the balances seen by every
// balance-change notification.
class BalanceTest : public GameDataTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Stores both balances directly and forgets the notifications so far.
    void balances(int gold, int diamonds);
    // The balances seen by each notification, gold first.
    std::vector<std::pair<int, int>> posts;
};

} // namespace gamedata_test
