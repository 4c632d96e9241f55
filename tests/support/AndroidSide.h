// What a screen test observes of the Android side: the ads and analytics
// stand-ins registered in this process's Java VM (started on first use), with
// the tutorial over so that the ads gate lets requests through. Hold one in a
// test built with gardenrobe_test(... JVM ...):
//
//   bridge_test::AndroidSide android;                // after the fixture's SetUp
//   ... close the store ...
//   EXPECT_EQ(android.adRequests(), (std::vector<std::string>{"showInterstitialAds(closeShop)"}));
//   EXPECT_EQ(android.bannerCount(), 0);
#pragma once

#include <string>
#include <vector>

#include "JvmSupport.h"

namespace bridge_test {

class AndroidSide {
public:
    static constexpr const char* kAdsClass = "com.zorvik.library.tolm.ads.ZVAdsManager";
    static constexpr const char* kAnalyticsClass = "com.zorvik.library.analyticssdk.TQAnalytics";

    // Registers both stand-ins (a failed registration fails the test) and
    // ends the tutorial.
    AndroidSide();

    // The calls the ads stand-in received, in order, without the thread they
    // ran on: "showInterstitialAds(closeShop)", "setBannerAdsVisibility(true)".
    std::vector<std::string> adRequests();
    // The calls of the analytics stand-in, the same way: "sendEvent(Shop, 1, )".
    std::vector<std::string> analyticsEvents();
    // The ads facade's banner count: shows minus hides.
    static int bannerCount();
    // Forgets the calls recorded so far on both.
    void clear();

    StandIn ads{kAdsClass};
    StandIn analytics{kAnalyticsClass};
};

} // namespace bridge_test
