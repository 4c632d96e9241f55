// Gold and diamonds in the settings store with the change notification, the
// spend operations with their side effects, exchanges, and the achievement
// levels at their thresholds.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "CutPoints.h"

#include "GameData/AchivementManager.h"
#include "GameData/MissionManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GameDataTest.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace gamedata_test {
namespace {

// Takes everything from the balance fixture. In these tests balances() sets gold and diamonds, in
// that order, and posts holds one (gold, diamonds) pair for each change notification.
class CurrencyTest : public BalanceTest {};

TEST_F(CurrencyTest, BalancesAreHeldToTheIntRangeAndAnnouncedOnlyWhenStoredAndChanged) {
    struct Case {
        CurrencyType type;
        int before;
        int amount;
        int after;
        bool posted;
    };
    // A post is expected only where the stored number differs afterwards: 10 - 30 is held at 0 and
    // posts, while 0 - 5 is held at 0 as well but changes nothing and stays silent.
    const Case cases[] = {
        {CURRENCY_GOLD, 10, 5, 15, true},
        {CURRENCY_GOLD, 10, 0, 10, false},
        {CURRENCY_GOLD, 10, -30, 0, true}, // never below 0
        {CURRENCY_GOLD, 0, -5, 0, false},
        {CURRENCY_DIAMOND, INT_MAX - 1, 10, INT_MAX, true}, // held, not wrapped and zeroed
        {CURRENCY_DIAMOND, INT_MAX, INT_MAX, INT_MAX, false},
        {static_cast<CurrencyType>(5), 0, 50, 0, false}, // neither currency: nothing stored
    };
    VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
    for (const Case& c : cases) {
        balances(0, 0);
        // The starting balance is set only for the two real currencies; the other type has nowhere
        // to keep one and reads as 0.
        if (c.type == CURRENCY_GOLD || c.type == CURRENCY_DIAMOND)
            money->setVitrualCurrencyValue(c.type, c.before);
        // Setting the starting balance may have posted already, so only the addition is counted.
        posts.clear();
        money->addVitrualCurrency(c.type, c.amount);
        EXPECT_EQ(money->getVitrualCurrencyValue(c.type), c.after) << c.before << " + " << c.amount;
        EXPECT_EQ(posts.size(), c.posted ? 1u : 0u) << c.before << " + " << c.amount;
    }
    money->setGoldValue(77);
    restartSettings(); // every write is flushed
    EXPECT_EQ(money->getGoldValue(), 77);
}

TEST_F(CurrencyTest, SettingANegativeBalanceStoresZeroAndFlushes) {
    VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
    balances(8, 0);
    money->setVitrualCurrencyValue(CURRENCY_GOLD, -5);
    EXPECT_EQ(money->getGoldValue(), 0);
    // The pair already shows the held 0 and not the requested -5, which is how the order of
    // storing and posting is seen.
    EXPECT_EQ(posts, (std::vector<std::pair<int, int>>{{0, 0}})); // posted after storing
    // Held to 0 again, which equals the stored balance, so there is no second post.
    money->setVitrualCurrencyValue(CURRENCY_GOLD, -5);
    EXPECT_EQ(posts.size(), 1u);
    // Written straight to the store with no flush of its own. It outlasts the restart only if the
    // setter below flushes the whole store even when its own balance stays the same.
    engine::Settings::instance().setInt("unflushed", 1);
    money->setVitrualCurrencyValue(CURRENCY_GOLD, 0); // unchanged, still flushed
    restartSettings();
    EXPECT_EQ(engine::Settings::instance().getInt("unflushed"), 1);
}

TEST_F(CurrencyTest, SpendingTakesTheAmountOrRefusesWithoutAChange) {
    struct Case {
        CurrencyType type;
        int balance;
        int cost;
        bool paid;
        int after;
        int diamondCounter; // "achivement_diamond" afterwards
    };
    // The limit is inclusive: 100 of 100 is paid and leaves 0, 101 of 100 is refused and leaves
    // 100. The counter moves by the price of a paid diamond spend and by nothing for gold or a
    // refusal.
    const Case cases[] = {
        {CURRENCY_GOLD, 100, 100, true, 0, 0},         {CURRENCY_GOLD, 100, 101, false, 100, 0},
        {CURRENCY_DIAMOND, 30, 12, true, 18, 12},      {CURRENCY_DIAMOND, 30, 31, false, 30, 0},
        {CURRENCY_GOLD, INT_MAX, INT_MAX, true, 0, 0},
    };
    VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
    for (const Case& c : cases) {
        // The counter adds up over spends, so without this reset the expected 12 would depend on
        // the rows before it.
        engine::Settings::instance().setInt("achivement_diamond", 0);
        balances(c.type == CURRENCY_GOLD ? c.balance : 0, c.type == CURRENCY_DIAMOND ? c.balance : 0);
        EXPECT_EQ(money->costVitrualCurrency(c.type, c.cost), c.paid) << c.balance << " - " << c.cost;
        EXPECT_EQ(money->getVitrualCurrencyValue(c.type), c.after) << c.balance << " - " << c.cost;
        EXPECT_EQ(AchivementManager::getInstance()->getAchivementCounts(ACHI_DIAMOND), c.diamondCounter);
        // Nothing in this loop clears posts after the spend of the previous row; the count relies
        // on balances() leaving the list empty.
        EXPECT_EQ(posts.size(), c.paid && c.cost != 0 ? 1u : 0u);
    }
}

TEST_F(CurrencyTest, ASpendCountsTowardsItsAchievementOrMissionBeforeTheBalanceChanges) {
    VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
    balances(500, 400);
    // Today's missions are picks 1, 2 and 3; pick 2 is "spend 300 gold".
    VXHelper::getInstance()->resetNewDay();
    engine::Settings::instance().setString("KEY_DAILY", "1,2,3");
    MissionManager* missions = MissionManager::getInstance();
    // Index 1 is the second pick. The assertion below confirms that it is the gold mission before
    // its progress is used.
    MissionDailyInfo* gold = missions->getMissionDaily()[1];
    ASSERT_EQ(gold->getMissionId(), MISSION_GOLD);
    int goldAtCallback = -1;
    // Runs inside costGold(), since a spend of 300 completes the 300 mission at once. Reading the
    // balance there shows which came first; -1 left over would mean that the callback never ran.
    missions->missionCompleteCallback = [&] { goldAtCallback = money->getGoldValue(); };
    EXPECT_TRUE(money->costGold(300));
    EXPECT_EQ(gold->getMissionProgress(), 300);
    EXPECT_TRUE(gold->getMissionComplete());
    EXPECT_EQ(goldAtCallback, 500);     // the mission heard of the spend before the balance changed
    // 500 - 300 leaves 200, so this is one more than there is.
    EXPECT_FALSE(money->costGold(201)); // refused: no progress
    EXPECT_EQ(money->getGoldValue(), 200);
    int counterAtPost = -1;
    // Only its address matters: it identifies the subscription for removeAll().
    int observer = 0;
    engine::Notifications::instance().observe(
        &observer, "VirtualCurrencyValueChangedNotification", [&](engine::Ref*) {
            counterAtPost = AchivementManager::getInstance()->getAchivementCounts(ACHI_DIAMOND);
        });
    EXPECT_TRUE(money->costDiamond(350));
    // The handler holds counterAtPost by reference, so it has to be gone before that local is.
    engine::Notifications::instance().removeAll(&observer);
    EXPECT_EQ(counterAtPost, 350); // counted before the balance changed
    EXPECT_EQ(AchivementManager::getInstance()->getAchivementCounts(ACHI_DIAMOND), 350);
    // 350 lies between the 300 for level C and the 1000 for level B.
    EXPECT_EQ(AchivementManager::getInstance()->getDiamondAchivement(), ACHI_FLAG_C);
}

TEST_F(CurrencyTest, ASpendOfATypeThatIsNeitherCurrencyCountsForNoMissionOrAchievement) {
    VXHelper::getInstance()->resetNewDay();
    engine::Settings::instance().setString("KEY_DAILY", "1,2,3");
    MissionDailyInfo* gold = MissionManager::getInstance()->getMissionDaily()[1];
    ASSERT_EQ(gold->getMissionId(), MISSION_GOLD);
    int callbacks = 0;
    MissionManager::getInstance()->missionCompleteCallback = [&] { ++callbacks; };
    const CurrencyType other = static_cast<CurrencyType>(7);
    // This type reads as 0, yet a cost of -50 is not refused. The call returns true, and the
    // checks below make sure that it leaves no trace in missions, counters or notifications.
    EXPECT_TRUE(VirtualCurrencyManager::getInstance()->costVitrualCurrency(other, -50));
    EXPECT_EQ(gold->getMissionProgress(), 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(AchivementManager::getInstance()->getAchivementCounts(ACHI_DIAMOND), 0);
    EXPECT_TRUE(posts.empty());
    // The manager is shared and outlives this test, while the callback refers to a local counter.
    MissionManager::getInstance()->missionCompleteCallback = nullptr;
}

TEST_F(CurrencyTest, AShortageAsksForTheDialogWithItsCurrencysTextOnlyWithARunningScene) {
    VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
    std::vector<std::string> asked;
    // Takes the place of the dialog and records the text that it would have shown.
    VirtualCurrencyManager::shortageDialog().install([&](const std::string& text) { asked.push_back(text); });
    money->costGold(1); // no scene running: nothing is asked, nothing changes
    EXPECT_EQ(money->getGoldValue(), 0);
    EXPECT_TRUE(asked.empty());

    engine::Director::instance().runWithScene(engine::Scene::create());
    // Runs one frame before the spends that need a running scene.
    frames(1);
    balances(100, 100);
    EXPECT_FALSE(money->costGold(101));
    EXPECT_FALSE(money->costDiamond(101));
    EXPECT_TRUE(money->costGold(100));
    // Two requests for three spends: paying exactly 100 of 100 is no shortage and asks for
    // nothing.
    EXPECT_EQ(asked, (std::vector<std::string>{"Not enough gold", "Not enough diamonds"}));
    EXPECT_EQ(money->getDiamondValue(), 100);
}

TEST_F(CurrencyTest, AnAwardAsksForItsPopupForTheLevelReachedUntilItIsTaken) {
    AchivementManager* achievements = AchivementManager::getInstance();
    std::vector<std::pair<ACHI_TYPE, ACHI_FLAG>> asked;
    // Marking the award as taken in the handler is what keeps the third diamond update from asking
    // again; without it level B would still be open.
    AchivementManager::awardPopup().install([&](ACHI_TYPE type, ACHI_FLAG flag) {
        asked.emplace_back(type, flag);
        achievements->setAwardsGained(type, flag); // as the popup does
    });
    // 400 is already past level C at 300, but with no scene running the offer is not made. It is
    // not made up for later either: at 1100 only the level then reached is asked for.
    achievements->updateAchivement(ACHI_DIAMOND, 400); // no scene: the counter still moves
    EXPECT_EQ(achievements->getAchivementCounts(ACHI_DIAMOND), 400);
    EXPECT_TRUE(asked.empty());

    engine::Director::instance().runWithScene(engine::Scene::create());
    frames(1);
    achievements->updateAchivement(ACHI_FLOWER, 10);   // below level 1: nothing to offer
    achievements->updateAchivement(ACHI_DIAMOND, 700); // 400 -> 1100: B only
    achievements->updateAchivement(ACHI_DIAMOND, 1);   // taken once: not offered again
    EXPECT_EQ(asked, (std::vector<std::pair<ACHI_TYPE, ACHI_FLAG>>{{ACHI_DIAMOND, ACHI_FLAG_B}}));
}

TEST_F(CurrencyTest, WithoutTheScreensTheShortageAndTheAwardLogOnceAndKeepTheirDataPart) {
    engine::Director::instance().runWithScene(engine::Scene::create());
    frames(1);
    engine::LogCapture log;
    VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
    AchivementManager* achievements = AchivementManager::getInstance();
    balances(10, 10);
    // Both rounds are short of gold, yet one line is expected for that. The flowers stand at 30
    // after the first round, below the 50 of level C, so the award line can only come from the
    // second, after the shortage line.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(money->costGold(11));
        achievements->updateAchivement(ACHI_FLOWER, 30); // level C at 60
    }
    EXPECT_EQ(money->getGoldValue(), 10);
    EXPECT_EQ(achievements->getAchivementCounts(ACHI_FLOWER), 60);
    EXPECT_FALSE(achievements->isAwardsGained(ACHI_FLOWER, ACHI_FLAG_C)); // still to be offered
    const std::vector<std::string> expected = {
        "VirtualCurrencyManager: no shortage dialog installed; a short balance only refuses the spend",
        "AchivementManager: no award popup installed; the award stays untaken"};
    // Other messages may be captured as well, so only lines with the wording shared by the two
    // expected ones are compared.
    std::vector<std::string> seamLines;
    for (const std::string& line : log.lines())
        if (line.find(" installed; ") != std::string::npos) seamLines.push_back(line);
    EXPECT_EQ(seamLines, expected);
}

TEST_F(CurrencyTest, ExchangesTradeDiamondsForGoldWithoutAnAchievement) {
    VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
    balances(5, 60);
    EXPECT_TRUE(money->exchangeGoldWithPackageID(2)); // the first row of id 2: 50 for 500 + 50
    EXPECT_EQ(money->getDiamondValue(), 10);
    EXPECT_EQ(money->getGoldValue(), 555);
    // The first pair has the diamonds already down to 10 with the gold still at 5, so a listener
    // sees the half-done exchange between the two posts.
    EXPECT_EQ(posts, (std::vector<std::pair<int, int>>{{5, 10}, {555, 10}})); // diamonds first
    EXPECT_EQ(AchivementManager::getInstance()->getAchivementCounts(ACHI_DIAMOND), 0);

    posts.clear();
    EXPECT_FALSE(money->exchangeGoldWithPackageID(2)); // 10 diamonds are too few: silent
    EXPECT_FALSE(money->exchangeGoldWithPackageID(9)); // no such package
    // Returns true because the price of 0 can be paid; neither balance moves, so nothing is
    // posted.
    EXPECT_TRUE(money->exchangeGoldWithPackageID(3));  // free and empty: nothing changes
    EXPECT_TRUE(posts.empty());
    // Takes 3 of the 10 diamonds and adds 30 to the 555 gold.
    EXPECT_TRUE(money->exchangeGoldWithDiamond(3)); // ten gold a diamond
    EXPECT_EQ(money->getGoldValue(), 585);
    EXPECT_EQ(money->getDiamondValue(), 7);

    const VirtualCurrencyManager::ExchangeData data = money->getExchangeData(1);
    EXPECT_EQ(data.id, 1);
    EXPECT_EQ(data.diamond, 10);
    EXPECT_EQ(data.coin, 100);
    EXPECT_EQ(data.present, 0);
    // An unknown package gives a record with no gold in it, not an error.
    EXPECT_EQ(money->getExchangeData(9).coin, 0);
}

TEST_F(CurrencyTest, ASpendWithItsCounterAndAnExchangeEachReachTheFileInOneSave) {
    // Two saves would let a kill keep one half: a counter (or an owed prize set
    // to go with the payment) without the price, diamonds taken without the gold.
    VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
    VXHelper::getInstance()->resetNewDay();
    engine::Settings::instance().setString("KEY_DAILY", "1,2,3"); // a gold mission among today's
    // Fetches today's missions ahead of the loop, so that a save made while setting them up cannot
    // fall into the first count.
    MissionManager::getInstance()->getMissionDaily();
    struct Case {
        const char* name;
        std::function<bool()> operation;
    };
    // Each operation changes two stored values: a counter and a balance for diamonds spent,
    // mission progress and a balance for gold spent, and both balances for an exchange.
    const Case cases[] = {
        {"diamonds spent", [money] { return money->costDiamond(350); }},
        {"gold spent", [money] { return money->costGold(300); }},
        {"an exchange by diamonds", [money] { return money->exchangeGoldWithDiamond(3); }},
        {"an exchange by package", [money] { return money->exchangeGoldWithPackageID(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        balances(1000, 1000);
        // Zeroed after balances(), whose own writes must not be counted.
        cut_points::written = 0;
        EXPECT_TRUE(c.operation());
        EXPECT_EQ(cut_points::written, 1);
    }
}

TEST_F(CurrencyTest, AchievementLevelsAtTheirThresholds) {
    struct Case {
        ACHI_TYPE type;
        int count;
        ACHI_FLAG level;
    };
    // The levels C, B and A start at 300, 1000 and 3000 for diamonds, at 50, 600 and 2000 for
    // flowers, and at 1, 10 and 40 for fashion. A threshold belongs to the level it opens: 999 is
    // still C, 1000 is B.
    const Case cases[] = {
        {ACHI_DIAMOND, 299, ACHI_FLAG_NONE}, {ACHI_DIAMOND, 300, ACHI_FLAG_C},
        {ACHI_DIAMOND, 999, ACHI_FLAG_C},    {ACHI_DIAMOND, 1000, ACHI_FLAG_B},
        {ACHI_DIAMOND, 3000, ACHI_FLAG_A},   {ACHI_FLOWER, 49, ACHI_FLAG_NONE},
        {ACHI_FLOWER, 50, ACHI_FLAG_C},      {ACHI_FLOWER, 600, ACHI_FLAG_B},
        {ACHI_FLOWER, 2000, ACHI_FLAG_A},    {ACHI_FASHION, 0, ACHI_FLAG_NONE},
        {ACHI_FASHION, 1, ACHI_FLAG_C},      {ACHI_FASHION, 10, ACHI_FLAG_B},
        {ACHI_FASHION, 39, ACHI_FLAG_B},     {ACHI_FASHION, 40, ACHI_FLAG_A},
    };
    AchivementManager* achievements = AchivementManager::getInstance();
    for (const Case& c : cases) {
        // updateAchivement() adds to the counter, so all three start from 0 for the row's count to
        // be the total.
        engine::Settings::instance().setInt("achivement_diamond", 0);
        engine::Settings::instance().setInt("achivement_flower", 0);
        engine::Settings::instance().setInt("achivement_fashion", 0);
        achievements->updateAchivement(c.type, c.count);
        // Indexed by the type's number below, so the order here has to follow ACHI_TYPE: diamonds,
        // flowers, fashion.
        const ACHI_FLAG levels[] = {achievements->getDiamondAchivement(), achievements->getFlowerAchivement(),
                                    achievements->getFashionAchivement()};
        EXPECT_EQ(levels[c.type], c.level) << c.type << " at " << c.count;
        // Steps of the type: reached up to the level's number.
        const int number = c.level == ACHI_FLAG_NONE ? 0 : c.level - ACHI_FLAG_NONE;
        // Three step numbers belong to each type: 1 to 3 for diamonds, 4 to 6 for flowers, 7 to 9
        // for fashion. 600 flowers give level B, so steps 4 and 5 are reached and 6 is not.
        for (int rank = 1; rank <= 3; ++rank)
            EXPECT_EQ(achievements->isAchived(c.type * 3 + rank), rank <= number)
                << c.type << " step " << rank;
    }
    // A type outside the three has no counter: it reads as 0, and an update is ignored.
    EXPECT_EQ(achievements->getAchivementCounts(static_cast<ACHI_TYPE>(3)), 0);
    achievements->updateAchivement(static_cast<ACHI_TYPE>(3), 5); // nothing
}

TEST_F(CurrencyTest, CountersAreSummedWithoutWrapping) {
    AchivementManager* achievements = AchivementManager::getInstance();
    achievements->updateAchivement(ACHI_FLOWER, INT_MAX - 2);
    // The plain sum would be 3 above INT_MAX. A wrapped negative counter would lose level A, which
    // is why it is held at the top.
    achievements->updateAchivement(ACHI_FLOWER, 5);
    restartSettings();
    EXPECT_EQ(achievements->getAchivementCounts(ACHI_FLOWER), INT_MAX);
    EXPECT_EQ(achievements->getFlowerAchivement(), ACHI_FLAG_A);
}

TEST_F(CurrencyTest, AwardFlagsAreKeyedByTypeAndLevel) {
    AchivementManager* achievements = AchivementManager::getInstance();
    EXPECT_FALSE(achievements->isAwardsGained(ACHI_FASHION, ACHI_FLAG_A));
    achievements->setAwardsGained(ACHI_FASHION, ACHI_FLAG_A);
    achievements->setAwardsGained(ACHI_DIAMOND, ACHI_FLAG_C);
    // The checks after this read the flags back from the store, so both must have been written
    // out.
    restartSettings();
    // The key is the type's number, an underscore and the level's number, here fashion with level
    // A; the next line has diamonds with level C.
    EXPECT_TRUE(engine::Settings::instance().getBool("2_1001003"));
    EXPECT_TRUE(engine::Settings::instance().getBool("0_1001001"));
    EXPECT_TRUE(achievements->isAwardsGained(ACHI_FASHION, ACHI_FLAG_A));
    // Each level has a flag of its own: taking A does not mark the lower B as taken.
    EXPECT_FALSE(achievements->isAwardsGained(ACHI_FASHION, ACHI_FLAG_B));
}

} // namespace
} // namespace gamedata_test
