// The ads facade's own logic, without a Java VM: the tutorial gate, the
// banner count, listener order, the rewarded-result slot and the events
// dropped before the game is prepared.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "BridgeTestSupport.h"
#include "EngineTest.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/android/TQAdsManagerJNI.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using bridge_test::RecordingAdsListener;

namespace {

// Starts each test with the tutorial done, so requests pass the gate unless a test changes it.
// Tests make requests through ads() and feed in the Android side's events through half(); what
// comes out is seen in the banner count, the listeners and the callbacks.
class AdsFacadeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge_test::tutorialDone();
    }
    TQAdsManager* ads() { return TQAdsManager::getInstance(); }
    TQAdsManagerJNI* half() { return TQAdsManagerJNI::getInstance(); }
};

TEST_F(AdsFacadeTest, BannerCountFollowsShowsAndHidesWithoutFloor) {
    struct Step {
        bool show;
        int countAfter;
    };
    // Two screens nest; then a hide without a show takes the count below 0,
    // so the next show leaves it at 0.
    const Step steps[] = {{true, 1}, {true, 2}, {false, 1}, {false, 0}, {false, -1}, {true, 0}, {true, 1}};
    // Each step starts from the count the previous one left, so the order of the table matters.
    for (const Step& step : steps) {
        if (step.show)
            ads()->showBannerAds();
        else
            ads()->hideBannerAds();
        EXPECT_EQ(ads()->bannerCount, step.countAfter);
    }
}

// One state of the tutorial and what it should cause: requests are held back when it is running or
// was never finished, even if only one of the two holds.
struct GateCase {
    const char* name;
    bool running;
    bool done; // ever got through it
    bool heldBack;
};

// GoogleTest finds this by the argument's type and prints the case's name in messages instead of
// its raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class AdsGateTest : public AdsFacadeTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdsGateTest, HeldBackRequestsDoNothingWhileTheTutorialRunsOrWasNeverFinished) {
    const GateCase& c = GetParam();
    bridge_test::setTutorial(c.running, c.done);

    ads()->showBannerAds();
    EXPECT_EQ(ads()->bannerCount, c.heldBack ? 0 : 1);
    // Two hides are needed to tell the cases apart. With the gate open the count goes 1, 0, -1;
    // after one hide it would be 0, the same as when requests are held back.
    ads()->hideBannerAds();
    ads()->hideBannerAds();
    EXPECT_EQ(ads()->bannerCount, c.heldBack ? 0 : -1);
    // Nothing registered: the answer is false either way, and nothing breaks.
    EXPECT_FALSE(ads()->showRewardAds("freeDouble"));
}

// The last case has been finished once yet runs again, which shows that `done` alone does not open
// the gate. The lambda makes each name part of the test's name, so names must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(TutorialStates, AdsGateTest,
                         ::testing::Values(GateCase{"Done", false, true, false},
                                           GateCase{"NeverFinished", false, false, true},
                                           GateCase{"RunningNeverFinished", true, false, true},
                                           GateCase{"RunningAfterStepFive", true, true, true}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST_F(AdsFacadeTest, WithoutATutorialGateNothingIsHeldBackAndTheMissingGateIsLoggedOnce) {
    // Takes out the gate that the set-up relies on. The count of 2 shows both banner requests went
    // through, and three requests leaving one log line show the message is not repeated.
    TQAdsManager::tutorialGate().install(nullptr);
    engine::LogCapture log;
    ads()->showBannerAds();
    ads()->showBannerAds();
    ads()->showHomePageInterstitial();
    EXPECT_EQ(ads()->bannerCount, 2);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"TQAdsManager: no tutorial gate installed; ads are not held back"}));
}

TEST_F(AdsFacadeTest, EventsReachListenersInAddressOrderThenTheCallbackOnTheEngineThread) {
    // Listeners and callbacks write to the same journal, so it shows their order among each other
    // and not just that each was called.
    std::vector<std::string> journal;
    // Two listeners in one block so that their addresses are known to be ordered.
    auto pair = std::make_unique<std::pair<RecordingAdsListener, RecordingAdsListener>>(
        std::piecewise_construct, std::forward_as_tuple("low", journal),
        std::forward_as_tuple("high", journal));
    RecordingAdsListener* low = &pair->first;
    RecordingAdsListener* high = &pair->second;
    ASSERT_LT(static_cast<void*>(low), static_cast<void*>(high));
    // The higher address is added first, so "low" coming first in the journal cannot be the result
    // of registration order.
    ads()->addDelegate(high);
    ads()->addDelegate(low);
    ads()->addDelegate(low); // twice is harmless
    ads()->loadedAdsCallback = [&](int kind) {
        journal.push_back("callback:loaded(" + std::to_string(kind) + ")");
    };
    ads()->loadFailedAdsCallback = [&](int kind, std::string m) {
        journal.push_back("callback:failed(" + std::to_string(kind) + ", " + m + ")");
    };
    ads()->rewardedAdsCallback = [&](std::string placement, int value, bool notEarned) {
        journal.push_back("callback:rewarded(" + placement + ", " + std::to_string(value) + ", " +
                          (notEarned ? "true" : "false") + ")");
    };
    // Without this the three events below would be dropped on arrival and the journal would stay
    // empty.
    ads()->setVimbaPrepared(true);

    // The Android side's thread delivers; nothing runs until the engine thread's next frame.
    std::thread android([this] {
        half()->onAdsLoaded(2);
        half()->onAdsLoadFailed(5, "网络错误");
        half()->onAdsRewarded("freeShop", 10, false);
    });
    // Joining first means the events have been handed over and no other thread touches the journal
    // while it is read. It is still empty, so delivery did not happen on the calling thread.
    android.join();
    EXPECT_TRUE(journal.empty());
    frames(1);

    // Three events for three receivers make nine lines. One event reaches both listeners and its
    // callback before the next begins, and events keep their order of arrival. The 3571 stands
    // only in the listeners' lines, as the callback has no parameter for it.
    const std::vector<std::string> expected = {
        "low:loaded(2)",
        "high:loaded(2)",
        "callback:loaded(2)",
        "low:failed(5, 网络错误)",
        "high:failed(5, 网络错误)",
        "callback:failed(5, 网络错误)",
        "low:rewarded(3571, freeShop, 10, false)",
        "high:rewarded(3571, freeShop, 10, false)",
        "callback:rewarded(freeShop, 10, false)",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(low->allOnEngineThread());
    EXPECT_TRUE(high->allOnEngineThread());
    // The facade was given plain pointers, and the pair is freed when the test ends, so both must
    // be taken out before that.
    ads()->removeDelegate(low);
    ads()->removeDelegate(high);
}

TEST_F(AdsFacadeTest, EventsBeforePreparedAreDroppedForGood) {
    std::vector<std::string> journal;
    RecordingAdsListener listener("l", journal);
    ads()->addDelegate(&listener);
    int results = 0;
    ads()->rewardedAdsCallback = [&](std::string, int, bool) { ++results; };

    half()->onAdsRewarded("freeDial", 1, false);
    half()->onAdsClicked(1);
    // Zero waiting functions show the events were dropped on arrival, not kept until the game is
    // prepared. The two frames after preparing would bring out a late delivery.
    EXPECT_EQ(engine::Director::instance().scheduler().pendingEngineThreadFunctions(), 0u);
    ads()->setVimbaPrepared(true);
    frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(results, 0);

    // The same event now gets through, so the silence before came from the missing preparation and
    // not from the listener.
    half()->onAdsClicked(1);
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"l:clicked(1)"});
    ads()->removeDelegate(&listener);
}

TEST_F(AdsFacadeTest, RewardedSlotHoldsTheLastSetterAndNothingOnceCleared) {
    ads()->setVimbaPrepared(true);
    std::vector<std::string> heard;
    ads()->rewardedAdsCallback = [&](std::string p, int, bool) { heard.push_back("first:" + p); };
    // Assigning replaces the first function, so it must not be heard. The true passed below
    // arrives as `notEarned` and gives the ":closed" ending.
    ads()->rewardedAdsCallback = [&](std::string p, int, bool notEarned) {
        heard.push_back("second:" + p + (notEarned ? ":closed" : ":earned"));
    };
    half()->onAdsRewarded("freeSummon", 0, true);
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"second:freeSummon:closed"});

    ads()->rewardedAdsCallback = nullptr;
    half()->onAdsRewarded("freeSummon", 0, false);
    frames(1); // no listener and no callback: dropped silently
    // Still the one entry from before the slot was cleared.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AdsFacadeTest, RewardedCallbackMayClearItsOwnSlotWhileItRuns) {
    // A popup closing on its result clears the slot from inside the callback.
    ads()->setVimbaPrepared(true);
    auto owned = std::make_shared<std::string>("popup state");
    std::string seen;
    ads()->rewardedAdsCallback = [this, owned, &seen](std::string placement, int, bool) {
        ads()->rewardedAdsCallback = nullptr; // destroys the slot's function
        seen = *owned + " " + placement;      // the running copy still holds `owned`
    };
    // From here the string lives only through the callback's capture. If the facade called the
    // slot's own function instead of a copy, clearing the slot would free the string before it is
    // read.
    owned.reset();
    half()->onAdsRewarded("freeDouble", 1, false);
    frames(1);
    EXPECT_EQ(seen, "popup state freeDouble");
    // The slot stays empty after the call, so the running copy was not put back and a closed popup
    // is not called again.
    EXPECT_FALSE(ads()->rewardedAdsCallback);
}

TEST_F(AdsFacadeTest, UnregisteredRequestsAnswerNeutrally) {
    // With nothing registered on the Java side, each question is answered with false.
    EXPECT_FALSE(ads()->isRewardAvailable("freeShop"));
    EXPECT_FALSE(ads()->showRewardAds("freeShop"));
    EXPECT_FALSE(ads()->isAdsVersionPack());
    EXPECT_FALSE(half()->isInterstitialShowing());
    EXPECT_FALSE(half()->isFamilySwitchOpen());
    // These give no result to compare; the test passes when they return without a Java side to
    // call.
    ads()->preload();
    ads()->showInterstitialVideoAds("interExit");
    ads()->showNativeAds(0, 0, 640, 300, "loading");
    ads()->hideNativeAds();
    ads()->trackAdsUIShow("freeShop");
}

} // namespace
