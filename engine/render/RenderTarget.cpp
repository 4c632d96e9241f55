/*
 * Keeps one texture as the canvas and shows it through a child sprite, so what is drawn is also
 * what the target displays. A drawing pass runs begin, drawNode, end: the context lives from begin
 * to end, and whether it exists is the test for an open pass. Export goes through newImage, which
 * saveToFile uses as well.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace engine {

RenderTarget::RenderTarget() = default;

RenderTarget* RenderTarget::create(int width, int height, PixelFormat format,
                                   DepthStencilFormat depthStencil) {
    return engine::initCreatedBy(new RenderTarget(), &RenderTarget::initWithSize, width, height, format,
                                 depthStencil);
}

bool RenderTarget::initWithSize(int width, int height, PixelFormat format, DepthStencilFormat depthStencil) {
    if (!Node::init()) return false;
    Texture* texture = Texture::create(width, height);
    if (!texture) {
        log("Failed to create render target of %d x %d: size out of range", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    depthStencil_ = depthStencil;
    texture_.reset(texture);
    sprite_ = Sprite::createWithTexture(texture);
    if (!sprite_) return false;
    sprite_->setFlippedY(true);
    sprite_->setAnchorPoint(Vec2(0.5f, 0.5f));
    // With the anchor at its middle, the sprite covers the content rectangle when placed at half
    // the size: (100, 50) for a 200 x 100 target.
    sprite_->setPosition(Vec2(width * 0.5f, height * 0.5f));
    addChild(sprite_);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

// The context draws straight into the texture's texels, so it goes first, while the texture is
// still held.
RenderTarget::~RenderTarget() { context_.reset(); }

void RenderTarget::begin() {
    if (context_) {
        log("Failed to begin render target of %d x %d: already drawing", width_, height_);
        return;
    }
    CanvasPixels canvas{texture_->mutableTexels(), width_, height_};
    context_ = std::make_unique<RenderContext>(canvas);
}

void RenderTarget::beginWithClear(Color4B color) {
    begin();
    if (context_) context_->clear(color);
}

void RenderTarget::drawNode(Node* node) {
    if (!context_) {
        log("Failed to draw into render target of %d x %d: begin was not called", width_, height_);
        return;
    }
    if (node) node->visit(*context_, AffineTransform::identity());
}

void RenderTarget::end() {
    if (!context_) {
        log("Failed to end render target of %d x %d: begin was not called", width_, height_);
        return;
    }
    context_.reset();
}

// Works through a temporary context over the same texels, so no begin is needed and context_ stays
// as it is.
void RenderTarget::clear(Color4B color) {
    CanvasPixels canvas{texture_->mutableTexels(), width_, height_};
    RenderContext(canvas).clear(color);
}

Image* RenderTarget::newImage() const {
    Image* image = texture_->toImage(true);
    if (!image) return nullptr;
    // Replaces toImage's straight colours with the stored premultiplied ones: red 200 at alpha 128
    // is stored as 100 and exported as an opaque 100.
    if (format_ == PixelFormat::RGB888) {
        // Opaque over black: the premultiplied colour is the colour.
        const uint8_t* in = texture_->texels();
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = in + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4;
            for (int x = 0; x < width_; ++x) {
                image->setPixel(x, y, Color4B(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255));
            }
        }
    }
    // toImage returns an autoreleased image; this extra reference is the one the caller has to
    // release, as saveToFile does.
    image->retain();
    return image;
}

bool RenderTarget::saveToFile(const std::string& path) const {
    Image* image = newImage();
    if (!image) return false;
    const bool saved = image->saveToFile(path);
    image->release();
    return saved;
}

} // namespace engine
