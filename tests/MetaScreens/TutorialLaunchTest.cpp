// The ads gate the real launch installs: ads stay held back while the
// tutorial was never finished, across launches, until a run marks it done.
#include <gtest/gtest.h>

#include "LaunchTest.h"
#include "MetaScreens/GuidanceController.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace {

class TutorialLaunchTest : public shell_test::LaunchTest {
protected:
    // Whether a banner request passes the gate (the count rises only then).
    static bool bannerLetThrough() {
        TQAdsManager* ads = TQAdsManager::getInstance();
        const int before = ads->bannerCount;
        ads->showBannerAds();
        const bool through = ads->bannerCount == before + 1;
        if (through) ads->hideBannerAds();
        return through;
    }
};

TEST_F(TutorialLaunchTest, AdsAreHeldBackUntilTheTutorialCountsAsDone) {
    launch();
    advance(1.0);
    engine::LogCapture log;
    EXPECT_TRUE(GuidanceController::getInstance()->isInitialGuidance());
    EXPECT_FALSE(bannerLetThrough()) << "a first install has never finished the tutorial";
    EXPECT_FALSE(log.contains("no tutorial gate installed"));

    restart();
    launch();
    advance(1.0);
    EXPECT_FALSE(bannerLetThrough()) << "still not finished in the next process";

    engine::Settings::instance().setBool(KEY_INIT_GUIDANCE, true); // a run got past step 5
    engine::Settings::instance().flush();
    restart();
    launch();
    advance(1.0);
    EXPECT_FALSE(GuidanceController::getInstance()->isInitialGuidance());
    EXPECT_TRUE(bannerLetThrough());
}

} // namespace
