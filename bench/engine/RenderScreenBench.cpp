// Rendering one full 640 x 960 screen of 200 sprites into a render target:
// clear, visit the tree, rasterise. Straight sprites, then turned and scaled ones.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kWidth = 640, kHeight = 960, kSprites = 200;

engine::Texture* spriteTexture() {
    engine::Image* image = engine::Image::create(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 32, dy = y - 32;
            const uint8_t a = dx * dx + dy * dy < 30 * 30 ? 255 : (dx * dx + dy * dy < 32 * 32 ? 128 : 0);
            image->setPixel(x, y, engine::Color4B(uint8_t(x * 4), uint8_t(y * 4), 128, a));
        }
    }
    return engine::TextureCache::instance().addImage(image, "bench/ball");
}

void renderScreen(benchmark::State& state) {
    const bool transformed = state.range(0) != 0;
    engine::Texture* texture = spriteTexture();
    engine::RefPtr<engine::Node> root(engine::Node::create());
    std::srand(7);
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(float(std::rand() % kWidth), float(std::rand() % kHeight));
        if (transformed) {
            sprite->setRotation(float(std::rand() % 360));
            sprite->setScale(0.5f + float(std::rand() % 100) / 100.0f);
        }
        sprite->setOpacity(uint8_t(128 + std::rand() % 128));
        root->addChild(sprite, i % 5);
    }
    engine::RefPtr<engine::RenderTarget> target(engine::RenderTarget::create(kWidth, kHeight));
    for (auto _ : state) {
        target->beginWithClear(engine::Color4B(30, 60, 90, 255));
        target->drawNode(root.get());
        target->end();
        benchmark::DoNotOptimize(target->texture()->texels()[0]);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}

BENCHMARK(renderScreen)->Arg(0)->Arg(1)->ArgNames({"transformed"})->Unit(benchmark::kMillisecond);

} // namespace
