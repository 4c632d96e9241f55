/*
 * Holds a picture as rows of RGBA pixels, four bytes each, and moves it between memory and files.
 * Loading resolves the path, lets the codec decode into a separate buffer and adopts the result;
 * saving encodes to PNG in memory and then writes the file atomically. Failures are logged and
 * reported as null or false.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"

namespace engine {

Image* Image::create(int width, int height, Color4B fill) {
    // Checked before anything is allocated, so a refused size costs no memory.
    if (!codec::sizeAccepted(width, height)) {
        log("Failed to create picture of %d x %d: size out of range", width, height);
        return nullptr;
    }
    auto* image = new Image();
    image->width_ = width;
    image->height_ = height;
    image->pixels_.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < image->pixels_.size(); i += 4) {
        image->pixels_[i] = fill.r;
        image->pixels_[i + 1] = fill.g;
        image->pixels_[i + 2] = fill.b;
        image->pixels_[i + 3] = fill.a;
    }
    image->autorelease();
    return image;
}

Image* Image::createFromFile(const std::string& path) {
    return engine::initCreatedBy(new Image(), &Image::initWithFile, path);
}

Image* Image::createFromBytes(const uint8_t* bytes, std::size_t size, const std::string& name) {
    return engine::initCreatedBy(new Image(), &Image::initWithBytes, bytes, size, name);
}

Image* Image::createFromPixels(PixelBuffer&& pixels) {
    // pixel() and setPixel() check coordinates against width and height only, so the byte count
    // has to match them exactly: 2 x 3 pixels need 24 bytes.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        log("Failed to create picture from pixels: %d x %d with %zu bytes", pixels.width, pixels.height,
            pixels.rgba.size());
        return nullptr;
    }
    auto* image = new Image();
    image->adopt(pixels);
    return autoreleased(image);
}

bool Image::initWithFile(const std::string& path) {
    const std::string full = Files::instance().fullPath(path);
    if (full.empty()) {
        log("Failed to load picture '%s': no such file", path.c_str());
        return false;
    }
    // Decoding goes into a local buffer, so a failed load leaves this picture's size and pixels as
    // they were.
    PixelBuffer decoded;
    std::string why;
    if (!codec::decodeFile(full, decoded, why)) {
        log("Failed to load picture '%s': %s", path.c_str(), why.c_str());
        return false;
    }
    adopt(decoded);
    path_ = full;
    return true;
}

bool Image::initWithBytes(const uint8_t* bytes, std::size_t size, const std::string& name) {
    PixelBuffer decoded;
    std::string why;
    // Null bytes never reach the codec; the log then says "no data", as there is no reason from it
    // to print.
    if (!bytes || !codec::decode(bytes, size, decoded, why)) {
        log("Failed to load picture '%s': %s", name.c_str(), bytes ? why.c_str() : "no data");
        return false;
    }
    adopt(decoded);
    return true;
}

void Image::adopt(PixelBuffer& pixels) {
    width_ = pixels.width;
    height_ = pixels.height;
    // Swapping hands the storage over without copying; what this picture held before leaves with
    // the caller's buffer.
    pixels_.swap(pixels.rgba);
}

Color4B Image::pixel(int x, int y) const {
    // Outside the picture reads give transparent black, and writes in setPixel are ignored.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    // In a picture 4 pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, Color4B color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Image::encodePng(std::vector<uint8_t>& out) const {
    std::string why;
    if (!codec::encodePng(pixels_.data(), width_, height_, out, why)) {
        log("Failed to encode picture of %d x %d as PNG: %s", width_, height_, why.c_str());
        return false;
    }
    return true;
}

bool Image::saveToPng(const std::string& path) const {
    std::vector<uint8_t> bytes;
    if (empty()) {
        log("Failed to save picture '%s': no pixels", path.c_str());
        return false;
    }
    if (!encodePng(bytes)) return false;
    const std::string target = Files::instance().writePath(path);
    // The string is built from the whole byte range, so zero bytes inside the PNG data do not cut
    // it short.
    if (!Files::instance().writeAtomically(target, std::string(bytes.begin(), bytes.end()))) {
        log("Failed to save picture '%s': cannot write the file", target.c_str());
        return false;
    }
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    std::string lower = path;
    // Only the copy is lowered for the test, so "Shot.PNG" is accepted and keeps its spelling.
    // tolower needs an unsigned value, as a negative char would be undefined behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The length test comes first because size() - 4 would wrap around on a shorter path.
    if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".png") != 0) {
        log("Failed to save picture '%s': only PNG files can be written", path.c_str());
        return false;
    }
    return saveToPng(path);
}

} // namespace engine
