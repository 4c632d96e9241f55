// The texture cache: sharing by full path, premultiplied texels, release of
// unused textures, and asynchronous loads completing on a later tick.
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using render_test::RenderTest;

namespace {

// The cache is a single shared instance, so the exact size() checks below depend on each test
// starting with it empty.
class TextureCacheTest : public RenderTest {};

TEST_F(TextureCacheTest, SharesOneTexturePerFileThroughTheSearchPaths) {
    TextureCache& cache = TextureCache::instance();
    Texture* byName = cache.load("quadrants.png");
    ASSERT_NE(byName, nullptr);
    // The same pointer for the short name and the resolved path shows that entries are keyed by
    // the file found, not by the name asked for.
    Texture* byFullPath = cache.load(Files::instance().fullPath("quadrants.png"));
    EXPECT_EQ(byName, byFullPath);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(byName->pixelWidth(), 8);
    EXPECT_EQ(byName->pixelHeight(), 8);
    EXPECT_EQ(byName->contentSize(), Size(8, 8));
    EXPECT_TRUE(byName->isAntialiased());

    // Texels are premultiplied: the spotlight's ring is white at alpha 100.
    Texture* spot = cache.load("spot.png");
    ASSERT_NE(spot, nullptr);
    const uint8_t* ring = spot->texels();
    // White at alpha 100 is stored as (255 * 100 + 127) / 255 = 100, so the colour byte equals the
    // alpha byte.
    EXPECT_EQ(ring[0], 100);
    EXPECT_EQ(ring[3], 100);

    Sprite* sprite = Sprite::create("quadrants.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), byName);
}

// Every straight colour at every alpha becomes (colour * alpha + 127) / 255,
// both for a picture handed to the cache and for one decoded from a file.
TEST_F(TextureCacheTest, EveryColourAtEveryAlphaPremultipliesRoundedToNearest) {
    // Colour runs along x and alpha along y, so 65536 texels hold every pair. The three channels
    // carry different values, which makes a swapped channel show up too.
    Image* image = Image::create(256, 256);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            image->setPixel(c, a, Color4B(uint8_t(c), uint8_t(255 - c), uint8_t(c / 3), uint8_t(a)));
    ASSERT_TRUE(image->saveToFile("every.png"));
    TextureCache& cache = TextureCache::instance();
    // The key "every" differs from the file's path, so the load below makes a second texture from
    // the PNG instead of returning this one.
    const Texture* handed = cache.addImage(image, "every");
    const Texture* decoded = cache.load(writable_ + "every.png");
    ASSERT_NE(handed, nullptr);
    ASSERT_NE(decoded, nullptr);
    int wrong = 0;
    for (const Texture* texture : {handed, decoded}) {
        for (int a = 0; a < 256; ++a) {
            for (int c = 0; c < 256; ++c) {
                const uint8_t* t = texture->texels() + (a * 256 + c) * 4;
                // Adding 127 before the integer division rounds to nearest: colour 3 at alpha 128
                // gives (384 + 127) / 255 = 2, where plain division would give 1. Alpha itself is
                // stored unchanged.
                const int expected[4] = {(c * a + 127) / 255, ((255 - c) * a + 127) / 255,
                                         (c / 3 * a + 127) / 255, a};
                if (t[0] == expected[0] && t[1] == expected[1] && t[2] == expected[2] && t[3] == expected[3])
                    continue;
                // Only the first three mismatches are printed, but all of them are counted, so the
                // total stays exact without flooding the output.
                if (++wrong <= 3)
                    ADD_FAILURE() << (texture == handed ? "handed" : "decoded") << " colour " << c
                                  << " alpha " << a << ": " << int(t[0]) << "," << int(t[1]) << ","
                                  << int(t[2]) << "," << int(t[3]);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomethingHolds) {
    TextureCache& cache = TextureCache::instance();
    Texture* held = cache.load("quadrants.png");
    // Nothing but the cache refers to this texture, so it is the one the first removeUnused drops.
    Texture* loose = cache.load("white.png");
    ASSERT_TRUE(held && loose);
    RefPtr<Texture> holder(held);
    Sprite* sprite = Sprite::create("spot.png");
    sprite->retain();

    cache.removeUnused();
    EXPECT_TRUE(cache.contains("quadrants.png"));
    EXPECT_TRUE(cache.contains("spot.png"));
    EXPECT_FALSE(cache.contains("white.png"));

    // This undoes only the retain above. The pool still has its own reference to give up, so the
    // sprite, and with it the hold on spot.png, lasts until the next frame.
    sprite->release();
    holder.reset();
    frames(1); // the sprite leaves the autorelease pool
    cache.removeUnused();
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadCompletesOnALaterTick) {
    TextureCache& cache = TextureCache::instance();
    std::vector<Texture*> first, second;
    cache.loadAsync("quadrants.png", [&](Texture* t) { first.push_back(t); });
    // A second request for a file whose load is still pending gets its own completion, but both
    // receive the same texture.
    cache.loadAsync("quadrants.png", [&](Texture* t) { second.push_back(t); });
    EXPECT_TRUE(first.empty());

    // Finishing the decodes delivers nothing and adds nothing to the cache. It makes the outcome
    // predictable: after it, one frame is enough for both completions.
    cache.finishPendingDecodes();
    EXPECT_TRUE(first.empty()) << "completions arrive on the engine thread, at a tick";
    EXPECT_FALSE(cache.contains("quadrants.png"));

    frames(1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_NE(first[0], nullptr);
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(first[0]->pixelWidth(), 8);
    EXPECT_EQ(cache.load("quadrants.png"), first[0]);

    // Already cached: still delivered at the next tick, not during the call.
    std::vector<Texture*> cached;
    cache.loadAsync("quadrants.png", [&](Texture* t) { cached.push_back(t); });
    EXPECT_TRUE(cached.empty());
    frames(1);
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0], first[0]);
    // Further frames must not call an old completion again; the vectors would show a repeat as a
    // second entry.
    frames(3);
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(TextureCacheTest, AsyncFailuresReportNullOnALaterTick) {
    LogCapture log;
    TextureCache& cache = TextureCache::instance();
    int calls = 0;
    // A non-null marker that is never dereferenced, so a null found later can only have come from
    // a completion.
    Texture* got = reinterpret_cast<Texture*>(1);
    for (const char* file : {"missing.png", "corrupt.png"}) {
        // The lambda refers to locals of this test, so both completions have to arrive before it
        // returns; the single frame below sees to that.
        cache.loadAsync(file, [&](Texture* t) {
            ++calls;
            got = t;
        });
    }
    cache.finishPendingDecodes();
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(log.contains("Failed to load picture 'missing.png': no such file"));
    EXPECT_TRUE(log.contains("Failed to load picture 'corrupt.png': damaged PNG data"));
    // A failed load leaves no entry behind.
    EXPECT_EQ(cache.size(), 0u);
}

} // namespace
