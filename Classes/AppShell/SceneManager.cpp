/*
 * Takes the game from one scene to another by way of a loading scene. pushLoaing and replaceLoaing
 * store the target, normally put the loading scene up and start a repeating poll. Every poll
 * updates the time flags and lets checkGotoNext decide; the switch needs the minimum time, the end
 * of loading and the loaded pictures together. Then the close call runs or gotoNextScene shows the
 * target, and the poll ends. The methods at the end change scenes directly, without this wait.
 */
#include "AppShell/SceneManager.h"

#include <memory>

#include "AppShell/LoadingLayer.h"
#include "AppShell/LoadingScene.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

namespace {

const char* const kPollKey = "timeCheckSchedule";

// A null scene counts as no transition, since dynamic_cast of a null pointer gives null.
bool isTransition(engine::Scene* scene) { return dynamic_cast<engine::TransitionScene*>(scene) != nullptr; }

} // namespace

SceneManager* SceneManager::getInstance() {
    // Never destroyed: scheduled polls and texture callbacks may still name it at exit.
    static SceneManager* instance = new SceneManager();
    return instance;
}

SceneManager::~SceneManager() { setNextScene(nullptr); }

void SceneManager::pushLoaing(engine::Scene* target) {
    LoadingLayer* layer = LoadingLayer::create();
    engine::Scene* scene = getLoadingScene(layer);
    pushLoaing(engine::FadeTransition::create(kLoadingFadeSeconds, scene, engine::Color3B::white()), target);
}

void SceneManager::replaceLoaing(engine::Scene* target) {
    LoadingScene* scene = LoadingScene::create();
    scene->addLoadingLayer(LoadingLayer::create());
    // The empty list does not count as loaded by itself: _resLoaded stays false until asynLoadRes
    // runs and finds nothing to load.
    replaceLoaing(engine::FadeTransition::create(kLoadingFadeSeconds, scene, engine::Color3B::white()), {},
                  target);
}

engine::Scene* SceneManager::getLoadingScene(engine::Layer* layer) {
    LoadingScene* scene = LoadingScene::create();
    scene->addLoadingLayer(layer);
    return scene;
}

void SceneManager::pushLoaing(engine::TransitionScene* transition, engine::Scene* target) {
    setNextScene(target);
    engine::Director& director = engine::Director::instance();
    engine::Scene* running = director.runningScene();
    // Only the stored target changes in this case: nothing is pushed and neither _minReached nor
    // the start time is reset, so a poll already running carries on to the new target.
    if (isTransition(running) || dynamic_cast<LoadingScene*>(running)) return;
    _minReached = false;
    director.pushScene(transition);
    startPolling();
}

void SceneManager::replaceLoaing(engine::TransitionScene* transition,
                                 const std::vector<std::string>& resources, engine::Scene* target) {
    setNextScene(target);
    _resList = resources;
    _resLoaded = false;
    _minReached = false;
    engine::Director::instance().replaceScene(transition);
    startPolling();
}

void SceneManager::startPolling() {
    const int64_t now = engine::Clock::nowMicros();
    _startSeconds = now / 1000000;
    _startMicros = now % 1000000;
    engine::Director::instance().scheduler().schedule(
        this, kPollKey, [this](float dt) { timeCheckSchedule(dt); }, kPollSeconds);
}

void SceneManager::stopPolling() { engine::Director::instance().scheduler().unschedule(this, kPollKey); }

bool SceneManager::isPolling() const {
    return engine::Director::instance().scheduler().isScheduled(this, kPollKey);
}

void SceneManager::asynLoadRes(std::function<void()> done) {
    _resLoaded = _resList.empty();
    std::vector<std::string> list;
    // The names leave the member, so a later call does not request them again and the loop walks a
    // vector no callback can reach. With no names, done is not called.
    list.swap(_resList);
    if (list.empty()) return;
    // Each call counts its own pictures from zero.
    auto finished = std::make_shared<std::size_t>(0);
    // Fixed before the first request, so an early callback still compares with the whole number:
    // of three paths, the third callback sets _resLoaded and runs done. The texture is not
    // examined, so a null one counts too.
    const std::size_t requested = list.size();
    for (const std::string& path : list) {
        engine::TextureCache::instance().loadAsync(path, [this, finished, requested, done](engine::Texture*) {
            if (++*finished != requested) return;
            _resLoaded = true;
            if (done) done();
        });
    }
}

engine::Scene* SceneManager::getNextScene() { return _nextScene; }

void SceneManager::setNextScene(engine::Scene* scene) {
    // Retained before the old one is released, so storing the same scene again keeps it.
    if (scene) scene->retain();
    if (_nextScene) _nextScene->release();
    _nextScene = scene;
}

void SceneManager::setLoadingCloseCall(std::function<void()> call) { _closeCall = std::move(call); }

void SceneManager::timeCheckSchedule(float) {
    const int64_t now = engine::Clock::nowSeconds();
    if (now < _startSeconds) {
        // The clock was set back: count again from now instead of waiting until it catches up.
        _startSeconds = now;
        _startMicros = 0;
    }
    const float elapsed = static_cast<float>(now - _startSeconds);
    // With the default limits, a start at second 100 reaches the minimum at 103 and the maximum at
    // 105. The flags are only raised here, so a clock set back later does not undo a reached
    // minimum.
    if (elapsed >= _minTime) _minReached = true;
    if (elapsed >= _maxTime) _loadingComplete = true;
    checkGotoNext();
}

float SceneManager::getLoadingMaxTime() { return _maxTime; }
void SceneManager::setLoadingMaxTime(float seconds) { _maxTime = seconds; }
float SceneManager::getLoadingMinTime() { return _minTime; }
void SceneManager::setLoadingMinTime(float seconds) { _minTime = seconds; }

void SceneManager::checkGotoNext() {
    if (!(_minReached && _loadingComplete && _resLoaded)) return;
    if (_closeCall) {
        exitLoading();
        stopPolling();
        // The function is moved out and the member emptied before the call, so it runs once and
        // may itself store a new close call.
        std::function<void()> call = std::move(_closeCall);
        _closeCall = nullptr;
        call();
        setNextScene(nullptr);
        return;
    }
    if (gotoNextScene()) stopPolling();
}

bool SceneManager::gotoNextScene() {
    engine::Director& director = engine::Director::instance();
    engine::Scene* running = director.runningScene();
    // During the fade the running scene is the transition; false keeps the poll alive, and the
    // next one tries again.
    if (isTransition(running)) return false;
    exitLoading();
    if (dynamic_cast<LoadingScene*>(running)) {
        if (_nextScene) director.replaceScene(_nextScene);
    } else {
        engine::log("当前场景不是LoadingScene类,直接调用popScene弹出");
        director.popScene();
    }
    // Released only after the director has received the scene, since an earlier release could
    // destroy it first.
    setNextScene(nullptr);
    return true;
}

void SceneManager::exitLoading() {}
// Holds the switch back until loadingComplete, or a poll at the maximum time, raises the flag
// again. Starting a loading leaves the flag as it is.
void SceneManager::resLoading() { _loadingComplete = false; }
void SceneManager::loadingComplete() { _loadingComplete = true; }

void SceneManager::replaceWithDefaultTransition(engine::Scene* scene) {
    if (!scene) return;
    replaceWithTransition(engine::FadeTransition::create(kDefaultTransitionSeconds, scene));
}

void SceneManager::replaceWithTransition(engine::TransitionScene* transition) {
    if (!transition) return;
    engine::Director& director = engine::Director::instance();
    // With no running scene there is nothing to replace, so the director is started with the
    // transition.
    if (director.runningScene())
        director.replaceScene(transition);
    else
        director.runWithScene(transition);
}

void SceneManager::pushWithDefaultTransition(engine::Scene* scene) {
    if (!scene) return;
    pushWithTransition(engine::FadeTransition::create(kDefaultTransitionSeconds, scene));
}

void SceneManager::pushWithTransition(engine::TransitionScene* transition) {
    if (!transition) return;
    engine::Director& director = engine::Director::instance();
    if (director.runningScene())
        director.pushScene(transition);
    else
        director.runWithScene(transition);
}

void SceneManager::popScene() { engine::Director::instance().popScene(); }
