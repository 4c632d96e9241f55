// Fixture for the UI tests: the layout fixtures as resources and a running
// scene to put loaded trees on.
#pragma once

#include "StageTest.h"

class UiTest : public testing_support::StageTest {
protected:
    // Puts the node on the running scene.
    engine::Node* stage(engine::Node* node) {
        if (node) scene_->addChild(node);
        return node;
    }
};
