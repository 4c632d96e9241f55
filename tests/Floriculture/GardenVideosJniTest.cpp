// The garden's rewarded videos through the Android side's stand-ins in a
// Java VM and the ads facade: the growing popup's "freeTime" speed-up on the
// first level and the summon result's "freeSummon" re-summon, their offers,
// requests and results, and the music around them.
#include "AndroidSide.h"
#include "Floriculture/Flower.h"
#include "Floriculture/FlowerDetailPopup.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/SummonAniPopup.h"
#include "GameData/LevelInfo.h"
#include "GardenStage.h"
#include "JvmSupport.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Settings.h"

using garden_test::GardenStage;

namespace {

constexpr int kRose = 2001001;

// The analytics half that AndroidSide registers comes in with its facade.
[[maybe_unused]] TQAnalysis* (*const analyticsFacade)() = &TQAnalysis::getInstance;

class GardenVideosJniTest : public GardenStage {
protected:
    void SetUp() override {
        GardenStage::SetUp();
        // With this flag true the game's first level-up would jump to level 5, and the speed-up
        // test could not expect level 2.
        engine::Settings::instance().setBool("first_plant", false);
        buildGarden();
        android_ = std::make_unique<bridge_test::AndroidSide>();
        TQAdsManager::getInstance()->setVimbaPrepared(true);
    }
    void TearDown() override {
        // The slot belongs to a singleton that outlives the test, so a popup's callback left here
        // would be called in a later one.
        TQAdsManager::getInstance()->rewardedAdsCallback = nullptr;
        android_.reset();
        GardenStage::TearDown();
    }
    // The Android side reports a video's end for the placement.
    void videoEnds(const char* placement, bool notEarned) {
        bridge_test::JavaText name(placement);
        // The arguments are the placement, the number 1 and a flag with inverted sense: true means
        // the video did not earn its reward. The frame after it lets the flower's clock act on the
        // shortened time before the test reads the level.
        android_->ads.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", name.get(), 1,
                              notEarned ? JNI_TRUE : JNI_FALSE);
        frames(1);
    }
    static bool musicPaused() {
        // Searches everything recorded since the last clearCalls, so the answer is about one tap
        // only if the list was cleared before it.
        for (const std::string& call : engine::AudioPlayer::instance().calls())
            if (call == "pauseMusic") return true;
        return false;
    }
    std::unique_ptr<bridge_test::AndroidSide> android_;
};

TEST_F(GardenVideosJniTest, TheSpeedUpIsOfferedOnTheFirstLevelOnlyAndAWatchedVideoSavesNineThousandSeconds) {
    android_->ads.answerBool("isRewardAdsAvailable:freeTime", true);
    android_->ads.answerBool("showRewardedAds", true);
    struct Case {
        int level;
        bool offered;
    };
    // Level 2 comes first because its popup is removed at the end of its pass, while the level 1
    // popup stays open for the video steps after the loop.
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.level);
        // On the second pass the plot still holds the level 2 flower, and it has to be free before
        // the next planting.
        if (!plot(1)->isFree()) plot(1)->removeFlower();
        plant(1, kRose);
        plot(1)->getLevelInfo()->updateLevel(c.level);
        plot(1)->waterGround();
        frames(1);
        FlowerDetailPopup* popup = FlowerDetailPopup::show(1);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(find(popup, "speed")->isVisible(), c.offered);
        EXPECT_EQ(find(popup, "skip")->isVisible(), !c.offered);
        if (!c.offered) popup->removeFromParent();
    }
    FlowerDetailPopup* popup = popups<FlowerDetailPopup>().back();
    auto* flower = dynamic_cast<Flower*>(plot(1)->childByTag(GroundNode::kFlowerTag));
    const long long left = flower->getLeftUpgradeTime();
    engine::AudioPlayer::instance().clearCalls();
    // Opening the popups may already have asked about videos; clearing here leaves just the two
    // requests of the tap.
    android_->clear();
    tapNode(find(popup, "btn_speed"));
    EXPECT_EQ(android_->adRequests(),
              (std::vector<std::string>{"isRewardAdsAvailable(freeTime)", "showRewardedAds(freeTime)"}));
    EXPECT_EQ(popups<FlowerDetailPopup>().size(), 1u) << "open for the result";
    videoEnds("freeTime", true);
    EXPECT_EQ(flower->getLeftUpgradeTime(), left) << "a video not watched to the end changes nothing";
    videoEnds("freeTime", false);
    // 9000 seconds more than the first level's minute: the flower's own clock
    // reaches the next level on that frame.
    EXPECT_EQ(plot(1)->getLevelInfo()->getLevel(), 2);
    EXPECT_TRUE(plot(1)->isUpgraded());
    EXPECT_FALSE(musicPaused()) << "the speed-up leaves the music alone";
    EXPECT_FALSE(static_cast<bool>(TQAdsManager::getInstance()->rewardedAdsCallback));
}

TEST_F(GardenVideosJniTest, TheFreeSummonIsOfferedWhenAvailableAndPausesTheMusicOnlyForAVideoOnItsWay) {
    plant(1, kRose);
    SummonAniPopup* unavailable = SummonAniPopup::show(1, -1, 0, nullptr);
    ASSERT_NE(unavailable, nullptr);
    EXPECT_FALSE(find(unavailable, "btn_video")->isVisible());
    unavailable->removeFromParent();

    // The answer has to be in place before the popup is shown, because the availability query is
    // made on opening and decides whether the button is visible.
    android_->ads.answerBool("isRewardAdsAvailable:freeSummon", true);
    android_->clear();
    SummonAniPopup* nothing = SummonAniPopup::show(1, -1, 0, nullptr);
    ASSERT_NE(nothing, nullptr);
    frames(1);
    EXPECT_TRUE(find(nothing, "btn_video")->isVisible());
    EXPECT_EQ(android_->adRequests(),
              (std::vector<std::string>{"isRewardAdsAvailable(freeSummon)", "rewardUiShow(freeSummon)"}));
    // The Android side refuses the request: the music plays on.
    android_->ads.answerBool("showRewardedAds", false);
    engine::AudioPlayer::instance().clearCalls();
    tapNode(find(nothing, "btn_video"));
    EXPECT_FALSE(musicPaused());
    android_->ads.answerBool("showRewardedAds", true);
    // The same button is pressed again, so a refused request must leave it usable.
    tapNode(find(nothing, "btn_video"));
    EXPECT_TRUE(musicPaused());
    videoEnds("freeSummon", true);
    EXPECT_EQ(popups<SummonAniPopup>().front(), nothing) << "not earned: the same result stays";
    videoEnds("freeSummon", false);
    // An earned video replaces the popup instead of changing it: one result is left, and it is a
    // different object.
    std::vector<SummonAniPopup*> results = popups<SummonAniPopup>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], nothing);
    EXPECT_EQ(results[0]->getWonFlowerId(), kRose) << "a watched video always wins";
    EXPECT_FALSE(plot(1)->isFree());
}

} // namespace
