// Picture swaps on the slots of a skeletal model: what the model then draws,
// the registry's retains, skins, atlas helpers and the edge-crossing step.
#include "VimbaFramework/Util/SpineUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/AttachmentRenderRecord.h"
#include "engine/skeleton/SkeletonModel.h"

namespace {

using engine::Color4B;
using engine::Vec2;

// Before a swap, body, cloth and veil draw green, blue and magenta. Yellow is what the swap
// picture draws, so one pixel per column tells which picture was sampled.
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kMagenta(255, 0, 255, 255);
const Color4B kYellow(255, 255, 0, 255);

// The model at (100, 100): body over x 100..132, cloth 132..164, veil 164..196, y 100..132.
constexpr float kOrigin = 100;
// The middle of each 32-wide column: 100 + 16, 132 + 16 and 164 + 16.
const float kColumns[3] = {116, 148, 180};

// Puts one model into a running scene and offers two views of a swap: the render record behind a
// slot's attachment, with its texture and coordinates, and the pixels that reach the screen.
// Checking both catches a record that changed without the drawing following, and the reverse. The
// fixture takes no retains of its own on the objects it points to.
class SpineUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/helpers/");
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        model = makeModel();
        ASSERT_NE(model, nullptr);
        model->setPosition(Vec2(kOrigin, kOrigin));
        scene->addChild(model);
        // Objects from create functions sit in the autorelease pool until a frame runs, so the
        // scene and model must already have been handed to the director and the scene by now.
        frames(1);
        swap = engine::TextureCache::instance().load("pictures/swap.png");
        // This is the model's own atlas page, loaded as a plain texture so that a test can use it
        // as a replacement picture.
        page = engine::TextureCache::instance().load("model/skeleton.png");
        ASSERT_NE(swap, nullptr);
        ASSERT_NE(page, nullptr);
    }

    static engine::SkeletonModel* makeModel() {
        return engine::SkeletonModel::create("model/skeleton.json", "model/skeleton.atlas");
    }

    // Gives null for an unknown slot. The record is looked up from the attachment the slot holds
    // now, so it has to be fetched again after a skin change.
    engine::AttachmentRenderRecord* record(const char* slot) const {
        spSlot* s = model->findSlot(slot);
        return s ? engine::AttachmentRenderRecord::of(s->attachment) : nullptr;
    }

    // Reads the record without a null check, so the slot must exist and carry an attachment that
    // has a record.
    std::vector<Vec2> texCoords(const char* slot) const {
        std::vector<Vec2> out;
        for (const engine::TexturedVertex& v : record(slot)->vertices) out.push_back(v.texCoord);
        return out;
    }

    // The colours drawn in the middle of body, cloth and veil.
    std::vector<Color4B> drawn() const {
        engine::Image* shot = engine::ScreenCapture::captureRunningScene();
        std::vector<Color4B> out;
        // Scene y grows upwards while image rows count from the top, so y = 116 is read from row
        // 960 - 1 - 116 = 843.
        for (float x : kColumns)
            out.push_back(shot->pixel(static_cast<int>(x), 960 - 1 - static_cast<int>(kOrigin + 16)));
        return out;
    }

    engine::Scene* scene = nullptr;
    engine::SkeletonModel* model = nullptr;
    engine::Texture* swap = nullptr;
    engine::Texture* page = nullptr;
    engine::LogCapture log;
};

TEST_F(SpineUtilsTest, EachAttachmentKindDrawsTheWholeReplacement) {
    EXPECT_EQ(drawn(), std::vector<Color4B>({kGreen, kBlue, kMagenta}));
    // Corners run bottom-left, top-left, top-right, bottom-right, with v = 0 at the top of the
    // picture.
    const std::vector<Vec2> whole = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const char* slot : {"body", "cloth", "veil"}) {
        SCOPED_TRACE(slot);
        // Swaps from earlier rounds stay in place, which is why the three columns are all yellow
        // after the loop.
        SpineUtils::changeDisplay(model, slot, swap);
        EXPECT_EQ(record(slot)->texture(), swap);
        // The 32 x 32 picture over a 32 x 32 region of the 64 x 64 page: all of it.
        const std::vector<Vec2> coords = texCoords(slot);
        ASSERT_EQ(coords.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_TRUE(coords[k].nearlyEquals(whole[k])) << k << ": " << coords[k].x << "," << coords[k].y;
    }
    EXPECT_EQ(drawn(), std::vector<Color4B>({kYellow, kYellow, kYellow}));

    // The cast relies on the attachment base being the first member of spRegionAttachment and on
    // the body slot holding that kind. The eight floats are u, v pairs in the same corner order as
    // above; they must cover the whole picture, with no trace of a rotated atlas region.
    auto* region = reinterpret_cast<spRegionAttachment*>(model->findSlot("body")->attachment);
    const float unrotated[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(region->uvs[i], unrotated[i]) << i;
}

// A mesh keeps the page's pixel scale instead of squeezing the picture into its region. A 32-pixel
// region over a 64-pixel picture spans 32 / 64 = 0.5, so the coordinates stop at 0.5. The swap
// picture is 32 wide, which gives 32 / 32 = 1 and shows it whole.
TEST_F(SpineUtilsTest, AMeshLaysALargerPictureOverItsRegionAtThePagesScale) {
    // The 64 x 64 page picture itself on the cloth: its top-left quarter shows there.
    SpineUtils::changeDisplay(model, "cloth", page);
    const std::vector<Vec2> expected = {{0, 0.5f}, {0, 0}, {0.5f, 0}, {0.5f, 0.5f}};
    const std::vector<Vec2> coords = texCoords("cloth");
    ASSERT_EQ(coords.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(coords[k].nearlyEquals(expected[k])) << k;
    EXPECT_EQ(drawn(), std::vector<Color4B>({kGreen, kGreen, kMagenta}));

    // The page UVs were recomputed to what the loader made.
    auto* mesh = reinterpret_cast<spMeshAttachment*>(model->findSlot("cloth")->attachment);
    // The cloth lies at pixels 32 to 64 across and 0 to 32 down on the 64 x 64 page, hence u from
    // 0.5 to 1 and v from 0 to 0.5. The mesh keeps these page coordinates while the render record
    // carries those of the new picture.
    const float loaded[8] = {0.5f, 0.5f, 0.5f, 0, 1, 0, 1, 0.5f};
    ASSERT_EQ(mesh->uvsCount, 8);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(mesh->uvs[i], loaded[i]) << i;
}

TEST_F(SpineUtilsTest, TheRegistryHoldsOneRetainPerSlot) {
    // The RefPtr references keep both textures alive, so their counts can still be read after the
    // model lets go of them.
    engine::RefPtr<engine::Texture> first(engine::Texture::create(8, 8));
    engine::RefPtr<engine::Texture> second(engine::Texture::create(8, 8));
    // Counts are compared with this baseline because a fresh texture already has references, from
    // the RefPtr and the autorelease pool.
    const int firstBefore = first->refCount(), secondBefore = second->refCount();

    SpineUtils::changeDisplay(model, "body", first.get());
    SpineUtils::changeDisplay(model, "body", second.get());
    // Setting the same texture again must not add a retain, or clearDisplayTexs would leave one
    // behind.
    SpineUtils::changeDisplay(model, "body", second.get());
    // The record holds the texture on show; the registry one retain on it.
    EXPECT_EQ(first->refCount(), firstBefore);
    // One of the two references belongs to the render record, the other to the registry.
    EXPECT_EQ(second->refCount(), secondBefore + 2);
    ASSERT_NE(SpineUtils::_displayTexs, nullptr);
    // The registry has two levels, first the model's key and then the slot name, so a second swap
    // on a slot replaces its entry.
    const SpineUtils::SlotTextures& slots = SpineUtils::_displayTexs->at(SpineUtils::keyOf(model));
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots.at("body"), second.get());

    // Another model keeps its own entry under its address.
    engine::SkeletonModel* other = makeModel();
    ASSERT_NE(other, nullptr);
    scene->addChild(other);
    SpineUtils::changeDisplay(other, "body", first.get());
    EXPECT_EQ(SpineUtils::_displayTexs->at(SpineUtils::keyOf(other)).at("body"), first.get());
    EXPECT_EQ(SpineUtils::_displayTexs->at(SpineUtils::keyOf(model)).at("body"), second.get());
    char key[32];
    // The key is the model's address printed as a decimal long. It identifies a live object, so a
    // model's entry should be cleared before its address can be used again.
    std::snprintf(key, sizeof key, "%ld", reinterpret_cast<long>(other));
    EXPECT_EQ(SpineUtils::keyOf(other), key);

    // Clearing drops the registry's retains and the model's entry but does not undo the swap: the
    // record still holds the texture, so one of the two extra references remains.
    SpineUtils::clearDisplayTexs(model);
    EXPECT_EQ(SpineUtils::_displayTexs->count(SpineUtils::keyOf(model)), 0u);
    EXPECT_EQ(second->refCount(), secondBefore + 1); // still on show
    // A model without an entry is accepted, so clearing twice does no harm.
    SpineUtils::clearDisplayTexs(model);             // nothing left
    SpineUtils::clearDisplayTexs(other);
    // The first texture was swapped out of one model but is still on show in the other, whose
    // record accounts for the extra reference.
    EXPECT_EQ(first->refCount(), firstBefore + 1);
}

// The texture is registered under the slot name even when there is no attachment to change. Two
// names give two entries with one retain each, hence + 2, while the drawing stays as it was.
TEST_F(SpineUtilsTest, ASlotWithoutAttachmentOnlyRegistersTheTexture) {
    const int before = swap->refCount();
    SpineUtils::changeDisplay(model, "empty", swap);
    SpineUtils::changeDisplay(model, "no_such_slot", swap);
    EXPECT_EQ(swap->refCount(), before + 2);
    EXPECT_EQ(drawn(), std::vector<Color4B>({kGreen, kBlue, kMagenta}));
}

TEST_F(SpineUtilsTest, NoTextureChangesNothing) {
    // The cast selects the texture overload; the path overload gets its own failing call below.
    SpineUtils::changeDisplay(model, "body", static_cast<engine::Texture*>(nullptr));
    SpineUtils::changeDisplayByRendertextrure(model, "body", nullptr);
    // A picture that cannot be loaded is named in the log and then treated like a null texture.
    SpineUtils::changeDisplay(model, "body", std::string("pictures/none.png"));
    EXPECT_TRUE(log.contains("pictures/none.png"));
    // The registry is static and may not exist yet, so the null test has to come before the
    // lookup.
    EXPECT_TRUE(SpineUtils::_displayTexs == nullptr ||
                SpineUtils::_displayTexs->count(SpineUtils::keyOf(model)) == 0);
    EXPECT_EQ(drawn(), std::vector<Color4B>({kGreen, kBlue, kMagenta}));

    SpineUtils::changeDisplay(model, "veil", std::string("pictures/swap.png"));
    // Comparing with the fixture's pointer shows that the path overload ends up with the same
    // cached texture, not a second copy.
    EXPECT_EQ(record("veil")->texture(), swap);
}

TEST_F(SpineUtilsTest, ChangeSkinPutsTheSkinsAttachmentOnTheSlot) {
    // The gala skin's body attachment draws magenta in place of green, and the other two slots
    // keep their pictures.
    SpineUtils::changeSkin(model, "gala", "body");
    ASSERT_NE(model->findSlot("body")->attachment, nullptr);
    EXPECT_EQ(drawn(), std::vector<Color4B>({kMagenta, kBlue, kMagenta}));

    struct Case {
        const char* skin;
        const char* slot;
        const char* line;
    };
    // Each case fails at a different check: no such skin, no such slot, and a skin and slot that
    // exist but have no attachment between them.
    const Case cases[] = {
        {"winter", "body", "not found skin named : winter!"},
        {"gala", "hat", "not found slot named : hat!"},
        {"gala", "cloth", "not found attachment in skin named : gala!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log.clear();
        spAttachment* before = model->findSlot("cloth")->attachment;
        SpineUtils::changeSkin(model, c.skin, c.slot);
        // Comparing the full list, not just searching it, proves that a failed lookup ends the
        // call after one message.
        EXPECT_EQ(log.lines(), std::vector<std::string>({c.line}));
        EXPECT_EQ(model->findSlot("cloth")->attachment, before);
    }
}

// Objects from create functions wait in the autorelease pool for a frame
// that these tests never run.
class PoolTest : public ::testing::Test {
protected:
    // The test body's RefPtr is gone by the time this runs, so the drain can release what the pool
    // still holds.
    void TearDown() override { engine::AutoreleasePool::drain(); }
};
using SpineUtilsAtlasTest = PoolTest;

TEST_F(SpineUtilsAtlasTest, APageCopyTakesTheFirstPagesSettingsAndTheTexturesSize) {
    spAtlas* atlas = engine::AtlasReader::parse(
        "\nfirst.png\nsize: 64,32\nformat: RGB565\nfilter: Nearest,MipMap\nrepeat: xy\nr\n  xy: 0, 0\n  "
        "size: 8, 8\n"
        "\nsecond.png\nsize: 16,16\nformat: RGBA4444\nfilter: Linear,Linear\nrepeat: none\n",
        "", "test.atlas", false);
    ASSERT_NE(atlas, nullptr);
    engine::RefPtr<engine::Texture> texture(engine::Texture::create(20, 10));
    // The second page is passed in, yet the settings asserted below match the first: RGB565, not
    // RGBA4444; Nearest and MipMap, not Linear; repeat on both axes, not none. The size comes from
    // the texture, 20 x 10, and not from the 64 x 32 of that first page.
    spAtlasPage* copy = SpineUtils::copyAtlasPage(atlas, atlas->pages->next, texture.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->name, "SelfAtlasPage");
    EXPECT_EQ(copy->format, SP_ATLAS_RGB565);
    EXPECT_EQ(copy->minFilter, SP_ATLAS_NEAREST);
    EXPECT_EQ(copy->magFilter, SP_ATLAS_MIPMAP);
    EXPECT_EQ(copy->uWrap, SP_ATLAS_REPEAT);
    EXPECT_EQ(copy->vWrap, SP_ATLAS_REPEAT);
    EXPECT_EQ(copy->rendererObject, texture.get());
    EXPECT_EQ(copy->width, 20);
    EXPECT_EQ(copy->height, 10);
    EXPECT_EQ(atlas->pages->next->next, nullptr); // not linked in

    spAtlasRegion* region = spAtlasRegion_create();
    // These values are planted so the effect shows: setAtlasRegion has to clear the offset and the
    // rotation but leave x and y alone. The region then covers its page completely, with u and v
    // from 0 to 1.
    region->x = 3;
    region->y = 4;
    region->offsetX = 5;
    region->rotate = 1;
    SpineUtils::setAtlasRegion(region, copy);
    EXPECT_EQ(region->width, 20);
    EXPECT_EQ(region->height, 10);
    EXPECT_EQ(region->originalWidth, 20);
    EXPECT_EQ(region->originalHeight, 10);
    EXPECT_EQ(region->offsetX, 0);
    EXPECT_EQ(region->offsetY, 0);
    EXPECT_EQ(region->u, 0);
    EXPECT_EQ(region->v, 0);
    EXPECT_EQ(region->u2, 1);
    EXPECT_EQ(region->v2, 1);
    EXPECT_EQ(region->rotate, 0);
    EXPECT_EQ(region->page, copy);
    EXPECT_EQ(region->x, 3);
    EXPECT_EQ(region->y, 4);
    // The region and the page copy were never linked into the atlas, so spAtlas_dispose would not
    // reach them and they are disposed of separately.
    spAtlasRegion_dispose(region);
    spAtlasPage_dispose(copy);
    spAtlas_dispose(atlas);
}

// An edge counts when the point's y is above the lower end and not above the upper end, and its x
// is not to the right of the edge at that height. Leaving out the lower end matters where two
// edges meet: a ray through a corner between two rising edges counts once, not twice.
TEST(SpineUtilsCrossTest, AnEdgeCountsWhenTheRayToTheRightCrossesIt) {
    struct Case {
        Vec2 a, b, p;
        int counted;
    };
    const Case cases[] = {
        {{0, 0}, {0, 10}, {-1, 5}, 1},                                 // left of a vertical edge
        {{0, 0}, {0, 10}, {1, 5}, 0},                                  // right of it
        {{0, 0}, {0, 10}, {0, 5}, 1},                                  // on it
        {{0, 0}, {0, 10}, {-1, 0}, 0},                                 // at the lower end
        {{0, 10}, {0, 0}, {-1, 0}, 0},                                 // the lower end given second
        {{0, 0}, {0, 10}, {-1, 10}, 1},                                // at the upper end
        {{0, 0}, {0, 10}, {-1, 11}, 0},                                // above
        {{0, 0}, {10, 10}, {4, 5}, 1},                                 // left of a slanted edge (x = 5 there)
        {{0, 0}, {10, 10}, {6, 5}, 0},  {{0, 5}, {10, 5}, {-1, 5}, 0}, // horizontal edges never count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " p "
                                        << c.p.x << "," << c.p.y);
        // Starting at 7 tells adding to the counter apart from overwriting it.
        int counter = 7;
        SpineUtils::isCross(c.a, c.b, c.p, counter);
        EXPECT_EQ(counter, 7 + c.counted);
    }

    // Over a square's edges the count is odd inside and even outside.
    const Vec2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The modulo closes the outline from the last corner to the first. For (5, 5) just the right
    // edge counts, giving 1, so the point is inside. For (-5, 5) the left and right edges count,
    // giving 2, and for (15, 5) none do.
    auto inside = [&square](Vec2 p) {
        int counter = 0;
        for (int i = 0; i < 4; ++i) SpineUtils::isCross(square[i], square[(i + 1) % 4], p, counter);
        return counter % 2 == 1;
    };
    EXPECT_TRUE(inside(Vec2(5, 5)));
    EXPECT_FALSE(inside(Vec2(15, 5)));
    EXPECT_FALSE(inside(Vec2(-5, 5)));
    // A null first argument gives false and is not dereferenced.
    EXPECT_FALSE(SpineUtils::isPointInSlot(nullptr, Vec2(5, 5)));
}

TEST(SpineUtilsUVTest, RecomputedUVsFollowTheRegionBox) {
    spMeshAttachment mesh{};
    // uvsCount counts floats, not points, so 4 means two u, v pairs, and both buffers need that
    // many elements.
    mesh.uvsCount = 4;
    mesh.regionUVs = static_cast<float*>(spMalloc(4 * sizeof(float)));
    mesh.uvs = static_cast<float*>(spMalloc(4 * sizeof(float)));
    const float region[4] = {0, 0, 0.5f, 1};
    for (int i = 0; i < 4; ++i) mesh.regionUVs[i] = region[i];
    mesh.regionU = 0.25f;
    mesh.regionV = 0.5f;
    mesh.regionU2 = 0.75f;
    mesh.regionV2 = 1;
    SpineUtils::meshAttachment_updateUVs(&mesh);
    const float expected[4] = {0.25f, 0.5f, 0.5f, 1};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(mesh.uvs[i], expected[i]) << i;
    spFree(mesh.uvs);
    spFree(mesh.regionUVs);
}

} // namespace
