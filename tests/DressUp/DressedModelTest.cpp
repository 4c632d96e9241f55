// Dressing a small fixture model (one slot a column, see fixtures/make_fixtures.py):
// item pictures on a category's slots, hidden slots, the reset every dressed
// model starts from, the outfit worn over it, what is drawn, and the picture
// swaps let go when a dressed model goes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DressUp/DressUtils.h"
#include "EngineTest.h"
#include "VimbaFramework/Util/SpineUtils.h"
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

using Outfit = std::map<std::string, long>;

// These nine names are also the nine keys of resetLook(). The tests compare whole maps, so a slot
// added here needs an entry there as well.
const char* const kSlots[] = {"hair_style_1", "makeup_1",  "dress_1", "dress_2",  "dress_3",
                              "shoes_1",      "handbag_1", "top_1",   "bottoms_1"};

// What a slot shows: "-" when hidden, else the file name of its picture
// ("skeleton.png" while it keeps its atlas picture).
using Look = std::map<std::string, std::string>;

// The test holds its own reference to the model, so a model dies exactly when a test releases it.
// look() turns the live slots into a map that can be compared in one step with resetLook() plus
// the expected changes.
class DressedModelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before freshModel(), because the model and its pictures come from the
        // fixtures folder.
        useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/");
        freshModel();
    }
    // A new model held by the test alone (the frame drains the autorelease).
    void freshModel() {
        // Null on the call from SetUp. Later calls drop the previous model here, before its
        // pointer is overwritten.
        if (model) model->release();
        model = DressUtils::createModel(1.0f);
        ASSERT_NE(model, nullptr);
        // Taken before the frame runs, since the drain would otherwise drop the only reference and
        // leave the pointer dangling.
        model->retain();
        frames(1);
    }
    void TearDown() override {
        // Null when creation failed or when a test has already released the model itself.
        if (model) model->release();
        EngineTest::TearDown();
    }
    // Reads the slots as they are now. The alpha test comes first, so a hidden slot gives "-"
    // whatever picture it still holds.
    Look look() const {
        Look seen;
        for (const char* name : kSlots) {
            spSlot* slot = model->findSlot(name);
            if (slot->color.a == 0.0f) {
                seen[name] = "-";
                continue;
            }
            const std::string path = engine::AttachmentRenderRecord::of(slot->attachment)->texture()->path();
            // Keeps what follows the last slash: "dress/dress/1000007_1.png" gives
            // "1000007_1.png". A path without a slash stays whole, because npos + 1 is 0.
            seen[name] = path.substr(path.find_last_of('/') + 1);
        }
        return seen;
    }
    // The reset of a fresh model with nothing worn.
    static Look resetLook() {
        // The default dress 1000007 fills two of the three dress slots and leaves dress_3 hidden,
        // and the default shoes use an unnumbered picture. The hair shows its atlas picture here
        // because the reset does not touch it.
        return {{"hair_style_1", "skeleton.png"},
                {"makeup_1", "-"},
                {"dress_1", "1000007_1.png"},
                {"dress_2", "1000007_2.png"},
                {"dress_3", "-"},
                {"shoes_1", "1000008.png"},
                {"handbag_1", "-"},
                {"top_1", "-"},
                {"bottoms_1", "-"}};
    }
    engine::SkeletonModel* model = nullptr;
};

TEST_F(DressedModelTest, EachOutfitShowsWhatItsPicturesAllow) {
    struct Case {
        const char* name;
        Outfit outfit;
        // Names just the slots that differ, so an empty map expects exactly the reset look.
        Look changes; // over the reset look
    } cases[] = {
        {"nothing worn: the default dress and shoes", {}, {}},
        {"numbered pictures 1 and 2 of three slots", {{"dress", 1000007}}, {}},
        {"only the unnumbered picture",
         {{"dress", 2000002}},
         {{"dress_1", "2000002.png"}, {"dress_2", "-"}, {"dress_3", "-"}}},
        {"only the numbered picture 2",
         {{"dress", 3000003}},
         {{"dress_1", "-"}, {"dress_2", "3000003_2.png"}, {"dress_3", "-"}}},
        {"a saved outfit without a dress keeps the reset's dress",
         {{"hair_style", 1000001}, {"makeup", 1000002}},
         {{"hair_style_1", "1000001_1.png"}, {"makeup_1", "1000002_1.png"}}},
        {"a category without slots changes nothing", {{"earring", 5}}, {}},
        {"an item without pictures hides its slots", {{"shoes", 42}}, {{"shoes_1", "-"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset leaves hair alone, so a reused model would carry 1000001_1.png from the saved
        // outfit case into the earring case, which expects skeleton.png.
        freshModel();
        DressUtils::dressModel(model, c.outfit);
        Look expected = resetLook();
        for (const auto& change : c.changes) expected[change.first] = change.second;
        EXPECT_EQ(look(), expected);
    }
}

TEST_F(DressedModelTest, TheResetLeavesTheHairAsItWasWorn) {
    DressUtils::dressModel(model, {{"hair_style", 1000001}, {"dress", 2000002}});
    // Dressing with an empty outfit takes dress 2000002 off again and brings back 1000007 on
    // dress_1 and dress_2, while the hair from the first call stays.
    DressUtils::dressModel(model, {});
    Look expected = resetLook();
    expected["hair_style_1"] = "1000001_1.png";
    EXPECT_EQ(look(), expected);
}

TEST_F(DressedModelTest, ShowingAndHidingACategoryKeepsItsPictures) {
    DressUtils::dressModel(model, {});
    DressUtils::setSlotsVisiable(model, "dress", false);
    for (const char* slot : {"dress_1", "dress_2", "dress_3"})
        EXPECT_EQ(model->findSlot(slot)->color.a, 0.0f);
    // Showing works on the whole category, so dress_3 appears too although the reset had hidden
    // it. dress_1 and dress_2 come back with their 1000007 pictures, which hiding did not drop.
    DressUtils::setSlotsVisiable(model, "dress", true);
    Look expected = resetLook();
    expected["dress_3"] = "skeleton.png"; // shown again with its last picture
    EXPECT_EQ(look(), expected);
}

TEST_F(DressedModelTest, NoModelIsReportedAndChangesNothing) {
    engine::LogCapture log;
    DressUtils::changeClothesWithSpine(nullptr, "dress", "dress/dress/1000007", true);
    DressUtils::setSlotsVisiable(nullptr, "dress", true);
    DressUtils::dressModel(nullptr, {{"dress", 1000007}});
    int reports = 0;
    // Counted rather than searched for once, because a single matching line would not show that
    // all three calls report the missing model.
    for (const std::string& line : log.lines())
        if (line.find("没有初始化dress界面的模特...") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 3);
}

TEST_F(DressedModelTest, TheRegionAndTheMeshDrawTheItemsPictures) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    model->setPosition(engine::Vec2(0, 100));
    scene->addChild(model);
    // Item 3000003 has just the numbered picture 2, so dress_1 is hidden and dress_2 is drawn.
    // That gives one empty column between two coloured ones.
    DressUtils::dressModel(model, {{"dress", 3000003}, {"hair_style", 1000001}});
    frames(1);
    engine::Image* shot = engine::ScreenCapture::captureRunningScene();
    ASSERT_NE(shot, nullptr);
    // Column centres of hair_style_1 (region), dress_1 (hidden), dress_2 (mesh), 16 px above the model's origin.
    const int row = 960 - 1 - 116;
    EXPECT_EQ(shot->pixel(16, row), engine::Color4B(255, 128, 0, 255));
    // x = 600 lies to the right of the nine columns, which end at 288, so the background colour
    // need not be known.
    EXPECT_EQ(shot->pixel(80, row), shot->pixel(600, row)); // as the empty stage
    EXPECT_EQ(shot->pixel(112, row), engine::Color4B(255, 0, 255, 255));
}

TEST_F(DressedModelTest, ADestroyedModelLetsItsPicturesGo) {
    DressUtils::dressModel(model, {{"hair_style", 1000001}});
    // Taken while the model is alive, as the key is made from the model and is still needed after
    // it has gone.
    const std::string key = SpineUtils::keyOf(model);
    // Shows that the entry exists first. Without this, the count of 0 after the release could mean
    // that nothing had ever been recorded.
    ASSERT_TRUE(SpineUtils::_displayTexs && SpineUtils::_displayTexs->count(key));
    engine::TextureCache& cache = engine::TextureCache::instance();
    EXPECT_TRUE(cache.contains("dress/hair_style/1000001_1.png"));
    model->release();
    // Keeps TearDown from releasing the destroyed model a second time.
    model = nullptr;
    EXPECT_EQ(SpineUtils::_displayTexs->count(key), 0u);
    // Drops the textures that nothing outside the cache holds, so a picture still found afterwards
    // would mean that a swap had kept its reference. 1000007_1.png is checked too because the
    // reset put it on, not the outfit.
    cache.removeUnused();
    EXPECT_FALSE(cache.contains("dress/hair_style/1000001_1.png"));
    EXPECT_FALSE(cache.contains("dress/dress/1000007_1.png"));
}

} // namespace
