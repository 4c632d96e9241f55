/*
 * Builds a scene with a green background and the word "garden" in its middle; scene() returns null
 * when initialisation fails.
 */
#include "AppShell/GardenPlaceholderScene.h"

#include "engine/render/TextLabel.h"

GardenPlaceholderScene* GardenPlaceholderScene::scene() {
    auto* scene = new GardenPlaceholderScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool GardenPlaceholderScene::init() {
    if (!engine::Scene::init()) return false;
    const engine::Size size = contentSize();
    // Order -1 keeps the colour behind the label, which is added at order 0.
    addChild(engine::LayerColor::create(engine::Color4B(120, 200, 120, 255)), -1);
    engine::TextLabel* label = engine::TextLabel::create("garden", "", 40);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(label, 0, "garden");
    return true;
}
