/*
 * Turns UTF-8 text into a coverage bitmap with FreeType. measure() and render() both go through
 * layout(), which decodes the text, fetches a cached glyph for each character and breaks the
 * paragraphs into lines; render() then copies the glyphs to their places. Faces, resolved font
 * names and glyphs are cached for the life of the singleton. The caches and each face's current
 * pixel size are shared without a lock, so calls must not overlap. A layout points into the glyph
 * cache and is valid only until the next layout() call.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Glyph bitmaps kept before the cache starts again from empty.
constexpr std::size_t kGlyphCacheLimit = 8192;
constexpr int kMaxPixelSize = 1024;
// Largest text bitmap side; text beyond it is cut off rather than allocated.
constexpr int kMaxBitmapSide = 4096;

// Decodes one character at i and moves i past it. Malformed input yields U+FFFD and still
// advances, so a loop over the text ends. The lead byte gives the number of continuation bytes,
// each adding six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9. The caller must pass i below
// the size.
uint32_t nextCodepoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xe0) == 0xc0) {
        extra = 1;
        cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
        extra = 2;
        cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xfffd;
    }
    // A sequence cut off by the end of the text uses up the rest and counts as one bad character.
    if (i + extra >= s.size()) {
        i = s.size();
        return 0xfffd;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            // Resumes at the byte that broke the sequence, as it may start a character of its own:
            // C3 41 gives U+FFFD and then 'A'.
            i += k;
            return 0xfffd;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3f);
    }
    i += extra + 1;
    return cp > 0x10ffff ? 0xfffd : cp;
}

// Characters after or before which a line may break without a space.
bool isWide(uint32_t cp) {
    return (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xac00 && cp <= 0xd7af) ||
           (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xfe30 && cp <= 0xfe4f) ||
           (cp >= 0xff00 && cp <= 0xffef) || (cp >= 0x20000 && cp <= 0x2fa1f);
}

} // namespace

// One open font file. FreeType keeps the current size inside the face, so a single face serves
// every size and setSize must run before metrics are read or a glyph is loaded; pixelSize
// remembers the last size to skip repeated calls.
struct FontLibrary::Face {
    FT_Face face = nullptr;
    std::string path;
    int pixelSize = 0;
    void setSize(int px) {
        if (pixelSize != px) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
            pixelSize = px;
        }
    }
};

struct FontLibrary::Glyph {
    int left = 0, top = 0; // bitmap offset from the pen, y up
    int width = 0, height = 0;
    float advance = 0;
    std::vector<uint8_t> coverage;
    float ascender = 0, lineHeight = 0; // of the face that drew it, at this size
};

FontLibrary& FontLibrary::instance() {
    static FontLibrary fonts;
    return fonts;
}

FontLibrary::FontLibrary() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        log("Failed to start FreeType: no text can be drawn");
        // With a null library face() opens nothing, so layout() fails and no text is drawn.
        lib = nullptr;
    }
    library_ = lib;
}

FontLibrary::~FontLibrary() {
    // Faces belong to the library and have to be closed before it is shut down.
    glyphs_.clear();
    for (auto& entry : faces_) {
        if (entry.second && entry.second->face) FT_Done_Face(entry.second->face);
    }
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

FontLibrary::Face* FontLibrary::face(const std::string& full) {
    auto it = faces_.find(full);
    if (it != faces_.end()) return it->second.get();
    std::unique_ptr<Face> made;
    if (library_) {
        FT_Face f = nullptr;
        // Index 0 opens the first face of the file, which also suits a .ttc collection.
        const FT_Error err = FT_New_Face(static_cast<FT_Library>(library_), full.c_str(), 0, &f);
        if (err == 0) {
            made = std::make_unique<Face>();
            made->face = f;
            made->path = full;
        } else {
            log("Failed to load font '%s': FreeType error %d", full.c_str(), err);
        }
    }
    Face* result = made.get();
    // A failure is stored as null, so a broken file is tried and logged once and not at every
    // draw.
    faces_[full] = std::move(made);
    return result;
}

FontLibrary::Face* FontLibrary::primaryFace(const std::string& fontFile) {
    auto known = resolved_.find(fontFile);
    // The outcome is remembered per requested name, so the search and the log line for a missing
    // font happen once. An empty name means the default font and logs nothing.
    if (known == resolved_.end()) {
        std::string full = fontFile.empty() ? std::string() : Files::instance().fullPath(fontFile);
        if (full.empty()) {
            if (!fontFile.empty())
                log("Failed to find font '%s': drawing with the default font", fontFile.c_str());
            full = kDefaultFontFile;
        }
        known = resolved_.emplace(fontFile, full).first;
    }
    Face* f = face(known->second);
    // The file was found but could not be opened as a font, so the default stands in. The result
    // is null only when that fails too.
    if (!f && known->second != kDefaultFontFile) f = face(kDefaultFontFile);
    return f;
}

const FontLibrary::Glyph* FontLibrary::glyph(uint32_t cp, Face* primary, int px) {
    Face* chosen = primary;
    FT_UInt index = FT_Get_Char_Index(primary->face, cp);
    // Index 0 is FreeType's "missing glyph". The fallback fonts are then asked in turn; if none
    // has the character, the primary face draws its own missing-glyph shape.
    if (index == 0) {
        for (const char* fallback : {kChineseFontFile, kDefaultFontFile}) {
            Face* f = face(fallback);
            if (!f || f == primary) continue;
            FT_UInt i = FT_Get_Char_Index(f->face, cp);
            if (i != 0) {
                chosen = f;
                index = i;
                break;
            }
        }
    }
    // Keyed by the face that draws, not the one asked for, so texts in different fonts share the
    // glyphs they both borrow from a fallback.
    const auto key = std::make_tuple(chosen, px, cp);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second.get();

    auto g = std::make_unique<Glyph>();
    chosen->setSize(px);
    // FreeType gives these metrics and the advance in 1/64 pixel: 1216 means 19 pixels.
    const FT_Size_Metrics& m = chosen->face->size->metrics;
    g->ascender = static_cast<float>(m.ascender) / 64.0f;
    g->lineHeight = static_cast<float>(m.height) / 64.0f;
    // If loading or rendering fails, the glyph stays empty with no advance and is cached like
    // that, so the character takes no room.
    if (FT_Load_Glyph(chosen->face, index, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(chosen->face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        FT_GlyphSlot slot = chosen->face->glyph;
        g->advance = static_cast<float>(slot->advance.x) / 64.0f;
        g->left = slot->bitmap_left;
        g->top = slot->bitmap_top;
        g->width = static_cast<int>(slot->bitmap.width);
        g->height = static_cast<int>(slot->bitmap.rows);
        g->coverage.resize(static_cast<std::size_t>(g->width) * g->height);
        for (int y = 0; y < g->height; ++y) {
            // FreeType's rows are pitch bytes apart, which may be more than the width, so each is
            // copied on its own into the tightly packed coverage.
            const unsigned char* row =
                slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
            std::copy(row, row + g->width, g->coverage.begin() + static_cast<std::ptrdiff_t>(y) * g->width);
        }
    }
    const Glyph* result = g.get();
    glyphs_[key] = std::move(g);
    return result;
}

bool FontLibrary::layout(const std::string& text, const std::string& fontFile, float pixelSize,
                         float wrapWidth, Layout& out) {
    out = Layout();
    // Cleared only here: a layout holds glyph pointers until it is drawn.
    if (glyphs_.size() >= kGlyphCacheLimit) glyphs_.clear();
    Face* primary = primaryFace(fontFile);
    if (!primary) return false;
    const int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize);
    primary->setSize(px);
    out.ascender = static_cast<float>(primary->face->size->metrics.ascender) / 64.0f;
    out.lineHeight = static_cast<float>(primary->face->size->metrics.height) / 64.0f;

    struct Item {
        uint32_t cp;
        const Glyph* glyph;
    };
    // There is at least one paragraph, and an empty one still yields an empty line: "a\n" is laid
    // out as two lines and measures two line heights.
    std::vector<std::vector<Item>> paragraphs(1);
    for (std::size_t i = 0; i < text.size();) {
        const uint32_t cp = nextCodepoint(text, i);
        if (cp == '\n') {
            paragraphs.emplace_back();
            continue;
        }
        if (cp == '\r') continue;
        paragraphs.back().push_back({cp, glyph(cp, primary, px)});
    }

    for (const auto& items : paragraphs) {
        std::size_t start = 0;
        while (true) {
            // Greedy: take items while they fit; break at the last space or wide character.
            Line line;
            float pen = 0;
            std::size_t end = start, lastBreak = start;
            bool broke = false;
            for (; end < items.size(); ++end) {
                const float advance = items[end].glyph->advance;
                // The end > start test puts at least one character on a line, so one wider than
                // wrapWidth cannot stall the loop. Spaces never cause a break; they may run past
                // the edge and are trimmed below.
                if (wrapWidth > 0 && pen + advance > wrapWidth && end > start && items[end].cp != ' ') {
                    broke = true;
                    break;
                }
                if (items[end].cp == ' ' || isWide(items[end].cp)) lastBreak = end;
                pen += advance;
            }
            std::size_t lineEnd = end, next = end;
            // Next to a wide character the line can break right here; otherwise it goes back to
            // the last break. With 10-pixel advances and wrapWidth 50, "hello world" stops at 'w'
            // (index 6) with lastBreak 5: the line is "hello" and the next starts at 6. With no
            // break past the line's first character, a long word is cut where it stops fitting.
            if (broke && !isWide(items[end].cp) && !isWide(items[end - 1].cp) && lastBreak > start) {
                // Back to the last space (dropped) or after the last wide character.
                lineEnd = items[lastBreak].cp == ' ' ? lastBreak : lastBreak + 1;
                next = lastBreak + 1;
            }
            while (lineEnd > start && items[lineEnd - 1].cp == ' ') --lineEnd;
            // Positions are computed afresh, since characters taken above may have been given back
            // or trimmed.
            pen = 0;
            for (std::size_t k = start; k < lineEnd; ++k) {
                line.glyphs.push_back({items[k].glyph, pen});
                pen += items[k].glyph->advance;
            }
            line.width = pen;
            out.width = std::max(out.width, pen);
            out.lines.push_back(std::move(line));
            if (!broke) break;
            start = next;
            while (start < items.size() && items[start].cp == ' ') ++start;
            if (start >= items.size()) break;
        }
    }
    return true;
}

Size FontLibrary::measure(const std::string& text, const std::string& fontFile, float pixelSize,
                          float wrapWidth) {
    Layout l;
    if (text.empty() || !layout(text, fontFile, pixelSize, wrapWidth, l)) return Size();
    return Size(std::ceil(l.width), std::ceil(l.lineHeight * static_cast<float>(l.lines.size())));
}

bool FontLibrary::render(const std::string& text, const std::string& fontFile, float pixelSize,
                         float wrapWidth, float boxWidth, TextAlignH align, TextBitmap& out) {
    Layout l;
    out = TextBitmap();
    if (text.empty() || !layout(text, fontFile, pixelSize, wrapWidth, l)) return false;
    const float width = boxWidth > 0 ? boxWidth : l.width;
    const float height = l.lineHeight * static_cast<float>(l.lines.size());
    // Limited while still a float, so a huge size cannot overflow the conversion to int; at least
    // one pixel remains.
    out.width =
        std::clamp(static_cast<int>(std::ceil(std::min(width, float(kMaxBitmapSide)))), 1, kMaxBitmapSide);
    out.height =
        std::clamp(static_cast<int>(std::ceil(std::min(height, float(kMaxBitmapSide)))), 1, kMaxBitmapSide);
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (std::size_t n = 0; n < l.lines.size(); ++n) {
        const Line& line = l.lines[n];
        float x0 = 0;
        if (align == TextAlignH::Center)
            x0 = (width - line.width) * 0.5f;
        else if (align == TextAlignH::Right)
            x0 = width - line.width;
        const int baseline = static_cast<int>(std::lround(l.ascender + l.lineHeight * static_cast<float>(n)));
        for (const Placed& p : line.glyphs) {
            const Glyph& g = *p.glyph;
            const int gx = static_cast<int>(std::lround(x0 + p.x)) + g.left;
            const int gy = baseline - g.top;
            for (int y = 0; y < g.height; ++y) {
                const int ty = gy + y;
                if (ty < 0 || ty >= out.height) continue;
                for (int x = 0; x < g.width; ++x) {
                    const int tx = gx + x;
                    if (tx < 0 || tx >= out.width) continue;
                    uint8_t& dst = out.coverage[static_cast<std::size_t>(ty) * out.width + tx];
                    // Where glyphs overlap the stronger coverage wins; adding them could wrap
                    // around past 255.
                    dst = std::max(dst, g.coverage[static_cast<std::size_t>(y) * g.width + x]);
                }
            }
        }
    }
    return true;
}

} // namespace engine
