// Fixture for the helper singleton's scene tests: the screen-test kit with the
// helpers fixtures as resources, and a log capture.
#pragma once

#include "ScreenTest.h"

#include <string>

#include "VimbaFramework/Util/VXHelper.h"
#include "engine/base/Log.h"

class HelperTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        useResources(std::string(testing_support::testSourceDir()) + "/fixtures/helpers/");
    }

    VXHelper* helper = VXHelper::getInstance();
    // The kit's running scene under the name these tests use.
    engine::Scene*& scene = scene_;
    engine::LogCapture log;
};
