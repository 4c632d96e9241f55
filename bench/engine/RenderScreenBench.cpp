// Rendering one full 640 x 960 screen of 200 sprites of 64 x 64 with opacity
// into a render target: clear, visit the tree, rasterise. Straight sprites,
// then turned and scaled ones (bilinear). Beside it the same scene composited
// by pixman, a well-kept compositing library, as the yardstick.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kWidth = 640, kHeight = 960, kSprites = 200, kSide = 64;

// The position is the sprite's centre on the screen; a scale of 1 and a turn of 0 leave the 64 x
// 64 ball as it is.
struct Placement {
    float x, y, degrees, scale;
    uint8_t opacity;
};

// The same 200 places, turns, scales and opacities for both renderers.
std::vector<Placement> placements(bool transformed) {
    std::vector<Placement> out;
    // The fixed seed restarts the sequence at each call, so equal flags give equal lists. The
    // transformed list draws two more numbers per sprite, so its positions part from the straight
    // list after the first sprite.
    std::srand(7);
    for (int i = 0; i < kSprites; ++i) {
        Placement p{float(std::rand() % kWidth), float(std::rand() % kHeight), 0, 1, 0};
        if (transformed) {
            p.degrees = float(std::rand() % 360);
            // Ranges from 0.5 to 1.49 (a draw of 75 gives 1.25), so it is never zero and
            // pixmanScreen can divide by it.
            p.scale = 0.5f + float(std::rand() % 100) / 100.0f;
        }
        p.opacity = uint8_t(128 + std::rand() % 128);
        out.push_back(p);
    }
    return out;
}

// A ball with a soft rim, premultiplied RGBA.
std::vector<uint8_t> ballTexels() {
    std::vector<uint8_t> texels(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - 32, dy = y - 32;
            // Opaque within radius 30, half covered out to 32, clear beyond. At y = 32, x = 61
            // gives 255, x = 62 gives 128 because 900 is not below 900, and x = 0 gives 0.
            const int a = dx * dx + dy * dy < 30 * 30 ? 255 : (dx * dx + dy * dy < 32 * 32 ? 128 : 0);
            uint8_t* p = &texels[(y * kSide + x) * 4];
            // Adding 127 before the division rounds to the nearest value. On the rim at x = 32 the
            // red is 128 * 128 = 16384, which becomes 64.
            p[0] = uint8_t((x * 4 * a + 127) / 255);
            p[1] = uint8_t((y * 4 * a + 127) / 255);
            p[2] = uint8_t((128 * a + 127) / 255);
            p[3] = uint8_t(a);
        }
    }
    return texels;
}

// Draws the same ball as ballTexels(), but hands over colours not yet multiplied by alpha. The
// radii and colour formulas in the two must change together or the renderers no longer draw the
// same picture.
engine::Texture* spriteTexture() {
    engine::Image* image = engine::Image::create(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - 32, dy = y - 32;
            const uint8_t a = dx * dx + dy * dy < 30 * 30 ? 255 : (dx * dx + dy * dy < 32 * 32 ? 128 : 0);
            image->setPixel(x, y, engine::Color4B(uint8_t(x * 4), uint8_t(y * 4), 128, a));
        }
    }
    return engine::TextureCache::instance().addImage(image, "bench/ball");
}

void renderScreen(benchmark::State& state) {
    engine::Texture* texture = spriteTexture();
    // The root is never put in a scene, so this reference is what keeps it and its sprites alive
    // through the loop.
    engine::RefPtr<engine::Node> root(engine::Node::create());
    int i = 0;
    for (const Placement& p : placements(state.range(0) != 0)) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(p.x, p.y);
        sprite->setRotation(p.degrees);
        sprite->setScale(p.scale);
        sprite->setOpacity(p.opacity);
        // Orders 0 to 4 are dealt out in turn, so siblings are not simply added in one drawing
        // order.
        root->addChild(sprite, i++ % 5);
    }
    engine::RefPtr<engine::RenderTarget> target(engine::RenderTarget::create(kWidth, kHeight));
    for (auto _ : state) {
        target->beginWithClear(engine::Color4B(30, 60, 90, 255));
        target->drawNode(root.get());
        target->end();
        // Reading a texel makes the drawn result count as used, so the work cannot be dropped.
        benchmark::DoNotOptimize(target->texture()->texels()[0]);
    }
    // One item is one sprite, which makes the rate comparable with pixmanScreen's.
    state.SetItemsProcessed(state.iterations() * kSprites);
}

BENCHMARK(renderScreen)->Arg(0)->Arg(1)->ArgNames({"transformed"})->Unit(benchmark::kMillisecond);

// The same screen through pixman: OVER with a solid mask for the opacity,
// bilinear filtering and an inverse transform for the turned ones.
void pixmanScreen(benchmark::State& state) {
    const bool transformed = state.range(0) != 0;
    // The pixman images made below wrap these two vectors without copying them, so both must
    // outlive the images and must not be resized.
    std::vector<uint8_t> texels = ballTexels();
    std::vector<uint32_t> canvas(kWidth * kHeight);
    // This format keeps red in the lowest byte of each word, so on a little-endian machine the
    // bytes lie as R, G, B, A, the order ballTexels() writes. The last argument is the row length
    // in bytes.
    pixman_image_t* ball = pixman_image_create_bits(PIXMAN_a8b8g8r8, kSide, kSide,
                                                    reinterpret_cast<uint32_t*>(texels.data()), kSide * 4);
    pixman_image_t* screen =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, canvas.data(), kWidth * 4);
    if (transformed) pixman_image_set_filter(ball, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    std::vector<Placement> sprites = placements(transformed);
    std::vector<pixman_image_t*> masks;
    for (const Placement& p : sprites) {
        // Multiplying by 257 stretches 8 bits to 16 exactly: 255 becomes 65535 and 128 becomes
        // 32896. Only the alpha of the mask takes part in the blend.
        const pixman_color_t colour{0, 0, 0, uint16_t(p.opacity * 257)};
        masks.push_back(pixman_image_create_solid_fill(&colour));
    }
    const pixman_color_t clear{uint16_t(30 * 257), uint16_t(60 * 257), uint16_t(90 * 257), 0xffff};
    const pixman_box32_t whole{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        pixman_image_fill_boxes(PIXMAN_OP_SRC, screen, &clear, 1, &whole);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const Placement& p = sprites[i];
            if (!transformed) {
                // Half the ball's side is taken off because the placement gives the centre while
                // pixman wants the top left corner.
                pixman_image_composite32(PIXMAN_OP_OVER, ball, masks[i], screen, 0, 0, 0, 0, int(p.x) - 32,
                                         int(p.y) - 32, kSide, kSide);
                continue;
            }
            // Screen pixel -> texel: undo the move, the turn and the scale.
            const double radians = p.degrees * M_PI / 180, c = std::cos(radians), s = std::sin(radians);
            // Half the side of the upright square that encloses the turned ball. At 45 degrees and
            // scale 1 it is 64 * 1.414 / 2 = 45.25, so with x = 100 the left edge is 54 and the
            // size 91 + 1 = 92; the extra pixel makes up for rounding the corner down.
            const double half = kSide * p.scale * (std::fabs(c) + std::fabs(s)) / 2;
            const int left = int(std::floor(p.x - half)), top = int(std::floor(p.y - half));
            const int size = int(std::ceil(2 * half)) + 1;
            pixman_transform_t t;
            pixman_transform_init_identity(&t);
            // The steps act on a destination pixel in the order they are called, so they may not
            // be swapped. The pixel is first measured from the sprite's centre, then turned back
            // (hence the negated sine), divided by the scale and moved to the ball's middle at 32,
            // 32. At scale 1.25 a pixel 10 away from the centre reads 8 texels from the middle.
            pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(left - p.x),
                                       pixman_double_to_fixed(top - p.y));
            pixman_transform_rotate(&t, nullptr, pixman_double_to_fixed(c), pixman_double_to_fixed(-s));
            pixman_transform_scale(&t, nullptr, pixman_double_to_fixed(1 / p.scale),
                                   pixman_double_to_fixed(1 / p.scale));
            pixman_transform_translate(&t, nullptr, pixman_int_to_fixed(32), pixman_int_to_fixed(32));
            pixman_image_set_transform(ball, &t);
            // The square's corners fall outside the ball's image, where pixman by default reads
            // transparent, so they leave the screen unchanged.
            pixman_image_composite32(PIXMAN_OP_OVER, ball, masks[i], screen, 0, 0, 0, 0, left, top, size,
                                     size);
        }
        benchmark::DoNotOptimize(canvas[0]);
    }
    // Each create call above gave one reference, and each is returned here while the wrapped
    // vectors still exist.
    for (pixman_image_t* mask : masks) pixman_image_unref(mask);
    pixman_image_unref(screen);
    pixman_image_unref(ball);
    state.SetItemsProcessed(state.iterations() * kSprites);
}

BENCHMARK(pixmanScreen)->Arg(0)->Arg(1)->ArgNames({"transformed"})->Unit(benchmark::kMillisecond);

} // namespace
