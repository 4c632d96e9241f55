// The launch over a fresh and a used writable folder, the logo scene and the
// title screen through their real layouts, with frames stepped and touches
// injected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "AppShell/DefaultScene.h"
#include "AppShell/GameSeams.h"
#include "AppShell/HomeScene.h"
#include "AppShell/LoadingScene.h"
#include "AppShell/SceneManager.h"
#include "Floriculture/FloricultureScene.h"
#include "GameData/AchivementManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "LaunchTest.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/ZVAlertView.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

namespace {

// A scene holding a new garden.
bool holdsGarden(engine::Scene* scene) {
    // Null is a normal argument here: getNextScene() gives null when no scene change is under way.
    if (!scene) return false;
    for (engine::Node* child : scene->children())
        if (dynamic_cast<FloricultureScene*>(child)) return true;
    return false;
}

// Adds lookups on the running scene to the launch fixture. They search again at each call, because
// the logo, title, loading and garden scenes replace one another and a kept node may be gone after
// a few frames.
class LaunchFlowTest : public shell_test::LaunchTest {
protected:
    engine::Director& director() { return engine::Director::instance(); }
    engine::Settings& settings() { return engine::Settings::instance(); }
    VirtualCurrencyManager* money() { return VirtualCurrencyManager::getInstance(); }

    // The title screen on stage, or null.
    HomeScene* home() {
        engine::Scene* running = director().runningScene();
        if (!running) return nullptr;
        for (engine::Node* child : running->children())
            if (auto* layer = dynamic_cast<HomeScene*>(child)) return layer;
        return nullptr;
    }
    // Launches and steps until the title screen runs.
    HomeScene* launchToTitle(engine::Size frame = engine::Size(640, 960)) {
        launch(frame);
        // At most 300 steps of a sixtieth of a second, five seconds in all, and it stops at the
        // first frame with the title on stage. The logo needs about two seconds, so running out
        // means the title never came. The result is then null, which is why callers assert on it.
        for (int i = 0; i < 5 * 60 && !home(); ++i) advance(1.0 / 60);
        EXPECT_NE(home(), nullptr);
        return home();
    }
    // The first node of that name on the running scene, or null.
    engine::Node* running(const std::string& name) {
        return director().runningScene() ? find(director().runningScene(), name) : nullptr;
    }
    void tap(const std::string& name) { tapNode(running(name)); }
    // Counts each time the exact path was played, so a test can tell one press that worked from
    // two.
    static int played(const std::string& path) {
        const std::vector<std::string> effects = effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), path));
    }
};

TEST_F(LaunchFlowTest, AFirstLaunchGivesTheGiftsOnceAndALaterLaunchNothing) {
    launch();
    EXPECT_EQ(money()->getGoldValue(), 200);
    EXPECT_EQ(money()->getDiamondValue(), 10);
    EXPECT_EQ(seedCount(2001001), 8);
    EXPECT_EQ(seedCount(2001003), 4);
    EXPECT_EQ(seedCount(2001002), 0);
    // Flushed: a restart reads them from the file.
    restart();
    // The default passed here is true, so false can only come from a stored value: the flag was
    // really written before the restart.
    EXPECT_FALSE(settings().getBool("KEY_FIRST_INSTALL", true));
    EXPECT_EQ(settings().getInt("KEY_DB_VERSION"), 101);
    launch();
    // Still 200 and not 400. The second launch runs the same code, and the stored flag alone keeps
    // the gifts from being added again.
    EXPECT_EQ(money()->getGoldValue(), 200);
    EXPECT_EQ(money()->getDiamondValue(), 10);
    EXPECT_EQ(seedCount(2001001), 8);
    EXPECT_EQ(seedCount(2001003), 4);
}

TEST_F(LaunchFlowTest, NegativeBalancesAreRepairedEachOnItsOwn) {
    // Without this the launch would count as a first install, and its gifts would hide what the
    // repair did to the balances.
    settings().setBool("KEY_FIRST_INSTALL", false);
    money()->setGoldValue(-5);
    money()->setDiamondValue(3);
    launch();
    // Only the negative balance is raised to 0. The 3 diamonds stay, so one bad value does not
    // reset the other.
    EXPECT_EQ(money()->getGoldValue(), 0);
    EXPECT_EQ(money()->getDiamondValue(), 3);
}

TEST_F(LaunchFlowTest, NoGiftsWhileTheSettingsFileIsThereButUnread) {
    // A link to itself: there, but it cannot be read.
    std::filesystem::create_symlink("settings.plist", writable_ + "settings.plist");
    // Reads the file again, now through the looping link, so the settings know that a file exists
    // which they could not read. That differs from no file at all, which is what a true first
    // install looks like.
    settings().reload();
    engine::LogCapture log;
    launch();
    EXPECT_TRUE(log.contains("The first-install gifts wait: the settings file could not be read"));
    EXPECT_EQ(money()->getGoldValue(), 0);
    EXPECT_EQ(seedCount(2001001), 0);
}

TEST_F(LaunchFlowTest, GiftsAreNotRetriedAfterAFailedDatabase) {
    const std::string empty = testing_support::makeTempDir("nodb");
    // A full copy of the package with just the database taken out, so that everything else in the
    // launch works as usual.
    std::filesystem::copy(std::string(GARDENROBE_PACKAGE), empty, std::filesystem::copy_options::recursive);
    std::filesystem::remove(empty + "ZorvikDB.db");
    useResources(empty);
    launch();
    EXPECT_FALSE(settings().has("KEY_DB_VERSION"));
    // No catalogue (the empty file a manager's open leaves): the seed gifts changed nothing.
    EXPECT_EQ(query(database(), "select count(*) from sqlite_master where name = 'SeedInfo'")[0][0], "0");
    // The gold arrives although the database failed, and the first-install flag is used up with
    // it. That is why the second launch below installs the catalogue but leaves the seed count at
    // 0.
    EXPECT_EQ(money()->getGoldValue(), 200);
    EXPECT_FALSE(settings().getBool("KEY_FIRST_INSTALL", true));
    restart();
    useResources(std::string(GARDENROBE_PACKAGE) + "/");
    launch();
    EXPECT_EQ(seedCount(2001001), 0); // installed now, without the seed gifts
    EXPECT_EQ(money()->getGoldValue(), 200);
    std::filesystem::remove_all(empty);
}

TEST_F(LaunchFlowTest, TheInstallTimeIsWrittenOnceInMillisecondsUnderItsOwnKey) {
    launch();
    // Read after the launch and yet expected to equal the stored time to the millisecond: the
    // clock stands still unless a test advances it.
    const std::string first = std::to_string(engine::Clock::nowMillis());
    restart();
    EXPECT_EQ(settings().getString("KEY_INSTALL_TIME"), first);
    EXPECT_FALSE(settings().getBool("KEY_FIRST_INSTALL", true)); // still the bool
    engine::Clock::advanceSeconds(86400 * 3);
    launch();
    restart();
    EXPECT_EQ(settings().getString("KEY_INSTALL_TIME"), first);
    // The launch time, unlike the install time, is written again at each launch. Three days later
    // it holds the new moment while the install time still equals the first one.
    EXPECT_EQ(settings().getDouble("key_launch_time"), static_cast<double>(engine::Clock::nowMillis()));
}

TEST_F(LaunchFlowTest, RandomNumbersAreSeededFirstFromTheClockSeconds) {
    launch();
    // The first number drawn after the launch has to match the first one drawn after seeding with
    // the same second. Any draw between the launch's seeding and this line would shift the
    // sequence and fail the comparison.
    const int drawn = std::rand();
    std::srand(static_cast<unsigned>(engine::Clock::nowSeconds()));
    EXPECT_EQ(std::rand(), drawn);
    // Another second, another sequence.
    restart();
    // The clock does not move by itself, so without this second both launches would use the same
    // seed and draw the same number.
    engine::Clock::advanceSeconds(1);
    launch();
    const int later = std::rand();
    std::srand(static_cast<unsigned>(engine::Clock::nowSeconds()));
    EXPECT_EQ(std::rand(), later);
    EXPECT_NE(later, drawn);
}

TEST_F(LaunchFlowTest, TheLogoEntersAtTheNextFrameAfterTheDatabaseAndTheGifts) {
    launch();
    // launch() returns before any frame has run, so the logo is still only pending. The database,
    // the gifts and the seams are checked in this gap to show that they come first.
    EXPECT_EQ(director().runningScene(), nullptr);
    engine::Scene* logo = director().pendingScene();
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->isRunning());
    EXPECT_TRUE(GameSeams::installed());
    EXPECT_EQ(seedCount(2001001), 8);
    frames(1);
    EXPECT_EQ(director().runningScene(), logo);
    EXPECT_TRUE(logo->isRunning());
}

TEST_F(LaunchFlowTest, TheLogoFadesInThenWaitsThenTheTitleArrivesWithoutTransition) {
    launch();
    frames(1);
    engine::Scene* logoScene = director().runningScene();
    ASSERT_NE(logoScene, nullptr);
    // Relies on the layer being the first child of the logo scene; the picture is then searched
    // for among the layer's own children.
    auto* layer = dynamic_cast<DefaultScene*>(logoScene->children().front());
    ASSERT_NE(layer, nullptr);
    engine::Sprite* sprite = nullptr;
    for (engine::Node* child : layer->children())
        if (auto* s = dynamic_cast<engine::Sprite*>(child)) sprite = s;
    ASSERT_NE(sprite, nullptr);
    EXPECT_LE(sprite->opacity(), 5); // one frame of the fade
    advance(0.6);
    // Half of 255 after 0.6 seconds and full after 1.2, so the fade is linear. The tolerance of 8
    // covers the frame already stepped and rounding.
    EXPECT_NEAR(sprite->opacity(), 127, 8);
    advance(0.6);
    EXPECT_EQ(sprite->opacity(), 255);
    advance(0.7); // 1.9 s: still waiting
    EXPECT_EQ(director().runningScene(), logoScene);
    EXPECT_EQ(home(), nullptr);
    // Brings the total to 2.0 seconds: 0.6 + 0.6 + 0.7 + 0.1. The extra frame after it is the one
    // in which the new scene takes over.
    advance(0.1);
    frames(1);
    ASSERT_NE(home(), nullptr);
    // During a transition the running scene is the transition itself, so this cast would succeed
    // if the title were faded in.
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(director().runningScene()), nullptr);
}

TEST_F(LaunchFlowTest, TheSeamsWorkInTheRunningGame) {
    // Skips the gifts, so the gold stays at 0 and a price of 100 is certain to be a shortage.
    settings().setBool("KEY_FIRST_INSTALL", false);
    ASSERT_NE(launchToTitle(), nullptr);
    // A shortage opens the dialog on the title screen.
    EXPECT_FALSE(money()->costGold(100));
    bool dialog = false;
    for (engine::Node* child : director().runningScene()->children())
        if (dynamic_cast<ZVAlertView*>(child)) dialog = true;
    EXPECT_TRUE(dialog);
    // A completed suit counts for the fashion award.
    const int before = AchivementManager::getInstance()->getAchivementCounts(ACHI_FASHION);
    // Nine pieces, both ends included, make up the suit. Their unlocks may queue several notices,
    // which the loop below closes one after another.
    for (long id = 1000001; id <= 1000009; ++id) SuitDataManager::getInstance()->unlockSuitComponentByID(id);
    // It counts once the collected-item notices are closed.
    for (int i = 0; i < 20 && running("gain"); ++i) {
        // One second lets the notice finish its entrance before the tap, and the one after the tap
        // lets it leave and the next appear. The limit of 20 rounds keeps a notice that will not
        // close from hanging the test.
        advance(1);
        if (engine::Node* ok = running("gain")->findByName("btn_ok")) engine::inject::tap(centreOf(ok));
        advance(1);
    }
    EXPECT_EQ(running("gain"), nullptr);
    EXPECT_EQ(AchivementManager::getInstance()->getAchivementCounts(ACHI_FASHION), before + 1);
}

TEST_F(LaunchFlowTest, BackgroundAndForegroundResumeMusicAndEffectsEvenAfterAScreenPausedTheMusic) {
    ASSERT_NE(launchToTitle(), nullptr);
    engine::AudioPlayer& audio = engine::AudioPlayer::instance();
    ASSERT_TRUE(audio.isMusicPlaying());
    TQAudioUtil::getInstance()->pauseBackgroundMusic(); // as before a rewarded video
    const unsigned effect = audio.playEffect("sound/ui/bt_pop.mp3");
    // The music is already paused here, so the background step finds nothing playing. The return
    // must start it all the same, or a screen's earlier pause would leave the game silent.
    app_->enterBackground();
    EXPECT_FALSE(audio.isMusicPlaying());
    ASSERT_NE(audio.effect(effect), nullptr);
    EXPECT_TRUE(audio.effect(effect)->paused);
    app_->enterForeground();
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.effect(effect)->paused);
}

TEST_F(LaunchFlowTest, TheTitleScreenPlaysItsVoiceAndMusicAndRunsInThenStandby) {
    HomeScene* title = launchToTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(played("sound/voice/Narrator_001.mp3"), 1);
    EXPECT_EQ(engine::AudioPlayer::instance().currentMusic(), "sound/bgm/Home_Flower_bg.mp3");
    engine::Timeline* timeline = title->getTimeline();
    ASSERT_NE(timeline, nullptr);
    const engine::TimelineAnimation* in = timeline->animation("in");
    const engine::TimelineAnimation* standby = timeline->animation("standby");
    ASSERT_TRUE(in && standby);
    // Long enough for "in" to end and "standby" to take over: the current frame must lie at or
    // past the start of "standby".
    advance(2.5);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_GE(timeline->currentFrame(), standby->start);
    // A callback still set here would fire again at the end of the standby animation.
    EXPECT_FALSE(timeline->hasLastFrameCallback());
}

TEST_F(LaunchFlowTest, PlayActsOnTheEndOfATouchOnlyAndLocksTouchesAtOnce) {
    HomeScene* title = launchToTitle();
    ASSERT_NE(title, nullptr);
    engine::Node* play = running("btn_play");
    ASSERT_NE(play, nullptr);
    // Begun on the button, dragged away and ended there: nothing.
    engine::inject::touchBegan(centreOf(play));
    engine::inject::touchMoved(engine::Vec2(600, 900));
    engine::inject::touchEnded(engine::Vec2(600, 900));
    frames(2);
    EXPECT_EQ(played("sound/ui/bt_play.mp3"), 0);
    // No next scene is the sign that no loading has begun; the sound alone would not prove it.
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), nullptr);
    // Two presses in one frame start one loading.
    engine::inject::tap(centreOf(play));
    // No frame runs between the two taps, so the lock has to be in place before the first tap
    // returns. A lock added in the next frame would let the second press through.
    engine::inject::tap(centreOf(play));
    EXPECT_EQ(played("sound/ui/bt_play.mp3"), 1);
    engine::Scene* target = SceneManager::getInstance()->getNextScene();
    ASSERT_TRUE(holdsGarden(target));
    EXPECT_NE(director().runningScene()->childByTag(VXHelper::kLockLayerTag), nullptr);
    frames(1);
    EXPECT_NE(dynamic_cast<engine::FadeTransition*>(director().runningScene()), nullptr);
    // Pressed once more while the fade runs: the sound count stays at 1 and the target remains the
    // same scene object, so no second garden was built.
    engine::inject::tap(centreOf(play));
    EXPECT_EQ(played("sound/ui/bt_play.mp3"), 1);
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), target);
    // Loading, then the garden; the lock left with the title screen.
    advance(0.6);
    EXPECT_NE(dynamic_cast<LoadingScene*>(director().runningScene()), nullptr);
    // Steps for up to 240 frames, four seconds, because the loading screen decides itself when it
    // hands over to the target.
    for (int i = 0; i < 4 * 60 && director().runningScene() != target; ++i) advance(1.0 / 60);
    ASSERT_EQ(director().runningScene(), target);
    EXPECT_EQ(target->childByTag(VXHelper::kLockLayerTag), nullptr);
}

TEST_F(LaunchFlowTest, TheStoreButtonOpensTheSeedPageAndStopsTheStandbyLoop) {
    HomeScene* title = launchToTitle();
    ASSERT_NE(title, nullptr);
    // Lets the entrance finish first, so that it is the standby loop which the store button has to
    // stop.
    advance(2);
    tap("btn_store");
    frames(1);
    auto* shop = dynamic_cast<ShopLayer*>(running(ShopLayer::kCommonName));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->storeType(), STORE_SEED);
    EXPECT_EQ(shop->localZOrder(), 100);
    // The loop would change the frame number within the next second. An equal number afterwards
    // shows that the timeline stands still behind the shop.
    const int frame = title->getTimeline()->currentFrame();
    advance(1);
    EXPECT_EQ(title->getTimeline()->currentFrame(), frame);
}

TEST_F(LaunchFlowTest, TheAgeTipsOpenOnceAndCloseAlsoDuringTheirEntrance) {
    HomeScene* title = launchToTitle();
    ASSERT_NE(title, nullptr);
    tap("_Age");
    EXPECT_EQ(played("sound/ui/bt_pop.mp3"), 1);
    engine::Node* tips = title->tipsPopup();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->localZOrder(), 200);
    auto* text = engine::findAs<engine::TextWidget>(tips, "Text");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->hasFixedArea());
    // The badge while tips are tracked opens no second one.
    title->onButtonClick(running("_Age"), engine::kTouchEnded);
    // The same pointer and an unchanged sound count together show that the second press was
    // ignored, not answered by swapping one popup for another.
    EXPECT_EQ(title->tipsPopup(), tips);
    EXPECT_EQ(played("sound/ui/bt_pop.mp3"), 1);
    frames(2); // "in" has begun, far from its end
    tap("btn_ok");
    tap("btn_ok"); // a second press changes nothing
    advance(1);
    // Two separate things have to go: the title's own reference to the popup and the node on the
    // scene. If the reference stayed behind, the badge could not open the tips again.
    EXPECT_EQ(title->tipsPopup(), nullptr);
    EXPECT_EQ(running("app_tips"), nullptr);
    // And again, after "in" has ended.
    tap("_Age");
    ASSERT_NE(title->tipsPopup(), nullptr);
    advance(1);
    tap("btn_ok");
    advance(1);
    EXPECT_EQ(title->tipsPopup(), nullptr);
}

TEST_F(LaunchFlowTest, TheHealthLinesUseTheirFontAndTheMissingFontIsLoggedOnce) {
    // Starts before the launch, so that the first attempt to load the font is caught as well.
    engine::LogCapture log;
    HomeScene* title = launchToTitle();
    ASSERT_NE(title, nullptr);
    std::vector<engine::TextLabel*> lines;
    for (engine::Node* child : title->getUILayer()->children())
        if (auto* label = dynamic_cast<engine::TextLabel*>(child)) lines.push_back(label);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text(), HomeScene::kHealthLine1);
    EXPECT_EQ(lines[1]->text(), HomeScene::kHealthLine2);
    for (engine::TextLabel* line : lines) {
        EXPECT_EQ(line->fontFile(), "fonts/minijiantikatong.TTF");
        EXPECT_FLOAT_EQ(line->fontSize(), 23);
        EXPECT_EQ(line->box().width, 628);
        EXPECT_EQ(line->localZOrder(), 101);
    }
    EXPECT_FLOAT_EQ(lines[0]->positionY(), 45);
    EXPECT_FLOAT_EQ(lines[1]->positionY(), 17);
    engine::ScreenCapture::captureRunningScene();
    engine::ScreenCapture::captureRunningScene();
    // Two lines drawn in two captures make four uses of the missing font, yet one log line is
    // expected in all.
    int missing = 0;
    for (const std::string& line : log.lines())
        if (line.find("minijiantikatong.TTF") != std::string::npos) ++missing;
    EXPECT_EQ(missing, 1);
}

struct Fit {
    engine::Size frame;
};

// Runs the same checks on a squat and on a tall frame. The badge is measured in points and must
// not move between them; the band is measured in pixels of the screenshot.
class TitleFitTest : public LaunchFlowTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(TitleFitTest, TheBadgeSitsAtItsPlaceAndTheBandSpansTheWidth) {
    const engine::Size frame = GetParam().frame;
    HomeScene* title = launchToTitle(frame);
    ASSERT_NE(title, nullptr);
    auto* badge = dynamic_cast<engine::Button*>(running("_Age"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->position(), engine::Vec2(55, 200));
    EXPECT_FLOAT_EQ(badge->scaleX(), 0.1f);
    EXPECT_EQ(badge->anchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->normalPicture(), "bg/8.png");
    // The screenshot: the band's grey over the bottom rows, edge to edge; the
    // title's background above it.
    engine::Image* shot = engine::ScreenCapture::captureRunningScene();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), static_cast<int>(frame.width));
    // Pixels per point, taken from the width, since the screenshot is as wide as the frame. It
    // turns the distances in points below into rows and columns.
    const float scale = frame.width / vimbaFramework::SCREEN_SIZE.width;
    // Image rows count down from the top, so height - 1 is the bottom row and a distance from the
    // bottom is subtracted.
    const int bandRow = shot->height() - 1 - static_cast<int>(2 * scale); // 2 points above the bottom
    const int aboveRow = shot->height() - 1 - static_cast<int>(75 * scale);
    // Inside the background picture's darker frame.
    const int edge = static_cast<int>(3 * scale);
    // Near both edges and at a third of the width. A band too narrow for the tall frame would pass
    // in the middle and fail at an edge.
    for (int x : {edge, shot->width() / 3, shot->width() - 1 - edge}) {
        const engine::Color4B band = shot->pixel(x, bandRow);
        const engine::Color4B above = shot->pixel(x, aboveRow);
        // Half grey over the light green background.
        EXPECT_NEAR(band.r, (170 + 127) / 2, 6) << x;
        // Green gives (220 + 127) / 2 = 173, and the tolerance allows 167 to 179. The bare
        // background at 220 lies well outside, so a missing band is noticed.
        EXPECT_NEAR(band.g, (220 + 127) / 2, 6) << x;
        EXPECT_NEAR(above.g, 220, 6) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, TitleFitTest,
                         ::testing::Values(Fit{engine::Size(640, 960)}, Fit{engine::Size(1125, 2436)}),
                         [](const ::testing::TestParamInfo<Fit>& info) {
                             // Gives names such as 640x960. The casts to int matter: a float would
                             // print as 640.000000, and a dot is not allowed in a test name.
                             return std::to_string(static_cast<int>(info.param.frame.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.frame.height));
                         });

TEST_F(LaunchFlowTest, ALanguageChangeLoadsTheGardenInTheNewLanguageThroughTheLoadingScreen) {
    ASSERT_NE(launchToTitle(), nullptr);
    // The starting language has to differ from "en", or the call below would change nothing and
    // start no loading.
    ASSERT_EQ(vimbaFramework::Localization::getInstance()->getLanguageCode(), "zh");
    vimbaFramework::Localization::getInstance()->setLanguage("en");
    engine::Scene* target = SceneManager::getInstance()->getNextScene();
    // Checked before any frame is stepped: setLanguage() itself builds the new garden and names it
    // as the next scene.
    ASSERT_TRUE(holdsGarden(target));
    EXPECT_EQ(vimbaFramework::Localization::getInstance()->getLanguageCode(), "en");
    advance(0.6);
    EXPECT_NE(dynamic_cast<LoadingScene*>(director().runningScene()), nullptr);
    for (int i = 0; i < 4 * 60 && director().runningScene() != target; ++i) advance(1.0 / 60);
    EXPECT_EQ(director().runningScene(), target);
    // The stored code again changes nothing.
    vimbaFramework::Localization::getInstance()->setLanguage("en");
    // Null for two reasons: the arrival of the garden cleared the finished change, and setting the
    // same code again started no new one.
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), nullptr);
}

} // namespace
