#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {

namespace {

inline int mul255(int a, int b) {
    int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// The first pixel whose centre lies at or beyond the edge, kept within [lo, hi].
inline int pixelEdge(float edge, int lo, int hi) {
    const float e = std::ceil(edge - 0.5f);
    if (!(e > static_cast<float>(lo))) return lo; // also NaN
    if (e >= static_cast<float>(hi)) return hi;
    return static_cast<int>(e);
}

inline int clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

inline const uint8_t* texel(const Sampler& s, int x, int y) {
    x = x < 0 ? 0 : (x >= s.width ? s.width - 1 : x);
    y = y < 0 ? 0 : (y >= s.height ? s.height - 1 : y);
    return s.texels + (static_cast<std::size_t>(y) * s.width + x) * 4;
}

inline void sample(const Sampler& s, float u, float v, int out[4]) {
    // Clamped first so that far-off (or NaN) coordinates convert safely.
    float tx = u * static_cast<float>(s.width);
    float ty = v * static_cast<float>(s.height);
    if (!(tx > -1.0f)) tx = -1.0f;
    if (tx > static_cast<float>(s.width) + 1.0f) tx = static_cast<float>(s.width) + 1.0f;
    if (!(ty > -1.0f)) ty = -1.0f;
    if (ty > static_cast<float>(s.height) + 1.0f) ty = static_cast<float>(s.height) + 1.0f;
    if (!s.linear) {
        const uint8_t* t = texel(s, static_cast<int>(std::floor(tx)), static_cast<int>(std::floor(ty)));
        out[0] = t[0]; out[1] = t[1]; out[2] = t[2]; out[3] = t[3];
        return;
    }
    const float fx = tx - 0.5f, fy = ty - 0.5f;
    const float flx = std::floor(fx), fly = std::floor(fy);
    const int x0 = static_cast<int>(flx), y0 = static_cast<int>(fly);
    const int wx = static_cast<int>((fx - flx) * 256.0f + 0.5f);
    const int wy = static_cast<int>((fy - fly) * 256.0f + 0.5f);
    if ((wx == 0 || wx == 256) && (wy == 0 || wy == 256)) {
        const uint8_t* t = texel(s, x0 + (wx >> 8), y0 + (wy >> 8));
        out[0] = t[0]; out[1] = t[1]; out[2] = t[2]; out[3] = t[3];
        return;
    }
    const uint8_t* t00 = texel(s, x0, y0);
    const uint8_t* t10 = texel(s, x0 + 1, y0);
    const uint8_t* t01 = texel(s, x0, y0 + 1);
    const uint8_t* t11 = texel(s, x0 + 1, y0 + 1);
    for (int c = 0; c < 4; ++c) {
        const int top = t00[c] * (256 - wx) + t10[c] * wx;
        const int bottom = t01[c] * (256 - wx) + t11[c] * wx;
        out[c] = (top * (256 - wy) + bottom * wy + 32768) >> 16;
    }
}

inline int factor(BlendFactor f, int channel, const int s[4], const uint8_t* d) {
    switch (f) {
    case BlendFactor::Zero: return 0;
    case BlendFactor::One: return 255;
    case BlendFactor::SrcColor: return s[channel];
    case BlendFactor::OneMinusSrcColor: return 255 - s[channel];
    case BlendFactor::SrcAlpha: return s[3];
    case BlendFactor::OneMinusSrcAlpha: return 255 - s[3];
    case BlendFactor::DstColor: return d[channel];
    case BlendFactor::OneMinusDstColor: return 255 - d[channel];
    case BlendFactor::DstAlpha: return d[3];
    case BlendFactor::OneMinusDstAlpha: return 255 - d[3];
    }
    return 0;
}

inline void blend(const BlendFunc& f, const int s[4], uint8_t* d) {
    if (f == BlendFunc::premultipliedAlpha()) {
        if (s[3] >= 255) {
            d[0] = static_cast<uint8_t>(s[0]); d[1] = static_cast<uint8_t>(s[1]);
            d[2] = static_cast<uint8_t>(s[2]); d[3] = 255;
            return;
        }
        if ((s[0] | s[1] | s[2] | s[3]) == 0) return;
        const int keep = 255 - s[3];
        for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(clamp255(s[c] + mul255(d[c], keep)));
        return;
    }
    int out[4];
    for (int c = 0; c < 4; ++c) {
        out[c] = clamp255((s[c] * factor(f.src, c, s, d) + d[c] * factor(f.dst, c, s, d) + 127) / 255);
    }
    for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(out[c]);
}

} // namespace

bool fitPlane(const Vec2 p[3], const float values[3], Plane& out) {
    const float x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y;
    const float x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y;
    const float det = x1 * y2 - x2 * y1;
    if (std::fabs(det) < 1e-9f) return false;
    const float v1 = values[1] - values[0], v2 = values[2] - values[0];
    out.a = (v1 * y2 - v2 * y1) / det;
    out.b = (v2 * x1 - v1 * x2) / det;
    out.c = values[0] - out.a * p[0].x - out.b * p[0].y;
    return true;
}

IntRect IntRect::intersect(const IntRect& o) const {
    IntRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (r.empty()) r = IntRect{0, 0, 0, 0};
    return r;
}

void fillConvex(const Target& target, const Vec2* points, int count, const Shading& shading) {
    if (count < 3 || count > 8 || target.clip.empty()) return;
    float minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    if (!std::isfinite(minY) || !std::isfinite(maxY)) return;
    const int rowBegin = pixelEdge(minY, target.clip.y0, target.clip.y1);
    const int rowEnd = pixelEdge(maxY, target.clip.y0, target.clip.y1);

    const bool textured = shading.sampler.texels != nullptr;
    const Color4B tint = shading.tint;
    // Premultiplied constant tint.
    const int tr = mul255(tint.r, tint.a), tg = mul255(tint.g, tint.a), tb = mul255(tint.b, tint.a), ta = tint.a;

    for (int row = rowBegin; row < rowEnd; ++row) {
        const float yc = static_cast<float>(row) + 0.5f;
        float left = 0, right = 0;
        int hits = 0;
        for (int i = 0; i < count; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % count];
            if (a.y == b.y) continue;
            const float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
            if (yc < lo || yc >= hi) continue;
            const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            if (hits == 0) {
                left = right = x;
            } else {
                left = std::min(left, x);
                right = std::max(right, x);
            }
            ++hits;
        }
        if (hits < 2) continue;
        const int colBegin = pixelEdge(left, target.clip.x0, target.clip.x1);
        const int colEnd = pixelEdge(right, target.clip.x0, target.clip.x1);
        if (colBegin >= colEnd) continue;

        const float xc = static_cast<float>(colBegin) + 0.5f;
        float u = shading.u.at(xc, yc), v = shading.v.at(xc, yc);
        float cr = 0, cg = 0, cb = 0, ca = 0;
        if (shading.vertexColours) {
            cr = shading.r.at(xc, yc); cg = shading.g.at(xc, yc);
            cb = shading.b.at(xc, yc); ca = shading.a.at(xc, yc);
        }
        const std::size_t base = static_cast<std::size_t>(row) * target.width;
        uint8_t* d = target.pixels + (base + colBegin) * 4;
        for (int col = colBegin; col < colEnd; ++col, d += 4) {
            const std::size_t index = base + col;
            if (target.pass && !target.pass[index]) {
                u += shading.u.a; v += shading.v.a;
                if (shading.vertexColours) { cr += shading.r.a; cg += shading.g.a; cb += shading.b.a; ca += shading.a.a; }
                continue;
            }
            int s[4];
            if (textured) {
                sample(shading.sampler, u, v, s);
            } else {
                s[0] = s[1] = s[2] = s[3] = 255;
            }
            if (shading.vertexColours) {
                const int va = clamp255(static_cast<int>(ca + 0.5f));
                s[0] = mul255(s[0], mul255(clamp255(static_cast<int>(cr + 0.5f)), va));
                s[1] = mul255(s[1], mul255(clamp255(static_cast<int>(cg + 0.5f)), va));
                s[2] = mul255(s[2], mul255(clamp255(static_cast<int>(cb + 0.5f)), va));
                s[3] = mul255(s[3], va);
                cr += shading.r.a; cg += shading.g.a; cb += shading.b.a; ca += shading.a.a;
            } else {
                s[0] = mul255(s[0], tr); s[1] = mul255(s[1], tg);
                s[2] = mul255(s[2], tb); s[3] = mul255(s[3], ta);
            }
            u += shading.u.a;
            v += shading.v.a;
            if (target.marks) {
                if (target.markThreshold < 0 || s[3] > target.markThreshold) target.marks[index] = 1;
                continue;
            }
            blend(shading.blend, s, d);
        }
    }
}

} // namespace engine::raster
