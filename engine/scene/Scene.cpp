/*
 * Builds the stage-sized nodes that content hangs from. The factories construct a node, run its
 * init and hand it to autorelease; each init runs its base class first, then applies its own size
 * and anchor settings over the base state. The design size is read from the director during init,
 * so the director must already hold it.
 */
#include "engine/scene/Scene.h"

#include "engine/render/RenderContext.h"
#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    scene->init();
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance().designSize());
    return true;
}

Layer* Layer::create() {
    auto* layer = new Layer();
    layer->init();
    layer->autorelease();
    return layer;
}

// Position (0, 0) is the lower-left corner; scale and rotation pivot on the centre.
bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance().designSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorForPosition(true);
    return true;
}

LayerColor* LayerColor::create(Color4B color) {
    const Size size = Director::instance().designSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

// Alpha becomes the node's opacity: a colour of (255, 0, 0, 128) gives colour (255, 0, 0) and
// opacity 128. The given size replaces the design size set by Layer::init.
bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    context.fillRect(Rect(Vec2(), contentSize()), nodeToWorld, Color4B(displayedColor(), displayedOpacity()));
}

} // namespace engine
