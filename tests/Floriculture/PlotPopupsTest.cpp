// The plot popups through their shipped layouts: the growing flower's
// countdown, skip price and watering, the grown flower's summon and its
// result, the sale price and its currency, the plot-unlock conditions, the
// display flowers, the first closing press, the rewarded-video slot, and
// panels that keep every tap from the plots below at any screen size.
#include <functional>

#include "DressUp/DressUpScene.h"
#include "Floriculture/FarmLandsController.h"
#include "Floriculture/Flower.h"
#include "Floriculture/FlowerAccomplishPopup.h"
#include "Floriculture/FlowerDetailPopup.h"
#include "Floriculture/FlowerVariationPopup.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/MagicUnlockLandsAnimation.h"
#include "Floriculture/MagicUnlockLandsPopup.h"
#include "Floriculture/SummonAniPopup.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/LevelInfo.h"
#include "GameData/MissionManager.h"
#include "GameData/PlayerController.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GardenStage.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/Timeline.h"

using garden_test::GardenStage;

// Opens each plot popup over a real garden, by a tap on the plot or by its static show, then
// presses its buttons and checks what changed in the plot, the currencies and the settings. The
// fixture swaps in a table with fixed summon chances, so a summon's outcome is known in advance.
// Popups hang on the running scene and are found there by type; several leave only once their
// closing animation has played. The tutorial flag and the rewarded-video callback live in
// singletons, so they are reset after each test.
struct GuidanceControllerTestAccess {
    static void setRunning(bool running) { GuidanceController::getInstance()->m_bRunning = running; }
};

namespace {

constexpr int kRose = 2001001;

// Shared set-up and helpers for the popup tests. The fixture table is loaded before the garden is
// built, so the plots and popups work from its summon chances from the start.
class PlotPopupsTest : public GardenStage {
protected:
    void SetUp() override {
        GardenStage::SetUp();
        engine::Settings::instance().setBool("first_plant", false);
        useFixtureTables("summon"); // chances of 100 for 2001001 and 2001002, 0 and rarity 4 for 2001003
        buildGarden();
    }
    void TearDown() override {
        // The tutorial flag sits in a singleton; left on, it would make a later test's summon skip
        // its roll.
        GuidanceControllerTestAccess::setRunning(false);
        TQAdsManager::getInstance()->rewardedAdsCallback = nullptr;
        GardenStage::TearDown();
    }
    LevelInfo* state(int plotId) { return plot(plotId)->getLevelInfo(); }
    // A watered flower on the plot whose level has `left` seconds to go.
    void growingWithTimeLeft(int plotId, long long left) {
        // The flower must be watered and one frame run before the activation time is set, because
        // that frame starts the clock and would write its own start time.
        plant(plotId, kRose);
        plot(plotId)->waterGround();
        frames(1);
        const long long now = engine::Clock::nowSeconds();
        // The time left is the period minus the time gone, so the start is placed at now + left -
        // period. For a period of 60 and 100000 seconds left, it lies 99940 seconds in the future,
        // which gives more time left than the level really has.
        state(plotId)->updateActivationTime(static_cast<long>(now + left - state(plotId)->getFlowerPeriod()));
    }
    template <class T>
    T* onlyPopup() {
        // The count is checked without stopping the test, and null comes back when nothing is
        // shown, so callers assert on the pointer before they use it.
        std::vector<T*> shown = popups<T>();
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? nullptr : shown.front();
    }
    // Sums the progress of the daily missions, so a step in one of them shows up without the
    // caller knowing which mission counts summons.
    int missionProgress() {
        int total = 0;
        for (MissionDailyInfo* mission : MissionManager::getInstance()->getMissionDaily())
            total += mission->getMissionProgress();
        return total;
    }
};

TEST_F(PlotPopupsTest, SkipPriceAndCountdownFollowTheTimeLeft) {
    struct Case {
        long long left;
        int price;
        const char* time;
    };
    // The price is a tenth of the seconds left, rounded down but at least 1: 3725 gives 372, and 5
    // would give 0 and becomes 1. The hours do not wrap at a day: 100000 seconds are 27 hours, 46
    // minutes and 40 seconds.
    const Case cases[] = {{5, 1, "00:00:05"}, {3725, 372, "01:02:05"}, {100000, 10000, "27:46:40"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FlowerDetailPopup::skipPrice(c.left), c.price) << c.left;
        EXPECT_EQ(FlowerDetailPopup::timeText(c.left), c.time) << c.left;
    }
    EXPECT_EQ(FlowerDetailPopup::skipPrice(0), 1) << "never below 1";

    growingWithTimeLeft(1, 100000);
    tapPlot(1);
    FlowerDetailPopup* popup = onlyPopup<FlowerDetailPopup>();
    ASSERT_NE(popup, nullptr);
    frames(1);
    EXPECT_EQ(textOf(popup, "time"), "27:46:40");
    EXPECT_EQ(textOf(popup, "price"), "10000");
    EXPECT_TRUE(find(popup, "skip")->isVisible());
    EXPECT_FALSE(find(popup, "watering")->isVisible());
    // The balance is exactly the price of 100000 / 10, so a single payment leaves 0. The second
    // tap lands while the popup is still closing and must not pay or skip again.
    VirtualCurrencyManager::getInstance()->setDiamondValue(10000);
    tapNode(find(popup, "btn_skip"));
    tapNode(find(popup, "btn_skip"));
    EXPECT_EQ(diamonds(), 0) << "paid once";
    auto* flower = dynamic_cast<Flower*>(plot(1)->childByTag(GroundNode::kFlowerTag));
    // The skip takes a fixed step off the countdown, 100000 - 9000 = 91000, so a long level is not
    // finished by one payment.
    EXPECT_EQ(flower->getLeftUpgradeTime(), 91000) << "a skip moves 9000 seconds";
    // The popup removes itself at the end of its closing animation and not at the press, so the
    // animation has to be played out first.
    playToEnd(FlowerDetailPopup::kLayoutFile, "out");
    EXPECT_TRUE(popups<FlowerDetailPopup>().empty());
}

TEST_F(PlotPopupsTest, TheSkipPriceIsWrittenWheneverTheSkipShows) {
    growingWithTimeLeft(1, 3725);
    // The clock started but no frame of the popup ran yet.
    FlowerDetailPopup* popup = FlowerDetailPopup::show(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup, "price"), "372");
    // The marker runs from -91 (no time gone) to 90 (none left).
    const float period = static_cast<float>(state(1)->getFlowerPeriod());
    // One second is gone after this, so the marker should stand 181 / period to the right of its
    // left end at -91. With a period of 60 that is about -87.98.
    state(1)->updateActivationTime(static_cast<long>(engine::Clock::nowSeconds() - 1));
    frames(1);
    EXPECT_NEAR(find(popup, "par_sub")->positionX(), (1.0f / period) * 181.0f - 91.0f, 0.01f);
}

TEST_F(PlotPopupsTest, AThirstyFlowerIsWateredFromTheGrowingPopup) {
    // Planted but not watered: the clock has not started, so there is no time to count down, skip
    // or speed up, and the popup offers the watering alone.
    plant(1, kRose);
    tapPlot(1);
    FlowerDetailPopup* popup = onlyPopup<FlowerDetailPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(find(popup, "watering")->isVisible());
    EXPECT_FALSE(find(popup, "count_down")->isVisible());
    EXPECT_FALSE(find(popup, "skip")->isVisible()) << "nothing to skip before the clock runs";
    EXPECT_FALSE(find(popup, "speed")->isVisible());
    EXPECT_EQ(textOf(popup, "text_stage"), "1");
    tapNode(find(popup, "btn_watering"));
    EXPECT_TRUE(state(1)->getWaterStatus());
    // Watering from the popup has to reach the plot as well: the water button standing on the plot
    // goes away together with the thirsty state.
    EXPECT_EQ(plot(1)->childByTag(GroundNode::kWaterButtonTag), nullptr);
}

TEST_F(PlotPopupsTest, AThirstyFlowerAtLevelFiveShowsNeitherCountdownNorWatering) {
    plant(1, kRose);
    state(1)->updateLevel(5);
    state(1)->updateWaterStatus(false);
    // Shown directly, because a tap on a plot with a level 5 flower opens the grown flower's popup
    // instead. Level 5 is the last level, so even an unwatered flower has nothing left to water
    // for.
    FlowerDetailPopup* popup = FlowerDetailPopup::show(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(find(popup, "watering")->isVisible());
    EXPECT_FALSE(find(popup, "count_down")->isVisible());
}

TEST_F(PlotPopupsTest, TryingTheItemOnFreesThePlotAndOpensTheDressingRoomOnIt) {
    plant(1, kRose);
    SuitComponent* item = SuitDataManager::getInstance()->getComponentByID(1000004);
    SummonAniPopup* popup = SummonAniPopup::show(1, kRose, 0, item);
    ASSERT_NE(popup, nullptr);
    tapNode(find(popup, "btn_gonow"));
    // The second press checks that leaving for the dressing room starts once, since the popup may
    // still be there after the first.
    tapNode(find(popup, "btn_gonow"));
    EXPECT_TRUE(plot(1)->isFree());
    // The popup held the video slot while it was shown; once the player has left for another
    // scene, no late video result may reach it.
    EXPECT_FALSE(static_cast<bool>(TQAdsManager::getInstance()->rewardedAdsCallback));
    advance(5);
    // The scene has changed by now, so the room is looked up on the director's running scene and
    // not on the test's own.
    engine::Scene* running = engine::Director::instance().runningScene();
    ASSERT_NE(running, nullptr);
    auto* room = dynamic_cast<DressUpScene*>(running->childByName(DressUpScene::kNodeName));
    ASSERT_NE(room, nullptr) << "the dressing room through the loading screen";
    EXPECT_EQ(room->getComponentId(), 1000004);
}

TEST_F(PlotPopupsTest, TheSalePriceAndItsCurrency) {
    struct Case {
        int gold, diamond;
        int amount;
        CurrencyType currency;
    };
    // Gold decides whenever the item has a gold price, and a fifth of it is paid: 120 gives 24,
    // and 30 gives 6. Diamonds are used only when the gold price is 0, as in the second case,
    // where 50 diamonds pay 3.
    const Case cases[] = {{120, 0, 24, CURRENCY_GOLD},
                          {0, 50, 3, CURRENCY_DIAMOND},
                          {100, 50, 20, CURRENCY_GOLD},
                          {30, 30, 6, CURRENCY_GOLD}};
    for (const Case& c : cases) {
        const SummonAniPopup::SalePrice sale = SummonAniPopup::salePrice(c.gold, c.diamond);
        EXPECT_EQ(sale.amount, c.amount) << c.gold << "/" << c.diamond;
        EXPECT_EQ(sale.currency, c.currency) << c.gold << "/" << c.diamond;
    }
}

TEST_F(PlotPopupsTest, TheSaleIconFollowsTheCurrencyPaid) {
    // The first item has both prices and must sell for gold; the second has its gold price set to
    // 0 and must sell for diamonds.
    sql("UPDATE SuitComponent SET unlock = 1, gold = 100, diamond = 50 WHERE id = 1000001;"
        "UPDATE SuitComponent SET unlock = 1, gold = 0, diamond = 50 WHERE id = 1000002;");
    struct Case {
        int item;
        const char* icon;
        CurrencyType currency;
        int amount;
    };
    const Case cases[] = {{1000001, "ui/plant/currency/gold.png", CURRENCY_GOLD, 20},
                          {1000002, "ui/plant/currency/diamond.png", CURRENCY_DIAMOND, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        plant(1, kRose);
        SummonAniPopup* popup =
            SummonAniPopup::show(1, kRose, 0, SuitDataManager::getInstance()->getComponentByID(c.item));
        ASSERT_NE(popup, nullptr);
        // The sprite's node is named "gold" for both currencies; only its picture tells which one
        // will be paid.
        EXPECT_EQ(find<engine::Sprite>(find(popup, "not_have"), "gold")->picturePath(), c.icon);
        const int before = VirtualCurrencyManager::getInstance()->getVitrualCurrencyValue(c.currency);
        tapNode(find(popup, "btn_sell"));
        EXPECT_EQ(VirtualCurrencyManager::getInstance()->getVitrualCurrencyValue(c.currency),
                  before + c.amount);
        // The sale also takes the flower off the plot, which lets the next case plant there again.
        EXPECT_TRUE(plot(1)->isFree());
    }
}

TEST_F(PlotPopupsTest, ChanceZeroNeverWinsAndTheFlowerStillCountsAsGrown) {
    VirtualCurrencyManager::getInstance()->setGoldValue(10000);
    plant(1, 2001003);
    // Puts the flower straight at its last level, so that the popup for grown flowers applies
    // without running the clock through four levels.
    state(1)->updateLevel(5);
    FlowerAccomplishPopup* popup = FlowerAccomplishPopup::show(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "flower_accomplish_popup");
    EXPECT_EQ(popup->localZOrder(), 65535);
    EXPECT_TRUE(find(popup, "variation_1")->isVisible()) << "rarity 4";
    playToEnd(FlowerAccomplishPopup::kLayoutFile, "in");
    frames(1);
    // A start frame past the length of "in" proves that the timeline has moved on to the second
    // animation by itself.
    EXPECT_GT(popup->getTimeline()->startFrame(), framesOf(FlowerAccomplishPopup::kLayoutFile, "in"))
        << "\"variation\" follows \"in\"";
    EXPECT_TRUE(popup->getTimeline()->isPlaying());
    tapNode(find(popup, "btn_buy_g"));
    SummonAniPopup* result = onlyPopup<SummonAniPopup>();
    ASSERT_NE(result, nullptr);
    // A won flower id of -1 stands for a summon that won nothing.
    EXPECT_EQ(result->getWonFlowerId(), -1);
    EXPECT_NE(find(result, "btn_video"), nullptr);
    EXPECT_FALSE(find(result, "btn_video")->isVisible()) << "no video available";
    // Growing the flower to the end is counted apart from the summon's luck, so a lost roll still
    // adds one.
    EXPECT_EQ(FlowerInfoManager::getInstance()->getFullGrowedFlowerCount(2001003), 1);
}

TEST_F(PlotPopupsTest, ASuitWithoutItemsGivesTheNothingResult) {
    VirtualCurrencyManager::getInstance()->setGoldValue(10000);
    // The fixture gives this flower a chance of 100, so the roll itself would win. The empty
    // result below can come only from the suit having no items left to hand out.
    sql("DELETE FROM SuitComponent WHERE suit_id = 2001001;");
    plant(1, kRose);
    state(1)->updateLevel(5);
    FlowerAccomplishPopup* popup = FlowerAccomplishPopup::show(1);
    ASSERT_NE(popup, nullptr);
    engine::LogCapture log;
    tapNode(find(popup, "btn_buy_g"));
    EXPECT_TRUE(log.contains("suit 2001001 has no items to summon"));
    SummonAniPopup* result = onlyPopup<SummonAniPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getWonFlowerId(), -1);
}

TEST_F(PlotPopupsTest, ATutorialDiamondSummonGivesTheSuitsFirstItemWithoutARoll) {
    VirtualCurrencyManager::getInstance()->setDiamondValue(100);
    plant(1, 2001003); // a diamond chance of 0: a roll would never win
    state(1)->updateLevel(5);
    FlowerAccomplishPopup* popup = FlowerAccomplishPopup::show(1);
    ASSERT_NE(popup, nullptr);
    // The tutorial starts after the popup has opened, so the press itself has to look at the flag.
    GuidanceControllerTestAccess::setRunning(true);
    // Taken before the press, because a tutorial summon must not move a daily mission forward.
    const int progress = missionProgress();
    clearEffects();
    tapNode(find(popup, "btn_buy_d"));
    SummonAniPopup* result = onlyPopup<SummonAniPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getWonItemId(),
              SuitDataManager::getInstance()->getSuitComponentsByID(2001003)[0]->get_id());
    EXPECT_EQ(missionProgress(), progress);
    // The usual button sound is left out for this press; the list was cleared just before it, so
    // earlier taps cannot disturb the check.
    for (const std::string& sound : effectsPlayed()) EXPECT_NE(sound, "sound/ui/bt_common.mp3");
    // The tutorial skips the roll but not the payment: 3 diamonds are still taken.
    EXPECT_EQ(diamonds(), 100 - 3);
}

TEST_F(PlotPopupsTest, ASummonResultLeavingClearsTheVideoSlotOnlyWhileHoldingIt) {
    plant(1, kRose);
    TQAdsManager* ads = TQAdsManager::getInstance();
    SummonAniPopup* first = SummonAniPopup::show(1, -1, 0, nullptr);
    ASSERT_NE(first, nullptr);
    // Showing the result puts the popup's own callback into the shared slot, even when no video is
    // available.
    EXPECT_TRUE(static_cast<bool>(ads->rewardedAdsCallback));
    first->removeFromParent();
    EXPECT_FALSE(static_cast<bool>(ads->rewardedAdsCallback)) << "cleared on leaving";

    SummonAniPopup* older = SummonAniPopup::show(1, -1, 0, nullptr);
    bool heard = false;
    // Takes the slot over while the older popup is still shown. When that popup leaves it must
    // notice that the slot is no longer its own, or it would wipe out the newer holder's callback.
    ads->rewardedAdsCallback = [&](std::string, int, bool) { heard = true; };
    older->removeFromParent();
    ASSERT_TRUE(static_cast<bool>(ads->rewardedAdsCallback)) << "another holder keeps the slot";
    // A callback that is merely set could still be the popup's; calling it and seeing the flag
    // turn true proves it is the one installed above.
    ads->onAdsRewarded("freeSummon", 1, false);
    EXPECT_TRUE(heard);
}

TEST_F(PlotPopupsTest, AnEarnedFreeSummonAlwaysWinsInTheGoldLayout) {
    plant(1, kRose);
    SummonAniPopup* nothing = SummonAniPopup::show(1, -1, 1, nullptr);
    ASSERT_NE(nothing, nullptr);
    // The last argument is true for a video that was not earned, so this first report must leave
    // the same popup in place.
    TQAdsManager::getInstance()->onAdsRewarded("freeSummon", 1, true);
    EXPECT_EQ(onlyPopup<SummonAniPopup>(), nothing) << "not earned: nothing happens";
    TQAdsManager::getInstance()->onAdsRewarded("freeSummon", 1, false);
    SummonAniPopup* win = onlyPopup<SummonAniPopup>();
    ASSERT_NE(win, nullptr);
    EXPECT_NE(win, nothing);
    // The result shown before had won nothing, and the new one wins the plot's own flower.
    EXPECT_EQ(win->getWonFlowerId(), kRose);
    EXPECT_FALSE(plot(1)->isFree()) << "the plot keeps its flower";
}

TEST_F(PlotPopupsTest, UnlockConditionsAreStrictThresholdsThatSpendNothing) {
    struct Case {
        int plot;
        int level, gold, diamonds;
        bool enabled;
        const char* title;
        const char* quantity;
        const char* icon; // "" for the layout's own
    };
    // A price must be exceeded, not just met: 3600 gold does not open plot 5, and 3601 does. The
    // level only has to be reached, as level 10 for plot 7 and level 20 for plot 8 show. Level 9
    // with 10000 diamonds still fails, so both conditions have to hold.
    const Case cases[] = {
        {5, 1, 3600, 0, false, "title_c", "3600", ""},
        {5, 1, 3601, 0, true, "title_c", "3600", ""},
        {6, 1, 7201, 0, true, "title_c", "7200", ""},
        {7, 10, 0, 361, true, "title_b", "360", "ui/plant/currency/diamond.png"},
        {7, 9, 0, 10000, false, "title_b", "360", "ui/plant/currency/diamond.png"},
        {8, 20, 0, 720, false, "title_a", "720", "ui/plant/currency/diamond.png"},
        {8, 20, 0, 721, true, "title_a", "720", "ui/plant/currency/diamond.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plot " << c.plot << " level " << c.level);
        engine::Settings::instance().setInt("player_level", c.level);
        // The player controller takes its level from the settings in init, so the key has to be
        // written first and init called after it.
        PlayerController::getInstance()->init();
        VirtualCurrencyManager::getInstance()->setGoldValue(c.gold);
        VirtualCurrencyManager::getInstance()->setDiamondValue(c.diamonds);
        int used = 0;
        MagicUnlockLandsPopup* popup = MagicUnlockLandsPopup::show(c.plot, [&] { ++used; });
        ASSERT_NE(popup, nullptr);
        // Walks through the three titles to check that the right one is visible and the other two
        // are hidden, since the layout holds all of them.
        for (const char* title : {"title_a", "title_b", "title_c"})
            EXPECT_EQ(find(popup, title)->isVisible(), std::string(title) == c.title) << title;
        EXPECT_EQ(textOf(popup, "quantity"), c.quantity);
        const std::string icon = find<engine::Sprite>(popup, "cry_icon")->picturePath();
        if (*c.icon)
            EXPECT_EQ(icon, c.icon);
        else
            EXPECT_EQ(icon, "ui/plant/currency/gold.png");
        // The pictures are numbered from 1 for the first plot that can be locked, so plot 5 uses
        // icon_1 and plot 8 uses icon_4.
        EXPECT_EQ(find<engine::ImageWidget>(popup, "icon")->picture(),
                  "ui/plant/land/icon_" + std::to_string(c.plot - 4) + ".png");
        auto* use = find<engine::Button>(popup, "btn_use");
        EXPECT_EQ(use->isEnabled(), c.enabled);
        // The opening animation is played out before the presses, so that the button is tapped in
        // its final place.
        playToEnd(CSB_FILE_PATH, "in");
        tapNode(use);
        tapNode(use);
        EXPECT_EQ(used, c.enabled ? 1 : 0) << "the first press only";
        // The amounts are thresholds and not prices: the balances stay the same whether or not the
        // plot was opened.
        EXPECT_EQ(gold(), c.gold);
        EXPECT_EQ(diamonds(), c.diamonds);
        popup->removeFromParent();
    }
}

TEST_F(PlotPopupsTest, UsingTheUnlockPopupOpensThePlotWithItsBottle) {
    engine::Settings::instance().setInt("player_level", 1);
    PlayerController::getInstance()->init();
    // One coin above the threshold of 3600, the smallest balance that opens plot 5.
    VirtualCurrencyManager::getInstance()->setGoldValue(3601);
    ASSERT_TRUE(plot(5)->isLocked());
    tapPlot(5);
    MagicUnlockLandsPopup* popup = onlyPopup<MagicUnlockLandsPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup itself ticks the boxes for conditions that are met; the layout has them
    // unselected, which the next test checks.
    EXPECT_TRUE(find<engine::CheckBox>(popup, "condition_1")->isSelected());
    EXPECT_TRUE(find<engine::CheckBox>(popup, "condition_2")->isSelected());
    playToEnd(CSB_FILE_PATH, "in");
    tapNode(find(popup, "btn_use"));
    EXPECT_FALSE(plot(5)->isLocked());
    // The default is true, so a key that was never written fails here just as a plot saved as
    // locked would.
    EXPECT_FALSE(engine::Settings::instance().getBool("key_is_ground_locked_5", true));
    EXPECT_EQ(gold(), 3601);
    MagicUnlockLandsAnimation* bottle = onlyPopup<MagicUnlockLandsAnimation>();
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(bottle->position(), plot(5)->position());
    // The node names come from the layout and stay the same for each plot, while the pictures are
    // chosen by plot number: plot 5 takes bottle 1.
    EXPECT_EQ(find<engine::Sprite>(bottle, "bottle4_up_1")->picturePath(),
              "ui/plant/land/bottle/bottle1_up.png");
    EXPECT_EQ(find<engine::Sprite>(bottle, "bottle4_up_1_0")->picturePath(),
              "ui/plant/land/bottle/bottle1_down.png");
    playToEnd(CSB_FILE_NAME, "in");
    frames(1);
    EXPECT_TRUE(popups<MagicUnlockLandsAnimation>().empty()) << "it removes itself";
    // The lock picture goes away with a delay of its own, after the bottle has already removed
    // itself, so more time has to pass before this check.
    advance(2.6);
    EXPECT_FALSE(plot(5)->getLockedPicture()->isVisible());
}

TEST_F(PlotPopupsTest, TheUnlockLayoutsCheckBoxesAreAuthoredUnselected) {
    engine::Node* root = VXHelper::getInstance()->loadCSB(CSB_FILE_PATH);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(find<engine::CheckBox>(root, "condition_1")->isSelected());
    EXPECT_FALSE(find<engine::CheckBox>(root, "condition_2")->isSelected());
}

TEST_F(PlotPopupsTest, PopupsCoverTheScreenAtEveryFrameSizeAndKeepTapsFromThePlots) {
    // The same width with two heights, and a wider frame, so that a root node with a fixed layout
    // size would fail on at least one of them.
    const engine::Size sizes[] = {{640, 960}, {640, 1136}, {720, 960}};
    for (const engine::Size size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // Set before the popups are opened, since each one takes its root size from this global
        // when it is shown.
        vimbaFramework::SCREEN_SIZE = size;
        plant(1, kRose);
        state(1)->updateLevel(5);
        const std::vector<std::function<StudioLayer*()>> openers = {
            [] { return FlowerDetailPopup::show(1); },
            [] { return FlowerAccomplishPopup::show(1); },
            [] { return SummonAniPopup::show(1, -1, 0, nullptr); },
            [] { return FlowerVariationPopup::show(2001001, 2001013); },
            [] { return MagicUnlockLandsPopup::show(5, [] {}); },
        };
        for (const auto& open : openers) {
            StudioLayer* popup = open();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->getRootNode()->contentSize(), size);
            // Counted with the popup already open. Plot 1 holds a grown flower and would answer a
            // tap with another popup on the scene, which would raise this number.
            const std::size_t before = scene_->childCount();
            int emptyTaps = 0;
            // Plot 3 is free and would answer a tap with this callback instead of a popup, so the
            // two checks cover both kinds of plot.
            FarmLandsController::getInstance()->emptyFieldCallback = [&](int) { ++emptyTaps; };
            tapPlot(1);
            tapPlot(3);
            EXPECT_EQ(scene_->childCount(), before) << "no plot heard the tap";
            EXPECT_EQ(emptyTaps, 0);
            popup->removeFromParent();
        }
        // Frees the plot, because the next frame size starts by planting on it again.
        plot(1)->removeFlower();
    }
}

} // namespace
