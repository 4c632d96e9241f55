// Fixture for tests that put nodes on a running scene: the engine fixture,
// resources from the test folder's fixtures/ and a scene that has run a frame.
#pragma once

#include <string>

#include "EngineTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace testing_support {

class StageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/");
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        frames(1);
    }

    engine::Scene* scene_ = nullptr;
};

} // namespace testing_support
