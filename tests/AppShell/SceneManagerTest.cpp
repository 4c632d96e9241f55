// The scene switcher and the loading screen, with the wall clock moved
// through its seam and frames stepped by the director.
#include <gtest/gtest.h>

#include <set>

#include "AppShell/LoadingLayer.h"
#include "AppShell/LoadingScene.h"
#include "AppShell/SceneManager.h"
#include "ShellTest.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/ui/WidgetKinds.h"

using shell_test::TargetScene;

namespace {

class SceneManagerTest : public shell_test::ShellTest {
protected:
    // Outlive the scenes that report into them (the director frees the last at tear-down).
    bool alive = false, first = false, second = false;
    SceneManager* switcher() { return SceneManager::getInstance(); }
    engine::Director& director() { return engine::Director::instance(); }
    LoadingScene* loadingScene() const {
        engine::Scene* running = engine::Director::instance().runningScene();
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(running))
            return dynamic_cast<LoadingScene*>(transition->incoming());
        return dynamic_cast<LoadingScene*>(running);
    }
};

TEST_F(SceneManagerTest, SwitchesAtTheFirstPollAfterTheSecondsCountHasGainedThree) {
    // The seconds go 100, 101, 102, 103 during the loading; the call is at 100.6.
    setClock(100.6);
    TargetScene* target = TargetScene::create();
    switcher()->replaceLoaing(target);
    engine::Director& d = director();
    double switchedAt = -1;
    double lastPollBefore = -1;
    for (int i = 0; i < 6 * 60 && switchedAt < 0; ++i) {
        engine::Clock::advanceMicros(1000000 / 60);
        d.tick(1.0f / 60);
        if (d.runningScene() == target)
            switchedAt = engine::Clock::nowMicros() / 1e6;
        else if (engine::Clock::nowSeconds() < 103)
            lastPollBefore = engine::Clock::nowMicros() / 1e6;
    }
    ASSERT_GT(switchedAt, 0);
    EXPECT_GE(switchedAt, 103.0);
    // Polls come every quarter second from the call: 100.85, ..., 102.85, 103.1.
    EXPECT_LE(switchedAt, 103.1 + 1.0 / 60 + 1e-6);
    EXPECT_GT(lastPollBefore, 102.8);
    EXPECT_FALSE(switcher()->isPolling());
}

TEST_F(SceneManagerTest, OnlyWholeSecondsCountSoTheLoadingLastsAboutTwoOrThreeSeconds) {
    struct Case {
        double callAt;
        double shortest, longest;
    };
    const Case cases[] = {
        {200.99, 2.0, 2.3},  // just before a boundary: 201 comes at once
        {200.01, 2.99, 3.3}, // just after: nearly three whole seconds to wait
        {200.5, 2.5, 2.8},
    };
    for (const Case& c : cases) {
        setClock(c.callAt);
        TargetScene* target = TargetScene::create();
        switcher()->replaceLoaing(target);
        const double took = runUntilRunning(target, 6);
        EXPECT_GE(took, c.shortest) << c.callAt;
        EXPECT_LE(took, c.longest) << c.callAt;
    }
}

TEST_F(SceneManagerTest, TheTargetIsShownOnceAndReleasedOnceTheDirectorHoldsIt) {
    TargetScene* target = TargetScene::create(&alive);
    switcher()->replaceLoaing(target);
    frames(1); // the autorelease pool has let go; the switcher keeps it
    EXPECT_TRUE(alive);
    EXPECT_EQ(switcher()->getNextScene(), target);
    EXPECT_EQ(target->refCount(), 1);
    ASSERT_GT(runUntilRunning(target, 6), 0);
    EXPECT_EQ(switcher()->getNextScene(), nullptr);
    EXPECT_EQ(target->enters, 1);
    advance(5);
    EXPECT_EQ(target->enters, 1);
    // Once the director lets go of it, it is freed.
    director().replaceScene(engine::Scene::create());
    frames(2);
    EXPECT_FALSE(alive);
}

TEST_F(SceneManagerTest, AStoredTargetIsRetainedAndReleasedWhenReplaced) {
    switcher()->setNextScene(TargetScene::create(&first));
    frames(1);
    EXPECT_TRUE(first);
    switcher()->setNextScene(TargetScene::create(&second));
    frames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    switcher()->setNextScene(switcher()->getNextScene()); // the same one again stays
    frames(1);
    EXPECT_TRUE(second);
    switcher()->setNextScene(nullptr);
    frames(1);
    EXPECT_FALSE(second);
}

TEST_F(SceneManagerTest, ACallDuringALoadingReleasesTheTargetItReplacesAndShowsTheNewOne) {
    TargetScene* a = TargetScene::create(&first);
    switcher()->replaceLoaing(a);
    advance(1);
    TargetScene* b = TargetScene::create(&second);
    switcher()->replaceLoaing(b);
    frames(1);
    EXPECT_FALSE(first);
    const double took = runUntilRunning(b, 6);
    EXPECT_GT(took, 1.9);
    EXPECT_EQ(b->enters, 1);
    EXPECT_TRUE(second);
}

TEST_F(SceneManagerTest, AClockSetBackDuringALoadingCountsAgainInsteadOfWaitingForItToCatchUp) {
    setClock(5000.5);
    TargetScene* target = TargetScene::create();
    switcher()->replaceLoaing(target);
    advance(1);
    setClock(1000.5); // an hour and more back
    const double took = runUntilRunning(target, 6);
    EXPECT_GT(took, 2.0);
    EXPECT_LT(took, 3.6);
}

TEST_F(SceneManagerTest, AnotherSceneRunningAtTheEndIsPoppedWithItsLogLineAndTheTargetReleased) {
    engine::Scene* plain = engine::Scene::create();
    // A transition into a plain scene: at the end the running scene is no loading scene.
    switcher()->replaceLoaing(engine::FadeTransition::create(0.5f, plain, engine::Color3B::white()), {},
                              TargetScene::create(&alive));
    switcher()->loadingComplete();
    switcher()->asynLoadRes(nullptr); // nothing listed: loaded at once
    engine::LogCapture log;
    advance(4);
    EXPECT_TRUE(log.contains("当前场景不是LoadingScene类,直接调用popScene弹出"));
    EXPECT_EQ(director().runningScene(), nullptr); // the last scene was popped
    EXPECT_FALSE(alive);
    EXPECT_FALSE(switcher()->isPolling());
}

TEST_F(SceneManagerTest, ACloseCallRunsInsteadOfTheSwitchAndReleasesTheTarget) {
    int calls = 0;
    switcher()->setLoadingCloseCall([&] { ++calls; });
    TargetScene* target = TargetScene::create(&alive);
    switcher()->replaceLoaing(target);
    advance(5);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(director().runningScene(), target);
    EXPECT_NE(loadingScene(), nullptr);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(switcher()->isPolling());
}

TEST_F(SceneManagerTest, ListedPicturesAreLoadedAndTheFunctionRunsOnceAfterTheLast) {
    const std::vector<std::string> three = {"ui/home/logo.png", "ui/home/btn_play.png",
                                            "ui/home/btn_store.png"};
    struct Case {
        std::vector<std::string> paths;
        int runs;
    };
    for (const Case& c : {Case{three, 1}, Case{{}, 0}}) {
        // A plain scene behind the transition, so that nothing but the test asks for the loading.
        switcher()->replaceLoaing(
            engine::FadeTransition::create(0.5f, engine::Scene::create(), engine::Color3B::white()), c.paths,
            TargetScene::create());
        int runs = 0;
        switcher()->asynLoadRes([&] { ++runs; });
        EXPECT_EQ(switcher()->isResourcesLoaded(), c.paths.empty());
        engine::TextureCache::instance().finishPendingDecodes();
        frames(2);
        EXPECT_TRUE(switcher()->isResourcesLoaded());
        EXPECT_EQ(runs, c.runs);
        for (const std::string& path : c.paths) EXPECT_TRUE(engine::TextureCache::instance().contains(path));
        // A second call with nothing left listed runs nothing more.
        switcher()->asynLoadRes([&] { ++runs; });
        frames(2);
        EXPECT_EQ(runs, c.runs);
        switcher()->setNextScene(nullptr);
    }
}

TEST_F(SceneManagerTest, ASwitchWaitsForThePicturesItLoads) {
    engine::RefPtr<LoadingScene> scene(LoadingScene::create()); // read after the switch has let it go
    TargetScene* target = TargetScene::create();
    switcher()->replaceLoaing(engine::FadeTransition::create(0.5f, scene.get(), engine::Color3B::white()),
                              {"ui/home/logo.png", "ui/home/title.png", "ui/home/btn_more.png"}, target);
    advance(0.6);                          // the fade is over: the listed pictures are on their way
    scene->loadRes("ui/home/home_bg.png"); // the loading scene's own load holds the switch too
    EXPECT_FALSE(switcher()->isLoadingComplete());
    engine::TextureCache::instance().finishPendingDecodes();
    const double took = runUntilRunning(target, 6);
    EXPECT_GT(took, 1.5);
    EXPECT_EQ(scene->finishedLoads(), 1);
    EXPECT_TRUE(engine::TextureCache::instance().contains("ui/home/title.png"));
}

TEST_F(SceneManagerTest, TheLoadingScreenShowsOneOfTheThirtyFiveBackgrounds) {
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        LoadingLayer* layer = LoadingLayer::create();
        ASSERT_NE(layer, nullptr);
        scene_->addChild(layer);
        auto* bg = engine::findAs<engine::Sprite>(layer, "bg");
        ASSERT_NE(bg, nullptr);
        ASSERT_NE(bg->texture(), nullptr);
        const std::string key = bg->texture()->path();
        EXPECT_NE(key.find("/ui/loading/bg/30010"), std::string::npos) << key;
        seen.insert(key);
        layer->removeFromParent();
    }
    EXPECT_GT(seen.size(), 3u);
    // Every one of the 35 names is a picture that loads.
    for (int r = 1; r <= LoadingLayer::kBackgroundCount; ++r) {
        engine::Texture* texture = engine::TextureCache::instance().load(LoadingLayer::backgroundPath(r));
        ASSERT_NE(texture, nullptr) << r;
        EXPECT_GE(texture->pixelHeight(), 1386);
    }
    EXPECT_EQ(LoadingLayer::backgroundPath(1), "ui/loading/bg/3001001.jpg");
    EXPECT_EQ(LoadingLayer::backgroundPath(35), "ui/loading/bg/3001035.jpg");
}

TEST_F(SceneManagerTest, ALoadingLayerWithAParentIsNotAddedAgainAndNullIsIgnored) {
    LoadingScene* scene = LoadingScene::create();
    LoadingLayer* layer = LoadingLayer::create();
    scene_->addChild(layer);
    scene->addLoadingLayer(layer);
    scene->addLoadingLayer(nullptr);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(layer->parent(), scene_);
}

TEST_F(SceneManagerTest, TheLoadingAnimationLoopsAndTheFadeIsWhite) {
    TargetScene* target = TargetScene::create();
    switcher()->replaceLoaing(target);
    frames(1);
    auto* fade = dynamic_cast<engine::FadeTransition*>(director().runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.5f);
    advance(0.6);
    LoadingScene* scene = loadingScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(director().runningScene(), scene);
    auto* layer = dynamic_cast<LoadingLayer*>(scene->children().front());
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTimeline(), nullptr);
    advance(1.5);
    EXPECT_TRUE(layer->getTimeline()->isPlaying()); // still going after more than one round
}

} // namespace
