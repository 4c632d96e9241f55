// How a drawn pixel is combined with the canvas: out = src * srcFactor + dst * dstFactor.
// Texture pixels are stored with premultiplied alpha, so the usual blend is
// (One, OneMinusSrcAlpha).
#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr BlendFunc() = default;
    constexpr BlendFunc(BlendFactor s, BlendFactor d) : src(s), dst(d) {}
    bool operator==(BlendFunc o) const { return src == o.src && dst == o.dst; }
    bool operator!=(BlendFunc o) const { return !(*this == o); }

    // Premultiplied source over the canvas: the default for sprites, layers and meshes.
    static constexpr BlendFunc premultipliedAlpha() {
        return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    }
    // Straight-alpha source over the canvas.
    static constexpr BlendFunc straightAlpha() {
        return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
    }
    // Adds the source to the canvas (glows, particles).
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    // Replaces the canvas.
    static constexpr BlendFunc opaque() { return {BlendFactor::One, BlendFactor::Zero}; }
};

} // namespace engine
