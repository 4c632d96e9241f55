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

// Pixels in one 32-bit word: red in the low byte, then green, blue, alpha.
// Two channels are worked on at once, each in 16 bits of the word.
inline uint32_t load4(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void store4(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

inline uint32_t pack(int r, int g, int b, int a) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

// Every channel times k / 255, rounded as mul255.
inline uint32_t scale4(uint32_t p, uint32_t k) {
    uint32_t rb = (p & 0x00ff00ffu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ga = ((p >> 8) & 0x00ff00ffu) * k + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ga;
}

// Channel-wise sum, each kept at 255 at most.
inline uint32_t addSaturated(uint32_t a, uint32_t b) {
    uint32_t rb = (a & 0x00ff00ffu) + (b & 0x00ff00ffu);
    uint32_t ga = ((a >> 8) & 0x00ff00ffu) + ((b >> 8) & 0x00ff00ffu);
    uint32_t over = rb & 0x01000100u;
    rb = (rb | (over - (over >> 8))) & 0x00ff00ffu;
    over = ga & 0x01000100u;
    ga = (ga | (over - (over >> 8))) & 0x00ff00ffu;
    return rb | ga << 8;
}

// (p0 * (256 - w) + p1 * w) / 256 channel-wise, w in 0..256.
inline uint32_t lerp4(uint32_t p0, uint32_t p1, uint32_t w) {
    const uint32_t rb = (((p0 & 0x00ff00ffu) * (256 - w) + (p1 & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    const uint32_t ga = (((p0 >> 8) & 0x00ff00ffu) * (256 - w) + ((p1 >> 8) & 0x00ff00ffu) * w) & 0xff00ff00u;
    return rb | ga;
}

// Walks texel positions along a span in 16.16 fixed point.
struct TexelWalk {
    const Sampler* s = nullptr;
    int64_t fx = 0, fy = 0, dx = 0, dy = 0;
    bool clamp = true;

    static int64_t fixed(double texels) {
        const double f = texels * 65536.0;
        constexpr double kLimit = 1099511627776.0; // 2^40: far outside any texture, safe to step
        if (!(f > -kLimit)) return -static_cast<int64_t>(kLimit);
        if (f > kLimit) return static_cast<int64_t>(kLimit);
        return static_cast<int64_t>(std::llround(f));
    }

    void start(const Sampler& sampler, float u, float v, float du, float dv, int count) {
        s = &sampler;
        // Bilinear sampling centres on texel middles.
        const double half = sampler.linear ? 0.5 : 0.0;
        fx = fixed(double(u) * sampler.width - half);
        fy = fixed(double(v) * sampler.height - half);
        dx = fixed(double(du) * sampler.width);
        dy = fixed(double(dv) * sampler.height);
        const int64_t lastX = fx + dx * (count - 1), lastY = fy + dy * (count - 1);
        const int64_t reachX = sampler.linear ? sampler.width - 2 : sampler.width - 1;
        const int64_t reachY = sampler.linear ? sampler.height - 2 : sampler.height - 1;
        clamp = std::min(fx, lastX) < 0 || std::min(fy, lastY) < 0 || (std::max(fx, lastX) >> 16) > reachX ||
                (std::max(fy, lastY) >> 16) > reachY;
    }

    void step() {
        fx += dx;
        fy += dy;
    }

    static int clampIndex(int64_t i, int size) {
        return i < 0 ? 0 : (i >= size ? size - 1 : static_cast<int>(i));
    }

    uint32_t fetch() const {
        const int w = s->width, h = s->height;
        int x0, y0;
        if (clamp) {
            x0 = clampIndex(fx >> 16, w);
            y0 = clampIndex(fy >> 16, h);
        } else {
            x0 = static_cast<int>(fx >> 16);
            y0 = static_cast<int>(fy >> 16);
        }
        const uint32_t wx = static_cast<uint32_t>((fx >> 8) & 0xff),
                       wy = static_cast<uint32_t>((fy >> 8) & 0xff);
        const uint8_t* t00 = s->texels + (static_cast<std::size_t>(y0) * w + x0) * 4;
        if (!s->linear || (wx == 0 && wy == 0)) return load4(t00);
        int x1 = x0 + 1, y1 = y0 + 1;
        if (clamp) {
            x1 = clampIndex(int64_t((fx >> 16) + 1), w);
            y1 = clampIndex(int64_t((fy >> 16) + 1), h);
        }
        const uint8_t* t10 = s->texels + (static_cast<std::size_t>(y0) * w + x1) * 4;
        const uint8_t* t01 = s->texels + (static_cast<std::size_t>(y1) * w + x0) * 4;
        const uint8_t* t11 = s->texels + (static_cast<std::size_t>(y1) * w + x1) * 4;
        const uint32_t top = lerp4(load4(t00), load4(t10), wx);
        const uint32_t bottom = lerp4(load4(t01), load4(t11), wx);
        return lerp4(top, bottom, wy);
    }
};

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

// Premultiplied source over the canvas pixel.
inline void over(uint32_t src, uint8_t* d) {
    const uint32_t alpha = src >> 24;
    if (alpha == 255) {
        store4(d, src);
        return;
    }
    if (src == 0) return;
    store4(d, addSaturated(src, scale4(load4(d), 255 - alpha)));
}

inline void blend(const BlendFunc& f, uint32_t src, uint8_t* d) {
    if (f == BlendFunc::premultipliedAlpha()) {
        over(src, d);
        return;
    }
    const int s[4] = {int(src & 0xff), int((src >> 8) & 0xff), int((src >> 16) & 0xff), int(src >> 24)};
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
    const int tr = mul255(tint.r, tint.a), tg = mul255(tint.g, tint.a), tb = mul255(tint.b, tint.a),
              ta = tint.a;
    const bool plainTint = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    const bool greyTint = tr == ta && tg == ta && tb == ta; // white at some opacity
    const auto tintOf = [&](uint32_t p) -> uint32_t {
        if (plainTint) return p;
        if (greyTint) return scale4(p, static_cast<uint32_t>(ta));
        return pack(mul255(int(p & 0xff), tr), mul255(int((p >> 8) & 0xff), tg),
                    mul255(int((p >> 16) & 0xff), tb), mul255(int(p >> 24), ta));
    };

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
        TexelWalk walk;
        if (textured) {
            walk.start(shading.sampler, shading.u.at(xc, yc), shading.v.at(xc, yc), shading.u.a, shading.v.a,
                       colEnd - colBegin);
        }
        float cr = 0, cg = 0, cb = 0, ca = 0;
        if (shading.vertexColours) {
            cr = shading.r.at(xc, yc);
            cg = shading.g.at(xc, yc);
            cb = shading.b.at(xc, yc);
            ca = shading.a.at(xc, yc);
        }
        const std::size_t base = static_cast<std::size_t>(row) * target.width;
        uint8_t* d = target.pixels + (base + colBegin) * 4;
        // Texels one to one with pixels (an unscaled, unturned picture): copy them along.
        if (textured && walk.dx == 65536 && walk.dy == 0 && !shading.vertexColours && !target.marks &&
            shading.blend == BlendFunc::premultipliedAlpha() &&
            (!shading.sampler.linear || ((walk.fx & 0xffff) == 0 && (walk.fy & 0xffff) == 0)) &&
            walk.fx >= 0 && walk.fy >= 0 && (walk.fy >> 16) < shading.sampler.height &&
            (walk.fx >> 16) + (colEnd - colBegin) <= shading.sampler.width) {
            const uint8_t* t =
                shading.sampler.texels +
                (static_cast<std::size_t>(walk.fy >> 16) * shading.sampler.width + (walk.fx >> 16)) * 4;
            const uint8_t* pass = target.pass ? target.pass + base : nullptr;
            for (int col = colBegin; col < colEnd; ++col, d += 4, t += 4) {
                if (pass && !pass[col]) continue;
                over(tintOf(load4(t)), d);
            }
            continue;
        }
        for (int col = colBegin; col < colEnd; ++col, d += 4) {
            const std::size_t index = base + col;
            if (target.pass && !target.pass[index]) {
                walk.step();
                if (shading.vertexColours) {
                    cr += shading.r.a;
                    cg += shading.g.a;
                    cb += shading.b.a;
                    ca += shading.a.a;
                }
                continue;
            }
            uint32_t px = textured ? walk.fetch() : 0xffffffffu;
            if (textured) walk.step();
            if (shading.vertexColours) {
                const int va = clamp255(static_cast<int>(ca + 0.5f));
                px = pack(mul255(int(px & 0xff), mul255(clamp255(static_cast<int>(cr + 0.5f)), va)),
                          mul255(int((px >> 8) & 0xff), mul255(clamp255(static_cast<int>(cg + 0.5f)), va)),
                          mul255(int((px >> 16) & 0xff), mul255(clamp255(static_cast<int>(cb + 0.5f)), va)),
                          mul255(int(px >> 24), va));
                cr += shading.r.a;
                cg += shading.g.a;
                cb += shading.b.a;
                ca += shading.a.a;
            } else {
                px = tintOf(px);
            }
            if (target.marks) {
                if (target.markThreshold < 0 || int(px >> 24) > target.markThreshold) target.marks[index] = 1;
                continue;
            }
            blend(shading.blend, px, d);
        }
    }
}

} // namespace engine::raster
