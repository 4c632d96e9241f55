// Top-level nodes: a scene is what the director runs; a layer groups a
// screen's content; a colour layer fills its size with a colour.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override; // content size = the director's design size
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override; // content size = the director's design size, anchor ignored
};

class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool initWithColor(Color4B color, float width, float height);
    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;
};

} // namespace engine
