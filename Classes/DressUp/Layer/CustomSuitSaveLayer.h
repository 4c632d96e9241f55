// The popup in which the player names the worn outfit and saves it: a small
// dressed preview and an edit box holding the proposed name. Confirming saves
// under the box's text and tells the opener; closing saves nothing.
#pragma once

#include <functional>
#include <string>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "engine/ui/EditBox.h"

namespace engine {
class SkeletonModel;
}

class CustomSuitSaveLayer : public StudioLayer, public engine::EditBoxListener {
public:
    static constexpr const char* kLayoutFile = "csb/gain_looks.csb";
    static constexpr const char* kOpenSound = "sound/ui/bt_camera.mp3";
    static constexpr const char* kFramePicture = "handbook/looks/bg.png";
    static constexpr int kNameLength = 15;
    static constexpr float kPreviewScale = 0.25f;
    static constexpr int kEditBoxZOrder = 800;

    // The popup on the running scene at z-order 0; `parent` plays no part.
    static CustomSuitSaveLayer* showInNode(engine::Node* parent, std::function<void()> callback);
    static CustomSuitSaveLayer* create(std::function<void()> callback);

    using StudioLayer::init;
    virtual bool init(std::function<void()> callback);
    // A new model in the worn outfit, at a quarter size, idling.
    static engine::SkeletonModel* createCustomSuitGirl();
    void close();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override { return true; }
    void onButtonClick(engine::Ref* sender, int type) override;
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox*) override {}

    engine::EditBox* getNameBox() const { return _nameBox; }

protected:
    CustomSuitSaveLayer() = default;

private:
    engine::EditBox* _nameBox = nullptr;
    std::function<void()> _savedCallback;
    PopupFlow _flow;
};
