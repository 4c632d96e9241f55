// The software rasteriser under RenderContext: fills convex polygons (quads
// and triangles) in canvas pixels, sampling a texture with affine texture
// coordinates, tinting, then either blending into the canvas or marking a
// stencil. A pixel is covered when its centre lies inside (left and bottom
// edges in, right and top edges out), so shared edges are drawn once.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/render/BlendFunc.h"

namespace engine::raster {

// Premultiplied RGBA texels, row 0 first.
struct Sampler {
    const uint8_t* texels = nullptr; // null: plain white
    int width = 0;
    int height = 0;
    bool linear = true;
};

// value = a * x + b * y + c at canvas point (x, y).
struct Plane {
    float a = 0, b = 0, c = 0;
    float at(float x, float y) const { return a * x + b * y + c; }
};

// Fits the plane through three points and their values; false when the
// points lie on one line.
bool fitPlane(const Vec2 p[3], const float values[3], Plane& out);

struct IntRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // [x0, x1) x [y0, y1)
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    IntRect intersect(const IntRect& o) const;
};

struct Target {
    uint8_t* pixels = nullptr; // premultiplied RGBA, width * height * 4
    int width = 0;
    int height = 0;
    IntRect clip;                  // scissor and canvas bounds
    const uint8_t* pass = nullptr; // stencil test: draw only where non-zero (null: everywhere)
    uint8_t* marks = nullptr;      // set: write stencil marks instead of colour
    int markThreshold = -1;        // marks where fragment alpha > this (-1: any covered pixel)
};

struct Shading {
    Sampler sampler;
    Plane u, v; // texture coordinates, 0..1
    bool vertexColours = false;
    Plane r, g, b, a;                    // straight tint 0..255 when vertexColours
    Color4B tint = {255, 255, 255, 255}; // straight tint otherwise
    BlendFunc blend = BlendFunc::premultipliedAlpha();
};

// Fills a convex polygon of up to 8 points given in canvas pixels.
void fillConvex(const Target& target, const Vec2* points, int count, const Shading& shading);

} // namespace engine::raster
