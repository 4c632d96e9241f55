// Fixture for tests that put nodes on a running scene: the engine fixture,
// resources from the test folder's fixtures/ and a scene that has run a frame.
#pragma once

#include <string>

#include "EngineTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace testing_support {

// The folder of the running test executable's sources (TestSourceDir.cpp).
const char* testSourceDir();

class StageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useResources(std::string(testSourceDir()) + "/fixtures/");
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        frames(1);
    }

    engine::Scene* scene_ = nullptr;
};

} // namespace testing_support
