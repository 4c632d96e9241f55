// Atlas of a skeletal model: the pages (one picture each) and the named
// regions packed into them, read from the atlas text format. C-style, like
// the rest of the skeleton runtime, because the game reads and builds these
// structs field by field.
#pragma once

#include <string>

namespace engine {
class Texture;
}

extern "C" {

typedef enum {
    SP_ATLAS_UNKNOWN_FORMAT,
    SP_ATLAS_ALPHA,
    SP_ATLAS_INTENSITY,
    SP_ATLAS_LUMINANCE_ALPHA,
    SP_ATLAS_RGB565,
    SP_ATLAS_RGBA4444,
    SP_ATLAS_RGB888,
    SP_ATLAS_RGBA8888
} spAtlasFormat;

typedef enum {
    SP_ATLAS_UNKNOWN_FILTER,
    SP_ATLAS_NEAREST,
    SP_ATLAS_LINEAR,
    SP_ATLAS_MIPMAP,
    SP_ATLAS_MIPMAP_NEAREST_NEAREST,
    SP_ATLAS_MIPMAP_LINEAR_NEAREST,
    SP_ATLAS_MIPMAP_NEAREST_LINEAR,
    SP_ATLAS_MIPMAP_LINEAR_LINEAR
} spAtlasFilter;

typedef enum { SP_ATLAS_MIRROREDREPEAT, SP_ATLAS_CLAMPTOEDGE, SP_ATLAS_REPEAT } spAtlasWrap;

typedef struct spAtlas spAtlas;

typedef struct spAtlasPage {
    const spAtlas* atlas;
    const char* name;
    spAtlasFormat format;
    spAtlasFilter minFilter, magFilter;
    spAtlasWrap uWrap, vWrap;
    // The page's texture (an engine::Texture*). Pages the atlas reader makes
    // hold one retain on it; a page made with spAtlasPage_create holds none.
    void* rendererObject;
    int width, height; // pixels
    struct spAtlasPage* next;
    int ownsTexture; // whether dispose releases rendererObject
} spAtlasPage;

typedef struct spAtlasRegion {
    const char* name;
    int x, y;             // top-left corner of the region's box in the page, pixels
    int width, height;    // the picture's size as drawn (unrotated), after whitespace was stripped
    float u, v, u2, v2;   // (u, v) the corner the texture coordinates start from, 0 to 1 of the page
    int offsetX, offsetY; // stripped whitespace at the left and at the bottom
    int originalWidth, originalHeight; // the picture's size before stripping
    int index;
    int rotate; // stored turned a quarter turn clockwise in the page
    spAtlasPage* page;
    struct spAtlasRegion* next;
} spAtlasRegion;

struct spAtlas {
    spAtlasPage* pages;
    spAtlasRegion* regions;
};

// A new page for the atlas, not linked into its page list: defaults RGBA8888,
// linear filters, clamped wraps, no texture, size 0 x 0.
spAtlasPage* spAtlasPage_create(spAtlas* atlas, const char* name);
void spAtlasPage_dispose(spAtlasPage* page);

spAtlasRegion* spAtlasRegion_create(void);
void spAtlasRegion_dispose(spAtlasRegion* region);

// The first region of that name, or null.
spAtlasRegion* spAtlas_findRegion(const spAtlas* atlas, const char* name);
// Frees the atlas with its linked pages and regions.
void spAtlas_dispose(spAtlas* atlas);

} // extern "C"

namespace engine {

// Reads atlas text files; page pictures load through the texture cache from
// the atlas file's folder.
class AtlasReader {
public:
    // Null and a log line when the file is missing or damaged or a page
    // picture cannot be loaded.
    static spAtlas* readFile(const std::string& path);
    // Parses atlas text; pages are looked up under folder (may be "").
    // With loadTextures false no picture is loaded (the sizes must be given).
    static spAtlas* parse(const std::string& text, const std::string& folder, const std::string& nameForLog,
                          bool loadTextures = true);
};

} // namespace engine
