// Every catalogue record has the pictures the screens load for it, and the
// model girl has every slot and animation the dressing code names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "ShippedCatalogue.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonModel.h"

using namespace catalogue_check;

namespace {

// Loads the catalogue afresh for each test and gathers gaps in `missing` instead of failing at the
// first one. A test that checks `missing` once at its end therefore lists every absent picture in
// a single run.
class ShippedPicturesTest : public testing_support::EngineTest {
protected:
    // The base set-up goes first because the tables are then read from the engine's resource root.
    void SetUp() override {
        EngineTest::SetUp();
        c = loadShippedCatalogue(GARDENROBE_DATABASE);
    }
    // Records "<what>: <path>" for a picture that is not shipped.
    void need(const std::string& what, const std::string& path) {
        if (!engine::Files::instance().exists(path)) missing.push_back(what + ": " + path);
    }
    static std::string joinedLines(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
    ShippedCatalogue c;
    std::vector<std::string> missing;
};

TEST_F(ShippedPicturesTest, EveryRecordHasItsPictures) {
    // When the database could not be read, `db` has no such entry and `operator[]` makes an empty
    // table. The loop below would then pass without checking an item, so the test stops here and
    // shows the reason.
    ASSERT_FALSE(c.db["SuitComponent"].rows.empty()) << c.dbProblem;
    for (const auto& row : c.db["SuitComponent"].rows) {
        const std::string item = "item " + row.at("id");
        const std::string base = "dress/" + row.at("type") + "/" + row.at("id");
        // An item may ship as a numbered first part or as one whole picture. Item 7 of type shoes
        // is satisfied by dress/shoes/7_1.png or by dress/shoes/7.png; only when both are absent
        // is the whole picture reported. The icon is needed in either case.
        if (!engine::Files::instance().exists(base + "_1.png")) need(item, base + ".png");
        need(item, "dress/" + row.at("type") + "/icon/" + row.at("id") + ".png");
    }
    for (const auto& row : c.flowers.rows) {
        need("flower " + row.at("id"), "handbook/flower/" + row.at("id") + ".png");
        need("flower " + row.at("id"), "seed/" + row.at("id") + ".png");
    }
    for (const auto& row : c.db["SuitInfo"].rows)
        need("suit " + row.at("suit_id"), "handbook/suit/" + row.at("suit_id") + ".png");
    for (const auto& row : c.girls.rows) {
        need("girl " + row.at("girl_id"), "handbook/girl/" + row.at("girl_id") + ".png");
        need("girl " + row.at("girl_id"), "ui/loading/bg/" + row.at("girl_id") + ".jpg");
    }
    for (const auto& row : c.scenes.rows) {
        for (const char* folder : {"handbook/scene/", "scene/", "scene/icon/"})
            need("background " + row.at("id"), folder + row.at("id") + ".png");
    }
    for (const char* fixed : {"handbook/icon/default_suit.png", "handbook/icon/default_girl.png",
                              "handbook/looks/bg.png", "scene/scene_more.png"})
        need("handbook", fixed);
    EXPECT_TRUE(missing.empty()) << joinedLines(missing);
}

TEST_F(ShippedPicturesTest, TheModelGirlHasEverySlotAndAnimationTheDressingCodeNames) {
    engine::SkeletonModel* model =
        engine::SkeletonModel::create("animations/dress/skeleton.json", "animations/dress/skeleton.atlas");
    // Fatal, because the lookups below go through the pointer.
    ASSERT_NE(model, nullptr);
    std::vector<std::string> absent;
    for (const char* category : {"hair_style", "makeup", "headwear", "earring", "necklace", "bracelet",
                                 "dress", "shoes", "handbag", "top", "bottoms"}) {
        // Only the first slot of a category is looked up, such as hair_style_1; further numbers
        // are not checked.
        const std::string first = std::string(category) + "_1";
        if (!model->findSlot(first)) absent.push_back("slot " + first);
    }
    // The first animation has no number, so the ten names run "animation", "animation2" up to
    // "animation10", and "animation1" is not among them.
    std::vector<std::string> animations = {"animation"};
    for (int n = 2; n <= 10; ++n) animations.push_back("animation" + std::to_string(n));
    for (const std::string& name : animations)
        if (!spSkeletonData_findAnimation(model->skeletonData(), name.c_str()))
            absent.push_back("animation " + name);
    EXPECT_TRUE(absent.empty()) << joinedLines(absent);
}

} // namespace
