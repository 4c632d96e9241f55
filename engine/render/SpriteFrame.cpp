/*
 * Ties a texture to the rectangle shown from it; the other create overloads end in the first one,
 * so a null texture, including a failed load, gives a null frame.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame();
    frame->texture_.reset(texture);
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    return create(texture, Rect(Vec2(), texture->contentSize()), false);
}

SpriteFrame* SpriteFrame::create(const std::string& picturePath) {
    return create(TextureCache::instance().load(picturePath));
}

SpriteFrame::~SpriteFrame() = default;

// A turned frame shown at 30 x 50 takes up 50 x 30 texels from the same origin.
Rect SpriteFrame::storedRect() const {
    if (!rotated_) return rect_;
    return Rect(rect_.origin, Size(rect_.size.height, rect_.size.width));
}

} // namespace engine
