/*
 * Builds a scene around one layer that shows a logo on white and then hands control on. The
 * function passed to sceneWithDelegate travels through createWithDelegate into initWithDelegate,
 * which stores it in _delegate and starts the logo's action sequence. The end of that sequence
 * calls the function, so the layer itself never names the next scene.
 */
#include "AppShell/DefaultScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

engine::Scene* DefaultScene::sceneWithDelegate(std::function<void()> delegate) {
    engine::Scene* scene = engine::Scene::create();
    // A layer that fails to initialise leaves the returned scene empty, not null.
    if (DefaultScene* layer = createWithDelegate(std::move(delegate))) scene->addChild(layer);
    return scene;
}

DefaultScene* DefaultScene::createWithDelegate(std::function<void()> delegate) {
    auto* layer = new DefaultScene();
    if (!layer->initWithDelegate(std::move(delegate))) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

DefaultScene::~DefaultScene() {
    // The children go first, because the logo sprite must let go of its texture before
    // removeUnused can count it as unused.
    removeAllChildren();
    // The logo is shown once a run: nothing needs it after this scene.
    engine::TextureCache::instance().removeUnused();
    _delegate = nullptr;
}

bool DefaultScene::initWithDelegate(std::function<void()> delegate) {
    if (!engine::Layer::init()) return false;
    _delegate = std::move(delegate);
    engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.visibleSize();
    const engine::Vec2 origin = director.visibleOrigin();
    // The origin is added because the visible area need not start at zero: origin (0, 80) with
    // size 640 x 960 gives the centre (320, 560).
    const engine::Vec2 centre(origin.x + visible.width / 2, origin.y + visible.height / 2);

    engine::LayerColor* white =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visible.width, visible.height);
    white->setIgnoreAnchorForPosition(false);
    white->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    white->setPosition(centre);
    addChild(white);

    engine::Sprite* logo = engine::Sprite::create(kLogo);
    logo->setPosition(centre);
    logo->setOpacity(0);
    addChild(logo);
    // The function runs 1.2 + 0.75 = 1.95 seconds after the sequence starts. _delegate is read
    // only then, so one set through setDelegate in the meantime is the one called, and an empty
    // one is skipped.
    logo->runAction(engine::act::sequence(
        {engine::act::fadeIn(kFadeSeconds), engine::act::delay(kWaitSeconds), engine::act::call([this] {
             if (_delegate) _delegate();
         })}));
    return true;
}

void DefaultScene::onEnter() { engine::Layer::onEnter(); }
void DefaultScene::onExit() { engine::Layer::onExit(); }

std::function<void()> DefaultScene::getDelegate() { return _delegate; }
void DefaultScene::setDelegate(std::function<void()> delegate) { _delegate = std::move(delegate); }
