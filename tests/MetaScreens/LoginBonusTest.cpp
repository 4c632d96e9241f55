// The login bonus through its shipped table and layout: the day number (UTC
// seconds / 86400, whatever the zone), today's box by claims, the board's
// marks, a claim with its seeds and amount popup, day 7's six grants at
// 0.8 s intervals (credited when the board leaves first), and one claim from
// two boards.
#include <map>

#include "GameData/SeedInfoManager.h"
#include "MetaScreens/DailyBonusLayer.h"
#include "MetaScreens/DailyBonusManager.h"
#include "ScreensTest.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"

namespace {

// Checks the daily bonus at two levels: the manager's day arithmetic alone, and the board that
// claims through it. The clock is fixed, and state() stores a claim count and a last claimed day
// and makes the manager singleton read them, so each test starts from a history of its own. The
// board tests play "in" to the end before they press a box. They compare seed counts with counts
// read before the press, because the shipped table decides the amounts.
constexpr long long kDay = 20000; // a day number
// Half a day is 43200 seconds, so this is 12:00 UTC on day 20000, twelve hours from either day
// boundary: 1728043200.
constexpr long long kNoon = kDay * 86400 + 43200;

class LoginBonusTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::setFixedSeconds(kNoon);
    }
    // The stored state, read again by the manager.
    static DailyBonusManager* state(long claims, long long lastDay) {
        engine::Settings& settings = engine::Settings::instance();
        settings.setString(DailyBonusManager::kClaimsKey, std::to_string(claims));
        settings.setString(DailyBonusManager::kLastDayKey, std::to_string(lastDay));
        DailyBonusManager* manager = DailyBonusManager::getInstance();
        // The manager is a singleton that lives on between tests, so the stored values take effect
        // through this call.
        manager->loadBonusCofig();
        return manager;
    }
    // With several boards open this is the last one in child order, which a test reads straight
    // after show() to get the newest. Null means that no board is on the scene, and the tests use
    // that to see that it has closed.
    DailyBonusLayer* board() {
        std::vector<DailyBonusLayer*> boards = childrenOfScene<DailyBonusLayer>();
        return boards.empty() ? nullptr : boards.back();
    }
    // Boxes count from 1 and the table rows from 0: "day_7" goes with getBonusCfgByDay(6).
    engine::Button* box(int number) { return find<engine::Button>(board(), "day_" + std::to_string(number)); }
    static int seeds(long id) { return SeedInfoManager::getInstance()->getSeedCount(id); }
};

TEST_F(LoginBonusTest, TodaysBoxFollowsTheClaimsAndABonusIsDueOnAnyOtherDay) {
    struct Case {
        const char* name;
        long claims;
        long long lastDay;
        bool due;
        int index;
    };
    // The expected index is claims % 7 when a bonus is due and (claims - 1) % 7 when today is
    // already claimed. Seven claims give 6 on the same day and 0 on the next; three claims give 2
    // or 3. Skipped days do not restart the row, and a last day that lies ahead of the clock still
    // counts as another day.
    for (const Case c :
         {Case{"fresh install", 0, 0, true, 0}, Case{"claimed today", 3, kDay, false, 2},
          Case{"claimed yesterday", 3, kDay - 1, true, 3}, Case{"skipped days", 3, kDay - 9, true, 3},
          Case{"seventh claimed today", 7, kDay, false, 6},
          Case{"the day after the seventh", 7, kDay - 1, true, 0},
          Case{"a clock set back", 4, kDay + 5, true, 4}}) {
        SCOPED_TRACE(c.name);
        DailyBonusManager* manager = state(c.claims, c.lastDay);
        EXPECT_EQ(manager->isBonusTime(), c.due);
        EXPECT_EQ(manager->getTodayIndex(), c.index);
        ASSERT_NE(manager->getTodayBonusCfg(), nullptr);
    }
    EXPECT_EQ(DailyBonusManager::getInstance()->getMaxDay(), 7);
    // Rows run from 0 to 6, and a number off either end gives null.
    EXPECT_EQ(DailyBonusManager::getInstance()->getBonusCfgByDay(7), nullptr);
    EXPECT_EQ(DailyBonusManager::getInstance()->getBonusCfgByDay(-1), nullptr);
}

TEST_F(LoginBonusTest, TheDayTurnsAtMidnightUtcWhateverTheZone) {
    DailyBonusManager* manager = state(0, 0);
    // The last second of day 19999, which is the day this first claim records.
    engine::Clock::setFixedSeconds(kDay * 86400 - 1); // 23:59:59 UTC
    engine::Clock::setTimeZoneOffset(8 * 3600);
    manager->rewardTodayBonus();
    EXPECT_FALSE(manager->isBonusTime());
    // At +8 hours the local time was 07:59:59 on day 20000, and at -10 hours it is 13:59:59 on day
    // 19999. A day number taken from local time would differ between the two and make a bonus due
    // again.
    engine::Clock::setTimeZoneOffset(-10 * 3600);
    EXPECT_FALSE(manager->isBonusTime()) << "a zone change moves nothing";
    engine::Clock::setFixedSeconds(kDay * 86400); // 00:00:00 UTC
    EXPECT_TRUE(manager->isBonusTime());
    manager->rewardTodayBonus();
    // Reads the settings back from storage, so the two values below are the saved ones.
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getString(DailyBonusManager::kClaimsKey), "2");
    EXPECT_EQ(engine::Settings::instance().getString(DailyBonusManager::kLastDayKey), std::to_string(kDay));
}

TEST_F(LoginBonusTest, AClaimGrantsTheBoxesSeedsOnceAndTheBoardThenShowsItClaimed) {
    state(0, 0);
    ASSERT_TRUE(DailyBonusLayer::show(BONUS_SHOW_AUTO));
    // The largest 32-bit int: no sibling can have a higher z-order.
    EXPECT_EQ(board()->localZOrder(), 2147483647);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui/button2.mp3"});
    playToEnd("csb/daliy.csb", "in");
    EXPECT_TRUE(find(box(1), "today")->isVisible());
    EXPECT_TRUE(box(1)->isTouchEnabled());
    EXPECT_FALSE(box(2)->isTouchEnabled());
    EXPECT_EQ(textOf(box(1), "txt_number"), "3");
    const int before = seeds(2001002);
    // The first row of the table gives 3 of seed 2001002, and both the count and the popup must
    // say so.
    tapNode(box(1));
    EXPECT_EQ(seeds(2001002), before + 3);
    ASSERT_EQ(amountPopups().size(), 1u);
    EXPECT_EQ(textOf(amountPopup(), "quantity"), "3");
    playToEnd("csb/daliy.csb", "out");
    EXPECT_EQ(board(), nullptr);

    EXPECT_FALSE(DailyBonusLayer::show(BONUS_SHOW_AUTO)) << "nothing due: nothing opens";
    // Opened by the player, the board comes up with nothing due and shows the claimed mark.
    ASSERT_TRUE(DailyBonusLayer::show(BONUS_SHOW_BY_PLAYER));
    playToEnd("csb/daliy.csb", "in");
    EXPECT_TRUE(find(box(1), "box_day_p")->isVisible());
    EXPECT_FALSE(box(1)->isTouchEnabled());
    tapNode(box(1));
    EXPECT_EQ(seeds(2001002), before + 3);
}

TEST_F(LoginBonusTest, DaySevenGrantsTheFirstSixBoxesAtIntervalsAndRecordsTheClaimAtOnce) {
    // Six claims, the last one yesterday, make index 6 due, which is the seventh box.
    state(6, kDay - 1);
    ASSERT_TRUE(DailyBonusLayer::show(BONUS_SHOW_AUTO));
    playToEnd("csb/daliy.csb", "in");
    DailyBonusManager* manager = DailyBonusManager::getInstance();
    std::vector<std::pair<long, int>> rows;
    std::map<long, int> before;
    for (int i = 0; i < 6; ++i) {
        BonusBase* row = manager->getBonusCfgByDay(i);
        rows.emplace_back(row->getBonusId(), row->getBonusQTY());
        before[row->getBonusId()] = seeds(row->getBonusId());
    }
    // Read before the press, because day 7 is expected to pay rows 0 to 5 and not its own row.
    const int seventh = seeds(manager->getBonusCfgByDay(6)->getBonusId());
    tapNode(box(7));
    EXPECT_FALSE(manager->isBonusTime()) << "recorded at once";
    std::map<long, int> granted;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Grant i falls due at 0.8 * i seconds, from 0 for the first to 4.0 for the sixth, and one
        // frame lets it run.
        frames(1);
        // Summed by seed id, so that rows giving the same seed add up instead of replacing each
        // other.
        granted[rows[i].first] += rows[i].second;
        for (const auto& [id, amount] : granted) EXPECT_EQ(seeds(id), before[id] + amount);
        ASSERT_FALSE(amountPopups().empty());
        EXPECT_EQ(textOf(amountPopups().back(), "quantity"), std::to_string(rows[i].second));
        // No wait after the sixth grant, as the board then starts to close by itself.
        if (i < 5) {
            tapNode(find(board(), "btn_close"));
            EXPECT_NE(board(), nullptr) << "the board cannot be closed during the grants";
            advance(0.8);
        }
    }
    EXPECT_EQ(seeds(manager->getBonusCfgByDay(6)->getBonusId()), seventh) << "the seventh row's own seeds";
    playToEnd("csb/daliy.csb", "out");
    EXPECT_EQ(board(), nullptr) << "it closes itself after the sixth grant";
}

TEST_F(LoginBonusTest, DaySevenGrantsNotYetRunAreCreditedWhenTheBoardLeaves) {
    state(6, kDay - 1);
    ASSERT_TRUE(DailyBonusLayer::show(BONUS_SHOW_AUTO));
    playToEnd("csb/daliy.csb", "in");
    DailyBonusManager* manager = DailyBonusManager::getInstance();
    std::map<long, int> start, expected;
    for (int i = 0; i < 6; ++i) {
        BonusBase* row = manager->getBonusCfgByDay(i);
        start[row->getBonusId()] = seeds(row->getBonusId());
        // The whole of rows 0 to 5 is expected, however many of them ran while the board was up.
        expected[row->getBonusId()] += row->getBonusQTY();
    }
    tapNode(box(7));
    advance(1.0); // two grants ran
    // Taken off without its close button, with the grants due at 1.6, 2.4, 3.2 and 4.0 seconds
    // still to come.
    board()->removeFromParent();
    // Runs past the time of the last grant, so a grant credited at the exit and run again later
    // would show as too many seeds.
    advance(5);
    for (const auto& [id, amount] : expected) EXPECT_EQ(seeds(id), start[id] + amount) << id;
}

TEST_F(LoginBonusTest, TwoBoardsOpenGiveOneClaim) {
    state(2, kDay - 1);
    ASSERT_TRUE(DailyBonusLayer::show(BONUS_SHOW_AUTO));
    DailyBonusLayer* first = board();
    ASSERT_TRUE(DailyBonusLayer::show(BONUS_SHOW_BY_PLAYER));
    DailyBonusLayer* second = board();
    playToEnd("csb/daliy.csb", "in");
    // Two earlier claims make row 2 the due one, shown as "day_3".
    BonusBase* row = DailyBonusManager::getInstance()->getBonusCfgByDay(2);
    const int before = seeds(row->getBonusId());
    tapNode(find(second, "day_3"));
    // The handler is called directly, so the press reaches the first board whatever lies above it.
    // That board was opened while the bonus was still due, so the claim has to be checked again at
    // the press.
    first->onButtonClicked(find(first, "day_3"));
    EXPECT_EQ(seeds(row->getBonusId()), before + row->getBonusQTY());
    EXPECT_EQ(engine::Settings::instance().getString(DailyBonusManager::kClaimsKey), "3");
}

} // namespace
