/*
 * Shows a texture, or a rectangle of one, as a node of the scene. Paths, whole textures and sprite
 * frames all end in the three-argument setTexture, which stores what draw later reads. That method
 * also sets the content size, and draw stretches the rectangle over the content size, so resizing
 * the node afterwards scales the picture. The free functions at the end read a picture file's size
 * without making a sprite.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() { anchorPoint_ = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->init();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& picturePath) {
    return engine::initCreatedBy(new Sprite(), &Sprite::initWithFile, picturePath);
}

bool Sprite::initWithFile(const std::string& picturePath) {
    if (!Node::init()) return false;
    return setPicture(picturePath);
}

// A failed swap keeps the current picture and size.
bool Sprite::setPicture(const std::string& picturePath) {
    if (picturePath.empty()) {
        log("Failed to load picture '': empty path");
        return false;
    }
    // The cache logs what failed and why.
    Texture* texture = TextureCache::instance().load(picturePath);
    if (!texture) return false;
    // Stored only once the load has succeeded, so a failed swap leaves the old path beside the old
    // picture.
    picturePath_ = picturePath;
    setTexture(texture);
    return true;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->contentSize()), false);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    auto* sprite = new Sprite();
    sprite->init();
    sprite->setTexture(texture, rect, rotated);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    // A frame without a texture gives null here too, through the check in createWithTexture.
    return createWithTexture(frame->texture(), frame->rect(), frame->isRotated());
}

void Sprite::setTexture(Texture* texture) {
    if (!texture) {
        setTexture(nullptr, Rect(), false);
        return;
    }
    setTexture(texture, Rect(Vec2(), texture->contentSize()), false);
}

// picturePath_ is left alone, so after a direct call it still names the last file setPicture
// loaded.
void Sprite::setTexture(Texture* texture, const Rect& rect, bool rotated) {
    texture_.reset(texture);
    textureRect_ = rect;
    textureRotated_ = rotated;
    // Clearing the texture keeps the previous content size, and draw then returns early.
    if (texture) setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->texture(), frame->rect(), frame->isRotated());
}

void Sprite::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    if (!texture_) return;
    TextureDraw d;
    d.texture = texture_.get();
    // For a turned frame of 30 x 50, the content size is 30 x 50 but the source read from the
    // texture is 50 x 30.
    d.rotated = textureRotated_;
    // A turned frame occupies the swapped extent in the texture.
    d.source = textureRotated_
                   ? Rect(textureRect_.origin, Size(textureRect_.size.height, textureRect_.size.width))
                   : textureRect_;
    d.dest = Rect(Vec2(), contentSize());
    d.flipX = flipX_;
    d.flipY = flipY_;
    d.color = displayedColor();
    d.opacity = displayedOpacity();
    d.blend = blend_;
    context.drawTexture(d, nodeToWorld);
}

bool readPictureSize(const std::string& fullPath, Size& out, std::string& why) {
    int width = 0, height = 0;
    if (!codec::readSize(fullPath, width, height, why)) return false;
    // Written only on success; a failed read leaves the caller's size as it was.
    out = Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool readPictureSize(const std::string& fullPath, Size& out) {
    std::string why;
    return readPictureSize(fullPath, out, why);
}

} // namespace engine
