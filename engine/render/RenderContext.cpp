/*
 * Turns textured quads, flat rectangles, triangle lists and text into convex polygon fills on a
 * pixel canvas. Each draw joins the node's transform with worldToCanvas_, maps its corners to
 * canvas pixels, fits texture coordinates as planes over them and hands the result to
 * raster::fillConvex. The clip and stencil state held in State reaches the rasteriser through
 * State::target, so pushes and pops affect later draws only. A stencil goes in a fixed order:
 * push, draw the mask, end the mask, draw the content, pop.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// One nested stencil. While writing is true, draws go into marks; afterwards the marks have been
// folded into State::pass, and the level stays mainly to give outerPass back on pop.
struct StencilLevel {
    std::vector<uint8_t> marks;
    std::vector<uint8_t> outerPass; // the test in force before the push
    bool hadOuter = false;
    int threshold = -1;
    bool inverted = false;
    bool writing = true;
};

// Borrows the texture's texels, so the texture must outlive the fill. With a null texture texels
// stays null, which samples as white and leaves just the tint or vertex colours.
raster::Sampler samplerOf(const Texture* texture) {
    raster::Sampler s;
    if (texture) {
        s.texels = texture->texels();
        s.width = texture->pixelWidth();
        s.height = texture->pixelHeight();
        s.linear = texture->isAntialiased();
    }
    return s;
}

// Pixel bounds of a canvas rectangle: the pixels whose centres it holds.
raster::IntRect pixelBounds(const Rect& r, int width, int height) {
    // Rounds an edge to the first pixel whose centre is on or past it: 2.5 gives 2, 2.6 gives 3.
    // Used for both ends, this makes the low edge inclusive and the high edge exclusive. The range
    // is checked before the cast because converting an oversized float to int is undefined; the
    // negated test also sends NaN to 0.
    const auto edge = [](float v, int hi) {
        const float e = std::ceil(v - 0.5f);
        if (!(e > 0.0f)) return 0;
        if (e >= static_cast<float>(hi)) return hi;
        return static_cast<int>(e);
    };
    return raster::IntRect{edge(r.minX(), width), edge(r.minY(), height), edge(r.maxX(), width),
                           edge(r.maxY(), height)};
}

} // namespace

struct RenderContext::State {
    raster::IntRect clip;
    // Clips saved by pushScissor, each the complete clip in force before that push, so a pop
    // restores it without recomputing.
    std::vector<raster::IntRect> scissors;
    std::vector<StencilLevel> stencils;
    // One byte per canvas pixel, already combined over the nested stencils whose masks have ended.
    // It is meaningful only while passActive is true.
    std::vector<uint8_t> pass;
    bool passActive = false;

    // The returned Target points into the vectors held here, so build it after the last stencil
    // change and use it before the next one.
    raster::Target target(const CanvasPixels& canvas) {
        raster::Target t;
        t.pixels = canvas.data;
        t.width = canvas.width;
        t.height = canvas.height;
        t.clip = clip;
        // A mask being drawn produces marks instead of colour, and is tested against the enclosing
        // stencil alone, since its own test does not exist until endStencilMask.
        if (!stencils.empty() && stencils.back().writing) {
            StencilLevel& level = stencils.back();
            t.marks = level.marks.data();
            t.markThreshold = level.threshold;
            t.pass = level.hadOuter ? level.outerPass.data() : nullptr;
        } else {
            t.pass = passActive ? pass.data() : nullptr;
        }
        return t;
    }
};

RenderContext::RenderContext(CanvasPixels canvas, const AffineTransform& worldToCanvas)
    : canvas_(canvas), worldToCanvas_(worldToCanvas), state_(std::make_unique<State>()) {
    // A canvas without pixels gets zero size, which makes the clip empty and the byte counts in
    // clear and pushStencil zero.
    if (!canvas_.data) canvas_.width = canvas_.height = 0;
    state_->clip = raster::IntRect{0, 0, canvas_.width, canvas_.height};
}

RenderContext::~RenderContext() = default;

// Fills the whole canvas, ignoring scissors and stencils. The colour is premultiplied with
// rounding to nearest: red 200 at alpha 128 is stored as 100.
void RenderContext::clear(Color4B color) {
    const std::size_t count = static_cast<std::size_t>(canvas_.width) * canvas_.height;
    const uint8_t a = color.a;
    const uint8_t px[4] = {static_cast<uint8_t>((color.r * a + 127) / 255),
                           static_cast<uint8_t>((color.g * a + 127) / 255),
                           static_cast<uint8_t>((color.b * a + 127) / 255), a};
    if (count == 0) return;
    // One pixel, then copies of what is already filled, doubling each time.
    std::memcpy(canvas_.data, px, 4);
    const std::size_t total = count * 4;
    for (std::size_t filled = 4; filled < total;) {
        // Source and destination never overlap, as memcpy requires, because n is at most filled.
        // The minimum trims the last copy: 12 bytes are filled as 4, then 4, then 4.
        const std::size_t n = std::min(filled, total - filled);
        std::memcpy(canvas_.data + filled, canvas_.data, n);
        filled += n;
    }
}

void RenderContext::drawTexture(const TextureDraw& draw, const AffineTransform& nodeToWorld) {
    if (!draw.texture || !canvas_.data) return;
    const Texture& tex = *draw.texture;
    Rect src = draw.source;
    // An empty source rectangle selects the full content size of the texture.
    if (src.size.width <= 0 || src.size.height <= 0) src = Rect(Vec2(), tex.contentSize());
    const float tw = static_cast<float>(tex.pixelWidth()), th = static_cast<float>(tex.pixelHeight());
    // Texture coordinates of the stored rectangle's corners.
    const Vec2 storedTL(src.minX() / tw, src.minY() / th), storedTR(src.maxX() / tw, src.minY() / th);
    const Vec2 storedBL(src.minX() / tw, src.maxY() / th), storedBR(src.maxX() / tw, src.maxY() / th);
    // Corners of the shown picture: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    Vec2 corner[4];
    if (draw.rotated) { // turned clockwise when stored: its top row is the stored right column
        corner[0] = storedTR;
        corner[1] = storedBR;
        corner[2] = storedBL;
        corner[3] = storedTL;
    } else {
        corner[0] = storedTL;
        corner[1] = storedTR;
        corner[2] = storedBR;
        corner[3] = storedBL;
    }
    // Flips come after the rotation is undone, so they mirror the picture as shown, not as stored.
    // Setting both gives a half turn.
    if (draw.flipX) {
        std::swap(corner[0], corner[1]);
        std::swap(corner[3], corner[2]);
    }
    if (draw.flipY) {
        std::swap(corner[0], corner[3]);
        std::swap(corner[1], corner[2]);
    }

    const AffineTransform m = nodeToWorld.concat(worldToCanvas_);
    const Rect& d = draw.dest;
    const Vec2 points[4] = {m.apply({d.minX(), d.minY()}), m.apply({d.maxX(), d.minY()}),
                            m.apply({d.maxX(), d.maxY()}), m.apply({d.minX(), d.maxY()})};
    // points: bottom-left, bottom-right, top-right, top-left.
    const Vec2 fitPoints[3] = {points[0], points[1], points[3]};
    // Values follow the order of fitPoints: bottom-left, bottom-right, top-left. Three corners are
    // enough, since an affine transform keeps the rectangle a parallelogram and the fourth corner
    // lies on the same plane.
    const float us[3] = {corner[3].x, corner[2].x, corner[0].x};
    const float vs[3] = {corner[3].y, corner[2].y, corner[0].y};
    raster::Shading shading;
    // A transform that flattens the quad to a line has no plane to fit, so nothing is drawn.
    if (!raster::fitPlane(fitPoints, us, shading.u) || !raster::fitPlane(fitPoints, vs, shading.v)) return;
    shading.sampler = samplerOf(&tex);
    shading.tint = Color4B(draw.color, draw.opacity);
    shading.blend = draw.blend;
    raster::fillConvex(state_->target(canvas_), points, 4, shading);
}

void RenderContext::fillRect(const Rect& rect, const AffineTransform& nodeToWorld, Color4B color,
                             BlendFunc blend) {
    if (!canvas_.data) return;
    const AffineTransform m = nodeToWorld.concat(worldToCanvas_);
    const Vec2 points[4] = {m.apply({rect.minX(), rect.minY()}), m.apply({rect.maxX(), rect.minY()}),
                            m.apply({rect.maxX(), rect.maxY()}), m.apply({rect.minX(), rect.maxY()})};
    raster::Shading shading;
    // The sampler keeps its null texels, so the fill is plain white multiplied by this tint, and
    // no texture planes need fitting.
    shading.tint = color;
    shading.blend = blend;
    raster::fillConvex(state_->target(canvas_), points, 4, shading);
}

void RenderContext::drawTriangles(const Texture* texture, const TexturedVertex* vertices,
                                  std::size_t vertexCount, const uint16_t* indices, std::size_t indexCount,
                                  const AffineTransform& nodeToWorld, BlendFunc blend) {
    if (!canvas_.data || !vertices) return;
    const AffineTransform m = nodeToWorld.concat(worldToCanvas_);
    // Built once for the whole list, as nothing in the loop changes the clip or stencils.
    const raster::Target target = state_->target(canvas_);
    raster::Shading shading;
    shading.sampler = samplerOf(texture);
    shading.blend = blend;
    const std::size_t count = indices ? indexCount : vertexCount;
    // One or two leftover entries are dropped: a count of 7 draws two triangles.
    for (std::size_t i = 0; i + 3 <= count; i += 3) {
        std::size_t k[3];
        for (int j = 0; j < 3; ++j) k[j] = indices ? indices[i + j] : i + j;
        // An index past the vertices skips its own triangle; the rest are still drawn.
        if (k[0] >= vertexCount || k[1] >= vertexCount || k[2] >= vertexCount) continue;
        const TexturedVertex* v[3] = {&vertices[k[0]], &vertices[k[1]], &vertices[k[2]]};
        const Vec2 p[3] = {m.apply(v[0]->position), m.apply(v[1]->position), m.apply(v[2]->position)};
        const float us[3] = {v[0]->texCoord.x, v[1]->texCoord.x, v[2]->texCoord.x};
        const float vs[3] = {v[0]->texCoord.y, v[1]->texCoord.y, v[2]->texCoord.y};
        if (!raster::fitPlane(p, us, shading.u) || !raster::fitPlane(p, vs, shading.v)) continue;
        // Set afresh for each triangle because shading is reused. Equal corner colours take the
        // constant tint and need no colour planes.
        shading.vertexColours = !(v[0]->color == v[1]->color && v[1]->color == v[2]->color);
        if (shading.vertexColours) {
            const float rs[3] = {float(v[0]->color.r), float(v[1]->color.r), float(v[2]->color.r)};
            const float gs[3] = {float(v[0]->color.g), float(v[1]->color.g), float(v[2]->color.g)};
            const float bs[3] = {float(v[0]->color.b), float(v[1]->color.b), float(v[2]->color.b)};
            const float as[3] = {float(v[0]->color.a), float(v[1]->color.a), float(v[2]->color.a)};
            // The results can be ignored: fitPlane fails only for points on one line, and these
            // same points have just passed for u and v.
            raster::fitPlane(p, rs, shading.r);
            raster::fitPlane(p, gs, shading.g);
            raster::fitPlane(p, bs, shading.b);
            raster::fitPlane(p, as, shading.a);
        } else {
            shading.tint = v[0]->color;
        }
        raster::fillConvex(target, p, 3, shading);
    }
}

void RenderContext::drawText(const std::string& text, const TextStyle& style, const Rect& box,
                             const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (!canvas_.data || text.empty() || style.fontSize <= 0) return;
    const AffineTransform m = nodeToWorld.concat(worldToCanvas_);
    // Glyphs are rasterised at the size they show on the canvas.
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    // Written as a negated comparison so that NaN is refused along with near-zero scales.
    if (!(scale > 1e-3f)) return;
    // The cap bounds the bitmap size; beyond a scale of 8 the bitmap is stretched instead.
    const float s = std::min(scale, 8.0f);
    TextBitmap bitmap;
    if (!FontLibrary::instance().render(text, style.fontFile, style.fontSize * s, box.size.width * s,
                                        box.size.width * s, style.alignH, bitmap)) {
        return;
    }
    // Dividing by s returns to node units: a bitmap 120 pixels wide at s = 2 covers 60 units.
    const float bw = static_cast<float>(bitmap.width) / s, bh = static_cast<float>(bitmap.height) / s;
    // Without a box height the text's own height is used, so all vertical alignments coincide.
    const float boxH = box.size.height > 0 ? box.size.height : bh;
    float top = box.origin.y + boxH;
    // y grows upwards here. With origin 10, box height 40 and text height 20, top is 50 by
    // default, 40 when centred and 30 at the bottom.
    if (style.alignV == TextAlignV::Center)
        top = box.origin.y + (boxH + bh) * 0.5f;
    else if (style.alignV == TextAlignV::Bottom)
        top = box.origin.y + bh;

    std::vector<uint8_t> texels(bitmap.coverage.size() * 4);
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) {
        const uint8_t c = bitmap.coverage[i];
        // Coverage in all four channels is premultiplied white, which the tint then colours.
        texels[i * 4] = texels[i * 4 + 1] = texels[i * 4 + 2] = texels[i * 4 + 3] = c;
    }
    const Vec2 points[4] = {m.apply({box.origin.x, top - bh}), m.apply({box.origin.x + bw, top - bh}),
                            m.apply({box.origin.x + bw, top}), m.apply({box.origin.x, top})};
    const Vec2 fitPoints[3] = {points[0], points[1], points[3]};
    const float us[3] = {0, 1, 0};
    // v is 1 along the bottom edge and 0 at the top because row 0 of the bitmap is its top row.
    const float vs[3] = {1, 1, 0};
    raster::Shading shading;
    if (!raster::fitPlane(fitPoints, us, shading.u) || !raster::fitPlane(fitPoints, vs, shading.v)) return;
    shading.sampler.texels = texels.data();
    shading.sampler.width = bitmap.width;
    shading.sampler.height = bitmap.height;
    shading.sampler.linear = true;
    shading.tint = Color4B(style.color.r, style.color.g, style.color.b,
                           static_cast<uint8_t>((style.color.a * opacity + 127) / 255));
    raster::fillConvex(state_->target(canvas_), points, 4, shading);
}

Size RenderContext::measureText(const std::string& text, const TextStyle& style, float maxWidth) {
    // Measuring uses the unscaled font size, so the result does not depend on any node or canvas
    // transform.
    if (text.empty() || style.fontSize <= 0) return Size();
    return FontLibrary::instance().measure(text, style.fontFile, style.fontSize, maxWidth);
}

void RenderContext::pushScissor(const Rect& rect, const AffineTransform& nodeToWorld) {
    const Rect onCanvas = nodeToWorld.concat(worldToCanvas_).applyToRect(rect);
    state_->scissors.push_back(state_->clip);
    // Intersecting means a nested scissor can only shrink the clip. The clip is an axis-aligned
    // pixel rectangle, so a rotated node does not clip to its rotated outline.
    state_->clip = state_->clip.intersect(pixelBounds(onCanvas, canvas_.width, canvas_.height));
}

void RenderContext::popScissor() {
    if (state_->scissors.empty()) {
        log("Failed to pop scissor rectangle: none was pushed");
        return;
    }
    state_->clip = state_->scissors.back();
    state_->scissors.pop_back();
}

void RenderContext::pushStencil(float alphaThreshold, bool inverted) {
    const std::size_t count = static_cast<std::size_t>(canvas_.width) * canvas_.height;
    StencilLevel level;
    level.marks.assign(count, 0);
    level.hadOuter = state_->passActive;
    // A copy is needed because endStencilMask overwrites pass, and popStencil must bring the old
    // test back.
    if (level.hadOuter) level.outerPass = state_->pass;
    // A threshold of 0.5 becomes 127, so alpha 128 and up leaves a mark. At 1 or more, -1 lets any
    // covered pixel mark, even a fully transparent one. Negative values act as 0.
    level.threshold =
        alphaThreshold >= 1.0f ? -1 : static_cast<int>(std::floor(std::max(0.0f, alphaThreshold) * 255.0f));
    level.inverted = inverted;
    level.writing = true;
    state_->stencils.push_back(std::move(level));
}

void RenderContext::endStencilMask() {
    if (state_->stencils.empty() || !state_->stencils.back().writing) {
        log("Failed to end stencil mask: no stencil is being drawn");
        return;
    }
    StencilLevel& level = state_->stencils.back();
    level.writing = false;
    const std::size_t count = level.marks.size();
    state_->pass.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const bool marked = level.marks[i] != 0;
        const bool outer = !level.hadOuter || level.outerPass[i] != 0;
        // Inversion applies to this level's marks only; a pixel the outer stencil blocks stays
        // blocked either way.
        state_->pass[i] = (outer && (marked != level.inverted)) ? 1 : 0;
    }
    state_->passActive = true;
}

void RenderContext::popStencil() {
    if (state_->stencils.empty()) {
        log("Failed to pop stencil: none was pushed");
        return;
    }
    StencilLevel& level = state_->stencils.back();
    if (level.hadOuter) {
        // Swapping avoids a copy, as the level is about to be discarded. It also holds when the
        // mask was never ended, since pass then still equals outerPass.
        state_->pass.swap(level.outerPass);
        state_->passActive = true;
    } else {
        state_->pass.clear();
        state_->passActive = false;
    }
    // Must come last, because level refers to the element removed here.
    state_->stencils.pop_back();
}

// Counts levels whose mask is still being drawn as well as those in force.
int RenderContext::stencilDepth() const { return static_cast<int>(state_->stencils.size()); }

} // namespace engine
