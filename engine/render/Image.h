// A picture in memory: RGBA8888 pixels with straight alpha, row 0 at the top.
// Loaded from PNG or JPEG files, saved as PNG; the source of textures and the
// result of captures. The game's colour helpers change its pixels in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

struct PixelBuffer;

class Image : public Ref {
public:
    // All autoreleased; null (and a log line) on failure.
    // width x height pixels of one colour.
    static Image* create(int width, int height, Color4B fill = Color4B(0, 0, 0, 0));
    // Through the search paths; PNG or JPEG by content.
    static Image* createFromFile(const std::string& path);
    // Encoded PNG or JPEG bytes; name is used in the log line only.
    static Image* createFromBytes(const uint8_t* bytes, std::size_t size, const std::string& name);
    static Image* createFromPixels(PixelBuffer&& pixels);

    bool initWithFile(const std::string& path);
    bool initWithBytes(const uint8_t* bytes, std::size_t size, const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    // width * height * 4 bytes: red, green, blue, alpha; rows follow each other.
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    std::size_t dataLength() const { return pixels_.size(); }
    // The file it came from (a full path), "" when made in memory.
    const std::string& path() const { return path_; }

    // Transparent black outside the picture.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color); // ignored outside the picture

    // Writes a PNG file; the path is absolute or relative to the writable folder.
    bool saveToPng(const std::string& path) const;
    // PNG for a ".png" path (any case); other formats are refused with a log line.
    bool saveToFile(const std::string& path) const;
    bool encodePng(std::vector<uint8_t>& out) const;

private:
    Image() = default;
    // Takes the pixels and their size over.
    void adopt(PixelBuffer& pixels);
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string path_;
};

} // namespace engine
