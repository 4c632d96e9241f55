// The photo screen over the dressing room, saving and sharing through the
// bridge to the Android side's stand-ins in a Java VM: the picture's size and
// watermark (pixels of the saved file), "Save Successfully!" only after a
// saved picture, the interstitials, and the share reward granted once from
// results on the stand-in's own thread, owed in the settings file from the
// result until its reward popup credits it.
#include "AndroidSide.h"
#include "ScreensTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "DressUp/DressUpScene.h"
#include "DressUp/Layer/PhotoLayer.h"
#include "Floriculture/GainRewardPopup.h"
#include "GameData/OwedRewards.h"
#include "GameData/VirtualCurrencyManager.h"
#include "JvmSupport.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerFile.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace {

using bridge_test::StandIn;

class PhotoJniTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        useLanguage("en");
        android_ = std::make_unique<bridge_test::AndroidSide>();
        // A fatal failure here ends SetUp and gtest then skips the test body, so no test runs
        // against a half-registered Java side.
        ASSERT_TRUE(system_.registerSelf());
        ASSERT_TRUE(share_.registerSelf());
        card_ = writable_ + "card";
        std::filesystem::create_directories(card_);
        // Saved pictures land under this folder, in "default/". A test that needs a failing save
        // overrides the answer with a folder nobody created.
        system_.answerString("getSdCardPath", card_.c_str());
        room_ = DressUpScene::create(0L);
        scene_->addChild(room_);
        frames(2);
    }
    PhotoLayer* open() {
        PhotoLayer* photo = PhotoLayer::getInstance();
        photo->show();
        frames(2);
        // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and
        // cannot be used in a method that returns a pointer.
        EXPECT_TRUE(photo->isRunning());
        return photo;
    }
    static bool requested(const std::vector<std::string>& calls, const std::string& placement) {
        // Both parentheses are part of the search, so the placement must be the call's whole
        // argument list: "photo" matches a call ending in "(photo)" but not one with "(photo_big)"
        // or "(photo, 1)".
        for (const std::string& call : calls)
            if (call.find("(" + placement + ")") != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<bridge_test::AndroidSide> android_;
    StandIn system_{"com.common.android.systemfunction.TQSystemFunction"};
    StandIn share_{"com.common.android.social_network.SocialNetworkCenter"};
    std::string card_;
    DressUpScene* room_ = nullptr;
};

TEST_F(PhotoJniTest, TheSavedPictureIsTheCanvasUprightWithTheWatermarkTheStageNeverShows) {
    PhotoLayer* photo = open();
    auto* shown = find<engine::Sprite>(photo, "photos");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->contentSize(), engine::Size(480, 600)) << "the layout's size";
    ASSERT_NE(photo->getCapture(), nullptr);
    // The capture is larger than the sprite that shows it but has the same shape: 480 x 600 and
    // 640 x 800 are both 4:5, so the picture is scaled on stage without distortion.
    EXPECT_EQ(photo->getCapture()->pixelWidth(), 640);
    EXPECT_EQ(photo->getCapture()->pixelHeight(), 800);
    // Looks at the direct children of the captured layers before the save. Children that are not
    // sprites make the cast null and pass.
    for (engine::Node* layer : photo->getCaptureLayers())
        for (engine::Node* child : layer->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            EXPECT_FALSE(sprite && sprite->picturePath() == PhotoLayer::kWatermarkPicture)
                << "never on stage";
        }

    tapNode(find(photo, "btn_save"));
    // The file is named after the clock's milliseconds at the save, and the expected name is built
    // after the tap. Nothing that moves the clock may come between the two. No frame runs here
    // either, so the file must be complete when the tap returns.
    const std::string path = card_ + "/default/" + std::to_string(engine::Clock::nowMillis()) + ".png";
    engine::RefPtr<engine::Image> saved(engine::Image::createFromFile(path));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 640);
    EXPECT_EQ(saved->height(), 800);
    // The watermark: 120 x 48 with its bottom-right corner at (576, 192) of
    // the content layer, the canvas cut 80 points at the top and the bottom.
    const engine::Color4B mark = saved->pixel(516, 800 - (192 - 80) - 24);
    // The sampled pixel is the centre of the mark. Across, 576 - 120 / 2 = 516. Up, the mark's
    // bottom is 192 - 80 = 112 above the canvas bottom and its middle 24 higher, at 136. Image
    // rows count from the top, so the row is 800 - 136 = 664. A picture saved upside down would
    // have the mark at the wrong end and fail on the colour.
    EXPECT_EQ(mark.r, 250);
    EXPECT_EQ(mark.g, 90);
    EXPECT_EQ(mark.b, 150);
    const std::vector<std::string> calls = system_.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "popAlertDialog(Save Successfully!, )@main"),
              calls.end());
    EXPECT_TRUE(requested(android_->adRequests(), "save"));
}

TEST_F(PhotoJniTest, AFailedSaveShowsNoNoticeAndStillAsksForTheInterstitial) {
    // Replaces the answer given in SetUp. The fixture creates only "card", so the save is pointed
    // at a folder that does not exist.
    system_.answerString("getSdCardPath", (writable_ + "absent/card").c_str());
    PhotoLayer* photo = open();
    // Drops the calls made while the screen opened, so the loop below judges only what the tap on
    // save caused.
    system_.clearCalls();
    tapNode(find(photo, "btn_save"));
    for (const std::string& call : system_.calls()) EXPECT_EQ(call.find("popAlertDialog"), std::string::npos);
    EXPECT_TRUE(requested(android_->adRequests(), "save"));
}

TEST_F(PhotoJniTest, TwoShareResultsFromTheAndroidThreadGrantOneRewardAndThePanelClosesWithPhoto) {
    PhotoLayer* photo = open();
    // The rest depends on the share reward still being open. Were it already used up, no popup
    // would come and the counts below would fail for another reason.
    ASSERT_TRUE(photo->canGetCoinByShare());
    tapNode(find(photo, "btn_share"));
    tapNode(find(photo, "btn_share")); // a second tap before the result
    ASSERT_FALSE(share_.calls().empty());
    // Both results are delivered before a frame runs, so the second arrives before the main loop
    // has had a turn to deal with the first. Two taps and two results must still end in one popup.
    share_.deliver("sendResult", "(I)V", 1);
    share_.deliver("sendResult", "(I)V", 1);
    frames(3);
    EXPECT_EQ(childrenOfScene<GainRewardPopup>().size(), 1u);
    // The time of the reward is kept in whole seconds. The comparison holds because the test does
    // not advance the clock between the result and this line.
    EXPECT_EQ(engine::Settings::instance().getString(PhotoLayer::kLastRewardKey),
              std::to_string(engine::Clock::nowSeconds()));
    // Nobody tapped to close: the closing animation is already under way as a consequence of the
    // share result. The frame after it lets the screen leave its parent.
    playToEnd(PhotoLayer::kLayoutFile, "photos_out");
    frames(1);
    EXPECT_EQ(photo->parent(), nullptr);
    EXPECT_TRUE(requested(android_->adRequests(), "photo"));
    share_.deliver("sendResult", "(I)V", 1); // after leaving: dropped
    frames(2);
    // The one popup counted here is still the first, which nobody has dismissed. A late result
    // that was not dropped would make it two.
    EXPECT_EQ(childrenOfScene<GainRewardPopup>().size(), 1u);
    childrenOfScene<GainRewardPopup>().front()->removeFromParent();
    frames(2);
}

TEST_F(PhotoJniTest, PanelClosesTheBackKeyDoesNotAndShowWhileOnStageDoesNothing) {
    PhotoLayer* photo = open();
    // Forgets the sounds of opening, so that a second show() which did anything audible would be
    // noticed.
    clearEffects();
    photo->show();
    EXPECT_TRUE(effectsPlayed().empty()) << "on stage: nothing";
    engine::inject::backKey();
    frames(2);
    EXPECT_TRUE(photo->isRunning());
    engine::inject::tap(engine::Vec2(20, 940)); // the backdrop, outside the photo

    // Compares the whole list, so the tap must play this one sound and the ignored show() and the
    // back key must have added none.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui/button_previous.mp3"});
    photo->show(); // closing: nothing
    playToEnd(PhotoLayer::kLayoutFile, "photos_out");
    frames(1);
    EXPECT_EQ(photo->parent(), nullptr);
    EXPECT_TRUE(requested(android_->adRequests(), "photo"));
    EXPECT_EQ(android_->bannerCount(), 1) << "the room's banner only";
}

// How the reward popup of a share goes: the share reward is owed in the
// settings file from the share result on, through the photo screen's leaving,
// until the popup credits it, once (a doubled reward doubled).
struct ShareRewardEnd {
    // Becomes the last part of the gtest name, so it has to be unique among the cases and made of
    // letters, digits and underscores only.
    const char* name;
    bool doubled;
    bool sceneReplaced; // else the player taps outside the popup's panel
    // The gold gained by the end: the plain reward is 200, and the doubled one 400.
    int credited;
};

class PhotoShareRewardTest : public PhotoJniTest, public testing::WithParamInterface<ShareRewardEnd> {
protected:
    // What the settings file holds under the key now, as a restart would read it.
    static std::string inFile(const std::string& key) {
        engine::PropertyValue::Dictionary stored;
        engine::PlayerFile::loadDictionary(engine::Settings::instance().filePath(), "Settings file", stored);
        const auto found = stored.find(key);
        return found == stored.end() ? "<none>" : found->second.asString();
    }
    static std::string owedInFile() { return inFile(OwedRewards::kKey); }
    static long long goldInFile() { return std::atoll(inFile("KEY_GOLD_VALUE").c_str()); }
};

TEST_P(PhotoShareRewardTest, IsOwedFromTheResultUntilItsPopupCreditsItOnce) {
    const ShareRewardEnd c = GetParam();
    // Makes the rewarded video available before the popup is built. This is done in every case,
    // also in those that never tap the double button.
    TQAdsManager::getInstance()->setVimbaPrepared(true);
    android_->ads.answerBool("isRewardAdsAvailable:freeDouble", true);
    android_->ads.answerBool("showRewardedAds", true);
    VirtualCurrencyManager* currency = VirtualCurrencyManager::getInstance();
    const long long goldBefore = currency->getGoldValue();

    PhotoLayer* photo = open();
    tapNode(find(photo, "btn_share"));
    share_.deliver("sendResult", "(I)V", 0);
    frames(2);
    ASSERT_EQ(childrenOfScene<GainRewardPopup>().size(), 1u);
    // Holds a reference, because the checks after the popup has left the stage still read it.
    engine::RefPtr<GainRewardPopup> popup(childrenOfScene<GainRewardPopup>().front());
    EXPECT_EQ(popup->getOwedSource(), PhotoLayer::kOwedSource);
    EXPECT_EQ(owedInFile(), "photo_share|0|200|-1|-1") << "written with the reward's time";
    EXPECT_EQ(inFile(PhotoLayer::kLastRewardKey), std::to_string(engine::Clock::nowSeconds()));
    EXPECT_EQ(currency->getGoldValue(), goldBefore);

    playToEnd(PhotoLayer::kLayoutFile, "photos_out");
    frames(1);
    ASSERT_EQ(photo->parent(), nullptr);
    EXPECT_EQ(owedInFile(), "photo_share|0|200|-1|-1") << "the photo screen's leaving keeps it for the popup";
    EXPECT_EQ(currency->getGoldValue(), goldBefore);

    if (c.doubled) {
        tapNode(find(popup.get(), "btn_double"));
        bridge_test::JavaText placement(GainRewardPopup::kVideoPlacement);
        // The arguments follow the Java signature: a string, an int and a boolean. The placement
        // text is a local that lives until this call has returned.
        android_->ads.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", placement.get(), 1, JNI_FALSE);
        frames(1);
        EXPECT_EQ(owedInFile(), "photo_share|0|400|-1|-1") << "the doubled amount is noted";
    }
    if (c.sceneReplaced) {
        // Here the popup gets neither a tap nor its closing animation. Leaving along with its
        // scene must be enough to credit the reward.
        engine::Director::instance().replaceScene(engine::Scene::create());
        frames(2);
    } else {
        engine::inject::tap(engine::Vec2(20, 20));
        playToEnd(GainRewardPopup::kLayoutFile, "out");
    }
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(currency->getGoldValue() - goldBefore, c.credited);
    EXPECT_EQ(owedInFile(), "<none>") << "cleared in the flush that credits";
    // Gold in the file is compared with the amount held in memory at the start. For the doubled
    // case the file must be exactly 400 above it, so a credit of 200 plus 400 would fail too.
    EXPECT_EQ(goldInFile() - goldBefore, c.credited) << "and the credit is in the file";
}

INSTANTIATE_TEST_SUITE_P(Ends, PhotoShareRewardTest,
                         testing::Values(ShareRewardEnd{"dismissed", false, false, 200},
                                         ShareRewardEnd{"doubled_then_dismissed", true, false, 400},
                                         ShareRewardEnd{"removed_with_its_scene", false, true, 200}),
                         [](const testing::TestParamInfo<ShareRewardEnd>& info) { return info.param.name; });

} // namespace
