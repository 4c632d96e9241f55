/*
 * Fills convex polygons on an RGBA canvas in software, with a tint, a texture, colours that vary
 * across the shape, a choice of blending and an optional stencil. fillConvex finds the pixel span
 * of each row, starts a TexelWalk for its texture positions and gives the span to the first
 * routine that fits: plain fill, straight copy, shifted run, sampled run, or a general loop one
 * pixel at a time. The fast routines handle 4 or 8 pixels at once and must give the same bytes as
 * the scalar helpers, since one row can mix them. Colours are premultiplied by the time they are
 * blended.
 */
#include "engine/render/Raster.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::raster {

namespace {

// a * b / 255 rounded to nearest for a and b in 0..255, without a division. 128 * 128 gives t =
// 16512, then (16512 + 64) >> 8 = 64, where 16384 / 255 is 64.25; 255 * 255 gives exactly 255, so
// a full factor changes nothing.
inline int mul255(int a, int b) {
    int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// The first pixel whose centre lies at or beyond the edge, kept within [lo, hi].
inline int pixelEdge(float edge, int lo, int hi) {
    // An edge at 2.5 gives 2, since pixel 2 has its centre there, and 2.6 gives 3. Begin and end
    // of a span both use this rule, so two shapes sharing an edge neither overlap nor leave a gap.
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
    // Masking leaves 16 bits of room for each of two channels, and 255 * 255 + 128 = 65153 fits,
    // so nothing carries into the neighbour.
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
    // Bit 8 of a half is set when its sum passed 255; 0x100 - 0x001 turns it into 0xff, which
    // fills the channel. 200 + 100 = 0x12c, or-ed with 0xff and masked, gives 255.
    uint32_t over = rb & 0x01000100u;
    rb = (rb | (over - (over >> 8))) & 0x00ff00ffu;
    over = ga & 0x01000100u;
    ga = (ga | (over - (over >> 8))) & 0x00ff00ffu;
    return rb | ga << 8;
}

// (p0 * (256 - w) + p1 * w) / 256 channel-wise, w in 0..256.
inline uint32_t lerp4(uint32_t p0, uint32_t p1, uint32_t w) {
    // The weights add up to 256, so a sum is at most 255 * 256 = 65280 and stays in its 16 bits.
    // The result is cut, not rounded: 100 and 200 at w = 65 give 32100 >> 8 = 125.
    const uint32_t rb = (((p0 & 0x00ff00ffu) * (256 - w) + (p1 & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    const uint32_t ga = (((p0 >> 8) & 0x00ff00ffu) * (256 - w) + ((p1 >> 8) & 0x00ff00ffu) * w) & 0xff00ff00u;
    return rb | ga;
}

// Walks texel positions along a span in 16.16 fixed point.
struct TexelWalk {
    const Sampler* s = nullptr;
    // 65536 is one texel. The whole texel is the value shifted right by 16, and the 8 bits just
    // below it are the blend weight.
    int64_t fx = 0, fy = 0, dx = 0, dy = 0;
    // False only when start has found every position of the span, and its neighbours, inside the
    // texture; fetch and fetchLinearx then read without limiting their indices.
    bool clamp = true;

    static int64_t fixed(double texels) {
        const double f = texels * 65536.0;
        constexpr double kLimit = 1099511627776.0; // 2^40: far outside any texture, safe to step
        if (!(f > -kLimit)) return -static_cast<int64_t>(kLimit);
        if (f > kLimit) return static_cast<int64_t>(kLimit);
        // Rounded half away from zero, as llround, without the library call.
        int64_t whole = static_cast<int64_t>(f);
        const double rest = f - static_cast<double>(whole);
        if (rest >= 0.5) ++whole;
        if (rest <= -0.5) --whole;
        return whole;
    }

    // u and v are texture fractions at the centre of the first pixel, du and dv their change per
    // pixel. count must be the true length of the span, since the clamp decision looks at its last
    // position. Texel 0 of a 64 wide texture has its middle at u = 0.5 / 64; linear sampling
    // subtracts half a texel, so fx is 0 there and texel 0 is read unblended.
    void start(const Sampler& sampler, float u, float v, float du, float dv, int count) {
        s = &sampler;
        // Bilinear sampling centres on texel middles.
        const double half = sampler.linear ? 0.5 : 0.0;
        fx = fixed(double(u) * sampler.width - half);
        fy = fixed(double(v) * sampler.height - half);
        dx = fixed(double(du) * sampler.width);
        dy = fixed(double(dv) * sampler.height);
        const int64_t lastX = fx + dx * (count - 1), lastY = fy + dy * (count - 1);
        // Linear sampling also reads the texel to the right and the one below, so the last allowed
        // index is one lower.
        const int64_t reachX = sampler.linear ? sampler.width - 2 : sampler.width - 1;
        const int64_t reachY = sampler.linear ? sampler.height - 2 : sampler.height - 1;
        clamp = std::min(fx, lastX) < 0 || std::min(fy, lastY) < 0 || (std::max(fx, lastX) >> 16) > reachX ||
                (std::max(fy, lastY) >> 16) > reachY;
    }

    void step() {
        fx += dx;
        fy += dy;
    }

    // Whether the bilinear neighbours of this position and of the next n
    // along the walk all lie inside the texture (the walk is a straight line,
    // so its two ends decide).
    bool neighboursInside(int n) const {
        const int64_t lastX = fx + dx * n, lastY = fy + dy * n;
        return std::min(fx, lastX) >= 0 && std::min(fy, lastY) >= 0 &&
               (std::max(fx, lastX) >> 16) <= s->width - 2 && (std::max(fy, lastY) >> 16) <= s->height - 2;
    }

    static int clampIndex(int64_t i, int size) {
        return i < 0 ? 0 : (i >= size ? size - 1 : static_cast<int>(i));
    }

    uint32_t fetch() const {
        const int w = s->width, h = s->height;
        int x0, y0;
        if (clamp) {
            // The shift rounds down, so negative positions work: a quarter texel left of the edge,
            // fx = -16384, gives index -1 with weight 192. Index -1 and its neighbour 0 both end
            // at texel 0, and the edge colour extends outwards.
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

// Blend factors on the scale 0..255, where 255 stands for 1. s is the source unpacked, d the
// canvas pixel as it was before this blend; index 3 is alpha in both.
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
    // An alpha of 0 with some colour left is not skipped: such a source adds light without
    // covering. This is where the saturating sum matters: red 200 with alpha 0 over red 200 stops
    // at 255.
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
        // Both products are added before the one division, so rounding happens once. One with One
        // can pass 255: 200 and 100 give 300, which is clamped.
        out[c] = clamp255((s[c] * factor(f.src, c, s, d) + d[c] * factor(f.dst, c, s, d) + 127) / 255);
    }
    for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(out[c]);
}

// The same arithmetic four channels (or two pixels) at a time, in 16-bit lanes
// of SSE2 registers: every result equals the scalar one above bit for bit.

// Each lane times k / 255, rounded as mul255 (lanes hold 0..255).
// With t = p * k + 128, (t + (t >> 8)) >> 8 equals (t * 257) >> 16.
inline __m128i mul255x(__m128i p, __m128i k) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(p, k), _mm_set1_epi16(128));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

// Premultiplied sources over canvas pixels, lanes of 16 bits: src + dst * (255 - alpha) / 255, saturated.
inline __m128i overx(__m128i src, __m128i dst) {
    // 0xff picks lane 3, the alpha, for all four lanes of a pixel; the low and high shuffles do it
    // for one pixel each.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xff), 0xff);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_adds_epu16(src, mul255x(dst, keep)); // both <= 255: the pack saturates
}

// Bilinear sample at the walk's position through SSE2 (the same truncations as lerp4).
inline __m128i fetchLinearx(const TexelWalk& walk) {
    const Sampler& s = *walk.s;
    const int w = s.width, h = s.height;
    int x0 = static_cast<int>(walk.fx >> 16), y0 = static_cast<int>(walk.fy >> 16);
    int x1 = x0 + 1, y1 = y0 + 1;
    if (walk.clamp) {
        x0 = TexelWalk::clampIndex(walk.fx >> 16, w);
        y0 = TexelWalk::clampIndex(walk.fy >> 16, h);
        x1 = TexelWalk::clampIndex((walk.fx >> 16) + 1, w);
        y1 = TexelWalk::clampIndex((walk.fy >> 16) + 1, h);
    }
    const uint8_t* row0 = s.texels + static_cast<std::size_t>(y0) * w * 4;
    const uint8_t* row1 = s.texels + static_cast<std::size_t>(y1) * w * 4;
    uint32_t t00, t10, t01, t11;
    std::memcpy(&t00, row0 + x0 * 4, 4);
    std::memcpy(&t10, row0 + x1 * 4, 4);
    std::memcpy(&t01, row1 + x0 * 4, 4);
    std::memcpy(&t11, row1 + x1 * 4, 4);
    const __m128i zero = _mm_setzero_si128();
    if ((t00 | t10 | t01 | t11) == 0) return zero;
    const int wx = static_cast<int>((walk.fx >> 8) & 0xff), wy = static_cast<int>((walk.fy >> 8) & 0xff);
    // Left column [t00 | t01] and right column [t10 | t11], then the two rows' blend.
    const __m128i left = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(t01), int(t00)), zero);
    const __m128i right = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(t11), int(t10)), zero);
    const __m128i rows = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, _mm_set1_epi16(short(256 - wx))),
                                                      _mm_mullo_epi16(right, _mm_set1_epi16(short(wx)))),
                                        8);
    const __m128i weighted =
        _mm_mullo_epi16(rows, _mm_set_epi16(short(wy), short(wy), short(wy), short(wy), short(256 - wy),
                                            short(256 - wy), short(256 - wy), short(256 - wy)));
    // Moving the register down by 8 bytes puts the lower row's lanes beside the upper row's. The
    // result is in the low four lanes; the high four hold leftovers, which store1x and overSampled
    // ignore.
    return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
}

inline __m128i load1x(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(v)), _mm_setzero_si128());
}

// Packing limits each lane to 255, which overx relies on because its sums can reach 510. Only the
// low four lanes are written.
inline void store1x(uint8_t* p, __m128i v) {
    const uint32_t out = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
    std::memcpy(p, &out, 4);
}

// One source pixel (16-bit lanes) tinted and laid over the canvas pixel at d.
inline void overOnex(uint8_t* d, __m128i src, __m128i tint, bool plain) {
    // plain says that no tint applies; tint is then not read.
    if (!plain) src = mul255x(src, tint);
    store1x(d, overx(src, load1x(d)));
}

// Four source pixels, two in each 16-bit half as unpacking spreads them,
// tinted and laid over the four canvas pixels at d.
inline void overFourx(uint8_t* d, __m128i lo, __m128i hi, __m128i tint, bool plain) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i canvas = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    if (!plain) {
        lo = mul255x(lo, tint);
        hi = mul255x(hi, tint);
    }
    lo = overx(lo, _mm_unpacklo_epi8(canvas, zero));
    hi = overx(hi, _mm_unpackhi_epi8(canvas, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
}

// Eight pixels at a time where the processor has AVX2: the same arithmetic.
__attribute__((target("avx2"))) inline __m256i mul255y(__m256i p, __m256i k) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(p, k), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

// The target attribute lets these functions use AVX2 whatever the rest is built for. Running one
// on a processor that lacks it would crash, so they may be reached only after hasWide returned
// true.
__attribute__((target("avx2"))) inline __m256i overy(__m256i src, __m256i dst) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src, 0xff), 0xff);
    return _mm256_adds_epu16(src, mul255y(dst, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
}

// overFourx for eight pixels.
__attribute__((target("avx2"))) inline void overEighty(uint8_t* d, __m256i lo, __m256i hi, __m256i tint,
                                                       bool plain) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i canvas = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    if (!plain) {
        lo = mul255y(lo, tint);
        hi = mul255y(hi, tint);
    }
    lo = overy(lo, _mm256_unpacklo_epi8(canvas, zero));
    hi = overy(hi, _mm256_unpackhi_epi8(canvas, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_packus_epi16(lo, hi));
}

// The bilinear blend of fetchLinearx over 16-bit lanes: a and b the left and
// right neighbours in the upper row, c and e in the lower one.
inline __m128i bilinearx(__m128i a, __m128i b, __m128i c, __m128i e, __m128i wl, __m128i wr, __m128i wt,
                         __m128i wb) {
    // Each row is cut to 8 bits before the rows are mixed, as lerp4 does. Keeping more precision
    // here would make these pixels differ from the scalar ones.
    const __m128i upper = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, wl), _mm_mullo_epi16(b, wr)), 8);
    const __m128i lower = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(c, wl), _mm_mullo_epi16(e, wr)), 8);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, wt), _mm_mullo_epi16(lower, wb)), 8);
}

// In each lane wl + wr and wt + wb must be 256, or the 16-bit sums could overflow.
__attribute__((target("avx2"))) inline __m256i bilineary(__m256i a, __m256i b, __m256i c, __m256i e,
                                                         __m256i wl, __m256i wr, __m256i wt, __m256i wb) {
    const __m256i upper =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, wl), _mm256_mullo_epi16(b, wr)), 8);
    const __m256i lower =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(c, wl), _mm256_mullo_epi16(e, wr)), 8);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(upper, wt), _mm256_mullo_epi16(lower, wb)),
                             8);
}

// The pixels done, a multiple of eight.
__attribute__((target("avx2"))) int overRunWide(uint8_t* d, const uint8_t* t, int count, __m128i tint128,
                                                bool plain) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint = _mm256_broadcastsi128_si256(tint128);
    int i = 0;
    for (; i + 8 <= count; i += 8, d += 32, t += 32) {
        const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t));
        if (_mm256_testz_si256(texels, texels)) continue;
        overEighty(d, _mm256_unpacklo_epi8(texels, zero), _mm256_unpackhi_epi8(texels, zero), tint, plain);
    }
    return i;
}

// The processor is asked once, on the first call, and the answer is kept for the life of the
// program.
bool hasWide() {
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return wide;
}

// A straight run of texels tinted and laid over the canvas, skipping pixels the stencil holds back.
void overRun(uint8_t* d, const uint8_t* t, int count, const uint8_t* pass, __m128i tint, bool plain) {
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    // With AVX2 a count of 21 is done as 16, 4 and 1 pixels. With a stencil both block loops are
    // skipped and the last loop goes through the whole run from i = 0, which keeps pass[i] in step
    // with d and t.
    if (!pass && hasWide()) {
        i = overRunWide(d, t, count, tint, plain);
        d += i * 4;
        t += i * 4;
    }
    if (!pass) {
        for (; i + 4 <= count; i += 4, d += 16, t += 16) {
            const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(texels, zero)) == 0xffff) continue;
            overFourx(d, _mm_unpacklo_epi8(texels, zero), _mm_unpackhi_epi8(texels, zero), tint, plain);
        }
    }
    for (; i < count; ++i, d += 4, t += 4) {
        if (pass && !pass[i]) continue;
        overOnex(d, load1x(t), tint, plain);
    }
}

// Bytes to 16-bit lanes; unpacking works within each 128-bit lane, so the
// low half holds pixels 0, 1, 4 and 5 of eight, the high half 2, 3, 6 and 7.
__attribute__((target("avx2"))) inline __m256i widen(__m256i v, int high) {
    const __m256i zero = _mm256_setzero_si256();
    return high ? _mm256_unpackhi_epi8(v, zero) : _mm256_unpacklo_epi8(v, zero);
}

// Eight sampled pixels of a walk whose neighbours all lie inside the texture
// (neighboursInside(7)), tinted and laid over the canvas: fetchLinearx's
// arithmetic with each pixel's own weights.
__attribute__((target("avx2"))) void sampledEightWide(uint8_t* d, const TexelWalk& walk, __m128i tint128,
                                                      bool plain) {
    const Sampler& s = *walk.s;
    alignas(32) uint32_t texel[4][8];
    alignas(32) int32_t wx[8], wy[8];
    for (int k = 0; k < 8; ++k) {
        // Each position is worked out from the start, which in whole numbers gives the same value
        // as repeated steps. walk is const here; the caller moves it on by eight.
        const int64_t x = walk.fx + walk.dx * k, y = walk.fy + walk.dy * k;
        const uint8_t* upper = s.texels + (static_cast<std::size_t>(y >> 16) * s.width + (x >> 16)) * 4;
        const uint8_t* lower = upper + static_cast<std::size_t>(s.width) * 4;
        std::memcpy(&texel[0][k], upper, 4);
        std::memcpy(&texel[1][k], upper + 4, 4);
        std::memcpy(&texel[2][k], lower, 4);
        std::memcpy(&texel[3][k], lower + 4, 4);
        // Multiplying by 0x10001 copies the weight into both 16-bit halves, 0x40 becoming
        // 0x00400040; unpacking each with itself below then covers the four channels of a pixel.
        wx[k] = static_cast<int32_t>((x >> 8) & 0xff) * 0x10001;
        wy[k] = static_cast<int32_t>((y >> 8) & 0xff) * 0x10001;
    }
    const __m256i t00 = _mm256_load_si256(reinterpret_cast<const __m256i*>(texel[0]));
    const __m256i t10 = _mm256_load_si256(reinterpret_cast<const __m256i*>(texel[1]));
    const __m256i t01 = _mm256_load_si256(reinterpret_cast<const __m256i*>(texel[2]));
    const __m256i t11 = _mm256_load_si256(reinterpret_cast<const __m256i*>(texel[3]));
    const __m256i any = _mm256_or_si256(_mm256_or_si256(t00, t10), _mm256_or_si256(t01, t11));
    if (_mm256_testz_si256(any, any)) return;
    const __m256i full = _mm256_set1_epi16(256);
    const __m256i wx8 = _mm256_load_si256(reinterpret_cast<const __m256i*>(wx));
    const __m256i wy8 = _mm256_load_si256(reinterpret_cast<const __m256i*>(wy));
    __m256i half[2];
    for (int h = 0; h < 2; ++h) {
        // Each pixel's weights spread over its four channels, as widen spreads the pixels.
        const __m256i right = h ? _mm256_unpackhi_epi32(wx8, wx8) : _mm256_unpacklo_epi32(wx8, wx8);
        const __m256i lower = h ? _mm256_unpackhi_epi32(wy8, wy8) : _mm256_unpacklo_epi32(wy8, wy8);
        half[h] = bilineary(widen(t00, h), widen(t10, h), widen(t01, h), widen(t11, h),
                            _mm256_sub_epi16(full, right), right, _mm256_sub_epi16(full, lower), lower);
    }
    overEighty(d, half[0], half[1], _mm256_broadcastsi128_si256(tint128), plain);
}

// One sampled texel tinted and laid over the canvas pixel.
inline void overSampled(uint8_t* d, const TexelWalk& walk, __m128i tint, bool plain) {
    const __m128i src = fetchLinearx(walk);
    if (_mm_cvtsi128_si32(_mm_packus_epi16(src, src)) == 0) return;
    overOnex(d, src, tint, plain);
}

// Eight pixels at a time of shiftedRun's inner part; the pixels done, a multiple of eight.
__attribute__((target("avx2"))) int shiftedRunWide(uint8_t* d, const uint8_t* upperRow,
                                                   const uint8_t* lowerRow, int count, int wx, int wy,
                                                   __m128i tint128, bool plain) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint = _mm256_broadcastsi128_si256(tint128);
    const __m256i wl = _mm256_set1_epi16(short(256 - wx)), wr = _mm256_set1_epi16(short(wx));
    const __m256i wt = _mm256_set1_epi16(short(256 - wy)), wb = _mm256_set1_epi16(short(wy));
    int i = 0;
    for (; i + 8 <= count; i += 8, d += 32, upperRow += 32, lowerRow += 32) {
        // b is a moved on by one texel. Loading eight from there reads a ninth texel, which exists
        // because the caller ends the inner part one texel before the row's end.
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upperRow));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upperRow + 4));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lowerRow));
        const __m256i e = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lowerRow + 4));
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, e));
        if (_mm256_testz_si256(any, any)) continue;
        const __m256i lo = bilineary(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero),
                                     _mm256_unpacklo_epi8(c, zero), _mm256_unpacklo_epi8(e, zero), wl, wr, wt, wb);
        const __m256i hi = bilineary(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero),
                                     _mm256_unpackhi_epi8(c, zero), _mm256_unpackhi_epi8(e, zero), wl, wr, wt, wb);
        overEighty(d, lo, hi, tint, plain);
    }
    return i;
}

// A run whose texels step one to one with the pixels but lie between texel
// centres (an unscaled, unturned picture at a fractional place): every pixel
// blends its four neighbours with the same weights, so the pixels whose
// neighbours all lie inside the texture go four or eight at a time; those
// near its edges (clamped) and any the stencil holds back go one by one.
// Leaves the walk past the run.
void shiftedRun(uint8_t* d, TexelWalk& walk, int count, const uint8_t* pass, __m128i tint, bool plain) {
    const Sampler& s = *walk.s;
    const int64_t firstX = walk.fx >> 16, y0 = walk.fy >> 16;
    // By default there is no inner part: with a stencil, or rows that cross the top or bottom
    // edge, the first loop takes the whole run.
    int inBegin = count, inEnd = count;
    if (!pass && y0 >= 0 && y0 + 1 < s.height) {
        inBegin = static_cast<int>(std::clamp<int64_t>(-firstX, 0, count));
        // The last inner pixel may have its right neighbour in the final column. With width 64,
        // firstX = -1 and count 65, pixel 0 is clamped, pixels 1 to 63 read texels 0 to 62 with
        // their neighbours, and pixel 64 is clamped again.
        inEnd = static_cast<int>(std::clamp<int64_t>(s.width - 1 - firstX, inBegin, count));
    }
    int i = 0;
    for (; i < inBegin; ++i, d += 4, walk.step())
        if (!pass || pass[i]) overSampled(d, walk, tint, plain);
    if (inBegin < inEnd) {
        // The loop above has brought walk to the first inner pixel. dx is exactly one texel, so
        // these two weights hold for the whole run.
        const int wx = static_cast<int>((walk.fx >> 8) & 0xff), wy = static_cast<int>((walk.fy >> 8) & 0xff);
        const uint8_t* upperRow = s.texels + (static_cast<std::size_t>(y0) * s.width + (walk.fx >> 16)) * 4;
        const uint8_t* lowerRow = upperRow + static_cast<std::size_t>(s.width) * 4;
        const int n = inEnd - inBegin;
        int k = hasWide() ? shiftedRunWide(d, upperRow, lowerRow, n, wx, wy, tint, plain) : 0;
        const __m128i zero = _mm_setzero_si128();
        const __m128i wl = _mm_set1_epi16(short(256 - wx)), wr = _mm_set1_epi16(short(wx));
        const __m128i wt = _mm_set1_epi16(short(256 - wy)), wb = _mm_set1_epi16(short(wy));
        for (; k + 4 <= n; k += 4) {
            const uint8_t* up = upperRow + k * 4;
            const uint8_t* low = lowerRow + k * 4;
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(up));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(up + 4));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low));
            const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low + 4));
            const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, e));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) == 0xffff) continue;
            const __m128i lo = bilinearx(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero),
                                         _mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(e, zero), wl, wr, wt, wb);
            const __m128i hi = bilinearx(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero),
                                         _mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(e, zero), wl, wr, wt, wb);
            overFourx(d + k * 4, lo, hi, tint, plain);
        }
        // Moves walk and d past the k pixels done in blocks. Up to three inner pixels may remain,
        // and the last loop takes them along with those at the right edge. fy needs no change, as
        // dy is 0 here.
        walk.fx += static_cast<int64_t>(k) * walk.dx;
        d += k * 4;
        i = inBegin + k;
    }
    for (; i < count; ++i, d += 4, walk.step())
        if (!pass || pass[i]) overSampled(d, walk, tint, plain);
}

// A run of one premultiplied colour laid over the canvas (a plain fill, such
// as a colour layer's shade), four pixels at a time.
void fillRun(uint8_t* d, int count, uint32_t colour) {
    // Clear and opaque colours need no blending: the first changes nothing, the second replaces
    // the pixels.
    if (colour == 0) return;
    if (colour >> 24 == 255) {
        for (int i = 0; i < count; ++i, d += 4) std::memcpy(d, &colour, 4);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    int i = 0;
    for (; i + 4 <= count; i += 4, d += 16) overFourx(d, src, src, zero, true);
    for (; i < count; ++i, d += 4) overOnex(d, src, zero, true);
}

} // namespace

// Finds a, b and c so that a * x + b * y + c takes the three given values at the three points, by
// Cramer's rule on the differences from p[0]. For (0, 0), (10, 0), (0, 20) with values 0, 1, 0,
// det is 200, a is 20 / 200 = 0.1, and b and c are 0. fillConvex uses a as the change per pixel to
// the right.
bool fitPlane(const Vec2 p[3], const float values[3], Plane& out) {
    const float x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y;
    const float x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y;
    const float det = x1 * y2 - x2 * y1;
    // det is twice the triangle's signed area; close to zero the points lie nearly on a line and
    // no plane is determined. out is then left unchanged.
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

// Points are in canvas pixels, in either winding, and must form a convex shape, because each row
// is filled from its leftmost to its rightmost crossing. clip must lie within the canvas: rows and
// columns are limited by it alone, and its x1 and y1 are left out. Counts outside 3 to 8 draw
// nothing, 8 being the room in edges.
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
    // White at opacity 128 premultiplies to 128 in all four values, so one scale4 does the work of
    // four mul255 with the same rounding.
    const bool greyTint = tr == ta && tg == ta && tb == ta; // white at some opacity
    const auto tintOf = [&](uint32_t p) -> uint32_t {
        if (plainTint) return p;
        if (greyTint) return scale4(p, static_cast<uint32_t>(ta));
        return pack(mul255(int(p & 0xff), tr), mul255(int((p >> 8) & 0xff), tg),
                    mul255(int((p >> 16) & 0xff), tb), mul255(int(p >> 24), ta));
    };

    // _mm_set_epi16 takes the highest lane first, so red ends in the lowest lane, as in an
    // unpacked pixel, once for each of two pixels.
    const __m128i tintx =
        _mm_set_epi16(short(ta), short(tb), short(tg), short(tr), short(ta), short(tb), short(tg), short(tr));

    // The edges that cross rows; an upright one meets every row at its own x.
    struct Edge {
        Vec2 a;
        float dx, dy, lo, hi;
    };
    Edge edges[8];
    int edgeCount = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % count];
        // A level edge cannot bound a row's span, and its dy of 0 would be divided by below.
        if (a.y == b.y) continue;
        edges[edgeCount++] = Edge{a, b.x - a.x, b.y - a.y, std::min(a.y, b.y), std::max(a.y, b.y)};
    }

    for (int row = rowBegin; row < rowEnd; ++row) {
        const float yc = static_cast<float>(row) + 0.5f;
        float left = 0, right = 0;
        int hits = 0;
        for (int i = 0; i < edgeCount; ++i) {
            const Edge& e = edges[i];
            // The smaller y counts and the larger does not, so where the outline runs down through
            // a corner lying exactly on a row's centre, only one of the two edges is counted.
            if (yc < e.lo || yc >= e.hi) continue;
            const float x = e.dx == 0 ? e.a.x : e.a.x + (yc - e.a.y) * e.dx / e.dy;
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
        if (!textured && !shading.vertexColours && !target.marks && !target.pass &&
            shading.blend == BlendFunc::premultipliedAlpha()) {
            fillRun(d, colEnd - colBegin, tintOf(0xffffffffu));
            continue;
        }
        // Texels one to one with pixels (an unscaled, unturned picture): copy them along.
        if (textured && walk.dx == 65536 && walk.dy == 0 && !shading.vertexColours && !target.marks &&
            shading.blend == BlendFunc::premultipliedAlpha() &&
            (!shading.sampler.linear || ((walk.fx & 0xffff) == 0 && (walk.fy & 0xffff) == 0)) &&
            walk.fx >= 0 && walk.fy >= 0 && (walk.fy >> 16) < shading.sampler.height &&
            (walk.fx >> 16) + (colEnd - colBegin) <= shading.sampler.width) {
            // The tests above also stand in for clamping, which overRun does not do. With a 64
            // wide texture, a start at texel 60 and 10 pixels would need texels up to 69, so such
            // a span goes to a later branch. Linear sampling qualifies only when the fractions are
            // 0 and blending would have no effect.
            const uint8_t* t =
                shading.sampler.texels +
                (static_cast<std::size_t>(walk.fy >> 16) * shading.sampler.width + (walk.fx >> 16)) * 4;
            overRun(d, t, colEnd - colBegin, target.pass ? target.pass + base + colBegin : nullptr, tintx,
                    plainTint);
            continue;
        }
        // Sampled texels (turned, scaled, between texels) tinted and laid over the canvas.
        if (textured && shading.sampler.linear && !shading.vertexColours && !target.marks &&
            shading.blend == BlendFunc::premultipliedAlpha()) {
            // Starts at the row, not at the span, because it is indexed by col; shiftedRun counts
            // from its own start and gets the pointer moved on by colBegin.
            const uint8_t* pass = target.pass ? target.pass + base : nullptr;
            if (walk.dx == 65536 && walk.dy == 0) {
                shiftedRun(d, walk, colEnd - colBegin, pass ? pass + colBegin : nullptr, tintx, plainTint);
                continue;
            }
            const bool wide = !pass && hasWide();
            for (int col = colBegin; col < colEnd;) {
                // Eight at a time while all their neighbours are inside; near an edge single
                // clamped pixels are drawn until the test passes again.
                if (wide && colEnd - col >= 8 && walk.neighboursInside(7)) {
                    sampledEightWide(d, walk, tintx, plainTint);
                    walk.fx += walk.dx * 8;
                    walk.fy += walk.dy * 8;
                    col += 8;
                    d += 32;
                    continue;
                }
                if (!pass || pass[col]) overSampled(d, walk, tintx, plainTint);
                ++col;
                d += 4;
                walk.step();
            }
            continue;
        }
        // Takes what the branches above leave, such as nearest sampling that is scaled or turned,
        // varying colours, stencil marking, other blends, and plain fills behind a stencil.
        for (int col = colBegin; col < colEnd; ++col, d += 4) {
            const std::size_t index = base + col;
            if (target.pass && !target.pass[index]) {
                // A pixel held back still moves the walk and the colours on, or the rest of the
                // row would be shifted.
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
                // The interpolated colours are straight, so they are multiplied by their alpha
                // here. They are rounded and limited first, as adding up floats can stray past 0
                // or 255. The constant tint is not applied in this case.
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
                // Marking writes 1 to the stencil and leaves the colours alone. A negative
                // threshold marks each pixel reached; with 0, a pixel whose tinted alpha is 0 is
                // left out and alpha 1 is marked. Existing marks are not cleared.
                if (target.markThreshold < 0 || int(px >> 24) > target.markThreshold) target.marks[index] = 1;
                continue;
            }
            blend(shading.blend, px, d);
        }
    }
}

} // namespace engine::raster
