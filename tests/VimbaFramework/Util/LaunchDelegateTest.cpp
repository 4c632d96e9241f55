/*
 * Starts a small LaunchDelegate against a view of a chosen frame size and checks what the launch
 * leaves behind. Starting the app fits its design size into the frame and stores scale, screen
 * size and offset in globals of the vimbaFramework namespace, which CFSize and CFVec2 then use for
 * conversion. Frame, platform and device language are inputs, so a test must set them before the
 * start. Further tests cover empty sizes, the HD mode and the pausing of sound in the background.
 */
#include "VimbaFramework/Util/LaunchDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

namespace vf = vimbaFramework;

namespace {

// Answers the questions the delegate puts to its app: the design size and whether HD display is
// wanted.
class TestApp : public vf::LaunchDelegate {
public:
    explicit TestApp(bool hd = false, engine::Size design = engine::Size(640, 960))
        : hd_(hd), design_(design) {}
    engine::Size initDesignSize() override { return design_; }
    bool isEnableHDDisplay() override { return hd_; }

private:
    bool hd_;
    engine::Size design_;
};

class LaunchDelegateTest : public testing_support::EngineTest {
protected:
    // The frame is set before the start because the fit is computed during it. The app stays in
    // the member, so a test can go on to send it background and foreground events.
    void launchWithFrame(engine::Size frame, bool hd = false) {
        engine::Director::instance().view()->setFrameSize(frame);
        app = std::make_unique<TestApp>(hd);
        EXPECT_TRUE(app->start());
    }
    std::unique_ptr<TestApp> app;
};

// The globals belong to the process and not to an app object, so this holds only if values from
// earlier tests have been cleared.
TEST_F(LaunchDelegateTest, GlobalsAreZeroBeforeTheLaunch) {
    EXPECT_EQ(vf::SCREEN_SIZE, engine::Size());
    EXPECT_EQ(vf::DESIGN_SCALE, 0.0f);
    EXPECT_EQ(vf::RESOLUTION_TYPE, 0);
    EXPECT_FALSE(vf::IPHONE_X);
}

// One frame and the values expected for a 640 x 960 design. The scale is the smaller of the two
// frame to design ratios, bacScale the larger.
struct FitCase {
    engine::Size frame;
    float scale, bacScale;
    engine::Size screen, offset;
    bool notched;
};

// Combines the engine fixture with gtest's parameter interface, so each FitCase runs as a test of
// its own with fresh set-up.
class ScreenFitTest : public LaunchDelegateTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ScreenFitTest, FitsTheDesignSizeIntoTheFrame) {
    const FitCase& c = GetParam();
    launchWithFrame(c.frame);
    EXPECT_EQ(vf::DESIGN_SIZE, engine::Size(640, 960));
    // The expected numbers are rounded, hence the tolerances.
    EXPECT_NEAR(vf::DESIGN_SCALE, c.scale, 1e-4);
    EXPECT_NEAR(vf::BAC_SCALE, c.bacScale, 1e-4);
    EXPECT_NEAR(vf::SCREEN_SIZE.width, c.screen.width, 0.01);
    EXPECT_NEAR(vf::SCREEN_SIZE.height, c.screen.height, 0.01);
    EXPECT_NEAR(vf::DESIGN_OFFSET.width, c.offset.width, 0.01);
    EXPECT_NEAR(vf::DESIGN_OFFSET.height, c.offset.height, 0.01);
    EXPECT_EQ(vf::IPHONE_X, c.notched);
    EXPECT_EQ(vf::RESOLUTION_TYPE, 0);
    engine::View* view = engine::Director::instance().view();
    EXPECT_EQ(view->designResolution(), vf::SCREEN_SIZE);
    EXPECT_EQ(view->policy(), engine::ResolutionPolicy::NoBorder);
}

// For 1080 x 1920 the ratios are 1080 / 640 = 1.6875 and 1920 / 960 = 2. The screen height is 1920
// / 1.6875 = 1137.78, and the offset is half of what exceeds 960, which is 88.89. The last two
// frames are one size in both orientations, and both count as notched.
INSTANTIATE_TEST_SUITE_P(
    Frames, ScreenFitTest,
    ::testing::Values(FitCase{{640, 960}, 1.0f, 1.0f, {640, 960}, {0, 0}, false},
                      FitCase{{1080, 1920}, 1.6875f, 2.0f, {640, 1137.78f}, {0, 88.89f}, false},
                      FitCase{{1536, 2048}, 2.1333f, 2.4f, {720, 960}, {40, 0}, false},
                      FitCase{{1125, 2436}, 1.7578f, 2.5375f, {640, 1385.81f}, {0, 212.91f}, true},
                      FitCase{{2436, 1125}, 1.171875f, 3.80625f, {2078.72f, 960}, {719.36f, 0}, true}));

TEST_F(LaunchDelegateTest, LaunchSetsFrameRateSurfaceAndLanguagePaths) {
    engine::Director& director = engine::Director::instance();
    engine::View* view = director.view(); // a view that exists is kept
    // The interval and the surface attributes first get values the launch does not use, so the
    // checks below can only pass if the launch set its own.
    director.setFrameInterval(0.5);
    engine::Application::setGLContextAttrs(engine::GLContextAttrs{1, 1, 1, 1, 1, 1});
    engine::Application::setDeviceLanguage("zh");
    TestApp app;
    EXPECT_TRUE(app.start());
    EXPECT_EQ(director.view(), view);
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60);
    const engine::GLContextAttrs attrs = engine::Application::glContextAttrs();
    EXPECT_EQ(std::vector<int>({attrs.red, attrs.green, attrs.blue, attrs.alpha, attrs.depth, attrs.stencil}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));
    // The language's resource folder must come first, because search paths are tried in order.
    EXPECT_EQ(engine::Files::instance().searchPaths().front(), "res-normal-zh");
    EXPECT_EQ(vf::Localization::getInstance()->getLanguageCode(), "zh");
}

TEST_F(LaunchDelegateTest, WithoutAViewTheLaunchMakesOne) {
    engine::Director& director = engine::Director::instance();
    // The fixture's view is taken away, so the launch has to create one and fit the design to it.
    director.setView(nullptr);
    TestApp app;
    EXPECT_TRUE(app.start());
    ASSERT_NE(director.view(), nullptr);
    EXPECT_EQ(director.view()->name(), "vimbaGL");
    EXPECT_EQ(director.view()->designResolution(), vf::SCREEN_SIZE);
}

// An empty size would lead to a scale of zero or a division by zero, so the fit is given up before
// any global is written, DESIGN_SIZE included. The launch itself still returns true. The second
// frame would count as notched if it had been fitted, yet IPHONE_X stays false.
TEST_F(LaunchDelegateTest, EmptyFrameOrDesignIsReportedAndLeavesTheGlobalsAtZero) {
    struct Case {
        engine::Size frame, design;
        const char* line;
    };
    const Case cases[] = {
        {{0, 960},
         {640, 960},
         "Failed to fit the screen to the frame 0 x 960: the frame or the design size 640 x 960 is empty"},
        {{2436, 1125},
         {0, 0},
         "Failed to fit the screen to the frame 2436 x 1125: the frame or the design size 0 x 0 is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::LogCapture log;
        // Each case gets a new view, so nothing fitted earlier is left in it.
        engine::Director::instance().setView(engine::View::create("empty", c.frame));
        TestApp app(true, c.design);
        EXPECT_TRUE(app.start());
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_EQ(vf::SCREEN_SIZE, engine::Size());
        EXPECT_EQ(vf::DESIGN_OFFSET, engine::Size());
        EXPECT_EQ(vf::DESIGN_SCALE, 0.0f);
        EXPECT_EQ(vf::BAC_SCALE, 0.0f);
        EXPECT_EQ(vf::DESIGN_SIZE, engine::Size());
        EXPECT_FALSE(vf::IPHONE_X);
    }
}

// This frame has the offset (0, 88.89), so x never moves. The flags decide whether y gains
// nothing, the offset once, or twice, which is 177.78.
TEST_F(LaunchDelegateTest, WithoutHDPointsAndSizesStayInDesignUnits) {
    launchWithFrame(engine::Size(1080, 1920));
    EXPECT_EQ(vf::CFSize(10, 20), engine::Size(10, 20));
    EXPECT_EQ(vf::CFSize(engine::Size(3, 4)), engine::Size(3, 4));
    EXPECT_TRUE(vf::CFVec2(10, 20, false, false).nearlyEquals(engine::Vec2(10, 20)));
    EXPECT_TRUE(vf::CFVec2(10, 20, false, true).nearlyEquals(engine::Vec2(10, 20 + 88.8889f), 1e-3f));
    EXPECT_TRUE(
        vf::CFVec2(engine::Vec2(10, 20), true, true).nearlyEquals(engine::Vec2(10, 20 + 177.7778f), 1e-3f));
}

TEST_F(LaunchDelegateTest, HDModeOnLargeTabletsDoublesTheDesign) {
    // The platform is read during the launch, so it has to be set before it.
    engine::Application::setPlatform(engine::Application::PLATFORM_IPAD);
    launchWithFrame(engine::Size(1536, 2048), true);
    EXPECT_EQ(vf::RESOLUTION_TYPE, 1);
    // Design doubled to 1280 x 1920: scale 1.0667, screen 1440 x 1920 given
    // to the view, then halved; the offset is against the doubled design.
    EXPECT_NEAR(vf::DESIGN_SCALE, 1.06667, 1e-4);
    // The view received the size before the halving, so it is twice SCREEN_SIZE here, whereas
    // without HD the two are equal.
    const engine::Size given = engine::Director::instance().view()->designResolution();
    EXPECT_NEAR(given.width, 1440, 0.01);
    EXPECT_NEAR(given.height, 1920, 0.01);
    EXPECT_NEAR(vf::SCREEN_SIZE.width, 720, 0.01);
    EXPECT_NEAR(vf::SCREEN_SIZE.height, 960, 0.01);
    // This is (1440 - 1280) / 2, not the 40 that the halved sizes would give.
    EXPECT_NEAR(vf::DESIGN_OFFSET.width, 80, 0.01);
    EXPECT_EQ(vf::CFSize(10, 20), engine::Size(20, 40));
    // The point is doubled to (20, 40), and twice the offset of 80 is added to x.
    EXPECT_TRUE(vf::CFVec2(10, 20, true, false).nearlyEquals(engine::Vec2(20 + 160, 40), 1e-2f));
}

// Frame and HD flag are those of the test above, so only the platform differs. SCREEN_SIZE comes
// out as 720 wide in both modes; RESOLUTION_TYPE is what tells them apart.
TEST_F(LaunchDelegateTest, HDModeNeedsATabletPlatform) {
    launchWithFrame(engine::Size(1536, 2048), true); // Android
    EXPECT_EQ(vf::RESOLUTION_TYPE, 0);
    EXPECT_NEAR(vf::SCREEN_SIZE.width, 720, 0.01);
}

TEST_F(LaunchDelegateTest, BackgroundPausesAndForegroundResumesWhoeverPaused) {
    launchWithFrame(engine::Size(640, 960));
    engine::AudioPlayer& player = engine::AudioPlayer::instance();
    player.playMusic("sound/bgm/garden.mp3", true);
    player.pauseMusic(); // a screen paused it before
    // Forgets the calls made while preparing, so the exact list below holds only those from the
    // two app events.
    player.clearCalls();
    app->enterBackground();
    app->enterForeground();
    EXPECT_EQ(player.calls(),
              (std::vector<std::string>{"pauseMusic", "pauseAllEffects", "resumeAllEffects", "resumeMusic"}));
    // Music paused before the app left is playing after the return, because the foreground event
    // resumes it without regard to who paused it.
    EXPECT_TRUE(player.isMusicPlaying());
}

} // namespace
