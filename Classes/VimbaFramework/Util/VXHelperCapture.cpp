// The helper's screen and node captures.
#include "VimbaFramework/Util/VXHelper.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// ---- Screen and node captures ----

namespace {

// What a capture changes on a node, put back afterwards.
struct SavedNodeState {
    // A plain pointer that keeps nothing alive: the node must exist until restoreStates has run.
    engine::Node* node;
    float scaleX, scaleY;
    bool ignoresAnchor;
    engine::Vec2 position;
    engine::Vec2 anchor;
};

// Null entries are skipped. A node listed twice is saved twice with the same values, because
// saving is finished before the first change, so restoring it twice does no harm.
std::vector<SavedNodeState> saveStates(const std::vector<engine::Node*>& nodes) {
    std::vector<SavedNodeState> saved;
    for (engine::Node* node : nodes)
        if (node)
            saved.push_back({node, node->scaleX(), node->scaleY(), node->ignoresAnchorForPosition(),
                             node->position(), node->anchorPoint()});
    return saved;
}

void restoreStates(const std::vector<SavedNodeState>& saved) {
    for (const SavedNodeState& s : saved) {
        s.node->setScale(s.scaleX, s.scaleY);
        s.node->setIgnoreAnchorForPosition(s.ignoresAnchor);
        s.node->setPosition(s.position);
        s.node->setAnchorPoint(s.anchor);
    }
}

// A canvas of the integer parts of the size, or null (logged) when a side
// is under one pixel.
engine::RenderTarget* newCanvas(engine::Size size, const char* what, engine::DepthStencilFormat depth) {
    // Fractions are cut off, so 99.9 becomes 99 pixels and 0.5 becomes 0, which is refused.
    const float w = std::floor(size.width), h = std::floor(size.height);
    // Also refuses NaN.
    if (!(w >= 1 && h >= 1)) {
        engine::log("Failed to capture %s: the picture would be %.1f x %.1f pixels", what, size.width,
                    size.height);
        return nullptr;
    }
    // 2^31, the first float past the int range (INT_MAX itself rounds up to it).
    constexpr float kPastInt = 2147483648.0f;
    // Converting a float beyond the int range is undefined behaviour, so such sizes, infinity
    // included, must stop here before the casts.
    if (w >= kPastInt || h >= kPastInt) {
        engine::log("Failed to capture %s: the picture would be %.1f x %.1f pixels", what, size.width,
                    size.height);
        return nullptr;
    }
    return engine::RenderTarget::create(static_cast<int>(w), static_cast<int>(h),
                                        engine::PixelFormat::RGBA8888, depth);
}

// Starts from a fully transparent canvas and draws in list order, so later nodes lie over earlier
// ones. The callers put the nodes back as soon as this returns, which is why the canvas is flushed
// here.
void drawInto(engine::RenderTarget* canvas, const std::vector<engine::Node*>& nodes) {
    canvas->beginWithClear(engine::Color4B(0, 0, 0, 0));
    for (engine::Node* node : nodes)
        if (node) canvas->drawNode(node);
    canvas->end();
    canvas->flush();
    if (engine::Texture* texture = canvas->sprite() ? canvas->sprite()->texture() : nullptr)
        texture->setAntialiased(true);
}

// The larger of the two ratios of the size to the visible size.
float fitScale(engine::Size size) {
    // The larger ratio makes the visible area cover the whole size, with the excess cut off. For a
    // visible 960 x 640 and a size of 480 x 480 the ratios are 0.5 and 0.75; at 0.75 the area is
    // 720 x 480 and loses 120 at the left and right. Without a visible area the result is 0.
    const engine::Size visible = engine::Director::instance().visibleSize();
    if (visible.width <= 0 || visible.height <= 0) return 0;
    return std::fmax(size.width / visible.width, size.height / visible.height);
}

} // namespace

engine::RenderTarget* VXHelper::captureScreen(std::vector<engine::Node*> nodes, engine::Size size,
                                              bool keepScale) {
    const float f = keepScale ? 1 : fitScale(size);
    // Created before a node is touched, so a refused size returns with nothing to restore.
    engine::RenderTarget* canvas = newCanvas(size, "the screen", engine::DepthStencilFormat::Depth24Stencil8);
    if (!canvas) return nullptr;
    const std::vector<SavedNodeState> saved = saveStates(nodes);
    for (const SavedNodeState& s : saved) {
        // With the anchor respected and set to the middle, the position below is where the node's
        // centre lands.
        s.node->setIgnoreAnchorForPosition(false);
        // Replaces the node's own scale on both axes rather than multiplying it; restoreStates
        // brings back the separate values.
        s.node->setScale(f);
        s.node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        s.node->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    }
    drawInto(canvas, nodes);
    restoreStates(saved);
    return canvas;
}

engine::RenderTarget* VXHelper::captureScreenWithSize(std::vector<engine::Node*> nodes, engine::Size size) {
    const float f = fitScale(size);
    // Written as a negation so that NaN is refused along with zero and negative values; the size
    // is divided by f below.
    if (!(f > 0)) {
        engine::log("Failed to capture the screen: the requested size is %.1f x %.1f", size.width,
                    size.height);
        return nullptr;
    }
    const engine::Size visible = engine::Director::instance().visibleSize();
    // For a visible 960 x 640 and a size of 480 x 480, f is 0.75 and the canvas 640 x 640. The
    // offset is then (-160, 0), so the canvas shows x from 160 to 800 of the visible area. The
    // nodes keep their own scale, as the canvas is what adapts.
    const engine::Size render = size / f;
    const engine::Vec2 offset((render.width - visible.width) * 0.5f, (render.height - visible.height) * 0.5f);
    engine::RenderTarget* canvas =
        newCanvas(render, "the screen", engine::DepthStencilFormat::Depth24Stencil8);
    if (!canvas) return nullptr;
    const std::vector<SavedNodeState> saved = saveStates(nodes);
    for (const SavedNodeState& s : saved) {
        s.node->setIgnoreAnchorForPosition(false);
        // Anchored at the lower left corner, so that the offset moves that corner.
        s.node->setAnchorPoint(engine::Vec2(0, 0));
        s.node->setPosition(offset);
    }
    drawInto(canvas, nodes);
    restoreStates(saved);
    return canvas;
}

engine::RenderTarget* VXHelper::captureNodeImage(engine::Node* node) {
    if (!node) return nullptr;
    const engine::Size size = node->contentSize();
    engine::RenderTarget* canvas = newCanvas(size, "a node", engine::DepthStencilFormat::Depth24Stencil8);
    if (!canvas) return nullptr;
    const engine::Vec2 position = node->position();
    // Only the position changes. The node's anchor, scale and rotation stay in force, so it fills
    // the canvas exactly when it is anchored at its centre, unscaled and unrotated; the canvas
    // size comes from the content size alone.
    node->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    drawInto(canvas, {node});
    node->setPosition(position);
    return canvas;
}

engine::Sprite* VXHelper::getScaleSprite(engine::Sprite* sprite, float scale) {
    if (!sprite) {
        engine::assertFailed("", kSourcePath, "getScaleSprite", __LINE__);
        return nullptr;
    }
    // The scale stands in for the sprite's own instead of adding to it: content of 100 x 50 at 0.5
    // gives a 50 x 25 canvas even if the sprite is shown at 2. A scale of zero or below gives a
    // refused canvas and so null.
    const engine::Size size = sprite->contentSize() * scale;
    engine::RenderTarget* canvas = newCanvas(size, "a sprite", engine::DepthStencilFormat::None);
    if (!canvas) return nullptr;
    const engine::Vec2 anchor = sprite->anchorPoint();
    const engine::Vec2 position = sprite->position();
    const float scaleX = sprite->scaleX(), scaleY = sprite->scaleY();
    // With the anchor and position both at (0, 0) the scaled picture starts in the canvas's corner
    // and spans its size.
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(0, 0));
    sprite->setScale(scale);
    canvas->begin();
    canvas->drawNode(sprite);
    canvas->end();
    canvas->flush();
    // The source leaves as it came, its scale included.
    sprite->setScale(scaleX, scaleY);
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);

    engine::Sprite* shown = canvas->sprite();
    // Checked after the source has been restored, so this failure leaves the source unchanged too.
    if (!shown || !shown->texture()) return nullptr;
    shown->texture()->setAntialiased(true);
    shown->setFlippedY(true);
    // The result is built from the canvas's texture and takes over neither position, anchor nor
    // scale from the source.
    engine::Sprite* result = engine::Sprite::createWithTexture(shown->texture(), shown->textureRect(),
                                                               shown->isTextureRectRotated());
    // The canvas keeps its bottom row first: the copy is flipped too, so it
    // shows the picture upright.
    if (result) result->setFlippedY(true);
    return result;
}
