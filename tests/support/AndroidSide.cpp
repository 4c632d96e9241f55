#include "AndroidSide.h"

#include <gtest/gtest.h>

#include "BridgeTestSupport.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"

namespace bridge_test {

namespace {

// "method(args)@thread" -> "method(args)".
std::vector<std::string> withoutThreads(std::vector<std::string> calls) {
    for (std::string& call : calls) {
        // Looks for the last @, so one inside the arguments is kept.
        const std::size_t at = call.rfind('@');
        if (at != std::string::npos) call.erase(at);
    }
    return calls;
}

} // namespace

AndroidSide::AndroidSide() {
    EXPECT_TRUE(ads.registerSelf()) << kAdsClass;
    EXPECT_TRUE(analytics.registerSelf()) << kAnalyticsClass;
    tutorialDone();
    // Comes last, so that nothing recorded during the set-up shows up in a test.
    clear();
}

std::vector<std::string> AndroidSide::adRequests() { return withoutThreads(ads.calls()); }

std::vector<std::string> AndroidSide::analyticsEvents() { return withoutThreads(analytics.calls()); }

int AndroidSide::bannerCount() { return TQAdsManager::getInstance()->bannerCount; }

void AndroidSide::clear() {
    ads.clearCalls();
    analytics.clearCalls();
}

} // namespace bridge_test
