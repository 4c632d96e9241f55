// Fixture for the screen-base tests: the screen-test kit (the fixtures folder
// as resources, a running scene) with the screen fit of a 640 x 960 frame, and
// a StudioLayer that records what its handlers receive.
#pragma once

#include "ScreenTest.h"

#include <string>
#include <utility>
#include <vector>

#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/LaunchDelegate.h"

// What a handler received: the widget's name and the event type.
using Event = std::pair<std::string, int>;

class RecordingLayer : public StudioLayer {
public:
    static RecordingLayer* create(const std::string& path) {
        auto* layer = new RecordingLayer();
        if (!layer->initWithCSBFile(path)) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    void onButtonClick(engine::Ref* sender, int type) override { buttons.emplace_back(nameOf(sender), type); }
    void onCheckBoxClick(engine::Ref* sender, int type) override { boxes.emplace_back(nameOf(sender), type); }

    std::vector<Event> buttons;
    std::vector<Event> boxes;

private:
    static std::string nameOf(engine::Ref* sender) {
        auto* node = dynamic_cast<engine::Node*>(sender);
        return node ? node->name() : std::string("?");
    }
};

class LayerBaseTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        vimbaFramework::SCREEN_SIZE = engine::Size(640, 960);
    }
};
