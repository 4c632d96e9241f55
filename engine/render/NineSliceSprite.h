// A picture stretched to any size by nine pieces: the corners keep their
// size, the edges stretch along one axis and the centre along both. The cap
// insets name the centre piece in the picture's texels, origin at its top-left.
// Used for panels, speech bubbles and stretched arrows.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

class NineSliceSprite : public Node {
public:
    // Null (and a log line) when the picture cannot be loaded. Empty insets
    // put the centre piece on the middle third of each side. The content
    // size starts as the picture's size.
    static NineSliceSprite* create(const std::string& picturePath, const Rect& capInsets = Rect());
    static NineSliceSprite* createWithFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    bool initWithFile(const std::string& picturePath, const Rect& capInsets);
    bool initWithFrame(SpriteFrame* frame, const Rect& capInsets);
    ~NineSliceSprite() override;

    // The size it is drawn at is its content size.
    void setPreferredSize(Size size) { setContentSize(size); }
    Size preferredSize() const { return contentSize(); }
    Size originalSize() const { return frameRect_.size; }

    const Rect& capInsets() const { return capInsets_; }
    void setCapInsets(const Rect& insets);

    Texture* texture() const { return texture_.get(); }
    const std::string& picturePath() const { return picturePath_; }
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    NineSliceSprite() = default;

    RefPtr<Texture> texture_;
    Rect frameRect_; // texels of the picture in the texture
    bool frameRotated_ = false;
    Rect capInsets_; // as given
    Rect centre_;    // the centre piece actually used, frame-relative
    std::string picturePath_;
    BlendFunc blend_ = BlendFunc::premultipliedAlpha();
};

} // namespace engine
