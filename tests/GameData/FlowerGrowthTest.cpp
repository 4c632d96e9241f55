// Growth state of a planted flower: built from the pair's keys and the
// flower's level table, updated key by key, forgotten with its keys.
#include <gtest/gtest.h>

#include "GameData/FlowerInfoManager.h"
#include "GameDataTest.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace gamedata_test {
namespace {

// Releases the manager before the base teardown, so a state cached by one test is not handed to
// the next.
class FlowerGrowthTest : public GameDataTest {
protected:
    void TearDown() override {
        FlowerInfoManager::releaseInstance();
        GameDataTest::TearDown();
    }
    // What a restart does: a new manager over the stored keys.
    FlowerInfoManager* restart() {
        // The reload comes first and drops whatever was set but not flushed, so the new manager
        // sees just what reached the file. States obtained earlier belong to the released manager;
        // take them again from the returned one.
        restartSettings();
        FlowerInfoManager::releaseInstance();
        return FlowerInfoManager::getInstance();
    }
};

// What a state must report at one level. The period of 0 in the last row is an expected value like
// the others.
struct LevelRow {
    int level;
    long period;
    int coin;
    int crystal;
};

// Rows of fixtures/config/level_data/11.csv.
const LevelRow kRose[] = {{1, 60, 10, 0}, {2, 120, 20, 1}, {3, 180, 30, 2}, {4, 240, 40, 3}, {5, 0, 50, 5}};

// Walks flower 11 up its table, checking the running state and then one rebuilt from the store.
// The key joins the pair's two numbers without a separator: 11 and 3 give LEVEL_KEY_113.
TEST_F(FlowerGrowthTest, EveryLevelTakesItsRowOfTheLevelTableAndKeepsItOverARestart) {
    LevelInfo* state = FlowerInfoManager::getInstance()->getLevelInfo(11, 3);
    for (const LevelRow& row : kRose) {
        state->updateLevel(row.level);
        EXPECT_EQ(state->getLevel(), row.level);
        EXPECT_EQ(state->getFlowerPeriod(), row.period) << row.level;
        EXPECT_EQ(state->getCoin(), row.coin) << row.level;
        EXPECT_EQ(state->getCrystal(), row.crystal) << row.level;

        LevelInfo* rebuilt = restart()->getLevelInfo(11, 3);
        // The test makes no flush of its own, so finding the level here shows that updateLevel
        // saved it.
        EXPECT_EQ(engine::Settings::instance().getInt("LEVEL_KEY_113"), row.level);
        EXPECT_EQ(rebuilt->getLevel(), row.level);
        EXPECT_EQ(rebuilt->getFlowerPeriod(), row.period) << row.level;
        EXPECT_EQ(rebuilt->getCoin(), row.coin) << row.level;
        EXPECT_EQ(rebuilt->getCrystal(), row.crystal) << row.level;
        // The next round must raise the rebuilt state, as the old one came from a manager that has
        // been released.
        state = rebuilt;
    }
}

// With no keys stored, a pair takes level 1, activation time 0 and the values of row 1 of its own
// flower's table.
TEST_F(FlowerGrowthTest, ANewPairStartsAtLevelOneWateredOnlyWhenTheRowNeedsNoWater) {
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    LevelInfo* rose = flowers->getLevelInfo(11, 1); // row 1 needs water
    EXPECT_EQ(rose->getLevel(), 1);
    EXPECT_EQ(rose->getActivationTime(), 0);
    EXPECT_EQ(rose->getFlowerPeriod(), 60);
    EXPECT_FALSE(rose->getWaterStatus());
    LevelInfo* tulip = flowers->getLevelInfo(12, 1); // row 1 needs none
    EXPECT_TRUE(tulip->getWaterStatus());
    // Flower 12 has a table of its own: 11 coins at level 1, where flower 11 gives 10.
    EXPECT_EQ(tulip->getCoin(), 11);
    // Building writes nothing.
    EXPECT_FALSE(engine::Settings::instance().has("LEVEL_KEY_111"));
    // The tulip counts as watered although its key is absent: the status was derived from the row
    // while building, not saved.
    EXPECT_FALSE(engine::Settings::instance().has("WATERED_KEY_121"));
}

TEST_F(FlowerGrowthTest, WateringRuleActsWhenTheStateIsBuilt) {
    struct Case {
        int level;
        bool storedWatered;
        bool watered;
    };
    // The row can override the stored flag in one direction. Level 3 with false stored comes out
    // watered because its row needs no water, while level 2 with false stored stays dry.
    const Case cases[] = {
        {2, false, false},                   // "need_water" 2 needs water like 1
        {2, true, true},   {3, false, true}, // 0: counts as watered
        {4, true, true},   {9, false, true}, // past the table: empty cells, watered, period 0
    };
    engine::Settings& settings = engine::Settings::instance();
    for (const Case& c : cases) {
        // The keys are written behind the manager's back, so they must be flushed and the manager
        // rebuilt before they count.
        settings.setInt("LEVEL_KEY_115", c.level);
        settings.setBool("WATERED_KEY_115", c.storedWatered);
        settings.flush();
        LevelInfo* state = restart()->getLevelInfo(11, 5);
        EXPECT_EQ(state->getWaterStatus(), c.watered) << c.level;
    }
    // The last case left level 9 in the store and in the running manager, and the table ends at
    // level 5, so there is no period to read.
    EXPECT_EQ(FlowerInfoManager::getInstance()->getLevelInfo(11, 5)->getFlowerPeriod(), 0);
}

TEST_F(FlowerGrowthTest, TheClockAndTheWateringAreStoredAndReadBack) {
    LevelInfo* state = FlowerInfoManager::getInstance()->getLevelInfo(11, 2);
    state->updateWaterStatus(true);
    state->updateActivationTime(testing_support::kStartSeconds);
    // The time is kept as decimal text in a string key, not as an int.
    EXPECT_EQ(engine::Settings::instance().getString("ACTIVE_KEY_112"), "1767225600");
    LevelInfo* rebuilt = restart()->getLevelInfo(11, 2);
    EXPECT_TRUE(rebuilt->getWaterStatus());
    EXPECT_EQ(rebuilt->getActivationTime(), testing_support::kStartSeconds);

    // Text that is not a number reads back as 0, the same value a pair has before it is first
    // activated.
    engine::Settings::instance().setString("ACTIVE_KEY_112", "soon");
    engine::Settings::instance().flush();
    EXPECT_EQ(restart()->getLevelInfo(11, 2)->getActivationTime(), 0);
}

TEST_F(FlowerGrowthTest, APairIsCachedUntilItIsDestroyedWithItsKeys) {
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    LevelInfo* state = flowers->getLevelInfo(11, 4);
    // The same pointer comes back, so an update made through one holder is seen by whoever asks
    // for the pair next.
    EXPECT_EQ(flowers->getLevelInfo(11, 4), state);
    state->updateLevel(2);
    state->updateWaterStatus(true);
    state->updateActivationTime(5);
    EXPECT_EQ(flowers->getLevelInfo(11, 4)->getLevel(), 2);

    flowers->destroyLevelInfo(12, 4); // not held: nothing
    flowers->destroyLevelInfo(11, 4);
    // Reloading shows that the removal reached the file and was not just made in memory.
    restartSettings();
    engine::Settings& settings = engine::Settings::instance();
    EXPECT_FALSE(settings.has("LEVEL_KEY_114"));
    EXPECT_FALSE(settings.has("ACTIVE_KEY_114"));
    EXPECT_FALSE(settings.has("WATERED_KEY_114"));
    // The manager itself was not restarted. It builds a new state because the old one was dropped,
    // and the old pointer must not be used after the destroy.
    LevelInfo* fresh = flowers->getLevelInfo(11, 4);
    EXPECT_EQ(fresh->getLevel(), 1);
    EXPECT_EQ(fresh->getActivationTime(), 0);
}

// Destroying works on states the manager holds. Without an earlier getLevelInfo the stored level 4
// survives and is read on the first request.
TEST_F(FlowerGrowthTest, DestroyingAPairNeverAskedForLeavesItsKeys) {
    engine::Settings::instance().setInt("LEVEL_KEY_116", 4);
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    flowers->destroyLevelInfo(11, 6);
    EXPECT_EQ(flowers->getLevelInfo(11, 6)->getLevel(), 4);
}

TEST_F(FlowerGrowthTest, FullyGrownFlowersAreAnnouncedBeforeTheyAreCounted) {
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    // Asks for the count from inside the callback, which shows whether the announcement comes
    // before or after the count is raised. The base constructor registers it, so it listens from
    // here to the end of the test.
    struct CountingRecorder : CollectionRecorder {
        void onCollectionItemStatusChanged(long id, int type, bool flag) override {
            countsSeen.push_back(
                FlowerInfoManager::getInstance()->getFullGrowedFlowerCount(static_cast<int>(id)));
            CollectionRecorder::onCollectionItemStatusChanged(id, type, flag);
        }
        std::vector<int> countsSeen;
    } recorder;
    flowers->addFullGrowedFlower(12);
    flowers->addFullGrowedFlower(12);
    EXPECT_EQ(recorder.events, (std::vector<CollectionEvent>{{12, 1, true}, {12, 1, true}}));
    // The first announcement sees 0 and the second sees 1, so the count goes up after the
    // listeners return. Adding the same flower twice counts twice.
    EXPECT_EQ(recorder.countsSeen, (std::vector<int>{0, 1}));
    restartSettings();
    EXPECT_EQ(flowers->getFullGrowedFlowerCount(12), 2);
    EXPECT_EQ(flowers->getFullGrowedFlowerCount(11), 0);
}

TEST_F(FlowerGrowthTest, UnknownFlowersAreLoggedAndNull) {
    // The capture has to exist before the lookup, or the message would be missed.
    engine::LogCapture log;
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    EXPECT_EQ(flowers->getInfo(-1), nullptr);
    EXPECT_TRUE(log.contains("can not find flower info with id = -1"));
    std::vector<int> ids;
    for (FlowerInfo* flower : flowers->getAllFlowerInfo()) ids.push_back(flower->getId());
    // Comparing vectors checks the order of the flowers as well as their ids.
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13}));
}

} // namespace
} // namespace gamedata_test
