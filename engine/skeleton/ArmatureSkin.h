// A picture display that an armature makes for its bones from the picture
// paths of its file. It draws a sprite frame with the bone's blend function
// and can take over another sprite's picture.
#pragma once

#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Sprite.h"

namespace engine {

class SpriteFrame;

class ArmatureSkin : public Sprite {
public:
    // Null (and a log line from the texture cache) when the picture cannot be loaded.
    static ArmatureSkin* create(const std::string& picturePath);
    ~ArmatureSkin() override;

    SpriteFrame* frame() const { return frame_; }
    // Shows the frame (retained) at its size; null keeps the current one.
    void setFrame(SpriteFrame* frame);
    // Shows the other sprite's picture.
    bool takePictureOf(const Sprite* sprite);

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    ArmatureSkin() = default;

private:
    SpriteFrame* frame_ = nullptr;
    BlendFunc blend_ = BlendFunc::premultipliedAlpha();
};

} // namespace engine
