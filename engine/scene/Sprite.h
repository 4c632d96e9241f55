// A picture on the stage. Its size comes from the picture file; the picture
// can be swapped by path. Drawing goes through its texture (see render/).
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

class Sprite : public Node {
public:
    static Sprite* create();                           // no picture
    // Null (and a log line) when the picture cannot be found or read.
    static Sprite* create(const std::string& picturePath);
    bool initWithFile(const std::string& picturePath);
    ~Sprite() override;

    // Swaps the picture; the content size follows. False when it cannot be loaded.
    bool setPicture(const std::string& picturePath);
    const std::string& picturePath() const { return picturePath_; }

    bool flippedX() const { return flipX_; }
    bool flippedY() const { return flipY_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();
    std::string picturePath_;
    bool flipX_ = false, flipY_ = false;
};

// Reads width and height from a PNG or JPEG file's header without decoding it.
bool readPictureSize(const std::string& fullPath, Size& out);
// The same; on failure `why` says what is wrong ("no such file", "not a PNG or JPEG file", ...).
bool readPictureSize(const std::string& fullPath, Size& out, std::string& why);

} // namespace engine
