/*
 * Turns straight-alpha pixels into premultiplied texels and back. The private makers return a
 * texture with one reference that the caller owns, and the public create functions add the
 * autorelease. Pixels from outside pass through makeFromStraight, which copies them, to
 * adoptStraight, which premultiplies the copy and keeps it. toImage reverses the step for export.
 */
#include "engine/render/Texture.h"

#include <immintrin.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"

namespace engine {

namespace {

// Straight alpha to premultiplied, in place: every colour channel times
// alpha / 255, rounded to nearest ((c * a + 127) / 255, which equals the
// renderer's mul255). Four pixels at a time; runs of opaque pixels stay as
// they are.
void premultiply(uint8_t* p, std::size_t pixels) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
    std::size_t i = 0;
    // Stops while fewer than four pixels remain, so no load or store runs past the end; of 7
    // pixels, 4 are done here and 3 in the loop below.
    for (; i + 4 <= pixels; i += 4, p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i a = _mm_and_si128(v, alphas);
        // True when all four alphas are 255, where multiplying would change nothing. continue
        // still advances both i and p.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphas)) == 0xffff) continue;
        // Widens the bytes to 16 bits, because a product can reach 255 * 255 = 65025; that still
        // fits an unsigned lane after the bias is added.
        __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
        // Copies each pixel's alpha, the fourth of its lanes, over all four, so that one multiply
        // serves the whole pixel.
        const __m128i loAlpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xff), 0xff);
        const __m128i hiAlpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xff), 0xff);
        // (c * a + 128) * 257 >> 16 is (c * a + 127) / 255 for every c and a of 0..255.
        const __m128i bias = _mm_set1_epi16(128), spread = _mm_set1_epi16(257);
        // For c = 200 and a = 128: 25600 + 128 = 25728, times 257 and shifted by 16 gives 100, as
        // the scalar loop does. The high multiply has to be the unsigned one, since sums go above
        // 32767.
        lo = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(lo, loAlpha), bias), spread);
        hi = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(hi, hiAlpha), bias), spread);
        // The multiply also scaled alpha by itself, turning 128 into 64, so that byte is masked
        // out and the original alpha put back.
        const __m128i out = _mm_or_si128(_mm_andnot_si128(alphas, _mm_packus_epi16(lo, hi)), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
    }
    for (; i < pixels; ++i, p += 4) {
        const unsigned a = p[3];
        p[0] = static_cast<uint8_t>((p[0] * a + 127) / 255);
        p[1] = static_cast<uint8_t>((p[1] * a + 127) / 255);
        p[2] = static_cast<uint8_t>((p[2] * a + 127) / 255);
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
    if (!codec::sizeAccepted(width, height)) return make(width, height); // logs the refusal
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // The copy leaves the caller's pixels straight, as adoptStraight changes its buffer in place.
    std::vector<uint8_t> texels(rgba, rgba + pixels * 4);
    return adoptStraight(std::move(texels), width, height);
}

Texture* Texture::adoptStraight(std::vector<uint8_t>&& rgba, int width, int height) {
    if (!codec::sizeAccepted(width, height)) return make(width, height); // logs the refusal
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // A wrong byte count returns null without a log line and before any byte is changed, so the
    // caller's buffer is still as it was.
    if (rgba.size() != pixels * 4) return nullptr;
    premultiply(rgba.data(), pixels);
    auto* texture = new Texture();
    texture->width_ = width;
    texture->height_ = height;
    texture->texels_ = std::move(rgba);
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
    // makeFromStraight gets a bare pointer and reads width * height * 4 bytes from it, so the
    // length has to be checked here.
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
            // Fully transparent texels come out as transparent black; this also keeps a zero out
            // of the division below.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                // Rounding makes the round trip inexact: 200 at alpha 128 is stored as 100 and
                // comes back as 199.
                const unsigned v = (in[c] * 255u + a / 2) / a;
                out[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
            }
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return image;
}

} // namespace engine
