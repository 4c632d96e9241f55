// Off-screen drawing: a canvas texture that nodes are drawn into between
// begin and end, shown by its own sprite and exported as an image or a PNG
// file. Used for screen and node captures. Drawing happens at once, so the
// pixels are there as soon as end() returns; flush() is kept for callers that
// ask for it.
//
// One canvas pixel is one point; world (0, 0) is the canvas's bottom-left.
// The texture stores the bottom row first, so its sprite is flipped
// vertically to show the picture upright, and so is any sprite that shows
// the texture; newImage() and saveToFile() give the picture upright.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class RenderContext;
class Sprite;
class Texture;

enum class PixelFormat : uint8_t {
    RGBA8888,
    RGB888, // exported opaque, over black
};

// The software canvas always clips with a stencil; the format is recorded
// for callers that ask.
enum class DepthStencilFormat : uint8_t { None, Depth24Stencil8 };

class RenderTarget : public Node {
public:
    // Null (and a log line) for a size below 1 or too large.
    static RenderTarget* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                DepthStencilFormat depthStencil = DepthStencilFormat::None);
    bool initWithSize(int width, int height, PixelFormat format, DepthStencilFormat depthStencil);
    ~RenderTarget() override;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    PixelFormat pixelFormat() const { return format_; }
    DepthStencilFormat depthStencilFormat() const { return depthStencil_; }

    // Starts drawing, keeping what the canvas holds.
    void begin();
    // Starts drawing on a canvas cleared to the colour.
    void beginWithClear(Color4B color);
    bool isDrawing() const { return context_ != nullptr; }
    // The context to draw with between begin and end (null otherwise).
    RenderContext* context() const { return context_.get(); }
    // node->visit with the canvas as world space; logged and ignored outside begin/end.
    void drawNode(Node* node);
    void end();
    // No queue to run: drawing is immediate. Kept for callers that must be
    // sure the pixels are in place.
    void flush() {}
    // Clears the canvas outside begin/end.
    void clear(Color4B color);

    Sprite* sprite() const { return sprite_; }
    Texture* texture() const { return texture_.get(); }

    // An upright copy of the canvas (straight alpha). Not autoreleased: the caller releases it.
    Image* newImage() const;
    // Writes the upright canvas as a PNG file (absolute, or relative to the writable folder).
    bool saveToFile(const std::string& path) const;

protected:
    RenderTarget();

    int width_ = 0, height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    DepthStencilFormat depthStencil_ = DepthStencilFormat::None;
    RefPtr<Texture> texture_;
    Sprite* sprite_ = nullptr; // a child
    std::unique_ptr<RenderContext> context_;
};

} // namespace engine
