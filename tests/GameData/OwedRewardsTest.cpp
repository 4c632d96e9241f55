// Owed rewards: entries written without a flush of their own (the payment's
// flush carries them), credited once into the balance or the seed stock, a
// seed entry that survives a cut between its note, its database update and
// its clearing, and unreadable entries kept for a later version to read.
#include <gtest/gtest.h>

#include "GameData/OwedRewards.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GameDataTest.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace gamedata_test {
namespace {

class OwedRewardsTest : public GameDataTest {
protected:
    long long seedCount(long id) {
        return queryNumber("SELECT seedcount FROM SeedInfo WHERE id = " + std::to_string(id));
    }
    static std::string stored() {
        return engine::Settings::instance().getString(OwedRewards::kKey, "<none>");
    }
};

TEST_F(OwedRewardsTest, AnEntryIsFlushedByThePaymentAndCreditedOnce) {
    VirtualCurrencyManager* currency = VirtualCurrencyManager::getInstance();
    currency->setDiamondValue(50);
    OwedRewards::owe("wheel", OwedRewards::GOLD, 500);
    restartSettings();
    EXPECT_FALSE(OwedRewards::isOwed("wheel")) << "an entry is not flushed on its own";

    OwedRewards::owe("wheel", OwedRewards::GOLD, 500);
    ASSERT_TRUE(currency->costDiamond(10));
    restartSettings();
    OwedRewards::Entry entry;
    ASSERT_TRUE(OwedRewards::find("wheel", &entry));
    EXPECT_EQ(entry.kind, OwedRewards::GOLD);
    EXPECT_EQ(entry.amount, 500);

    const int gold = currency->getGoldValue();
    EXPECT_TRUE(OwedRewards::credit("wheel", "test"));
    EXPECT_FALSE(OwedRewards::credit("wheel", "test")) << "a second credit finds nothing";
    restartSettings();
    EXPECT_EQ(currency->getGoldValue(), gold + 500);
    EXPECT_EQ(stored(), "<none>");
}

TEST_F(OwedRewardsTest, ASeedEntryCutAtAnyStepIsCreditedExactlyOnce) {
    // The states a cut can leave: before the note, after the note (update not
    // yet made), after the update (entry not yet cleared).
    struct Case {
        const char* name;
        int before;    // the noted count, -1 none
        int countInDb; // what the database holds at the restart
    };
    const int start = static_cast<int>(seedCount(11));
    for (const Case c : {Case{"not noted", -1, start}, Case{"noted, not updated", start, start},
                         Case{"updated, not cleared", start, start + 4}}) {
        SCOPED_TRACE(c.name);
        sql("UPDATE SeedInfo SET seedcount = " + std::to_string(c.countInDb) + " WHERE id = 11");
        engine::Settings::instance().setString(OwedRewards::kKey,
                                               "bonus_6|2|4|11|" + std::to_string(c.before));
        engine::Settings::instance().flush();
        // The launch reads the database afresh.
        SeedInfoManager::getInstance()->getSeedInfoByID(11)->set_seedcount(c.countInDb);
        EXPECT_EQ(OwedRewards::creditAll(), 1);
        EXPECT_EQ(seedCount(11), start + 4);
        EXPECT_FALSE(OwedRewards::isOwed("bonus_6"));
    }
}

TEST_F(OwedRewardsTest, ANotedSeedEntryIsCreditedBeforeOthersOfItsSeed) {
    // A cut inside the credit of the later entry, after its note (its update
    // not yet made); the earlier entry of the same seed is still owed. Credited
    // first, the earlier one would change the count the note compares with.
    const int start = static_cast<int>(seedCount(11));
    engine::Settings::instance().setString(OwedRewards::kKey,
                                           "bonus_0|2|2|11|-1;bonus_1|2|3|11|" + std::to_string(start));
    engine::Settings::instance().flush();
    EXPECT_EQ(OwedRewards::creditAll(), 2);
    EXPECT_EQ(seedCount(11), start + 5);
    EXPECT_EQ(stored(), "<none>");
}

// A spent seed's lowered count is owed to the database (noted with the count
// before it) until it is made: the launch lowers it once, whether the cut
// came before or after the database update. Only seeds are owed a decrease.
TEST_F(OwedRewardsTest, ASpentSeedIsTakenFromTheDatabaseOnceWhereverItWasCut) {
    const long long start = seedCount(11);
    ASSERT_GT(start, 0);
    for (const bool updated : {false, true}) {
        SCOPED_TRACE(updated ? "cut after the update" : "cut before the update");
        sql("UPDATE SeedInfo SET seedcount = " + std::to_string(start - (updated ? 1 : 0)) +
            " WHERE id = 11");
        OwedRewards::oweSeedChange("sow_4", -1, 11, static_cast<int>(start));
        engine::Settings::instance().flush();
        restartSettings();
        SeedInfoManager::getInstance()->getSeedInfoByID(11)->set_seedcount(
            static_cast<int>(start - (updated ? 1 : 0)));
        EXPECT_EQ(OwedRewards::creditAll(), 1);
        EXPECT_EQ(seedCount(11), start - 1);
        EXPECT_FALSE(OwedRewards::isOwed("sow_4"));
    }
    engine::Settings::instance().setString(OwedRewards::kKey, "mission_1|0|-100|-1|-1");
    const int gold = VirtualCurrencyManager::getInstance()->getGoldValue();
    EXPECT_EQ(OwedRewards::creditAll(), 0) << "a balance is never owed a decrease";
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), gold);
    EXPECT_TRUE(OwedRewards::isOwed("mission_1"));
}

TEST_F(OwedRewardsTest, UnreadableEntriesAreLoggedAndKeptAndOthersStillCredited) {
    VirtualCurrencyManager* currency = VirtualCurrencyManager::getInstance();
    const int diamonds = currency->getDiamondValue();
    const std::string bad[] = {"mission_1|0|abc|-1|-1", "x|9|1|-1|-1", "seed|2|1|-1|-1", "lonely",
                               "drop|2|1|11 OR 1=1|-1"};
    std::string all;
    for (const std::string& piece : bad) all += piece + ";";
    all += "mission_2|1|30|-1|-1";
    engine::Settings::instance().setString(OwedRewards::kKey, all);
    engine::LogCapture log;
    EXPECT_EQ(OwedRewards::creditAll(), 1);
    EXPECT_EQ(currency->getDiamondValue(), diamonds + 30);
    EXPECT_TRUE(log.contains("cannot be read and is kept: 'lonely'"));
    std::vector<std::string> kept = OwedRewards::sources();
    EXPECT_EQ(kept.size(), 5u);
    EXPECT_EQ(seedCount(11), 2) << "an id that is not a plain number never reaches the database";
    EXPECT_FALSE(OwedRewards::credit("mission_1", "test"));
    EXPECT_TRUE(log.contains("the entry of 'mission_1' cannot be read; it is kept"));
}

TEST_F(OwedRewardsTest, ANewAmountIsFlushedAndAnEntryOfTheSameSourceReplacesIt) {
    OwedRewards::owe("wheel", OwedRewards::DIAMOND, 10);
    OwedRewards::setAmount("wheel", 20);
    restartSettings();
    OwedRewards::Entry entry;
    ASSERT_TRUE(OwedRewards::find("wheel", &entry));
    EXPECT_EQ(entry.amount, 20);
    OwedRewards::owe("wheel", OwedRewards::SEED, 1, 12);
    EXPECT_EQ(OwedRewards::sources(), std::vector<std::string>{"wheel"});
    ASSERT_TRUE(OwedRewards::find("wheel", &entry));
    EXPECT_EQ(entry.id, 12);
}

} // namespace
} // namespace gamedata_test
