// Pictures: PNG round trip, JPEG decoding, and damaged or missing files
// reported with what failed and why, by every loader.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using render_test::RenderTest;

namespace {

// Writes pictures, reads them back and loads prepared good and damaged files, comparing pixels,
// sizes and log messages. Saving takes a bare file name and puts the file in the writable folder,
// so reading it back needs that folder as prefix. The failure tests open a log capture before the
// call under test, since the message is part of what they check. A table of bad files is run
// through the image, texture cache and sprite loaders in turn, which must all report the same
// text.
class ImageTest : public RenderTest {};

TEST_F(ImageTest, PngRoundTripKeepsEveryChannel) {
    // Unequal sides make swapped width and height, or swapped loops, visible.
    Image* image = Image::create(5, 3);
    ASSERT_NE(image, nullptr);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Each channel follows its own formula, so exchanged channels are noticed, and the
            // largest values (200, 200, 255 and 242) still fit in a byte. Pixel (0, 0) has alpha 0
            // but blue 255: colour under full transparency must survive the round trip too.
            image->setPixel(
                x, y, Color4B(uint8_t(x * 50), uint8_t(y * 100), uint8_t(255 - x * 7), uint8_t(x * 60 + y)));
        }
    }
    ASSERT_TRUE(image->saveToFile("round.png"));

    Image* loaded = Image::createFromFile(writable_ + "round.png");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->width(), 5);
    ASSERT_EQ(loaded->height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(loaded->pixel(x, y), image->pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(ImageTest, ReadsPngRowsTopFirstAndJpegPictures) {
    Image* png = Image::createFromFile("quadrants.png");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->pixel(0, 0), render_test::kRed);   // top-left
    EXPECT_EQ(png->pixel(7, 0), render_test::kGreen); // top-right
    EXPECT_EQ(png->pixel(0, 7), render_test::kBlue);  // bottom-left
    // Column 8 is one past the last; such a read gives transparent black instead of touching
    // memory beyond the row.
    EXPECT_EQ(png->pixel(8, 0), Color4B(0, 0, 0, 0)); // outside

    Image* jpeg = Image::createFromFile("solid.jpg");
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->width(), 16);
    EXPECT_EQ(jpeg->height(), 8);
    // JPEG is lossy, so the solid colour is compared with a tolerance of 6 per channel.
    EXPECT_TRUE(render_test::near(jpeg->pixel(5, 4), Color4B(200, 40, 40, 255), 6))
        << render_test::describe(jpeg->pixel(5, 4));

    // The largest side a phone holds in one texture is accepted.
    Image* widest = Image::createFromFile("widest.png");
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->width(), 4096);
    // Reads the last column of the widest row allowed. The table of bad pictures holds the other
    // side of the limit, a file 4097 wide that is refused.
    EXPECT_EQ(widest->pixel(4095, 0), Color4B(255, 255, 255, 255));
}

TEST_F(ImageTest, SavingRefusesFormatsOtherThanPng) {
    LogCapture log;
    Image* image = Image::create(2, 2, Color4B(1, 2, 3, 4));
    EXPECT_FALSE(image->saveToFile("photo.jpg"));
    EXPECT_TRUE(log.contains("Failed to save picture 'photo.jpg': only PNG files can be written"));
    // A refused save must not leave an empty or partial file behind.
    EXPECT_FALSE(Files::instance().exists(writable_ + "photo.jpg"));
}

// A file that cannot be loaded and the reason the log has to give, which follows the file name in
// the message.
struct BadPicture {
    const char* file;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const BadPicture& c) { return out << c.file; }

class BadPictureTest : public RenderTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictureTest, EveryLoaderReportsAndSurvives) {
    const BadPicture& bad = GetParam();
    const std::string expected = std::string("Failed to load picture '") + bad.file + "': " + bad.reason;
    LogCapture log;

    EXPECT_EQ(Image::createFromFile(bad.file), nullptr);
    EXPECT_TRUE(log.contains(expected)) << expected;
    // Clearing between the loaders makes each one prove that it logs for itself; otherwise the
    // first message would satisfy all three checks.
    log.clear();

    EXPECT_EQ(TextureCache::instance().load(bad.file), nullptr);
    EXPECT_TRUE(log.contains(expected)) << expected;
    // A failed load must leave no entry in the cache. The check has to come before the good
    // picture further down is loaded, which would raise the count.
    EXPECT_EQ(TextureCache::instance().size(), 0u);
    log.clear();

    EXPECT_EQ(Sprite::create(bad.file), nullptr);
    EXPECT_TRUE(log.contains(expected)) << expected;

    // A sprite that had a picture keeps it when a swap fails.
    Sprite* sprite = Sprite::create("quadrants.png");
    ASSERT_NE(sprite, nullptr);
    // The swap must fail as a whole: path, size and texture all stay those of the old picture, so
    // the sprite can still be drawn.
    EXPECT_FALSE(sprite->setPicture(bad.file));
    EXPECT_EQ(sprite->picturePath(), "quadrants.png");
    EXPECT_EQ(sprite->contentSize(), Size(8, 8));
    EXPECT_NE(sprite->texture(), nullptr);
}

// The first entries fail before any decoding, then come damaged data and pictures too large. The
// limit is on the side and not on the area: 4097 x 1 is refused although it has few pixels.
INSTANTIATE_TEST_SUITE_P(
    Files, BadPictureTest,
    ::testing::Values(BadPicture{"missing.png", "no such file"}, BadPicture{"empty.png", "empty file"},
                      BadPicture{"not-a-picture.png", "not a PNG or JPEG picture"},
                      BadPicture{"truncated.png", "damaged PNG data"},
                      BadPicture{"corrupt.png", "damaged PNG data"},
                      BadPicture{"truncated.jpg", "damaged JPEG data"},
                      // Scan data missing or cut short, yet ending with the
                      // end-of-image marker: the decoder only warns.
                      BadPicture{"scan-missing.jpg", "damaged JPEG data"},
                      BadPicture{"scan-cut.jpg", "damaged JPEG data"},
                      // A few bytes claiming 16384 x 16384: refused before
                      // anything the size of the picture is allocated.
                      BadPicture{"huge.png", "picture too large (16384 x 16384)"},
                      BadPicture{"huge.jpg", "damaged JPEG data (picture too large (16384 x 16384))"},
                      BadPicture{"wide.png", "picture too large (4097 x 1)"}),
    [](const ::testing::TestParamInfo<BadPicture>& info) {
        // Dots and dashes are not allowed in test names. The extension stays part of the name, as
        // huge.png and huge.jpg would otherwise clash.
        std::string n = info.param.file;
        for (char& ch : n)
            if (ch == '.' || ch == '-') ch = '_';
        return n;
    });

} // namespace
