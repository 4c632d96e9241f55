#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"

namespace engine {

namespace {

void premultiply(const uint8_t* in, uint8_t* out, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, in += 4, out += 4) {
        const unsigned a = in[3];
        out[0] = static_cast<uint8_t>((in[0] * a + 127) / 255);
        out[1] = static_cast<uint8_t>((in[1] * a + 127) / 255);
        out[2] = static_cast<uint8_t>((in[2] * a + 127) / 255);
        out[3] = static_cast<uint8_t>(a);
    }
}

} // namespace

Texture* Texture::make(int width, int height) {
    if (!codec::sizeAccepted(width, height)) {
        log("Failed to create texture of %d x %d: size out of range", width, height);
        return nullptr;
    }
    auto* texture = new Texture();
    texture->width_ = width;
    texture->height_ = height;
    texture->texels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return texture;
}

Texture* Texture::makeFromStraight(const uint8_t* rgba, int width, int height) {
    Texture* texture = make(width, height);
    if (texture) premultiply(rgba, texture->texels_.data(), static_cast<std::size_t>(width) * height);
    return texture;
}

Texture* Texture::create(int pixelWidth, int pixelHeight) {
    Texture* texture = make(pixelWidth, pixelHeight);
    if (texture) texture->autorelease();
    return texture;
}

Texture* Texture::createWithImage(const Image* image) {
    if (!image || image->empty()) {
        log("Failed to create texture: the picture has no pixels");
        return nullptr;
    }
    Texture* texture = makeFromStraight(image->data(), image->width(), image->height());
    if (!texture) return nullptr;
    texture->path_ = image->path();
    texture->autorelease();
    return texture;
}

Texture* Texture::createWithPixels(const PixelBuffer& straightAlpha) {
    if (straightAlpha.rgba.empty() ||
        straightAlpha.rgba.size() !=
            static_cast<std::size_t>(straightAlpha.width) * straightAlpha.height * 4) {
        log("Failed to create texture: the picture has no pixels");
        return nullptr;
    }
    Texture* texture = makeFromStraight(straightAlpha.rgba.data(), straightAlpha.width, straightAlpha.height);
    if (texture) texture->autorelease();
    return texture;
}

Image* Texture::toImage(bool reverseRows) const {
    Image* image = Image::create(width_, height_);
    if (!image) return nullptr;
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    for (int row = 0; row < height_; ++row) {
        const uint8_t* in = &texels_[stride * row];
        uint8_t* out = image->data() + stride * (reverseRows ? height_ - 1 - row : row);
        for (int x = 0; x < width_; ++x, in += 4, out += 4) {
            const unsigned a = in[3];
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (in[c] * 255u + a / 2) / a;
                out[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
            }
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return image;
}

} // namespace engine
