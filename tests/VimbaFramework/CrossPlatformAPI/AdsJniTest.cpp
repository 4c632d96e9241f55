// The ads facade and its Android half against the ads stand-ins in a Java VM.
#include <gtest/gtest.h>

#include <android/log_capture.h>

#include <functional>

#include "BridgeTestSupport.h"
#include "JvmSupport.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/android/TQAdsManagerJNI.h"

using bridge_test::JavaText;
using bridge_test::RecordingAdsListener;
using bridge_test::StandIn;

namespace {

// Both constants name an ads class with the same methods and event natives, but only the partner
// class declares the exit callback. The exit test therefore has to use kPartnerAds.
const char* const kAds = "com.zorvik.library.tolm.ads.ZVAdsManager";
const char* const kPartnerAds = "com.zorvik.libdravo.ads.ZVAdsManager";

class AdsJniTest : public bridge_test::JvmTest {
protected:
    TQAdsManager* ads() { return TQAdsManager::getInstance(); }
};

TEST_F(AdsJniTest, RequestsReachTheAndroidSideWithTheirArgumentsOnTheEngineThread) {
    StandIn android(kAds);
    ASSERT_TRUE(android.registerSelf());
    struct Case {
        std::function<void()> request;
        // An empty list is a real expectation: the request must not reach Java at all.
        std::vector<std::string> calls;
    };
    // The rows run in order against one facade whose banner state carries over from row to row.
    // The last row expects nothing because of the banner calls made before it, so moving, adding
    // or removing a banner row can change what later rows should expect.
    const Case cases[] = {
        {[&] { ads()->preload(); }, {"preloadAllAds()@main"}},
        {[&] { ads()->showBannerAds(); }, {"showBannerAds(main)@main", "setBannerAdsVisibility(true)@main"}},
        {[&] { ads()->hideBannerAds(); }, {"setBannerAdsVisibility(false)@main"}},
        {[&] { ads()->showFullAds("closeShop"); }, {"showInterstitialAds(closeShop)@main"}},
        {[&] { ads()->showHomePageInterstitial(); }, {"showInterstitialAds(home)@main"}},
        {[&] { ads()->showInterstitialVideoAds("interLoad"); }, {"showFullScreenVideoAd(interLoad)@main"}},
        {[&] { ads()->showNativeAds(10, 20, 300, 150, "loading"); },
         {"showNative(10, 20, 300, 150, loading)@main"}},
        {[&] { ads()->hideNativeAds(); }, {"hideNative()@main"}},
        {[&] { ads()->trackAdsUIShow("freeShop"); }, {"rewardUiShow(freeShop)@main"}},
        {[&] { ads()->showRewardAds("freeDial"); }, {"showRewardedAds(freeDial)@main"}},
        {[&] { ads()->isRewardAvailable("freeTime"); }, {"isRewardAdsAvailable(freeTime)@main"}},
        {[&] { ads()->setLayout(LAYOUT_BOTTOM); }, {"setLayout(1)@main"}},
        {[&] { TQAdsManagerJNI::getInstance()->setLayout(LAYOUT_TOP); }, {"setLayout(0)@main"}},
        {[&] { ads()->setDebugMode(true); }, {"setDebugMode(true)@main"}},
        {[&] { ads()->removeBannerAds(); }, {"removeBannerAds()@main"}},
        {[&] { ads()->showCrosspromoAds(); }, {"showCrosspromoAds()@main"}},
        {[&] { ads()->showSpalashAds(); }, {}},
        {[&] { ads()->showNativeAdsCustom(1, 2, 3, 4, "second"); }, {}},
        {[&] { ads()->pauseBanner(); }, {"setBannerAdsVisibility(false)@main"}},
        {[&] { ads()->resumeBanner(); }, {}}, // the count is 0 again
    };
    for (const Case& c : cases) {
        // Without this the comparison would also see the calls of earlier rows; hideBannerAds, for
        // example, would appear to make three calls instead of one.
        android.clearCalls();
        c.request();
        // The message names the row by its first expected call. The empty check has to come first,
        // since front() on an empty vector is undefined.
        EXPECT_EQ(android.calls(), c.calls) << (c.calls.empty() ? "(nothing)" : c.calls.front());
    }
}

TEST_F(AdsJniTest, AnswersComeBackAsTheAndroidSideGivesThem) {
    StandIn android(kAds);
    ASSERT_TRUE(android.registerSelf());
    EXPECT_FALSE(ads()->isRewardAvailable("freeShop"));
    // A key with a colon scripts the answer for one argument only: freeShop now answers true while
    // freeDial, asked below, still answers false. A key without a colon, as on the next line,
    // applies whatever the argument is.
    android.answerBool("isRewardAdsAvailable:freeShop", true);
    android.answerBool("showRewardedAds", true);
    android.answerBool("isAdsVersionPack", true);
    EXPECT_TRUE(ads()->isRewardAvailable("freeShop"));
    EXPECT_FALSE(ads()->isRewardAvailable("freeDial"));
    EXPECT_TRUE(ads()->showRewardAds("freeShop"));
    EXPECT_TRUE(ads()->isAdsVersionPack());
}

TEST_F(AdsJniTest, TutorialHoldsBackOnlyTheGatedRequests) {
    StandIn android(kAds);
    ASSERT_TRUE(android.registerSelf());
    bridge_test::setTutorial(false, false);
    // Scripted to true so that the false expected from showRewardAds below can only mean the
    // request was stopped before Java was asked.
    android.answerBool("showRewardedAds", true);

    ads()->showBannerAds();
    ads()->hideBannerAds();
    ads()->showFullAds("closeBook");
    ads()->showNativeAds(0, 0, 1, 1, "second");
    EXPECT_FALSE(ads()->showRewardAds("freeDouble"));
    EXPECT_TRUE(android.calls().empty());

    ads()->showInterstitialVideoAds("grade");
    ads()->isRewardAvailable("freeDouble");
    ads()->trackAdsUIShow("freeDouble");
    ads()->hideNativeAds();
    ads()->pauseBanner();
    ads()->showHomePageInterstitial(); // held back only while the tutorial runs
    // The calls were not cleared after the first group, so this list covers the whole test. It
    // would also show a held-back request that was merely delayed and sent later.
    const std::vector<std::string> expected = {
        "showFullScreenVideoAd(grade)@main",  "isRewardAdsAvailable(freeDouble)@main",
        "rewardUiShow(freeDouble)@main",      "hideNative()@main",
        "setBannerAdsVisibility(false)@main", "showInterstitialAds(home)@main"};
    EXPECT_EQ(android.calls(), expected);
}

// An event goes through two gates. Before setVimbaPrepared(true) it is discarded; after that it is
// queued, and it reaches the listener and the callback when the next frame runs.
TEST_F(AdsJniTest, AdEventsArePostedToTheEngineThreadOnceThePrepared) {
    StandIn android(kAds);
    ASSERT_TRUE(android.registerSelf());
    std::vector<std::string> journal;
    RecordingAdsListener listener("l", journal);
    ads()->addDelegate(&listener);
    std::vector<std::string> results;
    // The callback is served beside the listener, but for rewarded events only. Five events are
    // delivered after preparation and results ends up with two entries, while the journal has all
    // five.
    ads()->rewardedAdsCallback = [&](std::string placement, int value, bool notEarned) {
        results.push_back(placement + "/" + std::to_string(value) + "/" + (notEarned ? "true" : "false"));
    };

    JavaText early("freeDouble");
    android.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", early.get(), 1, JNI_FALSE);
    // Preparing and then running a frame gives a wrongly queued early event its chance to surface;
    // checking the journal before the frame would prove nothing.
    ads()->setVimbaPrepared(true);
    frames(1);
    EXPECT_TRUE(journal.empty()); // dropped, not delayed

    JavaText placement("freeSummon");
    JavaText message("加载失败");
    android.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", placement.get(), 7, JNI_TRUE);
    android.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", placement.get(), 8, JNI_FALSE);
    android.deliver("sendFailed", "(ILjava/lang/String;)V", 4, message.get());
    android.deliver("sendExpanded", "(I)V", 2);
    android.deliver("sendCollapsed", "(I)V", 2);
    EXPECT_TRUE(journal.empty()); // waiting for the engine thread
    frames(1);
    // Entries keep the order of delivery. The leading 3571 of a rewarded entry is not among the
    // delivered arguments, and the callback does not receive it either.
    const std::vector<std::string> expected = {"l:rewarded(3571, freeSummon, 7, true)",
                                               "l:rewarded(3571, freeSummon, 8, false)",
                                               "l:failed(4, 加载失败)", "l:expanded(2)", "l:collapsed(2)"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(results, (std::vector<std::string>{"freeSummon/7/true", "freeSummon/8/false"}));
    EXPECT_TRUE(listener.allOnEngineThread());
    // The listener, the journal and results are locals that the facade would otherwise still point
    // to after the test ends. The one ASSERT comes before the listener is added, so a failed check
    // cannot skip this step.
    ads()->removeDelegate(&listener);
    ads()->rewardedAdsCallback = nullptr;
}

// The two ads classes share one registration, so the latest one takes over from the other.
// Registering the in-house object a second time moves the calls back, which shows that order
// decides and not the class.
TEST_F(AdsJniTest, CallsGoToTheAdsObjectRegisteredLast) {
    StandIn inHouse(kAds);
    StandIn partner(kPartnerAds);
    ASSERT_TRUE(inHouse.registerSelf());
    ASSERT_TRUE(partner.registerSelf());
    ads()->showInterstitialVideoAds("interExit");
    EXPECT_TRUE(inHouse.calls().empty());
    EXPECT_EQ(partner.calls(), std::vector<std::string>{"showFullScreenVideoAd(interExit)@main"});

    ASSERT_TRUE(inHouse.registerSelf());
    // Drops the video call recorded above, so that the last check sees only what happened after
    // the switch back.
    partner.clearCalls();
    ads()->hideNativeAds();
    EXPECT_EQ(inHouse.calls(), std::vector<std::string>{"hideNative()@main"});
    EXPECT_TRUE(partner.calls().empty());
}

// The first note is logged even with no Java object registered; the second appears only once there
// is one. Comparing the whole log tells the two cases apart.
TEST_F(AdsJniTest, PreloadLogsItsTwoProgressNotes) {
    android_log::Capture log;
    ads()->preload();
    EXPECT_EQ(log.texts(), std::vector<std::string>{"TQAdsManagerJNI------------------->call preload!"});
    StandIn android(kAds);
    ASSERT_TRUE(android.registerSelf());
    EXPECT_EQ(log.count("Cache JNI jobject Java _adsJava"), 1); // the registration's own note
    // Removes the registration's notes and the first preload's, because the next check compares
    // the complete log.
    log.clear();
    ads()->preload();
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"TQAdsManagerJNI------------------->call preload!",
                                                     "TQAdsManagerJNI------------------->call preload"}));
}

TEST_F(AdsJniTest, ExitCallbackRunsOnTheDeliveringThreadAndStaysSet) {
    StandIn partner(kPartnerAds);
    // A callback handed over before any registration is not kept. The delivery on the next line
    // would run it and fail the test if it were.
    TQAdsManagerJNI::getInstance()->showExit([](bool) { ADD_FAILURE() << "kept before registration"; });
    partner.deliver("sendExit", "(Z)V", JNI_TRUE);
    ASSERT_TRUE(partner.registerSelf());

    std::mutex mutex;
    std::vector<std::string> heard;
    TQAdsManagerJNI::getInstance()->showExit([&](bool flag) {
        std::lock_guard<std::mutex> lock(mutex);
        heard.push_back(std::string(flag ? "true" : "false") + "@" + bridge_test::currentJavaThreadName());
    });
    partner.deliver("sendExit", "(Z)V", JNI_TRUE);
    // A second delivery without another showExit shows that the first one did not use up the
    // callback.
    partner.deliver("sendExit", "(Z)V", JNI_FALSE);
    std::lock_guard<std::mutex> lock(mutex);
    const std::string thread = partner.threadName();
    EXPECT_EQ(heard, (std::vector<std::string>{"true@" + thread, "false@" + thread}));
}

} // namespace
