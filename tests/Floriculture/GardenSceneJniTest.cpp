// The garden scene against the Android side's stand-ins in a Java VM: the
// remote switches behind the free-store and fortune-wheel buttons, the back
// key's exit video and question, the banner hidden by an empty plot's tap and
// the timed analytics event from entering the garden to leaving it.
#include "AndroidSide.h"
#include "AppShell/SceneManager.h"
#include "Floriculture/FarmLandsController.h"
#include "Floriculture/FloricultureScene.h"
#include "Floriculture/GroundNode.h"
#include "GardenStage.h"
#include "JvmSupport.h"
#include "MetaScreens/AdsRewardUILayer.h"
#include "MetaScreens/FortuneWheelUI.h"
#include "MetaScreens/GuidanceController.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

using bridge_test::StandIn;
using garden_test::GardenStage;

namespace {

using Names = std::vector<std::string>;

[[maybe_unused]] TQAnalysis* (*const analyticsFacade)() = &TQAnalysis::getInstance;

class GardenSceneJniTest : public GardenStage {
protected:
    void SetUp() override {
        GardenStage::SetUp();
        engine::Settings::instance().setBool(KEY_INIT_GUIDANCE, true);
        android_ = std::make_unique<bridge_test::AndroidSide>();
        TQAdsManager::getInstance()->setVimbaPrepared(true);
        ASSERT_TRUE(tolm_.registerSelf());
        ASSERT_TRUE(system_.registerSelf());
    }
    // Undoes SetUp in reverse: the Android side goes while the stage it was built on is still
    // there.
    void TearDown() override {
        android_.reset();
        GardenStage::TearDown();
    }
    // Goes through the loading as the game does, with five seconds for it to finish. Answers null
    // if the running scene holds no garden, so callers assert before using it.
    FloricultureScene* arrive() {
        SceneManager::getInstance()->replaceLoaing(FloricultureScene::scene());
        advance(5);
        engine::Scene* running = engine::Director::instance().runningScene();
        std::vector<FloricultureScene*> gardens = childrenOf<FloricultureScene>(running);
        EXPECT_EQ(gardens.size(), 1u);
        return gardens.empty() ? nullptr : gardens[0];
    }
    // Held by pointer so that it can be built after the base SetUp and dropped before the base
    // TearDown.
    std::unique_ptr<bridge_test::AndroidSide> android_;
    StandIn tolm_{"com.zorvik.library.tolm.ZVTolm"};
    StandIn system_{"com.common.android.systemfunction.TQSystemFunction"};
};

TEST_F(GardenSceneJniTest, TheRemoteSwitchesAddTheFreeStoreAndFortuneWheelButtons) {
    struct Case {
        bool freeStore;
        bool wheel;
        bool tall;
    };
    // Each button is tried alone and both together; the tall screen comes with the last case, the
    // only one that expects the wheel moved down by 65.
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                         Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.freeStore) + std::to_string(c.wheel) + std::to_string(c.tall));
        // The answers must stand before arrive, which builds the garden that is inspected.
        tolm_.answerBool("getSwitchState:incentive_ad_2", c.freeStore);
        tolm_.answerBool("getSwitchState:littlegame", c.wheel);
        vimbaFramework::IPHONE_X = c.tall;
        FloricultureScene* garden = arrive();
        ASSERT_NE(garden, nullptr);
        std::vector<AdsRewardUILayer*> freeStore = childrenOf<AdsRewardUILayer>(garden->getUILayer());
        // An assertion, since the index below needs the element to exist.
        ASSERT_EQ(freeStore.size(), c.freeStore ? 1u : 0u);
        if (c.freeStore) {
            EXPECT_EQ(freeStore[0]->localZOrder(), 200);
        }
        std::vector<FortuneWheelUI*> wheel = childrenOf<FortuneWheelUI>(garden->getUILayer());
        ASSERT_EQ(wheel.size(), c.wheel ? 1u : 0u);
        if (c.wheel) {
            EXPECT_EQ(wheel[0]->position(), c.tall ? engine::Vec2(0, -65) : engine::Vec2(0, 0));
        }
    }
}

TEST_F(GardenSceneJniTest, TheBackKeyAlwaysAsksForTheExitVideoAndQuestionAndIsConsumed) {
    FloricultureScene* garden = arrive();
    ASSERT_NE(garden, nullptr);
    // The second press shows that the first one used nothing up: the video and the question are
    // asked for again.
    for (int press = 0; press < 2; ++press) {
        // Both records are emptied for each press, because the comparisons expect exactly one
        // entry.
        android_->clear();
        system_.clearCalls();
        engine::inject::backKey();
        EXPECT_EQ(android_->adRequests(), Names{"showFullScreenVideoAd(interExit)"});
        EXPECT_EQ(system_.calls(), Names{"popAlertDialog(确认退出游戏吗？, 取消)@main"});
    }
    // The garden is still running, so the key itself did not leave it.
    EXPECT_EQ(childrenOf<FloricultureScene>(engine::Director::instance().runningScene()).size(), 1u);
}

TEST_F(GardenSceneJniTest, AnEmptyPlotTappedWithSeedsHidesTheBannerAndTheVisitIsTimed) {
    giveSeeds(2001001, 1);
    FloricultureScene* garden = arrive();
    ASSERT_NE(garden, nullptr);
    // Taken after arrival and compared as a difference, so that calls made on the way in do not
    // matter.
    const int banner = bridge_test::AndroidSide::bannerCount();
    tapNode(FarmLandsController::getInstance()->getFarmLand(1));
    EXPECT_EQ(bridge_test::AndroidSide::bannerCount(), banner - 1) << "a hide with no matching show";

    android_->clear();
    advance(7);
    // An empty scene serves as the destination; leaving the garden is what sends the timed event.
    SceneManager::getInstance()->replaceLoaing(engine::Scene::create());
    advance(1);
    // Arrived within the last two seconds of the loading, left half a second into the next one.
    const Names events = android_->analyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    const std::string prefix = "sendEvent(FloricultureID, ";
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    ASSERT_EQ(events[0].rfind(prefix, 0), 0u) << events[0];
    // Reading stops at the first character that is not a digit, so "8)" gives 8.
    const int seconds = std::stoi(events[0].substr(prefix.size()));
    EXPECT_GE(seconds, 7);
    // Seven seconds in the garden, up to two from the arrival and half a second of leaving make at
    // most 9.5, hence 10 in whole seconds.
    EXPECT_LE(seconds, 10);
}

} // namespace
