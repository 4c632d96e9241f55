// The reward tables read from damaged fixture copies in front of the shipped
// ones: free-store offers needing fewer than one video are logged and left
// out, and a login-bonus table without seven rows is logged and the board
// cycles over the boxes that have a row.
#include "MetaScreens/AdsRewardDataManager.h"
#include "MetaScreens/DailyBonusLayer.h"
#include "MetaScreens/DailyBonusManager.h"
#include "ScreensTest.h"
#include "StageTest.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"

namespace {

// A day number as the bonus manager stores it, in whole days of 86400 seconds. The clock stands at
// 20000 * 86400 + 43200 = 1728043200, twelve hours from either end of that day.
constexpr long long kDay = 20000;
constexpr long long kNoon = kDay * 86400 + 43200;

class RewardTablesTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::setFixedSeconds(kNoon);
        // This has to be in place before a manager reads its table, or the damaged copy would not
        // be the one loaded.
        engine::Files::instance().addSearchPath(
            std::string(testing_support::testSourceDir()) + "/fixtures/bad_tables/", true);
    }
};

TEST_F(RewardTablesTest, AFreeStoreOfferNeedingFewerThanOneVideoIsLoggedAndLeftOut) {
    // The capture opens before the manager is asked for, because the messages are written while
    // the table is read.
    engine::LogCapture log;
    AdsRewardDataManager* offers = AdsRewardDataManager::getInstance();
    EXPECT_EQ(offers->getRewardItemName(), (std::vector<std::string>{"free_gold", "free_suit"}));
    EXPECT_EQ(offers->getRewardItem("free_diamond"), nullptr);
    EXPECT_EQ(offers->getRewardItem("free_seed"), nullptr);
    EXPECT_TRUE(log.contains("AdsRewardDataManager: the offer 'free_diamond' of row 2 needs 0 videos, "
                             "below 1; left out"));
    EXPECT_TRUE(log.contains("AdsRewardDataManager: the offer 'free_seed' of row 3 needs -2 videos, "
                             "below 1; left out"));
}

TEST_F(RewardTablesTest, ABonusTableWithoutSevenRowsIsLoggedAndTheBoardCyclesOverItsRows) {
    engine::LogCapture log;
    DailyBonusManager* manager = DailyBonusManager::getInstance();
    manager->loadBonusCofig();
    EXPECT_TRUE(log.contains(
        "DailyBonusManager: 'config/daily_bonus.csv' has 3 rows instead of 7; the board cycles over them"));
    EXPECT_EQ(manager->getMaxDay(), 3);
    engine::Settings& settings = engine::Settings::instance();
    // Counts 0 to 7 go through the three rows more than twice: 2 gives index 2, 3 wraps to 0, and
    // 7 gives 1, where a full table of seven would be back at 0.
    for (long claims = 0; claims <= 7; ++claims) {
        SCOPED_TRACE(claims);
        settings.setString(DailyBonusManager::kClaimsKey, std::to_string(claims));
        // The last claim lies on day 19999, the day before the fixed clock's, so today's bonus is
        // still open.
        settings.setString(DailyBonusManager::kLastDayKey, std::to_string(kDay - 1));
        // The keys were changed behind the manager's back, so it has to load again to take them
        // up.
        manager->loadBonusCofig();
        EXPECT_EQ(manager->getTodayIndex(), claims % 3);
        ASSERT_NE(manager->getTodayBonusCfg(), nullptr);
    }

    // Claim 4 (the second round's first box) through the board.
    settings.setString(DailyBonusManager::kClaimsKey, "3");
    // Three claims over three rows give index 0, so the board offers day_1 again. The last claim
    // day is still yesterday from the loop.
    manager->loadBonusCofig();
    ASSERT_TRUE(DailyBonusLayer::show(BONUS_SHOW_AUTO));
    playToEnd("csb/daliy.csb", "in");
    DailyBonusLayer* board = childrenOfScene<DailyBonusLayer>().back();
    auto* first = find<engine::Button>(board, "day_1");
    EXPECT_TRUE(find(first, "today")->isVisible());
    EXPECT_TRUE(first->isTouchEnabled());
    // Boxes 4 to 7 have no row in this table, so they must not take a tap.
    for (int number = 4; number <= 7; ++number)
        EXPECT_FALSE(find<engine::Button>(board, "day_" + std::to_string(number))->isTouchEnabled());
    tapNode(first);
    playToEnd("csb/daliy.csb", "out");
    // Reloading checks what reached the file: the claims went from 3 to 4 and the last day from
    // 19999 to 20000.
    settings.reload();
    EXPECT_EQ(settings.getString(DailyBonusManager::kClaimsKey), "4");
    EXPECT_EQ(settings.getString(DailyBonusManager::kLastDayKey), std::to_string(kDay));
}

} // namespace
