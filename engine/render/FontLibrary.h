// TrueType text through FreeType: loads font files (resolved through the
// search paths), lays UTF-8 text out in lines with wrapping and alignment,
// and rasterises it into a coverage bitmap. Fonts the project installs stand
// in for missing files and for characters a font lacks (Chinese included).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/RenderContext.h"

namespace engine {

// The installed fonts: Latin, then Chinese.
constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kChineseFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage; // width * height, row 0 at the top
};

class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Size of the laid-out text in pixels at pixelSize (one em), wrapped at
    // wrapWidth pixels (0: only at line breaks).
    Size measure(const std::string& text, const std::string& fontFile, float pixelSize, float wrapWidth);
    // Rasterises the text; each line is aligned inside boxWidth (0: the
    // widest line). False when no font could be loaded or the text is empty.
    bool render(const std::string& text, const std::string& fontFile, float pixelSize, float wrapWidth,
                float boxWidth, TextAlignH align, TextBitmap& out);

private:
    FontLibrary();
    struct Face;
    struct Glyph;
    struct Placed {
        const Glyph* glyph;
        float x;
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        float lineHeight = 0;
        float ascender = 0;
        float width = 0;
    };

    Face* face(const std::string& file);
    Face* primaryFace(const std::string& fontFile);
    const Glyph* glyph(uint32_t codepoint, Face* primary, int pixelSize);
    bool layout(const std::string& text, const std::string& fontFile, float pixelSize, float wrapWidth,
                Layout& out);

    void* library_ = nullptr;                            // FT_Library
    std::map<std::string, std::unique_ptr<Face>> faces_; // by full path; null entries for failures
    std::map<std::string, std::string> resolved_;        // font file as asked -> full path
    std::map<std::tuple<Face*, int, uint32_t>, std::unique_ptr<Glyph>> glyphs_;
};

} // namespace engine
