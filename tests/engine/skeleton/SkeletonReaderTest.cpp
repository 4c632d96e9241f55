/*
 * Feeds atlas and skeleton texts to the readers and checks the data, poses and log lines that come
 * out. The atlas is parsed first, since the skeleton reader takes it as an argument; the skeleton
 * data is then posed through a skeleton instance and compared with worked values. Later tests cut
 * fixture files, swap their digits or use numbers too large for a double. Objects are freed in
 * reverse order of creation: skeleton, data, atlas.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/skeleton/ArmatureModel.h"
#include "engine/skeleton/SkeletonJsonReader.h"
#include "engine/skeleton/SkeletonTimelines.h"

namespace {

// Page size given, so no picture is loaded.
spAtlas* parseAtlas(const std::string& text) {
    return engine::AtlasReader::parse(text, "", "test.atlas", false);
}

TEST(SkeletonAtlasReaderTest, ReadsOneLineBoundsOffsetsAndQuarterTurns) {
    // The first page gives its region as one-line bounds and offsets, the second as indented xy
    // and size lines with CRLF endings. The blank line ends the first page, so "second.png" is
    // read as a page and not as another region.
    spAtlas* atlas = parseAtlas("page.png\n"
                                "size: 100, 50\n"
                                "filter: Nearest, MipMapLinearLinear\n"
                                "repeat: xy\n"
                                "leaf\n"
                                "bounds: 10, 5, 20, 30\n"
                                "offsets: 1, 2, 24, 34\n"
                                "rotate: 90\n"
                                "\r\n"
                                "second.png\r\n"
                                "size: 8,8\r\n"
                                "dot\r\n"
                                "  xy: 0, 0\r\n"
                                "  size: 8, 8\r\n");
    ASSERT_NE(atlas, nullptr);
    const spAtlasPage* page = atlas->pages;
    EXPECT_EQ(page->minFilter, SP_ATLAS_NEAREST);
    EXPECT_EQ(page->magFilter, SP_ATLAS_MIPMAP_LINEAR_LINEAR);
    EXPECT_EQ(page->uWrap, SP_ATLAS_REPEAT);
    EXPECT_EQ(page->vWrap, SP_ATLAS_REPEAT);
    ASSERT_NE(page->next, nullptr);
    EXPECT_STREQ(page->next->name, "second.png");

    const spAtlasRegion* leaf = spAtlas_findRegion(atlas, "leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->page, page);
    // The four offsets are, in order, the x and y offset and the original width and height.
    EXPECT_EQ(leaf->offsetX, 1);
    EXPECT_EQ(leaf->offsetY, 2);
    EXPECT_EQ(leaf->originalWidth, 24);
    EXPECT_EQ(leaf->originalHeight, 34);
    EXPECT_TRUE(leaf->rotate);
    // Turned, the 20 x 30 picture takes 30 x 20 texels.
    EXPECT_FLOAT_EQ(leaf->u, 0.1f);
    // On the 100 x 50 page u runs from 10/100 to (10 + 30)/100 and v from 5/50 to (5 + 20)/50.
    EXPECT_FLOAT_EQ(leaf->v, 0.1f);
    EXPECT_FLOAT_EQ(leaf->u2, 0.4f);
    EXPECT_FLOAT_EQ(leaf->v2, 0.5f);

    const spAtlasRegion* dot = spAtlas_findRegion(atlas, "dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->page, page->next);
    EXPECT_EQ(dot->originalWidth, 8); // orig defaults to size
    EXPECT_EQ(spAtlas_findRegion(atlas, "stem"), nullptr);
    spAtlas_dispose(atlas);
}

// One bone rotated from 0 to 100 degrees over 1 s, with the key's curve.
struct CurveCase {
    const char* name;
    const char* curve; // JSON after "curve":, or "" for none
    float at;
    // Degrees added to the bone's own rotation of 10.
    float expected;
    float tolerance;
};

class SkeletonCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(SkeletonCurveTest, ShapesTheValuesBetweenKeys) {
    spAtlas* atlas = parseAtlas("page.png\nsize: 4,4\n");
    ASSERT_NE(atlas, nullptr);
    // Pasted raw after the angle, so it needs its own leading comma, and a case can add sibling
    // keys such as "c2" behind the curve value. An empty string leaves the curve out, which means
    // linear.
    const std::string curve = *GetParam().curve ? std::string(", \"curve\": ") + GetParam().curve : "";
    const std::string json = "{ \"bones\": [ { \"name\": \"root\", \"rotation\": 10 } ],"
                             "  \"animations\": { \"turn\": { \"bones\": { \"root\": { \"rotate\": ["
                             "    { \"time\": 0, \"angle\": 0" +
                             curve + " }, { \"time\": 1, \"angle\": 100 } ] } } } } }";
    spSkeletonData* data = engine::SkeletonJsonReader::parse(json, atlas, 1, "curve.json");
    ASSERT_NE(data, nullptr);
    spSkeleton* skeleton = spSkeleton_create(data);
    const spAnimation* turn = spSkeletonData_findAnimation(data, "turn");
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->duration, 1);
    engine::applySkeletonAnimation(turn, skeleton, GetParam().at, false);
    // A rotate key is relative to the setup pose: at 0.5 s the linear case gives 10 + 50 = 60.
    EXPECT_NEAR(skeleton->bones[0]->rotation, 10 + GetParam().expected, GetParam().tolerance);
    spSkeleton_dispose(skeleton);
    spSkeletonData_dispose(data);
    spAtlas_dispose(atlas);
}

// The Bezier numbers are two control points, (c1, c2) and (c3, c4), with time across and value up.
// For [0.5, 0, 1, 1] at time 0.25 the curve parameter s solves 1.5s - 0.5s^3 = 0.25, so s is about
// 0.168 and the value 3s^2 - 2s^3 about 0.075, or 7.5 degrees. The tolerance of half a degree
// leaves room for a curve approximated by segments.
INSTANTIATE_TEST_SUITE_P(
    Keys, SkeletonCurveTest,
    ::testing::Values(CurveCase{"LinearHalfway", "", 0.5f, 50, 0.01f},
                      CurveCase{"LinearNamed", "\"linear\"", 0.25f, 25, 0.01f},
                      CurveCase{"SteppedHoldsTheKey", "\"stepped\"", 0.9f, 0, 0.01f},
                      CurveCase{"BezierEasesIn", "[0.5, 0, 1, 1]", 0.25f, 7.5f, 0.5f},
                      CurveCase{"BezierSymmetricHalfway", "[0.25, 0, 0.75, 1]", 0.5f, 50, 0.5f},
                      CurveCase{"BezierAsOneNumberAndThree", "0.5, \"c2\": 0, \"c3\": 1, \"c4\": 1", 0.25f,
                                7.5f, 0.5f},
                      CurveCase{"HeldAfterTheEnd", "", 3, 100, 0.01f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

TEST(SkeletonJsonReaderTest, LoopedTimeWrapsAroundTheDuration) {
    spAtlas* atlas = parseAtlas("page.png\nsize: 4,4\n");
    ASSERT_NE(atlas, nullptr);
    spSkeletonData* data = engine::SkeletonJsonReader::parse(
        "{ \"bones\": [ { \"name\": \"root\" } ], \"animations\": { \"slide\": { \"bones\": { \"root\": {"
        " \"translate\": [ { \"time\": 0, \"x\": 0 }, { \"time\": 2, \"x\": 20, \"y\": 4 } ],"
        " \"scale\": [ { \"time\": 0, \"x\": 1, \"y\": 1 }, { \"time\": 2, \"x\": 3, \"y\": 1 } ] } } } } }",
        atlas, 2, "slide.json");
    ASSERT_NE(data, nullptr);
    spSkeleton* skeleton = spSkeleton_create(data);
    // Looped, 2.5 s becomes 0.5 s of the 2 s animation, a quarter of the way: x is 20 / 4 = 5 and
    // y is 4 / 4 = 1 before scaling, and scaleX is 1 + 2 / 4 = 1.5. The first translate key has no
    // y, which counts as 0.
    engine::applySkeletonAnimation(spSkeletonData_findAnimation(data, "slide"), skeleton, 2.5f, true);
    // Translations follow the skeleton scale (2); scale factors do not.
    EXPECT_NEAR(skeleton->bones[0]->x, 10, 0.01f);
    EXPECT_NEAR(skeleton->bones[0]->y, 2, 0.01f);
    EXPECT_NEAR(skeleton->bones[0]->scaleX, 1.5f, 0.01f);
    spSkeleton_dispose(skeleton);
    spSkeletonData_dispose(data);
    spAtlas_dispose(atlas);
}

} // namespace

namespace {

// Gives an empty string when the file can't be opened, so callers check for that before relying on
// the text.
std::string readFixture(const std::string& name) {
    std::string text;
    FILE* f = std::fopen((std::string(TEST_SOURCE_DIR) + "/fixtures/" + name).c_str(), "rb");
    if (!f) return text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

// Every cut of the files, and every digit turned into a large or negative
// number, either loads or fails with a log line; nothing reads out of bounds
// (run under the address sanitizer).
TEST(SkeletonReaderDamageTest, CutAndAlteredFilesLoadOrFailCleanly) {
    const std::string atlasText = readFixture("model/skeleton.atlas");
    const std::string skeletonText = readFixture("model/skeleton.json");
    ASSERT_FALSE(atlasText.empty());
    ASSERT_FALSE(skeletonText.empty());
    engine::LogCapture quiet;
    for (size_t cut = 0; cut < atlasText.size(); ++cut) spAtlas_dispose(parseAtlas(atlasText.substr(0, cut)));

    spAtlas* atlas = parseAtlas(atlasText);
    ASSERT_NE(atlas, nullptr);
    // A refused text ends here. A loaded one is also posed and updated, since a bad index or count
    // that got through parsing might first be used there.
    auto load = [&](const std::string& text) {
        spSkeletonData* data = engine::SkeletonJsonReader::parse(text, atlas, 1, "damaged.json");
        if (!data) return;
        spSkeleton* skeleton = spSkeleton_create(data);
        for (int i = 0; i < data->animationsCount; ++i)
            engine::applySkeletonAnimation(data->animations[i], skeleton, 0.3f, true);
        spSkeleton_updateWorldTransform(skeleton);
        spSkeleton_dispose(skeleton);
        spSkeletonData_dispose(data);
    };
    // Each cut is a full load, so these go in steps of 7 bytes, unlike the atlas cuts above.
    for (size_t cut = 0; cut < skeletonText.size(); cut += 7) load(skeletonText.substr(0, cut));
    for (const char* replacement : {"9999", "-3", "0.5"}) {
        for (size_t i = 0; i < skeletonText.size(); ++i) {
            if (skeletonText[i] < '0' || skeletonText[i] > '9') continue;
            // One digit is replaced, not the whole number: in 12, swapping the 1 for 9999 gives
            // 99992. Digits inside names, as in "dress_1", change too, so references by name break
            // as well.
            load(skeletonText.substr(0, i) + replacement + skeletonText.substr(i + 1));
        }
    }
    for (size_t i = 0; i < atlasText.size(); ++i) {
        if (atlasText[i] < '0' || atlasText[i] > '9') continue;
        spAtlas_dispose(parseAtlas(atlasText.substr(0, i) + "-9" + atlasText.substr(i + 1)));
    }
    spAtlas_dispose(atlas);
}

} // namespace

namespace {

// Numbers beyond the double range, in each JSON reader of models: refused
// with one log line, never a throw out of the reader.
TEST(SkeletonReaderDamageTest, NumbersBeyondTheDoubleRangeAreRefused) {
    spAtlas* atlas = parseAtlas("page.png\nsize: 4,4\n");
    ASSERT_NE(atlas, nullptr);
    for (const char* number : {"1e999", "-1e400"}) {
        // Made anew for each number, so the exact comparison below sees the lines of this round
        // alone.
        engine::LogCapture log;
        const std::string skeleton =
            std::string("{ \"bones\": [ { \"name\": \"root\", \"x\": ") + number + " } ] }";
        EXPECT_EQ(engine::SkeletonJsonReader::parse(skeleton, atlas, 1, "huge.json"), nullptr) << number;
        const std::string armature =
            std::string("{ \"bones\": [ { \"name\": \"root\", \"rotation\": ") + number + " } ] }";
        EXPECT_EQ(engine::ArmatureModel::parse(armature, "huge.json"), nullptr) << number;
        // The readers report in call order, one line each. A finite double ends near 1.8e308, so
        // both numbers overflow.
        EXPECT_EQ(log.lines(),
                  (std::vector<std::string>{"Failed to load skeleton 'huge.json': not a JSON object",
                                            "Failed to load armature 'huge.json': not a JSON object"}))
            << number;
    }
    spAtlas_dispose(atlas);
}

} // namespace
