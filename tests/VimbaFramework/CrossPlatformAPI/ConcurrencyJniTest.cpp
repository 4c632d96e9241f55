// The Android side's threads against the engine thread: registrations,
// destruction, callbacks and ad events arriving while the engine thread
// calls. Run under ThreadSanitizer (preset tsan) these must stay clean.
#include <gtest/gtest.h>

#include <atomic>

#include "JvmSupport.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"

using bridge_test::StandIn;

namespace {

constexpr int kRounds = 200;

class ConcurrencyJniTest : public bridge_test::JvmTest {};

TEST_F(ConcurrencyJniTest, ReRegistrationWhileTheEngineThreadCalls) {
    StandIn ads("com.zorvik.library.tolm.ads.ZVAdsManager");
    // The half is registered before the loop starts, so even the first engine call has something
    // to reach.
    ASSERT_TRUE(ads.registerSelf());
    ads.answerBool("isRewardAdsAvailable", true);
    ads.startRepeating({"navtiveInit"}, kRounds);
    for (int i = 0; i < kRounds; ++i) {
        // Checked in every round: registering again must not leave a moment in which the ads half
        // looks absent and the answer falls back to false.
        EXPECT_TRUE(TQAdsManager::getInstance()->isRewardAvailable("freeShop"));
        TQAdsManager::getInstance()->showBannerAds();
    }
    ads.awaitRepeating();
    for (const std::string& call : ads.calls()) {
        // Each record ends in the Java thread it ran on, as in "popAlertDialog(a, b)@main".
        EXPECT_NE(call.find("@main"), std::string::npos) << call;
    }
}

TEST_F(ConcurrencyJniTest, DestroyAndRegistrationWhileTheEngineThreadCalls) {
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    ASSERT_TRUE(system.registerSelf());
    // An engine call may land between the destroy and the next registration, so the calls inside
    // the loop have no fixed result and none is checked.
    system.startRepeating({"nativeDestroy", "nativeInit"}, kRounds);
    for (int i = 0; i < kRounds; ++i) {
        TQSystemFunction().popAlertDialog("a", "b");
        TQSystemFunction().getSDCardPath();
    }
    system.awaitRepeating();
    system.clearCalls();
    TQSystemFunction().popAlertDialog("a", "b"); // the last round registered again
    EXPECT_EQ(system.calls(), std::vector<std::string>{"popAlertDialog(a, b)@main"});
}

TEST_F(ConcurrencyJniTest, CallbacksClearedAndSetWhileTheAndroidSideCallsThem) {
    StandIn share("com.common.android.social_network.SocialNetworkCenter");
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    ASSERT_TRUE(share.registerSelf());
    ASSERT_TRUE(system.registerSelf());
    // Atomic because the callbacks add to these on the Android side's threads. They are captured
    // by reference, so both repetitions are awaited before the test ends.
    std::atomic<int> results{0};
    std::atomic<int> ratings{0};
    share.startRepeating({"sendResultHere"}, kRounds);
    system.startRepeating({"sendRatingResultHere"}, kRounds);
    for (int i = 0; i < kRounds; ++i) {
        TQSocialNetwork::getInstance()->networkResultCallback = [&results](int r) { results += r; };
        TQSystemFunction().go2MarketDetail([&ratings] { ++ratings; });
        TQSocialNetwork::getInstance()->networkResultCallback = nullptr;
    }
    share.awaitRepeating();
    system.awaitRepeating();
    // How many results find a callback set differs from run to run, so only the divisibility of
    // the sum is checked, not its size.
    EXPECT_EQ(results.load() % 7, 0);
    // One callback is stored per round and each may run at most once, so 200 is the ceiling.
    EXPECT_LE(ratings.load(), kRounds);
}

TEST_F(ConcurrencyJniTest, AdEventsWhilePreparedChangesOnTheEngineThread) {
    StandIn ads("com.zorvik.library.tolm.ads.ZVAdsManager");
    ASSERT_TRUE(ads.registerSelf());
    // A plain int, so a callback running off the engine thread would be a data race that
    // ThreadSanitizer can report.
    int loaded = 0;
    TQAdsManager::getInstance()->loadedAdsCallback = [&loaded](int) { ++loaded; };
    ads.startRepeating({"sendLoadedHere"}, kRounds);
    for (int i = 0; i < kRounds; ++i) {
        TQAdsManager::getInstance()->setVimbaPrepared(i % 2 == 0);
        frames(1);
    }
    ads.awaitRepeating();
    // One more frame after the last event, for whatever is still waiting to be delivered on the
    // engine thread.
    frames(1);
    EXPECT_LE(loaded, kRounds);
    // The manager outlives this test and the callback refers to a local variable, so it must not
    // stay set.
    TQAdsManager::getInstance()->loadedAdsCallback = nullptr;
}

} // namespace
