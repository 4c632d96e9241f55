// Decoding of PNG and JPEG bytes into straight-alpha RGBA8888 pixels and PNG
// encoding. Plain data and no engine state, so the texture cache's worker
// thread can decode with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes, row 0 at the top
};

namespace codec {

// Largest picture accepted (each side): what a phone holds in one texture.
// Decoders check the header's size against it before allocating anything
// the picture's size, so a few damaged bytes cannot ask for 1 GiB.
constexpr int kMaxSide = 4096;

// Both sides positive and within kMaxSide.
constexpr bool sizeAccepted(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Decodes by content (PNG or JPEG signature). On failure returns false and
// sets why (e.g. "damaged PNG data (IDAT: incorrect data check)").
bool decode(const uint8_t* bytes, std::size_t size, PixelBuffer& out, std::string& why);
// Reads a file (an absolute path) and decodes it; why says "no such file" when missing.
bool decodeFile(const std::string& fullPath, PixelBuffer& out, std::string& why);
// Width and height from the header of a PNG or JPEG file (an absolute path),
// without decoding it and without the size limit of decoding. On failure why
// says what is wrong ("no such file", "not a PNG or JPEG file", ...).
bool readSize(const std::string& fullPath, int& width, int& height, std::string& why);
// Encodes straight-alpha RGBA8888, row 0 at the top.
bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out, std::string& why);

} // namespace codec
} // namespace engine
