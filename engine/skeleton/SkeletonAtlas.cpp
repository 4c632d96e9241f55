/*
 * Reads atlas text into linked lists of pages and regions, and creates, searches and frees those
 * structs. AtlasReader::readFile loads the text and hands it to parse, which feeds it line by line
 * to a Parser. The Parser remembers the last page and region, since a property line applies to
 * whichever was named last. Once all lines are read, parse loads the page pictures, fills in
 * missing sizes and turns pixel boxes into texture coordinates; pages must have their sizes before
 * regions are converted. The first error stops the work, and the partly built atlas is disposed
 * of.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonMemory.h"
#include "engine/skeleton/SkeletonTextures.h"

extern "C" {

// The wrap, filter and format fields need explicit values: zero would mean mirrored repeat for the
// wraps and "unknown" for the other two. The atlas is only noted as a back pointer.
spAtlasPage* spAtlasPage_create(spAtlas* atlas, const char* name) {
    spAtlasPage* page = static_cast<spAtlasPage*>(spCalloc(1, sizeof(spAtlasPage)));
    page->atlas = atlas;
    page->name = spCopyText(name ? name : "");
    page->format = SP_ATLAS_RGBA8888;
    page->minFilter = SP_ATLAS_LINEAR;
    page->magFilter = SP_ATLAS_LINEAR;
    page->uWrap = SP_ATLAS_CLAMPTOEDGE;
    page->vWrap = SP_ATLAS_CLAMPTOEDGE;
    return page;
}

// Does not unlink the page, so the caller must read next beforehand. The texture is released only
// when ownsTexture says this page holds a retain.
void spAtlasPage_dispose(spAtlasPage* page) {
    if (!page) return;
    if (page->ownsTexture) engine::skeletonTextureRelease(page->rendererObject);
    spFree(const_cast<char*>(page->name));
    spFree(page);
}

// Index -1 tells a region without an index line from one numbered 0.
spAtlasRegion* spAtlasRegion_create(void) {
    spAtlasRegion* region = static_cast<spAtlasRegion*>(spCalloc(1, sizeof(spAtlasRegion)));
    region->index = -1;
    return region;
}

// Leaves the page alone: a region only points at it, and the atlas's page list owns it.
void spAtlasRegion_dispose(spAtlasRegion* region) {
    if (!region) return;
    spFree(const_cast<char*>(region->name));
    spFree(region);
}

// Walks the list in file order with a case-sensitive comparison, passing over regions without a
// name.
spAtlasRegion* spAtlas_findRegion(const spAtlas* atlas, const char* name) {
    if (!atlas || !name) return nullptr;
    for (spAtlasRegion* r = atlas->regions; r; r = r->next)
        if (r->name && std::strcmp(r->name, name) == 0) return r;
    return nullptr;
}

void spAtlas_dispose(spAtlas* atlas) {
    if (!atlas) return;
    for (spAtlasPage* p = atlas->pages; p;) {
        // next has to be read before the page that holds it is freed; the region loop does the
        // same.
        spAtlasPage* next = p->next;
        spAtlasPage_dispose(p);
        p = next;
    }
    for (spAtlasRegion* r = atlas->regions; r;) {
        spAtlasRegion* next = r->next;
        spAtlasRegion_dispose(r);
        r = next;
    }
    spFree(atlas);
}

} // extern "C"

namespace engine {
namespace {

// Stripping '\r' makes files with Windows line ends read the same. A blank string gives "".
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return s.substr(b, e - b);
}

// Returns at least one element, so callers may read values[0] unchecked: "2, 4" gives {"2", "4"}
// and "" gives {""}.
std::vector<std::string> splitValues(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        out.push_back(trim(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Needs at least count values and ignores further ones. On failure, out may already be partly
// written.
bool parseInts(const std::vector<std::string>& values, size_t count, int* out) {
    if (values.size() < count) return false;
    for (size_t i = 0; i < count; ++i) {
        const std::string& v = values[i];
        if (v.empty()) return false;
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        // The whole text must be a number, so "12px" is refused. The limits keep the cast to int
        // and later sums such as x + width from overflowing.
        if (*end != '\0' || n < -1000000 || n > 1000000) return false;
        out[i] = static_cast<int>(n);
    }
    return true;
}

// State carried from line to line. lastRegion is null while a page's own properties are being
// read, which is how parseLine tells where a property belongs.
struct Parser {
    spAtlas* atlas = nullptr;
    spAtlasPage* lastPage = nullptr;
    spAtlasRegion* lastRegion = nullptr;
    std::string error;
    int line = 0;

    // Keeps the first reason only and returns false, so callers can write "return fail(...)".
    bool fail(const std::string& why) {
        if (error.empty()) error = "line " + std::to_string(line) + ": " + why;
        return false;
    }

    void addPage(const std::string& name) {
        spAtlasPage* page = spAtlasPage_create(atlas, name.c_str());
        if (lastPage)
            lastPage->next = page;
        else
            atlas->pages = page;
        lastPage = page;
        // Without this reset, the new page's properties would go to the last region of the page
        // before.
        lastRegion = nullptr;
    }

    // Needs a current page; parseLine calls it only when there is one.
    void addRegion(const std::string& name) {
        spAtlasRegion* region = spAtlasRegion_create();
        region->name = spCopyText(name.c_str());
        region->page = lastPage;
        // -1 marks "not given"; parse later replaces it with the packed size.
        region->originalWidth = -1;
        region->originalHeight = -1;
        if (lastRegion) {
            lastRegion->next = region;
        } else {
            // The first region of a later page finds lastRegion cleared but the list not empty, so
            // it walks to the tail rather than overwrite the head.
            spAtlasRegion* tail = atlas->regions;
            while (tail && tail->next) tail = tail->next;
            if (tail)
                tail->next = region;
            else
                atlas->regions = region;
        }
        lastRegion = region;
    }

    bool pageProperty(const std::string& key, const std::vector<std::string>& values) {
        int n[2];
        if (key == "size") {
            if (!parseInts(values, 2, n) || n[0] <= 0 || n[1] <= 0) return fail("bad page size");
            lastPage->width = n[0];
            lastPage->height = n[1];
        } else if (key == "format") {
            // The position in this table is the enum value, so both must keep the same order:
            // "RGB565" is entry 4, SP_ATLAS_RGB565.
            static const char* names[] = {"",       "Alpha",    "Intensity", "LuminanceAlpha",
                                          "RGB565", "RGBA4444", "RGB888",    "RGBA8888"};
            // Clearing the default first lets the check after the loop notice a name that matched
            // nothing.
            lastPage->format = SP_ATLAS_UNKNOWN_FORMAT;
            for (int i = 1; i < 8; ++i)
                if (values[0] == names[i]) lastPage->format = static_cast<spAtlasFormat>(i);
            if (lastPage->format == SP_ATLAS_UNKNOWN_FORMAT)
                return fail("unknown format '" + values[0] + "'");
        } else if (key == "filter") {
            if (values.size() < 2) return fail("filter needs two values");
            static const char* names[] = {"",
                                          "Nearest",
                                          "Linear",
                                          "MipMap",
                                          "MipMapNearestNearest",
                                          "MipMapLinearNearest",
                                          "MipMapNearestLinear",
                                          "MipMapLinearLinear"};
            spAtlasFilter f[2] = {SP_ATLAS_UNKNOWN_FILTER, SP_ATLAS_UNKNOWN_FILTER};
            for (int k = 0; k < 2; ++k)
                for (int i = 1; i < 8; ++i)
                    if (values[k] == names[i]) f[k] = static_cast<spAtlasFilter>(i);
            if (!f[0] || !f[1]) return fail("unknown filter");
            lastPage->minFilter = f[0];
            lastPage->magFilter = f[1];
        } else if (key == "repeat") {
            // "x" repeats only across, "y" only down, "xy" both ways; other values clamp.
            const std::string& v = values[0];
            lastPage->uWrap = (v == "x" || v == "xy") ? SP_ATLAS_REPEAT : SP_ATLAS_CLAMPTOEDGE;
            lastPage->vWrap = (v == "y" || v == "xy") ? SP_ATLAS_REPEAT : SP_ATLAS_CLAMPTOEDGE;
        }
        // Other page keys (pma, scale) do not change how pages are read.
        return true;
    }

    bool regionProperty(const std::string& key, const std::vector<std::string>& values) {
        spAtlasRegion* r = lastRegion;
        int n[4];
        // Only upright and quarter-turned regions are accepted, the two cases parse can lay out on
        // the page.
        if (key == "rotate") {
            const std::string& v = values[0];
            if (v == "true" || v == "90")
                r->rotate = 1;
            else if (v == "false" || v == "0")
                r->rotate = 0;
            else
                return fail("unsupported rotation '" + v + "'");
        } else if (key == "xy") {
            if (!parseInts(values, 2, n)) return fail("bad xy");
            r->x = n[0];
            r->y = n[1];
        } else if (key == "size") {
            if (!parseInts(values, 2, n) || n[0] < 0 || n[1] < 0) return fail("bad region size");
            r->width = n[0];
            r->height = n[1];
        } else if (key == "bounds") {
            // One line for xy and size together. Negative positions pass here and are refused by
            // the page check in parse.
            if (!parseInts(values, 4, n) || n[2] < 0 || n[3] < 0) return fail("bad bounds");
            r->x = n[0];
            r->y = n[1];
            r->width = n[2];
            r->height = n[3];
        } else if (key == "orig") {
            if (!parseInts(values, 2, n)) return fail("bad orig");
            r->originalWidth = n[0];
            r->originalHeight = n[1];
        } else if (key == "offset") {
            if (!parseInts(values, 2, n)) return fail("bad offset");
            r->offsetX = n[0];
            r->offsetY = n[1];
        } else if (key == "offsets") {
            // Offset and original size in one line: "2, 3, 64, 32" means offset (2, 3) and an
            // original picture of 64 x 32.
            if (!parseInts(values, 4, n)) return fail("bad offsets");
            r->offsetX = n[0];
            r->offsetY = n[1];
            r->originalWidth = n[2];
            r->originalHeight = n[3];
        } else if (key == "index") {
            if (!parseInts(values, 1, n)) return fail("bad index");
            r->index = n[0];
        }
        // Nine-slice splits and pads are not used by skeletons.
        return true;
    }

    // A line without a colon is a name, one with a colon a property. A name starts a page after a
    // blank line or at the beginning, otherwise a region: "hero.png", "size: 64,32", "head", "xy:
    // 2,2" gives a page, its size, a region and its position.
    bool parseLine(const std::string& raw, bool& expectPage) {
        const std::string text = trim(raw);
        if (text.empty()) {
            expectPage = true;
            return true;
        }
        const size_t colon = text.find(':');
        if (colon == std::string::npos) {
            if (expectPage || !lastPage) {
                addPage(text);
                expectPage = false;
            } else {
                addRegion(text);
            }
            return true;
        }
        const std::string key = trim(text.substr(0, colon));
        const std::vector<std::string> values = splitValues(text.substr(colon + 1));
        if (lastRegion) return regionProperty(key, values);
        if (lastPage) return pageProperty(key, values);
        return fail("'" + key + "' outside a page");
    }
};

} // namespace

spAtlas* AtlasReader::readFile(const std::string& path) {
    std::string text;
    if (!Files::instance().readText(path, text)) {
        log("Failed to load atlas '%s': no such file", path.c_str());
        return nullptr;
    }
    // The folder keeps its slash so that a page name can be appended directly: "models/hero.atlas"
    // gives "models/".
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    return parse(text, folder, path, true);
}

spAtlas* AtlasReader::parse(const std::string& text, const std::string& folder, const std::string& nameForLog,
                            bool loadTextures) {
    Parser p;
    p.atlas = static_cast<spAtlas*>(spCalloc(1, sizeof(spAtlas)));
    bool expectPage = true;
    size_t start = 0;
    // "<=" lets text without a final newline, even empty text, still yield its last line; start
    // then passes the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++p.line;
        if (!p.parseLine(text.substr(start, end - start), expectPage)) break;
        start = end + 1;
    }
    if (p.error.empty() && !p.atlas->pages) p.fail("no page");

    for (spAtlasPage* page = p.atlas->pages; page && p.error.empty(); page = page->next) {
        if (loadTextures) {
            Texture* texture = skeletonTextureLoad(folder + page->name);
            if (!texture) {
                p.error = "page picture '" + std::string(page->name) + "' cannot be loaded";
                break;
            }
            // Set only after a successful load, so disposing of the atlas on a later error
            // releases just the textures that were obtained.
            page->rendererObject = texture;
            page->ownsTexture = 1;
            // A size given in the text wins; the picture's own size is only a fallback.
            if (page->width <= 0 || page->height <= 0)
                skeletonTexturePixels(texture, page->width, page->height);
        }
        // Region coordinates are divided by these sizes, so zero must not get through.
        if (page->width <= 0 || page->height <= 0)
            p.error = "page '" + std::string(page->name) + "' has no size";
    }

    for (spAtlasRegion* r = p.atlas->regions; r && p.error.empty(); r = r->next) {
        if (r->originalWidth < 0) r->originalWidth = r->width;
        if (r->originalHeight < 0) r->originalHeight = r->height;
        const float pw = static_cast<float>(r->page->width), ph = static_cast<float>(r->page->height);
        // Width and height describe the upright picture. Turned, a 10 x 30 region covers 30 x 10
        // pixels of the page.
        const int boxW = r->rotate ? r->height : r->width;
        const int boxH = r->rotate ? r->width : r->height;
        if (r->x < 0 || r->y < 0 || r->x + boxW > r->page->width || r->y + boxH > r->page->height) {
            p.error = "region '" + std::string(r->name) + "' lies outside its page";
            break;
        }
        // On a 64 x 32 page, an upright 32 x 8 region at (16, 8) gets u 0.25, v 0.25, u2 0.75 and
        // v2 0.5.
        r->u = r->x / pw;
        r->v = r->y / ph;
        r->u2 = (r->x + boxW) / pw;
        r->v2 = (r->y + boxH) / ph;
    }

    if (!p.error.empty()) {
        log("Failed to load atlas '%s': %s", nameForLog.c_str(), p.error.c_str());
        spAtlas_dispose(p.atlas);
        return nullptr;
    }
    return p.atlas;
}

} // namespace engine
