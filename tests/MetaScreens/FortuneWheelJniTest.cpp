// The fortune wheel's free spin paid by a rewarded video, through its shipped
// layout and the ads stand-in in a Java VM: a refused request spins at once,
// an earned result spins and a not-earned one does not, results nobody awaits
// and presses while a video is awaited do nothing.
#include <algorithm>

#include "AndroidSide.h"
#include "BridgeTestSupport.h"
#include "Floriculture/GainRewardPopup.h"
#include "GameData/OwedRewards.h"
#include "GameData/VirtualCurrencyManager.h"
#include "JvmSupport.h"
#include "MetaScreens/FortuneWheel.h"
#include "ScreensTest.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

namespace {

// The tests play the Android side themselves: open() shows a wheel with a free spin waiting,
// press() taps start, and deliver() sends a video's result back through the bridge. A press either
// starts the spin at once or leaves the wheel awaiting a video, and then only an earned result
// starts the disc. Each step is checked against the wheel's two states, the stored timer and the
// prize owed in the settings. The clock is fixed at this value, so a spent free spin is stored as
// exactly this number. Settings outlive a wheel, so the loops set them back for each case.
constexpr long long kNow = 1800000000;

class FortuneWheelJniTest : public screens_test::ScreensTest {
protected:
    // The two answers describe the good case: a video is available for the free spin and its
    // request is accepted. A test that wants a refusal changes an answer afterwards.
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::setFixedSeconds(kNow);
        android_ = std::make_unique<bridge_test::AndroidSide>();
        TQAdsManager::getInstance()->setVimbaPrepared(true);
        android_->ads.answerBool("isRewardAdsAvailable:freeDial", true);
        android_->ads.answerBool("showRewardedAds", true);
    }
    // Takes things down in the reverse order of SetUp(): the Android side goes while the screens
    // are still there.
    void TearDown() override {
        android_.reset();
        ScreensTest::TearDown();
    }
    // Expects a free spin, so the stored timer must be missing or "0" before the call. The scene
    // owns the returned wheel.
    FortuneWheel* open() {
        FortuneWheel* wheel = FortuneWheel::show();
        EXPECT_NE(wheel, nullptr);
        frames(1);
        playToEnd("csb/raffle.csb", "in");
        EXPECT_TRUE(find(wheel, "getfree_start")->isVisible()) << "a free spin waits";
        return wheel;
    }
    void press(FortuneWheel* wheel) { tapNode(find(wheel, "btn_start")); }
    // The Java method takes a string, an int and a boolean. The boolean has the opposite sense of
    // earned: true tells the wheel that the reward was not earned. The frame afterwards lets the
    // result take effect before the caller checks.
    void deliver(bool earned) {
        bridge_test::JavaText name(FortuneWheel::kPlacement);
        android_->ads.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", name.get(), 1,
                              earned ? JNI_FALSE : JNI_TRUE);
        frames(1);
    }
    // Compares the whole text of a call, so questions about availability and requests for other
    // placements are not counted.
    int videoRequests() {
        const std::vector<std::string> calls = android_->adRequests();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "showRewardedAds(freeDial)"));
    }
    // The fallback tells a timer that was never written from a stored "0".
    static std::string storedTimer() {
        return engine::Settings::instance().getString(FortuneWheel::kTimerKey, "<none>");
    }
    // Reloads first, so that only a debt already written to storage counts, not one that exists in
    // memory alone.
    static bool owed() {
        engine::Settings::instance().reload();
        return OwedRewards::isOwed(FortuneWheel::kOwedSource);
    }
    std::unique_ptr<bridge_test::AndroidSide> android_;
};

TEST_F(FortuneWheelJniTest, ARefusedVideoRequestSpinsAtOnce) {
    // heldBack stops the press before the ads are asked, hence 0 requests although a video is
    // loaded. With loaded false the ads are asked once and refuse. Both ways must end in the same
    // spin.
    struct Case {
        const char* what;
        bool heldBack;
        bool loaded;
        int requests;
    };
    for (const Case c :
         {Case{"held back by the tutorial", true, true, 0}, Case{"none loaded after all", false, false, 1}}) {
        SCOPED_TRACE(c.what);
        // advance() moves the fixed clock, so each case puts it back; otherwise the second case
        // would store a later time than kNow.
        engine::Clock::setFixedSeconds(kNow);
        engine::Settings::instance().setString(FortuneWheel::kTimerKey, "0");
        bridge_test::setTutorial(c.heldBack, !c.heldBack);
        android_->ads.answerBool("showRewardedAds", c.loaded);
        android_->clear();
        FortuneWheel* wheel = open();
        press(wheel);
        EXPECT_EQ(videoRequests(), c.requests);
        EXPECT_FALSE(wheel->isAwaitingVideo());
        EXPECT_TRUE(wheel->isSpinning());
        EXPECT_EQ(storedTimer(), std::to_string(kNow)) << "the free spin is spent";
        EXPECT_TRUE(owed()) << "the prize is owed in the spin's flush";
        // No video was shown, so this result belongs to nothing. It must neither disturb the
        // running spin nor add a second prize.
        deliver(true);
        EXPECT_TRUE(wheel->isSpinning());
        advance(7);
        EXPECT_FALSE(wheel->isSpinning());
        EXPECT_EQ(childrenOfScene<GainRewardPopup>().size(), 1u) << "one spin, one prize";
        for (GainRewardPopup* popup : childrenOfScene<GainRewardPopup>()) popup->dismiss();
        // Gives the dismissed popups time to finish; after that the debt must be settled.
        frames(60);
        EXPECT_FALSE(owed());
        wheel->removeFromParent();
        for (GainRewardPopup* popup : childrenOfScene<GainRewardPopup>()) popup->removeFromParent();
    }
}

TEST_F(FortuneWheelJniTest, AnEarnedVideoSpinsTheWheelAndANotEarnedOneDoesNot) {
    for (const bool earned : {true, false}) {
        SCOPED_TRACE(earned ? "earned" : "not earned");
        engine::Clock::setFixedSeconds(kNow);
        engine::Settings::instance().setString(FortuneWheel::kTimerKey, "0");
        android_->clear();
        FortuneWheel* wheel = open();
        press(wheel);
        EXPECT_EQ(videoRequests(), 1);
        EXPECT_TRUE(wheel->isAwaitingVideo());
        EXPECT_FALSE(wheel->isSpinning()) << "no spin before the video's result";
        EXPECT_FALSE(owed());
        // Spent at the request and not at the result, so a video that is not earned uses up the
        // free spin as well.
        EXPECT_EQ(storedTimer(), std::to_string(kNow)) << "the free spin is spent on the video";
        deliver(earned);
        EXPECT_FALSE(wheel->isAwaitingVideo());
        EXPECT_EQ(wheel->isSpinning(), earned);
        EXPECT_EQ(owed(), earned);
        // Long enough for a whole spin, so in the not-earned case it also shows that none starts
        // late.
        advance(7);
        EXPECT_EQ(childrenOfScene<GainRewardPopup>().size(), earned ? 1u : 0u);
        wheel->removeFromParent();
        for (GainRewardPopup* popup : childrenOfScene<GainRewardPopup>()) popup->removeFromParent();
        // The popup was taken away without dismiss(), so whatever is still owed is dropped by
        // hand. The next case has to begin with nothing owed.
        OwedRewards::forget(FortuneWheel::kOwedSource);
    }
}

TEST_F(FortuneWheelJniTest, AResultNobodyAwaitsDoesNothing) {
    FortuneWheel* wheel = open();
    deliver(true);
    EXPECT_FALSE(wheel->isSpinning()) << "no press, no spin";
    EXPECT_FALSE(owed());
    // An unawaited result must not even write the timer, or it would cost the player the free
    // spin.
    EXPECT_EQ(storedTimer(), "<none>");

    press(wheel);
    deliver(true);
    ASSERT_TRUE(wheel->isSpinning());
    deliver(true); // a second result of the one video
    advance(7);
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(childrenOfScene<GainRewardPopup>().size(), 1u);
    deliver(true); // after the spin
    advance(7);
    EXPECT_FALSE(wheel->isSpinning());
    // Still the single popup of the one real spin: neither the repeated result nor the late one
    // added another.
    EXPECT_EQ(childrenOfScene<GainRewardPopup>().size(), 1u);
}

TEST_F(FortuneWheelJniTest, PressesWhileAVideoIsAwaitedDoNothing) {
    // Enough for paid spins at ten diamonds each. The first press has already spent the free spin,
    // so a further press that slipped through as a paid one would show in this balance.
    VirtualCurrencyManager::getInstance()->setDiamondValue(30);
    FortuneWheel* wheel = open();
    press(wheel);
    ASSERT_TRUE(wheel->isAwaitingVideo());
    press(wheel);
    press(wheel);
    EXPECT_EQ(videoRequests(), 1);
    EXPECT_TRUE(wheel->isAwaitingVideo());
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_FALSE(owed());
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getDiamondValue(), 30) << "no paid spin either";
    deliver(true);
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getDiamondValue(), 30);
}

} // namespace
