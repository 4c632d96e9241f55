// The photo screen over the dressing room, saving and sharing through the
// bridge to the Android side's stand-ins in a Java VM: the picture's size and
// watermark (pixels of the saved file), "Save Successfully!" only after a
// saved picture, the interstitials, and the share reward granted once from
// results on the stand-in's own thread.
#include "AndroidSide.h"
#include "ScreensTest.h"

#include <algorithm>
#include <filesystem>

#include "DressUp/DressUpScene.h"
#include "DressUp/Layer/PhotoLayer.h"
#include "Floriculture/GainRewardPopup.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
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
        ASSERT_TRUE(system_.registerSelf());
        ASSERT_TRUE(share_.registerSelf());
        card_ = writable_ + "card";
        std::filesystem::create_directories(card_);
        system_.answerString("getSdCardPath", card_.c_str());
        room_ = DressUpScene::create(0L);
        scene_->addChild(room_);
        frames(2);
    }
    PhotoLayer* open() {
        PhotoLayer* photo = PhotoLayer::getInstance();
        photo->show();
        frames(2);
        EXPECT_TRUE(photo->isRunning());
        return photo;
    }
    static bool requested(const std::vector<std::string>& calls, const std::string& placement) {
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
    EXPECT_EQ(photo->getCapture()->pixelWidth(), 640);
    EXPECT_EQ(photo->getCapture()->pixelHeight(), 800);
    for (engine::Node* layer : photo->getCaptureLayers())
        for (engine::Node* child : layer->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            EXPECT_FALSE(sprite && sprite->picturePath() == PhotoLayer::kWatermarkPicture)
                << "never on stage";
        }

    tapNode(find(photo, "btn_save"));
    const std::string path = card_ + "/default/" + std::to_string(engine::Clock::nowMillis()) + ".png";
    engine::RefPtr<engine::Image> saved(engine::Image::createFromFile(path));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 640);
    EXPECT_EQ(saved->height(), 800);
    // The watermark: 120 x 48 with its bottom-right corner at (576, 192) of
    // the content layer, the canvas cut 80 points at the top and the bottom.
    const engine::Color4B mark = saved->pixel(516, 800 - (192 - 80) - 24);
    EXPECT_EQ(mark.r, 250);
    EXPECT_EQ(mark.g, 90);
    EXPECT_EQ(mark.b, 150);
    const std::vector<std::string> calls = system_.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "popAlertDialog(Save Successfully!, )@main"),
              calls.end());
    EXPECT_TRUE(requested(android_->adRequests(), "save"));
}

TEST_F(PhotoJniTest, AFailedSaveShowsNoNoticeAndStillAsksForTheInterstitial) {
    system_.answerString("getSdCardPath", (writable_ + "absent/card").c_str());
    PhotoLayer* photo = open();
    system_.clearCalls();
    tapNode(find(photo, "btn_save"));
    for (const std::string& call : system_.calls()) EXPECT_EQ(call.find("popAlertDialog"), std::string::npos);
    EXPECT_TRUE(requested(android_->adRequests(), "save"));
}

TEST_F(PhotoJniTest, TwoShareResultsFromTheAndroidThreadGrantOneRewardAndThePanelClosesWithPhoto) {
    PhotoLayer* photo = open();
    ASSERT_TRUE(photo->canGetCoinByShare());
    tapNode(find(photo, "btn_share"));
    tapNode(find(photo, "btn_share")); // a second tap before the result
    ASSERT_FALSE(share_.calls().empty());
    share_.deliver("sendResult", "(I)V", 1);
    share_.deliver("sendResult", "(I)V", 1);
    frames(3);
    EXPECT_EQ(childrenOfScene<GainRewardPopup>().size(), 1u);
    EXPECT_EQ(engine::Settings::instance().getString(PhotoLayer::kLastRewardKey),
              std::to_string(engine::Clock::nowSeconds()));
    playToEnd(PhotoLayer::kLayoutFile, "photos_out");
    frames(1);
    EXPECT_EQ(photo->parent(), nullptr);
    EXPECT_TRUE(requested(android_->adRequests(), "photo"));
    share_.deliver("sendResult", "(I)V", 1); // after leaving: dropped
    frames(2);
    EXPECT_EQ(childrenOfScene<GainRewardPopup>().size(), 1u);
    childrenOfScene<GainRewardPopup>().front()->removeFromParent();
    frames(2);
}

TEST_F(PhotoJniTest, PanelClosesTheBackKeyDoesNotAndShowWhileOnStageDoesNothing) {
    PhotoLayer* photo = open();
    clearEffects();
    photo->show();
    EXPECT_TRUE(effectsPlayed().empty()) << "on stage: nothing";
    engine::inject::backKey();
    frames(2);
    EXPECT_TRUE(photo->isRunning());
    engine::inject::tap(engine::Vec2(20, 940)); // the backdrop, outside the photo

    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui/button_previous.mp3"});
    photo->show(); // closing: nothing
    playToEnd(PhotoLayer::kLayoutFile, "photos_out");
    frames(1);
    EXPECT_EQ(photo->parent(), nullptr);
    EXPECT_TRUE(requested(android_->adRequests(), "photo"));
    EXPECT_EQ(android_->bannerCount(), 1) << "the room's banner only";
}

} // namespace
