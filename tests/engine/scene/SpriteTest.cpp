/*
 * Loads small fixture pictures and checks that a sprite takes its content size from the picture's
 * header and that unusable files are refused. The tests go through Sprite::create and setPicture
 * with names relative to the fixtures folder, and through readPictureSize with full paths.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

using engine::Size;
using engine::Sprite;

namespace {

class SpriteTest : public testing_support::EngineTest {
protected:
    // The base set-up runs first, and then the resource folder is pointed at the fixtures so that
    // bare file names resolve.
    void SetUp() override {
        EngineTest::SetUp();
        useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/");
    }
};

TEST_F(SpriteTest, SizeComesFromThePictureHeader) {
    struct Case {
        const char* path;
        Size size;
    } cases[] = {{"red-3x2.png", {3, 2}}, {"grey-5x4.jpg", {5, 4}}};
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::create(c.path);
        ASSERT_NE(sprite, nullptr) << c.path;
        EXPECT_EQ(sprite->contentSize(), c.size) << c.path;
        EXPECT_EQ(sprite->picturePath(), c.path);
        EXPECT_EQ(sprite->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
}

TEST_F(SpriteTest, UnreadablePicturesAreRefusedWithOneLine) {
    struct Case {
        const char* path;
        const char* logLine;
    } cases[] = {
        {"missing.png", "Failed to load picture 'missing.png': no such file"},
        {"not-a-picture.png", "Failed to load picture 'not-a-picture.png': "},
        {"truncated.png", "Failed to load picture 'truncated.png': "},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one line from including earlier failures.
        engine::LogCapture log;
        EXPECT_EQ(Sprite::create(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.contains(c.logLine)) << c.path;
        EXPECT_EQ(log.lines().size(), 1u) << c.path;
    }
}

TEST_F(SpriteTest, PictureSizeIsReadFromTheHeaderOnly) {
    const std::string dir = std::string(TEST_SOURCE_DIR) + "/fixtures/";
    struct Case {
        const char* file;
        bool ok;
        Size size;
        const char* why;
    } cases[] = {
        {"red-3x2.png", true, {3, 2}, ""},
        {"grey-5x4.jpg", true, {5, 4}, ""},
        {"missing.png", false, {}, "no such file"},
        {"not-a-picture.png", false, {}, "not a PNG or JPEG file"},
        {"truncated.png", false, {}, "PNG header is truncated"},
    };
    for (const Case& c : cases) {
        // Declared anew in each round: a failed read must leave the size at its default, and a
        // value from the previous file would hide a stray write.
        Size size;
        std::string why;
        EXPECT_EQ(engine::readPictureSize(dir + c.file, size, why), c.ok) << c.file;
        EXPECT_EQ(size, c.size) << c.file;
        EXPECT_EQ(why, c.why) << c.file;
    }
}

TEST_F(SpriteTest, SwappingThePictureFollowsItsSizeAndAFailedSwapKeepsTheOld) {
    Sprite* sprite = Sprite::create("red-3x2.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->setPicture("grey-5x4.jpg"));
    EXPECT_EQ(sprite->contentSize(), Size(5, 4));
    EXPECT_EQ(sprite->picturePath(), "grey-5x4.jpg");

    engine::LogCapture log;
    // The failed swap must leave size and path as a matching pair, both still from the JPEG.
    EXPECT_FALSE(sprite->setPicture("missing.png"));
    EXPECT_EQ(sprite->contentSize(), Size(5, 4));
    EXPECT_EQ(sprite->picturePath(), "grey-5x4.jpg");
}

TEST_F(SpriteTest, EmptySpriteHasNoPicture) {
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->contentSize(), Size(0, 0));
    EXPECT_TRUE(sprite->picturePath().empty());
}

} // namespace
