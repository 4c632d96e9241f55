// The fortune wheel through its shipped layouts: the prize table, the time
// text, the strict free-spin test, free and paid spins with the disc stopping
// on the drawn segment, the prize owed until the reward popup credits it (and
// credited when the wheel closes first), and presses while the disc turns.
#include <cstdlib>
#include <set>

#include "Floriculture/GainRewardPopup.h"
#include "GameData/OwedRewards.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GameData/Weight.h"
#include "MetaScreens/FortuneWheel.h"
#include "MetaScreens/FortuneWheelUI.h"
#include "ScreensTest.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"

namespace {

// Nothing here sets up ads, so a press on a free wheel spins at once. Whether a spin is free
// follows from the stored start of the wait, the fixed clock and a wait of 14400 seconds. A press
// draws the prize and saves it as owed before the disc turns; the popup that follows credits it,
// and if the wheel is closed first, the closing does. The draw uses std::rand, so a test seeds it
// just before the tap to know the segment. Reloading the settings before a check shows what was
// really saved.
constexpr long long kNow = 1800000000;

class FortuneWheelTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::setFixedSeconds(kNow);
    }
    // Stores when the wait began, in seconds: 0 stands for never spun and gives a free spin, kNow
    // leaves the full 4 hours to wait.
    static void storeTimer(long long start) {
        engine::Settings::instance().setString(FortuneWheel::kTimerKey, std::to_string(start));
    }
    FortuneWheel* open() {
        FortuneWheel* wheel = FortuneWheel::show();
        EXPECT_NE(wheel, nullptr);
        frames(1);
        playToEnd("csb/raffle.csb", "in");
        return wheel;
    }
    bool freeLook(FortuneWheel* wheel) { return find(wheel, "getfree_start")->isVisible(); }
    // The segment the next draw picks after srand(seed).
    static int segmentAfter(unsigned seed) {
        // Seeds twice: once to look at the draw, then again so that the next draw repeats it.
        // Nothing else may use std::rand between this call and the tap.
        std::srand(seed);
        const int segment = Weight::GetWeightIndex(FortuneWheel::weights());
        std::srand(seed);
        return segment;
    }
    // Rounds to a whole degree and drops the full turns, so small float errors do not matter:
    // 1980.02 becomes 1980 and then 180, which is segment 3.
    static float restingAngle(FortuneWheel* wheel) {
        const float rotation = find(wheel, "raffle")->rotation();
        return static_cast<float>(static_cast<int>(rotation + 0.5f) % 360);
    }
    static int gold() { return VirtualCurrencyManager::getInstance()->getGoldValue(); }
    static int diamonds() { return VirtualCurrencyManager::getInstance()->getDiamondValue(); }
};

TEST_F(FortuneWheelTest, ThePrizeTableHoldsItsWeightsAmountsAndSeedRanges) {
    // The weights add up to 100, so each one reads as a percentage: segment 1 comes up in 52 of
    // 100 draws.
    EXPECT_EQ(FortuneWheel::weights(), (std::vector<int>{12, 52, 7, 20, 3, 6}));
    // seeds is the number of different seed ids a segment can give, counted up from lowSeed. 0
    // marks gold and diamonds, whose seedId stays -1.
    struct Case {
        int segment, type, amount, lowSeed, seeds;
    };
    for (const Case c :
         {Case{0, REWARD_TYPE_SEED, 1, 2001013, 12}, Case{1, REWARD_TYPE_SEED, 1, 2001001, 12},
          Case{2, REWARD_TYPE_DIAMOND, 10, -1, 0}, Case{3, REWARD_TYPE_GOLD, 500, -1, 0},
          Case{4, REWARD_TYPE_SEED, 1, 2001036, 26}, Case{5, REWARD_TYPE_SEED, 1, 2001025, 11}}) {
        SCOPED_TRACE(c.segment);
        std::set<int> ids;
        // The seed id is drawn anew at every call. If the 26 ids of segment 4 are equally likely,
        // the chance that 400 draws miss one of them is about 4 in a million.
        for (int draw = 0; draw < 400; ++draw) {
            const FortuneWheel::Prize prize = FortuneWheel::prizeOf(c.segment);
            EXPECT_EQ(prize.type, c.type);
            EXPECT_EQ(prize.amount, c.amount);
            ids.insert(prize.seedId);
        }
        if (c.seeds == 0) {
            EXPECT_EQ(ids, std::set<int>{-1});
        } else {
            // The count and both ends together rule out gaps: segment 0 must give 12 different ids
            // from 2001013 to 2001024.
            EXPECT_EQ(static_cast<int>(ids.size()), c.seeds);
            EXPECT_EQ(*ids.begin(), c.lowSeed);
            EXPECT_EQ(*ids.rbegin(), c.lowSeed + c.seeds - 1);
        }
    }
}

TEST_F(FortuneWheelTest, TimeStringsPadEachPartToTwoDigits) {
    struct Case {
        long seconds;
        const char* text;
    };
    // 3661 is one hour, one minute and one second. 360000 seconds are 100 hours, so the hours grow
    // to a third digit and do not wrap after a day.
    for (const Case c :
         {Case{0, "00:00:00"}, Case{9, "00:00:09"}, Case{10, "00:00:10"}, Case{3661, "01:01:01"},
          Case{14399, "03:59:59"}, Case{14400, "04:00:00"}, Case{360000, "100:00:00"}})
        EXPECT_EQ(FortuneWheel::getTimeString(c.seconds), c.text) << c.seconds;
}

TEST_F(FortuneWheelTest, TheFreeSpinTestIsStrictAndAStartLaterThanNowCountsFromNow) {
    // start is stored as the timer, except that -1 marks the row with unreadable text. time is
    // compared only in the rows without a free spin.
    struct Case {
        const char* name;
        long long start;
        bool free;
        const char* time;
    };
    // Strict means that after exactly 14400 seconds the wheel still waits, with 00:00:00 on show.
    // A start 5000 seconds ahead must show 04:00:00 and not 05:23:20.
    for (const Case c :
         {Case{"never spun", 0, true, ""}, Case{"exactly 4 hours ago", kNow - 14400, false, "00:00:00"},
          Case{"4 hours and 1 s ago", kNow - 14401, true, ""},
          Case{"a start in the future", kNow + 5000, false, "04:00:00"}, Case{"damaged", -1, true, ""}}) {
        SCOPED_TRACE(c.name);
        if (c.start < 0)
            engine::Settings::instance().setString(FortuneWheel::kTimerKey, "12abc");
        else
            storeTimer(c.start);
        FortuneWheel* wheel = open();
        EXPECT_EQ(freeLook(wheel), c.free);
        EXPECT_EQ(find(wheel, "diamond_start")->isVisible(), !c.free);
        if (!c.free) {
            EXPECT_EQ(textOf(wheel, "time"), c.time);
        }
        wheel->removeFromParent();
    }
    // One second later the wait of exactly 4 hours is over.
    storeTimer(kNow - 14400);
    FortuneWheel* wheel = open();
    EXPECT_FALSE(freeLook(wheel));
    // Moves the clock one whole second on, to 14401 since the start, and leaves time for a refresh
    // to notice it.
    advance(1.5);
    EXPECT_TRUE(freeLook(wheel));
    wheel->removeFromParent();

    // A start in the future is stored as now, so the wait runs down from there.
    storeTimer(kNow + 5000);
    wheel = open();
    // The clock stands one second past kNow after the advance above, so that is the "now" written
    // over the future start. Ten seconds later 14390 of the 14400 seconds are left, hence
    // 03:59:50.
    EXPECT_EQ(engine::Settings::instance().getString(FortuneWheel::kTimerKey), std::to_string(kNow + 1));
    advance(10);
    EXPECT_EQ(textOf(wheel, "time"), "03:59:50");
}

TEST_F(FortuneWheelTest,
       AFreeSpinWithoutAVideoStopsOnTheDrawnSegmentAndOwesItsPrizeUntilTheRewardPopupCredits) {
    FortuneWheel* wheel = open();
    ASSERT_TRUE(freeLook(wheel));
    // Taken right before the tap, with the wheel already open, so that the spin's draw is the next
    // one.
    const int segment = segmentAfter(7);
    tapNode(find(wheel, "btn_start"));
    EXPECT_EQ(engine::Settings::instance().getString(FortuneWheel::kTimerKey), std::to_string(kNow));
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_FALSE(find<engine::Button>(wheel, "btn_start")->isEnabled());
    // Drops what is only in memory. An entry found now was already saved when the spin began.
    engine::Settings::instance().reload();
    OwedRewards::Entry owed;
    ASSERT_TRUE(OwedRewards::find(FortuneWheel::kOwedSource, &owed))
        << "owed in the flush that spent the spin";
    frames(31); // the refresh in the same second
    EXPECT_EQ(textOf(wheel, "time"), "04:00:00");
    advance(1.5); // a refresh at least 1 s later
    EXPECT_EQ(textOf(wheel, "time"), "03:59:59");
    tapNode(find(wheel, "btn_start"));
    EXPECT_TRUE(childrenOfScene<GainRewardPopup>().empty()) << "a press while the disc turns does nothing";

    advance(4);
    EXPECT_FALSE(wheel->isSpinning());
    // Six segments of 60 degrees each: segment 4 rests at 240.
    EXPECT_FLOAT_EQ(restingAngle(wheel), static_cast<float>(60 * segment % 360));
    std::vector<GainRewardPopup*> popups = childrenOfScene<GainRewardPopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->getOwedSource(), FortuneWheel::kOwedSource);
    // The amount was fixed at the press, so the popup must show what was saved then and not draw
    // again.
    EXPECT_EQ(popups[0]->getAmount(), owed.amount);
    const int goldBefore = gold(), diamondsBefore = diamonds();
    popups[0]->dismiss();
    // The second dismissal must not credit the prize again; the balance checks below would show a
    // doubled amount.
    popups[0]->dismiss();
    engine::Settings::instance().reload();
    EXPECT_FALSE(OwedRewards::isOwed(FortuneWheel::kOwedSource));
    if (owed.kind == OwedRewards::GOLD) {
        EXPECT_EQ(gold(), goldBefore + owed.amount);
    }
    if (owed.kind == OwedRewards::DIAMOND) {
        EXPECT_EQ(diamonds(), diamondsBefore + owed.amount);
    }
}

TEST_F(FortuneWheelTest, APaidSpinCostsTenDiamondsAndARefusedPaymentOwesNothing) {
    storeTimer(kNow);
    // One diamond short of the price.
    VirtualCurrencyManager::getInstance()->setDiamondValue(9);
    FortuneWheel* wheel = open();
    ASSERT_FALSE(freeLook(wheel));
    tapNode(find(wheel, "btn_start"));
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_FALSE(OwedRewards::isOwed(FortuneWheel::kOwedSource));
    EXPECT_EQ(diamonds(), 9);
    // The shortage dialog came up; the player closes it.
    const std::vector<engine::Node*> shown(scene_->children().begin(), scene_->children().end());
    // Walks the copy taken above, because removing a child changes the scene's own list. Only the
    // wheel stays.
    for (engine::Node* child : shown)
        if (child != wheel) child->removeFromParent();

    VirtualCurrencyManager::getInstance()->setDiamondValue(25);
    tapNode(find(wheel, "btn_start"));
    EXPECT_TRUE(wheel->isSpinning());
    // After the reload both the lower balance, 25 - 10 = 15, and the owed prize come from storage,
    // so the payment was not saved without the prize it bought.
    engine::Settings::instance().reload();
    EXPECT_EQ(diamonds(), 15);
    EXPECT_TRUE(OwedRewards::isOwed(FortuneWheel::kOwedSource)) << "the payment's flush carries the entry";
}

TEST_F(FortuneWheelTest, ClosingTheWheelBeforeTheDiscStopsCreditsThePrizeOnce) {
    storeTimer(kNow);
    VirtualCurrencyManager::getInstance()->setDiamondValue(10);
    // Segment 3 (500 gold) under a seed that draws it.
    unsigned seed = 1;
    while (segmentAfter(seed) != 3) ++seed;
    // The loop above only finds a seed. The wheel is opened after it, and the seed is set again
    // below in case opening draws numbers.
    FortuneWheel* wheel = open();
    segmentAfter(seed);
    tapNode(find(wheel, "btn_start"));
    ASSERT_TRUE(wheel->isSpinning());
    // Read once the disc turns, so the 500 checked below were credited by the closing and not by
    // the press.
    const int before = gold();
    tapNode(find(wheel, "btn_close"));
    playToEnd("csb/raffle.csb", "out");
    EXPECT_TRUE(childrenOfScene<FortuneWheel>().empty());
    EXPECT_EQ(gold(), before + 500);
    // Passes the moment when the disc would have stopped: no popup may come up for the removed
    // wheel, and the gold may not be added twice.
    advance(7);
    EXPECT_TRUE(childrenOfScene<GainRewardPopup>().empty());
    EXPECT_EQ(gold(), before + 500);
    EXPECT_FALSE(OwedRewards::isOwed(FortuneWheel::kOwedSource));
}

TEST_F(FortuneWheelTest, TheGardenButtonShowsItsBadgeOnceAFreeSpinWaits) {
    // Exactly 4 hours is still waiting, so the button starts without its badge and has to find the
    // free spin through its own refresh.
    storeTimer(kNow - 14400);
    FortuneWheelUI* button = FortuneWheelUI::create();
    ASSERT_NE(button, nullptr);
    scene_->addChild(button);
    frames(40);
    EXPECT_TRUE(button->isScheduled(FortuneWheelUI::kRefreshKey));
    EXPECT_FALSE(find(button, "lock_getfree")->isVisible());
    advance(1.5); // a refresh at least 1 s later
    // Once the free spin is there nothing is left to wait for, so the button takes its refresh off
    // the schedule and shows the badge in the same step.
    EXPECT_FALSE(button->isScheduled(FortuneWheelUI::kRefreshKey)) << "the refresh stops";
    EXPECT_TRUE(find(button, "lock_getfree")->isVisible());
    tapNode(find(button, "btn_raffle"));
    // The tap hides the badge although the free spin has not been used yet; it only opens the
    // wheel.
    EXPECT_FALSE(find(button, "lock_getfree")->isVisible());
    EXPECT_EQ(childrenOfScene<FortuneWheel>().size(), 1u);
    EXPECT_EQ(button->getTimeline()->currentFrame(), FortuneWheelUI::kTappedFrame);
}

} // namespace
