// A rectangle of a texture that a sprite shows: the rectangle in texels
// (origin at the texture's first row), whether it is stored turned a quarter
// turn clockwise, and the size it shows at.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture;

class SpriteFrame : public Ref {
public:
    // Autoreleased; null for a null texture. rect is the shown (unturned)
    // size at its place in the texture: a turned frame occupies
    // rect.size.height x rect.size.width texels from rect.origin.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false);
    // The whole texture.
    static SpriteFrame* create(Texture* texture);
    // The whole picture, loaded through the texture cache.
    static SpriteFrame* create(const std::string& picturePath);
    ~SpriteFrame() override;

    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    // The texels the frame occupies in the texture (width and height swapped when turned).
    Rect storedRect() const;
    Size size() const { return rect_.size; }

private:
    SpriteFrame() = default;
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
};

} // namespace engine
