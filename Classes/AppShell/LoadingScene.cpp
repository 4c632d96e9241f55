/*
 * Bridges a scene switch by reporting the state of background picture loading to SceneManager. The
 * end of the transition triggers asynLoadRes(); each loadRes() call raises _requested and each
 * finished load raises _finished, and loading is reported complete when the two meet.
 */
#include "AppShell/LoadingScene.h"

#include "AppShell/SceneManager.h"
#include "engine/render/TextureCache.h"

LoadingScene* LoadingScene::create() {
    auto* scene = new LoadingScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool LoadingScene::init() {
    if (!engine::Scene::init()) return false;
    // A fresh loading scene has nothing pending.
    SceneManager::getInstance()->loadingComplete();
    return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    // The old scene has left by now: what it alone used can go.
    engine::TextureCache::instance().removeUnused();
    SceneManager::getInstance()->asynLoadRes(nullptr);
}

void LoadingScene::addLoadingLayer(engine::Node* node) {
    // A node that already has a parent stays where it is, so repeated calls do no harm.
    if (!node || node->parent()) return;
    addChild(node);
}

void LoadingScene::loadRes(const std::string& path) {
    // Only the first request reports that loading has begun.
    if (!_started) {
        _started = true;
        SceneManager::getInstance()->resLoading();
    }
    ++_requested;
    // The callback holds a counted reference, so the scene outlives a load that finishes after the
    // scene was left.
    engine::RefPtr<LoadingScene> self(this);
    engine::TextureCache::instance().loadAsync(
        path, [self](engine::Texture* texture) { self->loadCallback(texture); });
}

void LoadingScene::loadCallback(engine::Texture*) {
    ++_finished;
    if (_finished >= _requested) SceneManager::getInstance()->loadingComplete();
}
