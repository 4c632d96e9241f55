// Fixture for the helper singleton's scene tests: the helpers fixtures as
// resources, a running scene of the view's size, and a log capture.
#pragma once

#include "EngineTest.h"

#include <string>

#include "VimbaFramework/Util/VXHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class HelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/helpers/");
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frames(1);
    }

    VXHelper* helper = VXHelper::getInstance();
    engine::Scene* scene = nullptr;
    engine::LogCapture log;
};
