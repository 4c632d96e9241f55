/*
 * Steps the wall clock and the director together, so that code polling the time and code counting
 * frames move forward side by side, and tracks a target scene's life through a flag owned by the
 * test.
 */
#include "ShellTest.h"

#include <cmath>

#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace shell_test {

TargetScene* TargetScene::create(bool* alive) {
    auto* scene = new TargetScene();
    scene->init();
    scene->alive_ = alive;
    if (alive) *alive = true;
    scene->autorelease();
    return scene;
}

TargetScene::~TargetScene() {
    // The flag is written at destruction, so it must outlive the scene.
    if (alive_) *alive_ = false;
}

void TargetScene::onEnter() {
    engine::Scene::onEnter();
    ++enters;
}

void ShellTest::SetUp() {
    EngineTest::SetUp();
    engine::Settings::instance().clearAll();
    vimbaFramework::SCREEN_SIZE = engine::Size(640, 960);
    scene_ = engine::Scene::create();
    engine::Director::instance().runWithScene(scene_);
    frames(1);
}

double ShellTest::runUntilRunning(const engine::Scene* scene, double limitSeconds) {
    engine::Director& director = engine::Director::instance();
    const int limit = static_cast<int>(limitSeconds * 60);
    for (int i = 1; i <= limit; ++i) {
        // Integer division gives 16666 microseconds, so 60 frames move the clock 999960, slightly
        // less than the full second that the returned frame count stands for.
        engine::Clock::advanceMicros(1000000 / 60);
        director.tick(1.0f / 60);
        if (director.runningScene() == scene) return i / 60.0;
    }
    return -1;
}

void ShellTest::setClock(double seconds) {
    engine::Clock::setFixedMicros(static_cast<int64_t>(std::llround(seconds * 1e6)));
}

} // namespace shell_test
