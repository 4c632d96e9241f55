// What the store asks of the Android side, seen by its stand-ins in a Java VM:
// the "closeShop" interstitial once after the closing animation (none when
// the message dialog's go-to-store takes the store away), and the banner of
// the gold page, shown on a phone and paused on a tablet.
#include "AndroidSide.h"
#include "ScreensTest.h"

#include <memory>

#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/ZVAlertView.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "engine/platform/Application.h"

using bridge_test::AndroidSide;
using screens_test::ScreensTest;
using Calls = std::vector<std::string>;

namespace {

class StoreAdsJniTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        android = std::make_unique<AndroidSide>();
    }
    ShopLayer* open(StoreType type) {
        ShopLayer* store = ShopLayer::show(type, 100);
        EXPECT_NE(store, nullptr);
        playToEnd(ShopLayer::kLayoutFile, "in");
        return store;
    }

    std::unique_ptr<AndroidSide> android;
};

TEST_F(StoreAdsJniTest, ClosingRequestsTheCloseShopInterstitialOnceAfterTheClosingAnimation) {
    struct Case {
        StoreType type;
        Calls afterOut; // the page leaves with the store, then the interstitial
    } const cases[] = {
        {STORE_SEED, {"showInterstitialAds(closeShop)"}},
        {STORE_GOLD, {"setBannerAdsVisibility(false)", "showInterstitialAds(closeShop)"}},
    };
    for (const Case& c : cases) {
        engine::RefPtr<ShopLayer> store(open(c.type));
        android->clear();
        engine::Node* close = find(store.get(), "btn_close");
        tapNode(close);
        tapNode(close);
        store->close();
        EXPECT_EQ(android->adRequests(), Calls{}) << c.type;
        playToEnd(ShopLayer::kLayoutFile, "out");
        EXPECT_EQ(store->parent(), nullptr) << c.type;
        EXPECT_EQ(android->adRequests(), c.afterOut) << c.type;
        frames(30);
        EXPECT_EQ(android->adRequests(), c.afterOut) << c.type;
    }
}

TEST_F(StoreAdsJniTest, TheGoToStoreButtonTakesAnOpenStoreAwayWithoutTheInterstitial) {
    engine::RefPtr<ShopLayer> store(open(STORE_SEED));
    ZVAlertView* shortage = ZVAlertView::show("金币不足", true, nullptr);
    ASSERT_NE(shortage, nullptr);
    playToEnd(ZVAlertView::kLayoutFile, "in");
    android->clear();
    tapNode(find(shortage, "btn_gostore"));
    playToEnd(ShopLayer::kLayoutFile, "out");
    EXPECT_EQ(store->parent(), nullptr);
    // The gold store it opens instead shows its page's banner.
    EXPECT_EQ(android->adRequests(), (Calls{"showBannerAds(main)", "setBannerAdsVisibility(true)"}));
}

TEST_F(StoreAdsJniTest, TheGoldPageShowsTheBannerOnAPhoneAndPausesItOnATablet) {
    struct Case {
        int platform;
        Calls onEnter;
        int countOnStage;
        Calls onExit;
    } const cases[] = {
        {engine::Application::PLATFORM_ANDROID,
         {"showBannerAds(main)", "setBannerAdsVisibility(true)"},
         2,
         {}}, // the garden's banner still counts
        {engine::Application::PLATFORM_IPAD,
         {"setBannerAdsVisibility(false)"},
         1,
         {"setBannerAdsVisibility(true)"}},
    };
    for (const Case& c : cases) {
        engine::Application::setPlatform(c.platform);
        TQAdsManager::getInstance()->bannerCount = 0;
        TQAdsManager::getInstance()->showBannerAds(); // the garden's banner
        android->clear();

        ShopLayer* store = open(STORE_GOLD);
        EXPECT_EQ(android->adRequests(), c.onEnter) << c.platform;
        EXPECT_EQ(android->bannerCount(), c.countOnStage) << c.platform;

        android->clear();
        store->removeFromParent();
        EXPECT_EQ(android->adRequests(), c.onExit) << c.platform;
        EXPECT_EQ(android->bannerCount(), 1) << c.platform;
    }
}

} // namespace
