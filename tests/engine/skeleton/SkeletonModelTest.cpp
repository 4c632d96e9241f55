/*
 * Checks a skeleton model from its parsed data down to the pixels it draws, and the runtime's own
 * functions that callers use on it. Each model is loaded from a skeleton file and an atlas file,
 * whose regions supply the texture boxes for the attachments on the slots. Tests look at the
 * slots, attachments and render records, change some of them directly, then draw the model into a
 * snapshot and compare single pixels. The last part feeds in damaged files, which must give null
 * and a log line.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/AttachmentRenderRecord.h"
#include "engine/skeleton/SkeletonModel.h"

namespace {

using engine::AttachmentRenderRecord;
using engine::Color4B;
using engine::SkeletonModel;

constexpr const char* kSkeleton = "model/skeleton.json";
constexpr const char* kAtlas = "model/skeleton.atlas";

// Pixels are compared exactly, so the test pictures are told apart by plain, opaque colours.
// kClear is a pixel that nothing was drawn on.
const Color4B kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kYellow(255, 255, 0, 255),
    kCyan(0, 255, 255, 255), kMagenta(255, 0, 255, 255), kRed(255, 0, 0, 255), kClear(0, 0, 0, 0);

class SkeletonModelTest : public skeleton_tests::StageTest {
protected:
    // Drawn at (48, 0): the dress covers x 32..64, y 16..48, the skirt x 32..64,
    // y 0..16 and the sleeve x 64..80, y 16..48 (top half yellow, bottom cyan).
    SkeletonModel* load() {
        // A failed load is passed on as null, so tests assert the result before they use it.
        SkeletonModel* model = SkeletonModel::create(kSkeleton, kAtlas);
        if (model) model->setPosition(48, 0);
        return model;
    }
};

// Compares one corner's texture coordinates. A failure is reported at the lines in here, not at
// the call, so the values in the message have to tell which corner it was.
void expectUV(const engine::TexturedVertex& v, float u, float vv) {
    EXPECT_FLOAT_EQ(v.texCoord.x, u);
    EXPECT_FLOAT_EQ(v.texCoord.y, vv);
}

TEST_F(SkeletonModelTest, ReadsBonesSlotsSkinsAndAtlasRegions) {
    SkeletonModel* model = load();
    ASSERT_NE(model, nullptr);
    const spSkeletonData* data = model->skeletonData();
    ASSERT_EQ(data->bonesCount, 2);
    // Asserted because slots[1] is read next. The slot order matters beyond this test: skin
    // lookups further down use index 1 for "dress_1".
    ASSERT_EQ(data->slotsCount, 4);
    EXPECT_STREQ(data->slots[1]->name, "dress_1");
    EXPECT_EQ(data->skinsCount, 2);
    EXPECT_EQ(data->defaultSkin, data->skins[0]);
    EXPECT_FLOAT_EQ(model->findBone("body")->worldY, 32);
    // This slot starts out both fully transparent and empty, so code that walks the slots has to
    // cope with a null attachment.
    EXPECT_FLOAT_EQ(model->findSlot("lv3_leaf")->color.a, 0);
    EXPECT_EQ(model->findSlot("lv3_leaf")->attachment, nullptr);

    const spAtlas* atlas = model->atlas();
    ASSERT_NE(atlas->pages, nullptr);
    EXPECT_EQ(atlas->pages->width, 64);
    EXPECT_EQ(atlas->pages->height, 64);
    EXPECT_EQ(atlas->pages->minFilter, SP_ATLAS_LINEAR);
    const spAtlasRegion* sleeve = spAtlas_findRegion(atlas, "sleeve");
    ASSERT_NE(sleeve, nullptr);
    EXPECT_TRUE(sleeve->rotate);
    // Turned in the page, the 16 x 32 picture takes a 32 x 16 box.
    EXPECT_FLOAT_EQ(sleeve->u, 0.5f);
    // On the 64 x 64 page, u 0.5 to 1 is x 32 to 64 and v 0.25 to 0.5 is y 16 to 32, which is the
    // 32 x 16 box.
    EXPECT_FLOAT_EQ(sleeve->v, 0.25f);
    EXPECT_FLOAT_EQ(sleeve->u2, 1.0f);
    EXPECT_FLOAT_EQ(sleeve->v2, 0.5f);

    // The region's render record draws the atlas page with the region's box,
    // corners in the order bottom-left, upper-left, upper-right, bottom-right.
    const spAttachment* dress = model->findSlot("dress_1")->attachment;
    ASSERT_EQ(dress->type, SP_ATTACHMENT_REGION);
    const AttachmentRenderRecord* record = AttachmentRenderRecord::of(dress);
    ASSERT_NE(record, nullptr);
    // The page keeps its texture in rendererObject, and the record must point at that same
    // texture, not at a second one.
    EXPECT_EQ(record->texture(), atlas->pages->rendererObject);
    ASSERT_EQ(record->vertices.size(), 4u);
    // v grows downwards in the page, so the bottom corners have the larger v. The dress takes u
    // and v from 0 to 0.5, which is 32 x 32 pixels.
    expectUV(record->vertices[0], 0, 0.5f);
    expectUV(record->vertices[1], 0, 0);
    expectUV(record->vertices[2], 0.5f, 0);
    expectUV(record->vertices[3], 0.5f, 0.5f);
    // Two triangles, 0-1-2 and 2-3-0, share the diagonal from bottom-left to upper-right and so
    // fill the quad.
    EXPECT_EQ(record->indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(model->findSlot("sleeve_1")->attachment->type, SP_ATTACHMENT_WEIGHTED_MESH);
    // Null in gives null out, so the attachment of an empty slot can be passed straight in.
    EXPECT_EQ(AttachmentRenderRecord::of(nullptr), nullptr);
}

TEST_F(SkeletonModelTest, DrawsRegionsMeshesAndTurnedRegionsAtTheirPlace) {
    SkeletonModel* model = load();
    ASSERT_NE(model, nullptr);
    {
        skeleton_tests::Snapshot shot(model, 96, 64);
        EXPECT_EQ(shot.at(48, 32), kGreen);  // dress
        EXPECT_EQ(shot.at(48, 8), kBlue);    // skirt mesh
        // The sleeve covers y 16 to 48 with y growing upwards, so 40 lies in its top half and 24
        // in its bottom half. Ignoring the turn in the atlas would put the wrong colours at these
        // two points.
        EXPECT_EQ(shot.at(72, 40), kYellow); // weighted mesh on a turned region: picture top up
        EXPECT_EQ(shot.at(72, 24), kCyan);
        EXPECT_EQ(shot.at(8, 8), kClear);
    }
    // Alpha 0 on a slot's colour hides it; its attachment stays.
    spSlot* dress = model->findSlot("dress_1");
    // No frame is ticked between this change and the next snapshot, so drawing has to take the
    // slot's colour as it is at that moment.
    dress->color.a = 0;
    skeleton_tests::Snapshot hidden(model, 96, 64);
    EXPECT_EQ(hidden.at(48, 32), kClear);
    EXPECT_EQ(hidden.at(48, 8), kBlue);
    EXPECT_NE(dress->attachment, nullptr);
}

TEST_F(SkeletonModelTest, SwappedRegionShowsTheWholeNewTextureOnThatModelOnly) {
    SkeletonModel* model = load();
    // Loaded from the same files on purpose: a change to one model's record must not reach the
    // other.
    SkeletonModel* other = load();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(other, nullptr);
    engine::Texture* red = engine::TextureCache::instance().load("pictures/red.png");
    ASSERT_NE(red, nullptr);

    // The way the game puts a whole picture on a region attachment.
    auto* dress = reinterpret_cast<spRegionAttachment*>(model->findSlot("dress_1")->attachment);
    // The record belongs to the attachment's base part. The cast above is valid only for a region
    // attachment, which the first test establishes for this slot.
    AttachmentRenderRecord* record = AttachmentRenderRecord::of(&dress->super);
    record->setTexture(red);
    // Same corner order as the record's vertices: bottom-left, upper-left, upper-right,
    // bottom-right. The values 0 to 1 span the whole picture instead of a box in the atlas page.
    const float whole[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) record->vertices[i].texCoord = engine::Vec2(whole[i][0], whole[i][1]);
    spRegionAttachment_setUVs(dress, 0, 0, 1, 1, 0);

    // The runtime keeps its UVs as a flat list of u, v pairs. They must match the four corners
    // written to the record, since the two are set separately.
    const float expected[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(dress->uvs[i], expected[i]) << i;
    EXPECT_EQ(record->texture(), red);
    EXPECT_GE(red->refCount(), 2); // the record holds its own retain

    skeleton_tests::Snapshot swapped(model, 96, 64);
    EXPECT_EQ(swapped.at(48, 32), kRed);
    // One pixel inside the dress's lower-left corner at (32, 16), so the new picture has to reach
    // the edge and not just the middle.
    EXPECT_EQ(swapped.at(33, 17), kRed);
    EXPECT_EQ(swapped.at(48, 8), kBlue);
    skeleton_tests::Snapshot untouched(other, 96, 64);
    EXPECT_EQ(untouched.at(48, 32), kGreen);
}

TEST_F(SkeletonModelTest, MeshUVsFollowTheirRegionAndCanBeRebuilt) {
    SkeletonModel* model = load();
    ASSERT_NE(model, nullptr);
    // Four vertices give 8 values, u and v in turn, so uvs[4] and uvs[5] belong to the third
    // vertex. The length is asserted before the list is indexed.
    auto* skirt = reinterpret_cast<spMeshAttachment*>(model->findSlot("skirt_1")->attachment);
    ASSERT_EQ(skirt->super.type, SP_ATTACHMENT_MESH);
    ASSERT_EQ(skirt->uvsCount, 8);
    EXPECT_FLOAT_EQ(skirt->regionU, 0.5f);
    EXPECT_FLOAT_EQ(skirt->regionV2, 0.25f);
    // Region UV (0, 1), the picture's bottom-left, lands on (regionU, regionV2).
    EXPECT_FLOAT_EQ(skirt->uvs[0], 0.5f);
    EXPECT_FLOAT_EQ(skirt->uvs[1], 0.25f);
    EXPECT_FLOAT_EQ(skirt->uvs[4], 1.0f);
    EXPECT_FLOAT_EQ(skirt->uvs[5], 0.0f);

    // Callers may free the list and build a new one with the runtime's memory functions.
    const std::vector<float> before(skirt->uvs, skirt->uvs + skirt->uvsCount);
    // The update must start from the region UVs, not from its own last result: mapping 0.5 again
    // into 0.5 to 1 would give 0.75. The list is compared with a copy, and skirt->uvs is read
    // afresh after the call because the list may have been rebuilt.
    spMeshAttachment_updateUVs(skirt);
    EXPECT_EQ(std::vector<float>(skirt->uvs, skirt->uvs + skirt->uvsCount), before);

    // On a turned region the picture's upper-left corner sits at the box's upper-right.
    auto* sleeve = reinterpret_cast<spWeightedMeshAttachment*>(model->findSlot("sleeve_1")->attachment);
    ASSERT_EQ(sleeve->uvsCount, 8);
    // The box is u 0.5 to 1 and v 0.25 to 0.5. Going up the picture's left edge moves along u from
    // 0.5 to 1 while v stays 0.25, which is the quarter turn.
    EXPECT_FLOAT_EQ(sleeve->uvs[2], 1.0f);  // UL u
    EXPECT_FLOAT_EQ(sleeve->uvs[3], 0.25f); // UL v
    EXPECT_FLOAT_EQ(sleeve->uvs[0], 0.5f);  // BL u
    EXPECT_FLOAT_EQ(sleeve->uvs[1], 0.25f); // BL v
    spWeightedMeshAttachment_updateUVs(sleeve);
    EXPECT_FLOAT_EQ(sleeve->uvs[2], 1.0f);
}

TEST_F(SkeletonModelTest, SkinAttachmentGoesOnASlotThroughTheRuntimeFunctions) {
    SkeletonModel* model = load();
    ASSERT_NE(model, nullptr);
    spSkeleton* skeleton = model->skeleton();
    spSkin* winter = spSkeletonData_findSkin(skeleton->data, "winter");
    ASSERT_NE(winter, nullptr);
    const int slotIndex = spSkeletonData_findSlotIndex(skeleton->data, "dress_1");
    EXPECT_EQ(slotIndex, 1);
    // A skin finds an attachment by slot index and name together, so the index is looked up first.
    spAttachment* coat = spSkin_getAttachment(winter, slotIndex, "dress_1");
    ASSERT_NE(coat, nullptr);
    // Only this slot's attachment is exchanged; the skeleton's skin is not switched. The next draw
    // has to show the coat in place of the dress.
    spSlot_setAttachment(model->findSlot("dress_1"), coat);
    skeleton_tests::Snapshot shot(model, 96, 64);
    EXPECT_EQ(shot.at(48, 32), kMagenta);

    EXPECT_EQ(spSkeletonData_findSkin(skeleton->data, "summer"), nullptr);
    EXPECT_EQ(spSkeletonData_findSlotIndex(skeleton->data, "hat_1"), -1);
    // Both halves of the key must match: here the slot is right and the name is wrong, and on the
    // next line it is the other way round.
    EXPECT_EQ(spSkin_getAttachment(winter, slotIndex, "dress"), nullptr);
    EXPECT_EQ(spSkin_getAttachment(winter, 0, "dress_1"), nullptr);
}

TEST_F(SkeletonModelTest, LeavesOutAttachmentKindsItDoesNotDraw) {
    // Started before loading, since the message is written while the file is read. Loading still
    // succeeds, as an undrawable kind costs only that attachment.
    engine::LogCapture log;
    SkeletonModel* model = load();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(
        log.contains("Skeleton 'model/skeleton.json': attachment 'skirt_long' of type 'linkedmesh' is not "
                     "supported and is left out"));
    spSkin* winter = spSkeletonData_findSkin(model->skeletonData(), "winter");
    // The skin has no entry for it at all, so callers get the same null as for an unknown name.
    EXPECT_EQ(spSkin_getAttachment(winter, 0, "skirt_long"), nullptr);
}

TEST_F(SkeletonModelTest, NewAtlasPageTakesDefaultsAndIsNotLinked) {
    SkeletonModel* model = load();
    ASSERT_NE(model, nullptr);
    // The page knows its atlas, but the atlas's page list does not lead to it. The caller
    // therefore has to dispose of it, as done at the end.
    spAtlasPage* page = spAtlasPage_create(model->atlas(), "SelfAtlasPage");
    EXPECT_STREQ(page->name, "SelfAtlasPage");
    EXPECT_EQ(page->atlas, model->atlas());
    EXPECT_EQ(page->rendererObject, nullptr);
    EXPECT_EQ(page->next, nullptr);
    EXPECT_EQ(model->atlas()->pages->next, nullptr);
    spAtlasPage_dispose(page);
}

// A pair of files of which one is bad; the other is the working skeleton or atlas, so the log line
// can be traced to a single cause.
struct BadFiles {
    const char* name;
    const char* skeleton;
    const char* atlas;
    const char* logLine;
};

class SkeletonLoadFailureTest : public skeleton_tests::StageTest,
                                public ::testing::WithParamInterface<BadFiles> {};

TEST_P(SkeletonLoadFailureTest, GivesNullAndOneLogLine) {
    engine::LogCapture log;
    EXPECT_EQ(SkeletonModel::create(GetParam().skeleton, GetParam().atlas), nullptr);
    // The last log line is added to the failure message for diagnosis. The empty check comes first
    // because back() on an empty list is undefined.
    EXPECT_TRUE(log.contains(GetParam().logLine)) << (log.lines().empty() ? "" : log.lines().back());
}

// The cases go from files that cannot be read to files that parse but contradict each other or
// themselves, such as a region absent from the atlas or an index with no vertex behind it. The
// start of each line tells whether the skeleton or the atlas was refused.
INSTANTIATE_TEST_SUITE_P(
    Files, SkeletonLoadFailureTest,
    ::testing::Values(
        BadFiles{"MissingSkeleton", "model/none.json", kAtlas,
                 "Failed to load skeleton 'model/none.json': no such file"},
        BadFiles{"TruncatedJson", "broken/truncated.json", kAtlas,
                 "Failed to load skeleton 'broken/truncated.json': not a JSON object"},
        BadFiles{"UnknownRegion", "broken/unknown-region.json", kAtlas,
                 "Failed to load skeleton 'broken/unknown-region.json': region 'hat' is not in the atlas"},
        BadFiles{"TriangleOutOfRange", "broken/bad-triangles.json", kAtlas,
                 "Failed to load skeleton 'broken/bad-triangles.json': triangle index out of range"},
        BadFiles{"MissingAtlas", kSkeleton, "model/none.atlas",
                 "Failed to load atlas 'model/none.atlas': no such file"},
        BadFiles{"BadPageSize", kSkeleton, "broken/bad-size.atlas",
                 "Failed to load atlas 'broken/bad-size.atlas': line 3: bad page size"},
        BadFiles{"RegionOutsidePage", kSkeleton, "broken/region-outside.atlas",
                 "Failed to load atlas 'broken/region-outside.atlas': region 'dress' lies outside its page"},
        BadFiles{"MissingPagePicture", kSkeleton, "broken/missing-page.atlas",
                 "Failed to load atlas 'broken/missing-page.atlas': page picture 'nowhere.png' cannot be "
                 "loaded"}));

} // namespace
