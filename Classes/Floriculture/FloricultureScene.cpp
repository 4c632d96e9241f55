#include "Floriculture/FloricultureScene.h"

#include "engine/scene/Scene.h"

engine::Scene* FloricultureScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (FloricultureScene* garden = create()) scene->addChild(garden);
    return scene;
}

FloricultureScene* FloricultureScene::create() { return engine::initCreated(new FloricultureScene()); }

bool FloricultureScene::init() {
    if (!CFLayer::init()) return false;
    setName(kNodeName);
    return true;
}
