// The reward popup's doubling video through the Android side's stand-ins in a
// Java VM: offered only with a "freeDouble" video, the music paused only for a
// request the Android side took, a watched video doubling what is shown and
// credited once, and nothing asked or changed after closing.
#include "AndroidSide.h"
#include "Floriculture/GainRewardPopup.h"
#include "GardenStage.h"
#include "JvmSupport.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "engine/input/Input.h"
#include "engine/platform/AudioPlayer.h"

using garden_test::GardenStage;

namespace {

// Nothing calls through this pointer. Initialising it takes the address of
// TQAnalysis::getInstance, so the program needs a definition of that function to link.
[[maybe_unused]] TQAnalysis* (*const analyticsFacade)() = &TQAnalysis::getInstance;

class RewardPopupJniTest : public GardenStage {
protected:
    void SetUp() override {
        GardenStage::SetUp();
        buildGarden();
        android_ = std::make_unique<bridge_test::AndroidSide>();
        TQAdsManager::getInstance()->setVimbaPrepared(true);
    }
    // TQAdsManager is a singleton that outlives each test, so a callback left there by a popup
    // still open would carry over into the next one. It is dropped before the Android side and the
    // stage go away.
    void TearDown() override {
        TQAdsManager::getInstance()->rewardedAdsCallback = nullptr;
        android_.reset();
        GardenStage::TearDown();
    }
    // Delivers a video's end as Java would, with the placement, an int and a boolean. The flag is
    // inverted: true means the reward was not earned, false that the video was watched. One frame
    // then runs before the caller checks the popup.
    void videoEnds(bool notEarned) {
        bridge_test::JavaText name(GainRewardPopup::kVideoPlacement);
        android_->ads.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", name.get(), 1,
                              notEarned ? JNI_TRUE : JNI_FALSE);
        frames(1);
    }
    static int count(const std::string& call) {
        int n = 0;
        for (const std::string& c : engine::AudioPlayer::instance().calls()) n += c == call;
        return n;
    }
    // rfind with start 0 can match at the beginning alone, so this is a starts-with test:
    // "rewardUiShow" finds "rewardUiShow(freeDouble)". The whole text is returned, which lets a
    // caller check the placement too.
    std::vector<std::string> requestsOf(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& r : android_->adRequests())
            if (r.rfind(prefix, 0) == 0) found.push_back(r);
        return found;
    }
    std::unique_ptr<bridge_test::AndroidSide> android_;
};

TEST_F(RewardPopupJniTest, TheDoubleButtonIsOfferedOnlyWithAVideoAndTheOfferIsTracked) {
    GainRewardPopup* without = GainRewardPopup::show(REWARD_TYPE_GOLD, 200, -1);
    ASSERT_NE(without, nullptr);
    EXPECT_FALSE(find(without, "btn_double")->isVisible());
    EXPECT_TRUE(requestsOf("rewardUiShow").empty());
    without->removeFromParent();

    // The key joins the call and its placement with a colon. clear() then empties the recorded
    // requests, while the answers already given stay in force, as the visible button below shows.
    android_->ads.answerBool("isRewardAdsAvailable:freeDouble", true);
    android_->clear();
    GainRewardPopup* with = GainRewardPopup::show(REWARD_TYPE_GOLD, 200, -1);
    ASSERT_NE(with, nullptr);
    frames(1);
    EXPECT_TRUE(find(with, "btn_double")->isVisible());
    EXPECT_EQ(requestsOf("rewardUiShow"), (std::vector<std::string>{"rewardUiShow(freeDouble)"}));
}

TEST_F(RewardPopupJniTest, AWatchedVideoDoublesWhatIsShownAndCreditedOnce) {
    android_->ads.answerBool("isRewardAdsAvailable:freeDouble", true);
    android_->ads.answerBool("showRewardedAds", true);
    struct Case {
        RewardType type;
        int amount;
        const char* group;
    };
    for (const Case c :
         {Case{REWARD_TYPE_GOLD, 200, "award_gold"}, Case{REWARD_TYPE_DIAMOND, 30, "award_diamond"}}) {
        SCOPED_TRACE(c.group);
        // Both balances are read again in each round, because the gold credited in the first round
        // is still there in the second.
        const int goldBefore = gold();
        const int diamondsBefore = diamonds();
        GainRewardPopup* popup = GainRewardPopup::show(c.type, c.amount, -1);
        ASSERT_NE(popup, nullptr);
        // Closing removes the popup from the scene, so without this reference the later look at
        // its parent could read a destroyed node.
        engine::RefPtr<GainRewardPopup> keep(popup);
        frames(1);
        // Opening the popup already reports the offer to the Android side. Both records are
        // emptied after that, so what follows counts the press alone.
        engine::AudioPlayer::instance().clearCalls();
        android_->clear();
        tapNode(find(popup, "btn_double"));
        EXPECT_EQ(requestsOf("showRewardedAds"), (std::vector<std::string>{"showRewardedAds(freeDouble)"}));
        EXPECT_EQ(count("pauseMusic"), 1);
        videoEnds(true);
        EXPECT_EQ(textOf(find(popup, c.group), "quantity"), std::to_string(c.amount))
            << "not watched: unchanged";
        EXPECT_EQ(count("resumeMusic"), 0) << "and the music stays paused";
        EXPECT_TRUE(find(popup, "btn_double")->isVisible());
        videoEnds(false);
        EXPECT_EQ(textOf(find(popup, c.group), "quantity"), std::to_string(2 * c.amount));
        EXPECT_FALSE(find(popup, "btn_double")->isVisible());
        EXPECT_EQ(count("resumeMusic"), 1);
        videoEnds(false);
        EXPECT_EQ(textOf(find(popup, c.group), "quantity"), std::to_string(2 * c.amount)) << "doubled once";
        // The doubled amount reaches the balance through closing. With 200 gold the balances
        // differ by 400 and 0, with 30 diamonds by 0 and 60.
        engine::inject::tap(engine::Vec2(20, 20));
        playToEnd(GainRewardPopup::kLayoutFile, "out");
        EXPECT_EQ(popup->parent(), nullptr);
        EXPECT_EQ(gold() - goldBefore, c.type == REWARD_TYPE_GOLD ? 2 * c.amount : 0);
        EXPECT_EQ(diamonds() - diamondsBefore, c.type == REWARD_TYPE_DIAMOND ? 2 * c.amount : 0);
    }
}

TEST_F(RewardPopupJniTest, TheMusicPausesOnlyForARequestTheAndroidSideTookAndNothingIsAskedAfterClosing) {
    android_->ads.answerBool("isRewardAdsAvailable:freeDouble", true);
    // The video is available but the request is refused, so the button can be pressed while no
    // video starts.
    android_->ads.answerBool("showRewardedAds", false);
    GainRewardPopup* popup = GainRewardPopup::show(REWARD_TYPE_GOLD, 200, -1);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<GainRewardPopup> keep(popup);
    frames(1);
    engine::AudioPlayer::instance().clearCalls();
    tapNode(find(popup, "btn_double"));
    EXPECT_EQ(count("pauseMusic"), 0);
    EXPECT_TRUE(static_cast<bool>(TQAdsManager::getInstance()->rewardedAdsCallback)) << "held while open";

    // Read before the closing tap, because closing is what credits the reward.
    const int before = gold();
    // From here on a request would be accepted, so a refusal cannot be what keeps the later press
    // without effect.
    android_->ads.answerBool("showRewardedAds", true);
    engine::inject::tap(engine::Vec2(20, 20));
    EXPECT_FALSE(static_cast<bool>(TQAdsManager::getInstance()->rewardedAdsCallback)) << "let go at closing";
    android_->clear();
    tapNode(find(popup, "btn_double"));
    EXPECT_TRUE(requestsOf("showRewardedAds").empty()) << "a press during \"out\" asks for nothing";
    // The manager has let go of its callback, so the popup is called directly, with the values of
    // a watched video. A late result must leave the amount at 200 instead of making it 400.
    popup->onRewardedAdsCallback(GainRewardPopup::kVideoPlacement, 1, false);
    EXPECT_EQ(popup->getAmount(), 200);
    playToEnd(GainRewardPopup::kLayoutFile, "out");
    EXPECT_EQ(gold() - before, 200);
}

} // namespace
