// Helpers for the render tests: a fixture with the picture fixtures as
// resources, and pixel reads from a render target in world coordinates.
#pragma once

#include <cstdlib>
#include <string>

#include "EngineTest.h"
#include "engine/base/Math.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace render_test {

class RenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/");
    }
};

// The canvas pixel at world (x, y), y up, as stored (premultiplied).
inline engine::Color4B pixelAt(const engine::RenderTarget* target, int x, int y) {
    const engine::Texture* t = target->texture();
    const uint8_t* p = t->texels() + (static_cast<std::size_t>(y) * t->pixelWidth() + x) * 4;
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}

inline bool near(engine::Color4B a, engine::Color4B b, int tolerance = 1) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline std::string describe(engine::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

constexpr engine::Color4B kBlack(0, 0, 0, 255);
constexpr engine::Color4B kRed(255, 0, 0, 255);
constexpr engine::Color4B kGreen(0, 255, 0, 255);
constexpr engine::Color4B kBlue(0, 0, 255, 255);
constexpr engine::Color4B kWhite(255, 255, 255, 255);

} // namespace render_test
