// A picture ready for drawing: premultiplied RGBA8888 texels. Made from an
// image (row 0 = the picture's top) or as a render target's canvas (row 0 =
// the canvas's bottom, so a sprite shows it upright only when flipped
// vertically). Textures are shared through the texture cache.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Image;
struct PixelBuffer;

class Texture : public Ref {
public:
    // Autoreleased; null (and a log line) when the image has no pixels.
    static Texture* createWithImage(const Image* image);
    static Texture* createWithPixels(const PixelBuffer& straightAlpha);
    // Transparent black texels.
    static Texture* create(int pixelWidth, int pixelHeight);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // In points; one texel is one point.
    Size contentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

    // Smooth (bilinear) sampling when set, nearest texel otherwise. On by default.
    bool isAntialiased() const { return antialiased_; }
    void setAntialiased(bool on) { antialiased_ = on; }

    // Texels are always stored premultiplied.
    bool hasPremultipliedAlpha() const { return true; }

    // Full path of the picture it was loaded from ("" when made in memory);
    // the texture cache's key.
    const std::string& path() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    // pixelWidth * pixelHeight * 4 bytes, premultiplied RGBA.
    const uint8_t* texels() const { return texels_.data(); }
    uint8_t* mutableTexels() { return texels_.data(); }

    // Straight-alpha copy (autoreleased), rows in stored order or reversed.
    Image* toImage(bool reverseRows = false) const;

private:
    friend class TextureCache;
    Texture() = default;
    // Not autoreleased: the caller owns the one reference. Null when the size is out of range.
    static Texture* make(int width, int height);
    static Texture* makeFromStraight(const uint8_t* rgba, int width, int height);
    // The same, premultiplying the given straight-alpha bytes in place and
    // keeping them as the texels (a decoded picture needs no copy). Null when
    // they are not width * height * 4 bytes.
    static Texture* adoptStraight(std::vector<uint8_t>&& rgba, int width, int height);
    int width_ = 0;
    int height_ = 0;
    bool antialiased_ = true;
    std::string path_;
    std::vector<uint8_t> texels_;
};

} // namespace engine
