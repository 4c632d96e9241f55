// The free store through its shipped layout and the ads stand-in in a Java
// VM: the video window (21 credited videos per 86400 s, 60 s after each even
// one), its end, the collections of each kind of offer (once, with the seed
// offer's count; a stored reward id kept, drawn again, or nothing taken when
// nothing can be drawn), the back key and the garden button's hand.
#include "AndroidSide.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "JvmSupport.h"
#include "MetaScreens/AdsRewardDataManager.h"
#include "MetaScreens/AdsRewardLayer.h"
#include "MetaScreens/AdsRewardUILayer.h"
#include "ScreensTest.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

// The clock is fixed at this second before each test, and the stored window starts and pauses are
// written as offsets from it, so the expected waits come out as exact numbers.
constexpr long long kNow = 1800000000;

// Drives the store from both of its ends: taps go in through the scene, and video results come in
// through the scripted Java side. What the store did is then read back from the offer manager, the
// saved settings and the list of requests the Java side received.
class FreeStoreJniTest : public screens_test::ScreensTest {
protected:
    // The clock and the scripted ad answers are in place before a test opens the store, so the
    // layer finds a video available for "freeShop" from its first check and a request to show one
    // succeeds.
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::setFixedSeconds(kNow);
        android_ = std::make_unique<bridge_test::AndroidSide>();
        TQAdsManager::getInstance()->setVimbaPrepared(true);
        android_->ads.answerBool("isRewardAdsAvailable:freeShop", true);
        android_->ads.answerBool("showRewardedAds", true);
    }
    // The Java side is ended here and not left to the destructor of the member, which would run
    // only after ScreensTest::TearDown() had taken the screens' surroundings away.
    void TearDown() override {
        android_.reset();
        ScreensTest::TearDown();
    }
    // Plays the entrance to its end, so the tests tap buttons that have come to rest. The null
    // check is an EXPECT because a gtest ASSERT can't be used in a function that returns a value;
    // the caller gets the pointer either way.
    AdsRewardLayer* open() {
        AdsRewardLayer* store = AdsRewardLayer::show(nullptr);
        EXPECT_NE(store, nullptr);
        playToEnd("csb/freestore.csb", "in");
        return store;
    }
    // The offers use the same button names, "btn_watch" and "btn_get", so the search goes down to
    // the offer's own node first; a search from the store could return another offer's button.
    engine::Button* button(AdsRewardLayer* store, const std::string& offer, const char* name) {
        return find<engine::Button>(find(find(store, "bg_1"), offer), name);
    }
    // Watches one video for the offer to its earned end.
    void watch(AdsRewardLayer* store, const std::string& offer, bool earned = true) {
        // The tap has to come before the result: the store credits a video to the offer whose
        // button was pressed, and a result without a press is ignored.
        tapNode(button(store, offer, "btn_watch"));
        bridge_test::JavaText name("freeShop");
        // The last argument is the reverse of `earned`: JNI_FALSE reports a video watched to its
        // reward, JNI_TRUE one that was not.
        android_->ads.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", name.get(), 1,
                              earned ? JNI_FALSE : JNI_TRUE);
        frames(1);
    }
    // Counts the videos credited to one offer. It goes back to 0 when the offer is collected,
    // unlike the window's count, which runs on over all offers.
    static int count(const std::string& offer) {
        return AdsRewardDataManager::getInstance()->getItemCurrentCount(offer);
    }
    // The fallback text tells a key that was never written from one that holds a value, which the
    // check for an absent pause start relies on.
    static std::string stored(const char* key) {
        return engine::Settings::instance().getString(key, "<none>");
    }
    std::unique_ptr<bridge_test::AndroidSide> android_;
};

TEST_F(FreeStoreJniTest, TheWindowCountsTwentyOneVideosWithAPauseAfterEachEvenOne) {
    AdsRewardLayer* store = open();
    EXPECT_EQ(android_->adRequests().back(), "rewardUiShow(freeShop)");
    watch(store, "free_suit");
    // The first credited video opens the window: its time becomes the window start and the count
    // becomes 1. As 1 is odd, no pause start is stored and the button stays enabled.
    EXPECT_EQ(count("free_suit"), 1);
    EXPECT_EQ(stored(AdsRewardLayer::kWindowStartKey), std::to_string(kNow));
    EXPECT_EQ(engine::Settings::instance().getInt(AdsRewardLayer::kWindowCountKey), 1);
    EXPECT_EQ(stored(AdsRewardLayer::kLastVideoKey), "<none>");
    EXPECT_TRUE(button(store, "free_suit", "btn_watch")->isEnabled());

    watch(store, "free_suit", false);
    EXPECT_EQ(count("free_suit"), 1) << "a video not earned credits nothing";
    // Moves the clock off the window start, so the pause start stored by the second credited
    // video, kNow + 10, can't be mistaken for the window's own time.
    advance(10);
    watch(store, "free_suit");
    EXPECT_EQ(stored(AdsRewardLayer::kLastVideoKey), std::to_string(kNow + 10));
    EXPECT_EQ(store->getNextAdsTime(), 60);
    EXPECT_FALSE(button(store, "free_suit", "btn_watch")->isEnabled());
    advance(5.5);
    EXPECT_TRUE(find(store, "Panel_2")->isVisible());
    EXPECT_EQ(textOf(store, "time"), "0");
    EXPECT_EQ(textOf(store, "minute"), "0");
    // After 5.5 of the 60 seconds 54.5 are left, so the label may read 54 or 55 depending on
    // rounding and on the frame it was last written.
    EXPECT_NEAR(std::stoi(textOf(store, "sec")), 55, 1);
    // Together with the 5.5 s above this makes 61.5 s, just past the end of the pause.
    advance(56);
    EXPECT_FALSE(find(store, "Panel_2")->isVisible());
    EXPECT_TRUE(button(store, "free_suit", "btn_watch")->isEnabled());

    // A result nobody asked for (no watch pressed) is ignored.
    bridge_test::JavaText name("freeShop");
    android_->ads.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", name.get(), 1, JNI_FALSE);
    frames(1);
    EXPECT_EQ(count("free_suit"), 2);

    // The 61 s step outlasts the pause after an even video. The 19 rounds take 1159 s, so with the
    // time before them the window is only about 20 minutes old at the end and its count can't have
    // started afresh.
    for (int video = 3; video <= 21; ++video) {
        watch(store, "free_suit");
        // Checked before the offer is collected: collecting clears the offer's own count, while
        // the window's count has to keep rising to 21.
        EXPECT_EQ(engine::Settings::instance().getInt(AdsRewardLayer::kWindowCountKey), video);
        // Its target reached, the offer is collected, so its watch button comes back.
        if (button(store, "free_suit", "btn_get")->isVisible())
            tapNode(button(store, "free_suit", "btn_get"));
        advance(61);
    }
    EXPECT_EQ(engine::Settings::instance().getInt(AdsRewardLayer::kWindowCountKey), 21);
    // A full window reports the whole 86400 s, although about 20 minutes have passed since its
    // start. The labels split that into 24 hours, 0 minutes and 0 seconds.
    EXPECT_EQ(store->getNextAdsTime(), 86400);
    EXPECT_FALSE(button(store, "free_suit", "btn_watch")->isEnabled());
    EXPECT_EQ(textOf(store, "time"), "24");
    EXPECT_EQ(textOf(store, "minute"), "0");
    EXPECT_EQ(textOf(store, "sec"), "0");
    EXPECT_FALSE(AdsRewardLayer::isRewardAdsReady());

    // The store is closed and played out before the garden's layer is shown, so the hand is looked
    // for on a freshly built button while the window is still full.
    store->closeAdsRewardLayer();
    playToEnd("csb/freestore.csb", "out");
    AdsRewardUILayer* garden = AdsRewardUILayer::showInNode(scene_);
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(find(garden, "btn_freestore")->childByTag(VXHelper::kGuidanceTag), nullptr)
        << "no hand after 21";
}

TEST_F(FreeStoreJniTest, AWindowStartedExactlyOneDayAgoStillRunsAndOneSecondMoreEndsIt) {
    struct Case {
        long long start;
        int count;
    };
    // The distance from now decides, in either direction: 86400 s keeps the window with its 21
    // videos, 86401 s clears the count. A start in the future, as after the clock was set back, is
    // held to the same limit. `count` is both the expected stored value and the choice between a
    // wait of 86400 and none.
    for (const Case c :
         {Case{kNow - 86400, 21}, Case{kNow + 86400, 21}, Case{kNow - 86401, 0}, Case{kNow + 86401, 0}}) {
        SCOPED_TRACE(c.start - kNow);
        engine::Settings::instance().setString(AdsRewardLayer::kWindowStartKey, std::to_string(c.start));
        engine::Settings::instance().setInt(AdsRewardLayer::kWindowCountKey, 21);
        AdsRewardLayer* store = open();
        // Reads the settings anew, so the check sees the count as it was saved when the store
        // opened.
        engine::Settings::instance().reload();
        EXPECT_EQ(engine::Settings::instance().getInt(AdsRewardLayer::kWindowCountKey), c.count);
        EXPECT_EQ(store->getNextAdsTime(), c.count ? 86400 : 0);
        store->removeFromParent();
    }
}

TEST_F(FreeStoreJniTest, EachOfferIsCollectedOnceWithItsAmountAndTheSeedOfferGrantsItsCount) {
    AdsRewardDataManager* offers = AdsRewardDataManager::getInstance();
    // A count other than one shows that the number granted comes from the offer's data; the same 5
    // is looked for in the seed count and in the popup.
    offers->getRewardItem("free_seed")->setCount(5);
    AdsRewardLayer* store = open();
    VirtualCurrencyManager* currency = VirtualCurrencyManager::getInstance();
    const int gold = currency->getGoldValue();
    // One video is enough for the gold offer, so its collect button shows at once.
    watch(store, "free_gold");
    ASSERT_TRUE(button(store, "free_gold", "btn_get")->isVisible());
    tapNode(button(store, "free_gold", "btn_get"));
    EXPECT_EQ(currency->getGoldValue(), gold + 200);
    EXPECT_EQ(count("free_gold"), 0);
    EXPECT_FALSE(button(store, "free_gold", "btn_get")->isVisible());
    // The button is hidden by now; the tap goes to where it was and must not pay a second time.
    tapNode(button(store, "free_gold", "btn_get"));
    EXPECT_EQ(currency->getGoldValue(), gold + 200) << "collected once";

    advance(61);
    watch(store, "free_seed");
    // The window is shared by the offers: gold was its first video and this seed video its second,
    // so a pause starts here and has to pass before the third can be watched.
    advance(61);
    watch(store, "free_seed");
    // Read before the collection, while it still names the seed about to be granted.
    const long seed = std::stol(offers->getRewardProductID("free_seed"));
    const int seeds = SeedInfoManager::getInstance()->getSeedCount(seed);
    tapNode(button(store, "free_seed", "btn_get"));
    EXPECT_EQ(SeedInfoManager::getInstance()->getSeedCount(seed), seeds + 5);
    ASSERT_FALSE(amountPopups().empty());
    EXPECT_EQ(textOf(amountPopups().back(), "quantity"), "5");
    EXPECT_EQ(count("free_seed"), 0);
}

TEST_F(FreeStoreJniTest, AnUnknownStoredSeedIsDrawnAgainAtCollection) {
    AdsRewardDataManager* offers = AdsRewardDataManager::getInstance();
    const std::string key = offers->getRewardItem("free_seed")->getKey();
    // The id and the count are written under the offer's own key before the store opens. Two
    // videos are the seed offer's target, so it can be collected without watching one.
    engine::Settings::instance().setString(key + AdsRewardDataManager::kRewardIdSuffix, "9999999");
    engine::Settings::instance().setInt(key + AdsRewardDataManager::kCountSuffix, 2);
    AdsRewardLayer* store = open();
    tapNode(button(store, "free_seed", "btn_get"));
    EXPECT_EQ(count("free_seed"), 0);
    // Nothing was booked under the unknown id, yet the offer's count went back to 0, so the
    // collection went through with another seed.
    EXPECT_EQ(SeedInfoManager::getInstance()->getSeedCount(9999999), 0);
    EXPECT_NE(offers->getRewardProductID("free_seed"), "9999999");
}

TEST_F(FreeStoreJniTest, AnOwnedStoredItemStaysTheRewardAndWithNothingToDrawNothingIsTaken) {
    AdsRewardDataManager* offers = AdsRewardDataManager::getInstance();
    AdsRewardItemData* suit = offers->getRewardItem("free_suit");
    const std::string key = suit->getKey();
    SuitDataManager* suits = SuitDataManager::getInstance();
    ASSERT_FALSE(suits->getLockedComponents().empty());
    // A component is unlocked to get one that is owned for certain. The manager keeps its list of
    // locked components, so that list is dropped after the change and the next draw is made from a
    // new one.
    SuitComponent* owned = suits->getLockedComponents().front();
    ASSERT_TRUE(suits->unlockSuitComponentByID(owned->get_id()));
    suits->cleanLockedComponentsData();
    struct Case {
        const char* name;
        std::string storedId;
        bool allOwned;
        bool taken;
    };
    for (const Case& c : {Case{"an owned item", std::to_string(owned->get_id()), false, true},
                          Case{"nothing left to draw", "", true, false}}) {
        SCOPED_TRACE(c.name);
        if (c.allOwned) {
            // The statement changes the table without the manager's knowledge; without dropping
            // the list as well, a draw could still pick from the components locked before.
            sql("UPDATE SuitComponent SET unlock = '1'");
            suits->cleanLockedComponentsData();
        }
        engine::Settings::instance().setString(key + AdsRewardDataManager::kRewardIdSuffix, c.storedId);
        // With the count at the target the collect button works at once, and an offer that isn't
        // taken must still show this full count afterwards.
        engine::Settings::instance().setInt(key + AdsRewardDataManager::kCountSuffix, suit->getTarget());
        AdsRewardLayer* store = open();
        engine::LogCapture log;
        tapNode(button(store, "free_suit", "btn_get"));
        EXPECT_EQ(count("free_suit"), c.taken ? 0 : suit->getTarget());
        EXPECT_EQ(log.contains("nothing can be drawn for the offer 'free_suit'; nothing is taken"), !c.taken);
        if (c.taken) {
            ASSERT_FALSE(amountPopups().empty());
            // The picture path holds the stored id, which proves that the reward kept was the
            // owned component and not one drawn in its place.
            EXPECT_EQ(find<engine::Sprite>(amountPopups().back(), "seed_icon")->picturePath(),
                      "dress/" + owned->get_type() + "/icon/" + c.storedId + ".png");
        } else {
            EXPECT_TRUE(amountPopups().empty());
        }
        store->removeFromParent();
        // The popups are on the scene and not in the store, so they are removed separately; one
        // left from the first case would break the second case's check that none is shown.
        for (engine::Node* popup : amountPopups()) popup->removeFromParent();
    }
}

TEST_F(FreeStoreJniTest, AStoredPauseStartLaterThanNowCountsFromNow) {
    // Two videos of a running window, the last even one stored an hour ahead.
    engine::Settings::instance().setString(AdsRewardLayer::kWindowStartKey, std::to_string(kNow - 100));
    engine::Settings::instance().setInt(AdsRewardLayer::kWindowCountKey, 2);
    engine::Settings::instance().setString(AdsRewardLayer::kLastVideoKey, std::to_string(kNow + 3600));
    AdsRewardLayer* store = open();
    // Counted from the stored time the wait would be 3600 + 60 = 3660 s. A start that lies ahead
    // is taken as now, which leaves the plain 60 s, and these then run down as usual.
    EXPECT_EQ(store->getNextAdsTime(), 60);
    advance(61);
    EXPECT_EQ(store->getNextAdsTime(), 0);
    EXPECT_TRUE(button(store, "free_suit", "btn_watch")->isEnabled());
}

TEST_F(FreeStoreJniTest, TheBackKeyClosesTheStoreOnceAndGoesNoFurther) {
    open();
    // Drops the requests made while opening, so the list compared at the end holds just what
    // closing sends.
    android_->clear();
    engine::inject::backKey();
    // The second key comes while the store is still playing out. It must neither close it again,
    // which would ask for a second interstitial, nor reach what lies below.
    engine::inject::backKey();
    playToEnd("csb/freestore.csb", "out");
    EXPECT_TRUE(childrenOfScene<AdsRewardLayer>().empty());
    EXPECT_EQ(android_->adRequests(), std::vector<std::string>{"showInterstitialAds(closeFree)"});
}

} // namespace
