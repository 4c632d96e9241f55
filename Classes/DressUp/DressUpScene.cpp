#include "DressUp/DressUpScene.h"

#include "engine/scene/Scene.h"

engine::Scene* DressUpScene::scene(long componentId) {
    engine::Scene* scene = engine::Scene::create();
    if (DressUpScene* room = create(componentId)) scene->addChild(room);
    return scene;
}

engine::Scene* DressUpScene::scene(const std::string& customSuitId) {
    engine::Scene* scene = engine::Scene::create();
    if (DressUpScene* room = create(0)) {
        room->_customSuitId = customSuitId;
        scene->addChild(room);
    }
    return scene;
}

DressUpScene* DressUpScene::create(long componentId) {
    return engine::initCreated(new DressUpScene(), componentId);
}

bool DressUpScene::init(long componentId) {
    if (!CFLayer::init()) return false;
    setName(kNodeName);
    _componentId = componentId;
    return true;
}
