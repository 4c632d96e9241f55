// The shell against the Android-side stand-ins in a Java VM: the loading
// screen's ads by the remote integer "interLoading".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppShell/HomeScene.h"
#include "AppShell/LoadingLayer.h"
#include "AppShell/SceneManager.h"
#include "JvmSupport.h"
#include "ShellTest.h"
#include "VimbaFramework/LayerBase/CFLayer.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

using bridge_test::StandIn;

namespace {

const char* const kAds = "com.zorvik.library.tolm.ads.ZVAdsManager";
const char* const kTolm = "com.zorvik.library.tolm.ZVTolm";
const char* const kSystem = "com.common.android.systemfunction.TQSystemFunction";

// Puts a plain running scene on the stage first, so that a switch through the loading screen has a
// scene to replace.
class ShellJniTest : public bridge_test::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        vimbaFramework::SCREEN_SIZE = engine::Size(640, 960);
        engine::Director::instance().runWithScene(engine::Scene::create());
        frames(1);
    }

    // One whole switch through the loading screen.
    void switchOnce() {
        shell_test::TargetScene* target = shell_test::TargetScene::create();
        SceneManager::getInstance()->replaceLoaing(target);
        // Bounded at 360 steps, six seconds at 60 per second, so a switch that never ends fails
        // below and does not hang the run.
        for (int i = 0; i < 6 * 60 && engine::Director::instance().runningScene() != target; ++i)
            advance(1.0 / 60);
        // A failed assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_EQ(engine::Director::instance().runningScene(), target);
    }
};

// Compares the complete call list of each switch, in order: one ad when the loading screen comes
// up, then the hide call when it goes. The hide is expected after a video as well as after a
// native ad.
TEST_F(ShellJniTest, EveryNthLoadingScreenShowsTheInterstitialVideoAndEveryExitHidesTheNativeAd) {
    StandIn ads(kAds);
    ASSERT_TRUE(ads.registerSelf());
    StandIn tolm(kTolm);
    ASSERT_TRUE(tolm.registerSelf());
    const std::string native = "showNative(80, 480, 485, 260, loading)@main";
    const std::string video = "showFullScreenVideoAd(interLoad)@main";
    const std::string hide = "hideNative()@main";
    // Zero stands for no videos at all and one for a video on every screen; the count of loading
    // screens runs on from one value to the next.
    for (int n : {0, 3, 1, 2}) {
        tolm.answerInt("getRemoteConfigInt:interLoading", n);
        for (int screen = 0; screen < 4; ++screen) {
            // Read before the switch, because the switch itself raises the count by one and the
            // choice of ad goes by the earlier value.
            const int k = LoadingLayer::loadingCount();
            ads.clearCalls();
            switchOnce();
            // Zero is tested first, as k % 0 is undefined. With n = 3, counts 3 and 6 give the
            // video, while 4 and 5 give the native ad.
            const bool interstitial = n != 0 && k % n == 0;
            EXPECT_EQ(ads.calls(), (std::vector<std::string>{interstitial ? video : native, hide}))
                << "interLoading " << n << ", screen " << k;
            EXPECT_EQ(LoadingLayer::loadingCount(), k + 1);
        }
    }
}

// Pins the sequence itself, where the test above derives it from the count. With the value at 2,
// an odd count gives the native ad, so the order native, video, native needs an odd count at the
// first screen, such as 1, 2, 3.
TEST_F(ShellJniTest, TheFirstLoadingScreensWithInterLoadingAtTwoAreNativeVideoNative) {
    StandIn ads(kAds);
    ASSERT_TRUE(ads.registerSelf());
    StandIn tolm(kTolm);
    ASSERT_TRUE(tolm.registerSelf());
    tolm.answerInt("getRemoteConfigInt:interLoading", 2);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        ads.clearCalls();
        switchOnce();
        // Only the first call is kept, which is the ad shown; the hide call comes after it.
        shown.push_back(ads.calls().front());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"showNative(80, 480, 485, 260, loading)@main",
                                               "showFullScreenVideoAd(interLoad)@main",
                                               "showNative(80, 480, 485, 260, loading)@main"}));
}

// The title screen on a scene of its own, after an older back-key listener.
class TitleJniTest : public ShellJniTest {
protected:
    // Builds a fresh scene for each call, with the older listener added before the title, and
    // steps two frames so that the replacement has taken place before the test sends input.
    HomeScene* showTitle() {
        engine::Files::instance().setResourceRoot(std::string(GARDENROBE_PACKAGE) + "/");
        engine::Scene* scene = engine::Scene::create();
        older_ = CFLayer::create();
        // Counts each back key that gets as far as this layer; the count staying at zero is how a
        // test sees that the title kept the key to itself.
        older_->setBackFunc([this] {
            ++olderHeard_;
            return true;
        });
        scene->addChild(older_);
        HomeScene* title = HomeScene::create();
        scene->addChild(title);
        engine::Director::instance().replaceScene(scene);
        frames(2);
        return title;
    }
    // Overwritten by each showTitle call, along with the scene it was added to.
    CFLayer* older_ = nullptr;
    int olderHeard_ = 0;
};

TEST_F(TitleJniTest, TheBackKeyAlwaysAsksForTheExitVideoAndDialogAndGoesNoFurther) {
    StandIn ads(kAds);
    ASSERT_TRUE(ads.registerSelf());
    StandIn system(kSystem);
    ASSERT_TRUE(system.registerSelf());
    ASSERT_NE(showTitle(), nullptr);
    // The second press shows that the first one leaves no state behind that would silence the
    // title. Both call lists are cleared each time, so exactly one video and one dialog are
    // expected per press.
    for (int press = 0; press < 2; ++press) {
        ads.clearCalls();
        system.clearCalls();
        engine::inject::backKey();
        EXPECT_EQ(ads.calls(), std::vector<std::string>{"showFullScreenVideoAd(interExit)@main"});
        EXPECT_EQ(system.calls(), std::vector<std::string>{"popAlertDialog(确认退出游戏吗？, 取消)@main"});
    }
    EXPECT_EQ(olderHeard_, 0);
}

TEST_F(TitleJniTest, TheMoreGamesButtonFollowsItsRemoteSwitch) {
    StandIn tolm(kTolm);
    ASSERT_TRUE(tolm.registerSelf());
    for (bool on : {false, true}) {
        // The answer is set before the title is built, and a new title is built for each value, so
        // the visibility checked belongs to this answer.
        tolm.answerBool("getSwitchState:MutualPush", on);
        HomeScene* title = showTitle();
        engine::Node* more = title->getRootNode()->findByName("btn_store_0");
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(more->isVisible(), on);
        if (!on) continue;
        // Drops whatever the title asked for while it was being built, leaving only the calls made
        // by the tap.
        tolm.clearCalls();
        const engine::Size size = more->contentSize();
        // The middle of the button in its own coordinates, turned into the world position that the
        // tap is given.
        engine::inject::tap(more->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        EXPECT_EQ(tolm.calls(),
                  (std::vector<std::string>{"getSwitchState(MutualPush)@main", "showOppoMoreGame()@main"}));
    }
}

} // namespace
