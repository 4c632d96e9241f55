// Daily missions: the draw of three of four picks on a new day, the restore
// after a restart on the same day, progress reports, and the weighted choice
// under them. The wall clock and the time zone are set through the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "CutPoints.h"
#include "GameData/MissionManager.h"
#include "GameData/Weight.h"
#include "GameDataTest.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

namespace gamedata_test {
namespace {

using testing_support::kStartSeconds;

class MissionTest : public GameDataTest {
protected:
    // Reads the picks straight from the store, independently of the manager. A piece that is not a
    // number becomes 0, which is outside the valid picks 1 to 4.
    std::vector<int> storedPicks() {
        std::vector<int> picks;
        std::string text = engine::Settings::instance().getString("KEY_DAILY");
        for (const std::string& piece : VXHelper::getInstance()->split(text, ","))
            picks.push_back(std::atoi(piece.c_str()));
        return picks;
    }
    // Today's missions as stored, then a manager that reads them as a
    // restarted game would.
    void storeToday(const std::string& picks) {
        // Marks today as already begun. Without it the manager would see a new day and draw over
        // the list written next.
        VXHelper::getInstance()->resetNewDay();
        engine::Settings::instance().setString("KEY_DAILY", picks);
        engine::Settings::instance().flush();
    }
};

// Missions are compared by type because a restarted manager has records of its own, so their
// pointers would differ.
std::vector<std::string> typesOf(const std::vector<MissionDailyInfo*>& missions) {
    std::vector<std::string> types;
    for (MissionDailyInfo* mission : missions) types.push_back(mission->getMissionType());
    return types;
}

TEST(WeightTest, IntervalsFollowTheWeights) {
    // No weight at all and a total of 0 both give -1, so callers must check before using the
    // result as an index.
    EXPECT_EQ(Weight::GetWeightIndex({}), -1);
    EXPECT_EQ(Weight::GetWeightIndex({0, 0, 0}), -1);
    struct Case {
        std::vector<int> weights;
        std::vector<int> possible; // every index a draw can give
    };
    // An entry of weight 0 has an empty interval and cannot be drawn: {3, 0, 2} gives 0 or 2 but
    // not 1.
    const Case cases[] = {
        {{0, 5}, {1}},
        {{7}, {0}},
        {{1, 1, 1, 1}, {0, 1, 2, 3}},
        {{3, 0, 2}, {0, 2}},
    };
    for (const Case& c : cases) {
        std::srand(7);
        std::set<int> seen;
        // The rarest possible index has a share of one in four, so 400 draws practically cannot
        // miss it, and the fixed seed makes the run repeatable.
        for (int i = 0; i < 400; ++i) seen.insert(Weight::GetWeightIndex(c.weights));
        // The set is sorted, so it can be compared directly with the ascending list of expected
        // indexes.
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.end()), c.possible);
    }
}

TEST(WeightTest, OneDrawPicksTheIntervalHoldingIt) {
    // d = rand() % total + 1 with the generator in a known state.
    for (unsigned seed = 1; seed < 40; ++seed) {
        std::srand(seed);
        const int d = std::rand() % 10 + 1;
        // The running sums of {2, 5, 3} are 2, 7 and 10. A draw of 7 still belongs to index 1, and
        // 8 is the first that gives index 2.
        const int expected = d <= 2 ? 0 : d <= 7 ? 1 : 2; // 1-2, 3-7, 8-10
        // Seeding again makes the function draw the same number the test has just computed. This
        // holds as long as it takes one rand() per choice.
        std::srand(seed);
        EXPECT_EQ(Weight::GetWeightIndex({2, 5, 3}), expected) << d;
    }
}

TEST(WeightTest, AnEmptyOrZeroListMakesNoDraw) {
    std::srand(3);
    const int next = std::rand();
    std::srand(3);
    EXPECT_EQ(Weight::GetWeightIndex({}), -1);
    EXPECT_EQ(Weight::GetWeightIndex({0, 0}), -1);
    // The generator still gives the number noted above, so neither call consumed a random value.
    EXPECT_EQ(std::rand(), next);
}

TEST_F(MissionTest, ANewDayDrawsThreeDifferentPicksThatStartAfresh) {
    engine::Settings& settings = engine::Settings::instance();
    // Each of the four kinds gets a leftover done flag, so whichever three are drawn, there is old
    // state to be cleared.
    settings.setBool("KEY_MISSION_DONEsow", true);
    settings.setInt("KEY_MISSION_PROGRESSsow", 4);
    settings.setBool("KEY_MISSION_DONEgold", true);
    settings.setBool("KEY_MISSION_DONEflower", true);
    settings.setBool("KEY_MISSION_DONEwheel", true);
    settings.setBool("KEY_ALL_MISSSION", true);
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        std::srand(seed);
        // Without the stored date the day counts as new, so every seed leads to a fresh draw.
        settings.remove("Year");
        settings.remove("Day");
        // A local manager starts with no missions loaded, unlike the shared instance, which would
        // carry them from round to round.
        MissionManager missions;
        const std::vector<MissionDailyInfo*>& today = missions.getMissionDaily();
        ASSERT_EQ(today.size(), 3u);
        std::vector<int> picks = storedPicks();
        ASSERT_EQ(picks.size(), 3u);
        // Three picks that collapse to fewer in a set would mean that one mission was drawn twice.
        std::set<int> distinct(picks.begin(), picks.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (int pick : picks) {
            EXPECT_GE(pick, 1);
            EXPECT_LE(pick, 4);
        }
        for (MissionDailyInfo* mission : today) {
            EXPECT_NE(mission->getMissionType(), "placeholder");
            EXPECT_FALSE(mission->getMissionComplete());
            EXPECT_FALSE(mission->getMissionRewarded());
            EXPECT_EQ(mission->getMissionProgress(), 0);
        }
        EXPECT_FALSE(missions.isAllAwardsGained());
        // The draw must also record the date, or the next request would draw again and wipe the
        // day's progress.
        EXPECT_FALSE(VXHelper::getInstance()->isNewDay());
    }
}

TEST_F(MissionTest, OnTheSameDayARestartRestoresTheStoredMissionsWithTheirProgress) {
    MissionManager* missions = MissionManager::getInstance();
    const std::vector<std::string> drawn = typesOf(missions->getMissionDaily());
    MissionDailyInfo* first = missions->getMissionDaily()[0];
    // The draw decides which mission comes first, so its kind is read from the record and not
    // assumed.
    const int kind = first->getMissionId();
    missions->increaseMission(static_cast<MISSION_ID>(kind), 1);
    // Values that were not flushed are lost here, so the progress checked below must have been
    // saved by the report itself.
    restartSettings();

    engine::Clock::advanceSeconds(3600 * 5); // later the same day
    MissionManager restarted;
    EXPECT_EQ(typesOf(restarted.getMissionDaily()), drawn);
    EXPECT_EQ(restarted.getMissionDaily()[0]->getMissionProgress(), 1);
    EXPECT_EQ(typesOf(restarted.getMissionDaily()), drawn); // kept, not read again
}

TEST_F(MissionTest, TheDayChangesAtLocalMidnight) {
    // 2026-01-01 20:00 UTC, the device in UTC.
    engine::Clock::setFixedSeconds(kStartSeconds + 20 * 3600);
    engine::Clock::setTimeZoneOffset(0);
    MissionManager* missions = MissionManager::getInstance();
    missions->getMissionDaily();
    MissionDailyInfo* first = missions->getMissionDaily()[0];
    missions->increaseMission(static_cast<MISSION_ID>(first->getMissionId()), 1);
    missions->setAllAwardsGained();
    // A copy, because getMissionDaily may return a reference to the manager's own list, which
    // changes with the day.
    std::vector<MissionDailyInfo*> before = missions->getMissionDaily();

    engine::Clock::advanceSeconds(3 * 3600); // 23:00 UTC: same day in UTC
    // Equal pointers show that the same records were kept, not rebuilt with equal contents.
    EXPECT_EQ(missions->getMissionDaily(), before);
    EXPECT_TRUE(missions->isAllAwardsGained());

    // The clock stands still and just the offset changes: 23:00 plus 8 hours is 07:00 on the next
    // local day. Counting days in UTC would miss this.
    engine::Clock::setTimeZoneOffset(8 * 3600); // the device moves east: 07:00 on 2 January
    std::srand(11);
    std::vector<MissionDailyInfo*> after = missions->getMissionDaily();
    // Pointers are compared, so the check holds even if the new draw gives the same three kinds.
    EXPECT_NE(after, before);
    EXPECT_FALSE(missions->isAllAwardsGained());
    for (MissionDailyInfo* mission : after) EXPECT_EQ(mission->getMissionProgress(), 0);
    EXPECT_EQ(first->getMissionProgress(), 1); // an earlier day's record stays readable
}

TEST_F(MissionTest, AStoredListThatDoesNotNameThreeMissionsIsDrawnAgain) {
    // One case for each way to fail: too few picks, a pick below 1 or above 4, letters, and an
    // empty piece between commas.
    const char* const bad[] = {"1,2", "0,1,2", "1,2,5", "a,b,c", "3,,1", "-1,2,3"};
    for (const char* text : bad) {
        storeToday(text);
        MissionManager missions;
        const std::vector<MissionDailyInfo*>& today = missions.getMissionDaily();
        ASSERT_EQ(today.size(), 3u) << text;
        for (MissionDailyInfo* mission : today) EXPECT_NE(mission->getMissionType(), "placeholder") << text;
        // The new draw replaces the bad text, so the following start can restore it normally.
        EXPECT_NE(engine::Settings::instance().getString("KEY_DAILY"), text);
        EXPECT_EQ(storedPicks().size(), 3u) << text;
    }
    storeToday("4,1,3,2"); // three in range: the first three are taken
    MissionManager missions;
    // Picks map to kinds as 1 sow, 2 gold, 3 flower and 4 wheel, and the stored order is the order
    // of the missions.
    EXPECT_EQ(typesOf(missions.getMissionDaily()), (std::vector<std::string>{"wheel", "sow", "flower"}));
}

TEST_F(MissionTest, ProgressReportsCompleteMissionsAndCallBack) {
    storeToday("2,1,3"); // gold 300, sow 5, flower 1
    // Set before the manager first loads the day. Starting at 250 of 300 lets one report of 100 go
    // past the target.
    engine::Settings::instance().setInt("KEY_MISSION_PROGRESSgold", 250);
    MissionManager* missions = MissionManager::getInstance();
    int callbacks = 0;
    missions->missionCompleteCallback = [&] { ++callbacks; };

    // A report for a kind that is not among today's three is ignored and does not call back.
    missions->increaseMission(MISSION_WHEEL, 1); // none of today's
    EXPECT_EQ(callbacks, 0);
    missions->increaseMission(MISSION_SOW, 4);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(missions->hasRewards());

    missions->increaseMission(MISSION_GOLD, 100);
    MissionDailyInfo* gold = missions->getMissionDaily()[0];
    EXPECT_EQ(gold->getMissionProgress(), 350); // beyond the target in memory only
    EXPECT_TRUE(gold->getMissionComplete());
    EXPECT_EQ(callbacks, 1);
    restartSettings();
    // The step from 250 to 350 overshoots 300, so the file keeps 250. The done flag alone says
    // that the mission is complete, so stored progress must not be used to decide it.
    EXPECT_EQ(engine::Settings::instance().getInt("KEY_MISSION_PROGRESSgold"), 250);
    EXPECT_TRUE(engine::Settings::instance().getBool("KEY_MISSION_DONEgold"));

    missions->increaseMission(MISSION_GOLD, 5); // complete already: no change, called again
    EXPECT_EQ(gold->getMissionProgress(), 350);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(missions->hasRewards());
    EXPECT_EQ(missions->getCompeleteMissions(), 1);

    gold->setMissionRewarded();
    // Collecting the reward leaves the mission complete but takes it off the list of rewards
    // waiting.
    EXPECT_FALSE(missions->hasRewards());
    EXPECT_TRUE(engine::Settings::instance().getBool("KEY_MISSION_REWARDgold"));

    // Sow stands at 4, so a plain int sum would overflow; the mission must still end up complete.
    missions->increaseMission(MISSION_SOW, 2147483647); // no wrap past the int range
    EXPECT_TRUE(missions->getMissionDaily()[1]->getMissionComplete());
    // Gold is still counted although its reward was taken, which makes two with sow.
    EXPECT_EQ(missions->getCompeleteMissions(), 2);
}

// The report that brings a mission to its target stores the progress and the
// completion in one save: a kill between them never leaves a mission at its
// target yet not complete.
TEST_F(MissionTest, TheReportThatCompletesAMissionStoresItsProgressAndCompletionInOneSave) {
    storeToday("2,1,3"); // sow 5 is the second
    MissionManager* missions = MissionManager::getInstance();
    missions->increaseMission(MISSION_SOW, 4);
    // Reset after the first report, so the counter covers just the one that goes from 4 to 5.
    cut_points::written = 0;
    missions->increaseMission(MISSION_SOW, 1);
    EXPECT_EQ(cut_points::written, 1);
    restartSettings();
    // Landing exactly on the target does store the progress, unlike a report that goes beyond it.
    EXPECT_EQ(engine::Settings::instance().getInt("KEY_MISSION_PROGRESSsow"), 5);
    EXPECT_TRUE(engine::Settings::instance().getBool("KEY_MISSION_DONEsow"));
}

TEST_F(MissionTest, TheAllMissionsAwardIsStored) {
    MissionManager* missions = MissionManager::getInstance();
    // The day has to be drawn first, because drawing a new day clears the award flag and would
    // undo a flag set earlier.
    missions->getMissionDaily();
    EXPECT_FALSE(missions->isAllAwardsGained());
    missions->setAllAwardsGained();
    restartSettings();
    EXPECT_TRUE(engine::Settings::instance().getBool("KEY_ALL_MISSSION"));
    MissionManager restarted;
    // Loading on the same day restores the missions and must leave the award flag as it was.
    restarted.getMissionDaily();
    EXPECT_TRUE(restarted.isAllAwardsGained());
}

} // namespace
} // namespace gamedata_test
