// Base of every screen layer: three stacked child layers (background,
// content, interface) and a place in the back-key dispatch while on stage.
#pragma once

#include <functional>

#include "VimbaFramework/LayerBase/KeypadDelegate.h"
#include "engine/scene/Scene.h"

class CFLayer : public engine::Layer, public KeypadDelegate {
public:
    // Local z-orders of the three child layers.
    static constexpr int kBgLayerZOrder = 0;
    static constexpr int kContentLayerZOrder = 50;
    static constexpr int kUILayerZOrder = 100;

    static CFLayer* create();

    ~CFLayer() override;
    // Registers with KeypadDispatchCenter, then enters the children.
    void onEnter() override;
    // Leaves with the children, then unregisters.
    void onExit() override;
    bool init() override;

    // The back function's answer when one is set, else false.
    bool onBackKeyDown() override;
    virtual void setBackFunc(std::function<bool()> backFunc);

    void addToBgLayer(engine::Node* node, int zOrder = 0, int tag = engine::Node::kInvalidTag);
    void addToContentLayer(engine::Node* node, int zOrder = 0, int tag = engine::Node::kInvalidTag);
    void addToUILayer(engine::Node* node, int zOrder = 0, int tag = engine::Node::kInvalidTag);

    engine::Layer* getBgLayer() const { return _bgLayer; }
    engine::Layer* getContentLayer() const { return _contentLayer; }
    engine::Layer* getUILayer() const { return _uiLayer; }

    // The node and every one of its ancestors visible.
    bool isNodeVisiable(engine::Node* node) const;

protected:
    CFLayer() = default;

    // Children of this layer; null before init.
    engine::Layer* _bgLayer = nullptr;
    engine::Layer* _contentLayer = nullptr;
    engine::Layer* _uiLayer = nullptr;
    std::function<bool()> _backFunc;
};
