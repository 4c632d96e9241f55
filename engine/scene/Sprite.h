// A picture on the stage. Its size comes from the picture file; the picture
// can be swapped by path. Drawing goes through its texture (see render/).
#pragma once

#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    static Sprite* create(); // no picture
    // Null (and a log line) when the picture cannot be found or read.
    static Sprite* create(const std::string& picturePath);
    bool initWithFile(const std::string& picturePath);
    ~Sprite() override;

    // Swaps the picture; the content size follows. False when it cannot be loaded.
    bool setPicture(const std::string& picturePath);
    const std::string& picturePath() const { return picturePath_; }

    // A sprite showing a texture, whole or a rectangle of it (texels, origin
    // at the texture's first row; rotated: stored turned a quarter turn
    // clockwise). Null for a null texture.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Shows the texture (retained); the content size becomes the rectangle's size.
    void setTexture(Texture* texture);
    void setTexture(Texture* texture, const Rect& rect, bool rotated = false);
    void setSpriteFrame(SpriteFrame* frame);
    Texture* texture() const { return texture_.get(); }
    const Rect& textureRect() const { return textureRect_; }
    bool isTextureRectRotated() const { return textureRotated_; }
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    bool flippedX() const { return flipX_; }
    bool flippedY() const { return flipY_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();
    std::string picturePath_;
    bool flipX_ = false, flipY_ = false;
    RefPtr<Texture> texture_;
    Rect textureRect_;
    bool textureRotated_ = false;
    BlendFunc blend_ = BlendFunc::premultipliedAlpha();
};

// Reads width and height from a PNG or JPEG file's header without decoding it.
bool readPictureSize(const std::string& fullPath, Size& out);
// The same; on failure `why` says what is wrong ("no such file", "not a PNG or JPEG file", ...).
bool readPictureSize(const std::string& fullPath, Size& out, std::string& why);

} // namespace engine
