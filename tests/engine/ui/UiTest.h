// Fixture for the UI tests: the layout fixtures as resources and a running
// scene to put loaded trees on.
#pragma once

#include "EngineTest.h"

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/");
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        frames(1);
    }

    // Puts the node on the running scene.
    engine::Node* stage(engine::Node* node) {
        if (node) scene_->addChild(node);
        return node;
    }

    engine::Scene* scene_ = nullptr;
};
