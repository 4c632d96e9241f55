// The picture colour helper and the self-contained screen fit.
#include "VimbaFramework/Util/ImageColorHelper.h"
#include "VimbaFramework/Util/TQVisibleRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// Objects from create functions wait in the autorelease pool for a frame
// that these tests never run.
class PoolTest : public ::testing::Test {
protected:
    // Runs after the test body, when the RefPtrs local to it are gone, so pooled objects do not
    // pile up from one test to the next.
    void TearDown() override { engine::AutoreleasePool::drain(); }
};
using ImageColorHelperTest = PoolTest;

// Colours are compared as text so that a failure shows all four channels as plain numbers.
std::string text(Color4B c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

// One pixel through imageWithHSB.
Color4B shifted(Color4B in, int hue, int saturation, int brightness) {
    // The RefPtr holds the picture for the whole check. imageWithHSB works in place and returns
    // the pointer it was given, which is why the result is read from the original image.
    engine::RefPtr<engine::Image> image(engine::Image::create(1, 1, in));
    engine::Image* out = ImageColorHelper::imageWithHSB(image.get(), hue, saturation, brightness);
    EXPECT_EQ(out, image.get());
    return image->pixel(0, 0);
}

// Hue is in degrees, while saturation and brightness run from -100 to 100 with 0 for no change.
// Alpha is kept in every case, and it is also the ceiling when brightening: at alpha 128 full
// brightness gives 128 per channel, not 255.
TEST_F(ImageColorHelperTest, HueSaturationAndBrightnessOfOnePixel) {
    const Color4B red(255, 0, 0, 255);
    struct Case {
        const char* what;
        Color4B in;
        int hue, saturation, brightness;
        Color4B out;
    };
    // Whole turns drop out of the hue: 480 is 360 + 120, 840 is 720 + 120 and -600 is -720 + 120,
    // so all three equal a shift by 120. Brightness 50 moves grey 100 half way to 255, which is
    // 177.5, cut to 177. For (200, 100, 50) the middle of the highest and lowest channel is 125.
    // Without saturation all channels land there; with more they spread around it until the lowest
    // reaches 0 and the highest 250.
    const Case cases[] = {
        {"red a third round is green", red, 120, 0, 0, Color4B(0, 255, 0, 255)},
        {"red two thirds round is blue", red, 240, 0, 0, Color4B(0, 0, 255, 255)},
        {"back a third is blue", red, -120, 0, 0, Color4B(0, 0, 255, 255)},
        {"beyond a full turn", red, 480, 0, 0, Color4B(0, 255, 0, 255)},
        {"beyond two full turns", red, 840, 0, 0, Color4B(0, 255, 0, 255)},
        {"back beyond a full turn", red, -600, 0, 0, Color4B(0, 255, 0, 255)},
        {"black stays", Color4B(0, 0, 0, 255), 120, 50, 50, Color4B(0, 0, 0, 255)},
        {"grey keeps its hue and saturation", Color4B(100, 100, 100, 255), 90, 50, 0,
         Color4B(100, 100, 100, 255)},
        {"grey is brightened", Color4B(100, 100, 100, 255), 90, 50, 50, Color4B(177, 177, 177, 255)},
        {"full brightness is white", Color4B(10, 20, 30, 255), 0, 0, 100, Color4B(255, 255, 255, 255)},
        {"full brightness at half alpha", Color4B(10, 20, 30, 128), 0, 0, 100, Color4B(128, 128, 128, 128)},
        {"no brightness is black", Color4B(10, 200, 30, 77), 0, 0, -100, Color4B(0, 0, 0, 77)},
        {"no saturation is the grey of the middle", Color4B(200, 100, 50, 255), 0, -100, 0,
         Color4B(125, 125, 125, 255)},
        {"more saturation spreads the channels", Color4B(200, 100, 50, 255), 0, 50, 0,
         Color4B(250, 84, 0, 255)},
        {"nothing asked", Color4B(1, 2, 3, 4), 0, 0, 0, Color4B(1, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(shifted(c.in, c.hue, c.saturation, c.brightness)), text(c.out));
    }
}

TEST_F(ImageColorHelperTest, ShiftsAFullTurnApartGiveTheSamePixel) {
    // The last colour's own hue is just below 0 (red highest, blue above
    // green): shifted back by nearly a full turn it must still wrap into range.
    const Color4B colours[] = {Color4B(200, 100, 50, 255), Color4B(30, 60, 240, 200),
                               Color4B(90, 250, 120, 255), Color4B(255, 0, 100, 255)};
    for (const Color4B& colour : colours) {
        // The steps run from 10 to 325, ten shifts that land in all six 60 degree sections of the
        // colour circle.
        for (int hue = 10; hue < 360; hue += 35) {
            SCOPED_TRACE(text(colour) + " by " + std::to_string(hue));
            // Saturation and brightness are changed too, so the comparison covers the whole
            // conversion and its rounding, not just the hue step.
            const Color4B base = shifted(colour, hue, 20, 10);
            // The last colour has a hue of about -23.5 degrees. With hue 10 and one turn back the
            // shift is -350, and the plain sum is -373.5. Adding a single turn would still leave
            // it at -13.5, below the range.
            for (int turns : {-3, -2, -1, 1, 2, 3})
                EXPECT_EQ(text(shifted(colour, hue + 360 * turns, 20, 10)), text(base)) << turns;
        }
    }
}

TEST_F(ImageColorHelperTest, EveryPixelRowByRowAndAlphaNeverChanges) {
    // The four pixels start out different from one another, so a pixel skipped or written to the
    // wrong place would show up below.
    engine::RefPtr<engine::Image> image(engine::Image::create(2, 2, Color4B(0, 0, 0, 0)));
    image->setPixel(0, 0, Color4B(255, 0, 0, 255));
    image->setPixel(1, 0, Color4B(0, 0, 0, 255));
    image->setPixel(0, 1, Color4B(255, 0, 0, 40));
    image->setPixel(1, 1, Color4B(255, 0, 0, 0));
    ASSERT_EQ(ImageColorHelper::imageWithHSB(image.get(), 120, 0, 0), image.get());
    EXPECT_EQ(text(image->pixel(0, 0)), text(Color4B(0, 255, 0, 255)));
    EXPECT_EQ(text(image->pixel(1, 0)), text(Color4B(0, 0, 0, 255)));
    // A hue shift leaves the channel at 255 although alpha is only 40, and the next check shows
    // that a pixel with alpha 0 is shifted as well.
    EXPECT_EQ(text(image->pixel(0, 1)), text(Color4B(0, 255, 0, 40)));
    EXPECT_EQ(text(image->pixel(1, 1)), text(Color4B(0, 255, 0, 0)));
}

// The check for three zero shifts comes before the check for a missing picture. A null image is
// therefore returned quietly when nothing is asked, and logged only when there is work to do.
TEST_F(ImageColorHelperTest, APictureWithoutPixelsIsReported) {
    engine::LogCapture log;
    EXPECT_EQ(ImageColorHelper::imageWithHSB(nullptr, 10, 0, 0), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>({"Create PixelData error!"}));
    EXPECT_EQ(ImageColorHelper::imageWithHSB(nullptr, 0, 0, 0), nullptr); // nothing asked, nothing logged
    EXPECT_EQ(log.lines().size(), 1u);
}

// The picture is 3 wide and 2 high, so valid points truncate to x 0 to 2 and y 0 to 1. Truncation
// goes towards zero: -0.5 becomes 0 and still reads the first pixel, while -1 is outside. 1e30
// does not fit an int, and C++ leaves such a conversion undefined, so the range has to be settled
// before the cast.
TEST_F(ImageColorHelperTest, ReadingAPixelTruncatesThePointAndGivesClearOutside) {
    engine::RefPtr<engine::Image> image(engine::Image::create(3, 2, Color4B(9, 9, 9, 9)));
    image->setPixel(1, 0, Color4B(1, 2, 3, 4));
    image->setPixel(2, 1, Color4B(5, 6, 7, 8));
    struct Case {
        Vec2 at;
        Color4B expected;
    };
    const Case cases[] = {
        {{1, 0}, Color4B(1, 2, 3, 4)},     {{1.9f, 0.99f}, Color4B(1, 2, 3, 4)},
        {{2, 1}, Color4B(5, 6, 7, 8)},     {{0, 0}, Color4B(9, 9, 9, 9)},
        {{-0.5f, 0}, Color4B(9, 9, 9, 9)}, {{-1, 0}, Color4B(0, 0, 0, 0)},
        {{3, 0}, Color4B(0, 0, 0, 0)},     {{0, 2}, Color4B(0, 0, 0, 0)},
        {{1e30f, 0}, Color4B(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(text(ImageColorHelper::readImageRGBA(image.get(), c.at)), text(c.expected));
    }
    EXPECT_EQ(text(ImageColorHelper::readImageRGBA(nullptr, Vec2())), text(Color4B(0, 0, 0, 0)));
}

class TQVisibleRectTest : public testing_support::EngineTest {
protected:
    // The frame size must be set first, because setupVisibleRect computes its fit from the view's
    // frame at the time of the call.
    void fit(Size frame) {
        engine::Director::instance().view()->setFrameSize(frame);
        TQVisibleRect::setupVisibleRect(640, 960);
    }
};

// The ratios of frame to design are 480 / 640 = 0.75 and 640 / 960 = 0.667. The smaller one
// decides, and the scale kept is its inverse, 1.5. The frame then measures 720 x 960 in design
// units, and half of the 80 extra units gives the offset of 40. The centre of the design is at x =
// 320, that of the scene at 360.
TEST_F(TQVisibleRectTest, TheFitFollowsTheSmallerRatio) {
    fit(Size(480, 640));
    EXPECT_EQ(TQVisibleRect::getDesignSize(), Size(640, 960));
    EXPECT_EQ(TQVisibleRect::getFrameSize(), Size(480, 640));
    EXPECT_FLOAT_EQ(TQVisibleRect::getRealDesignScale(), 1.5f);
    EXPECT_FLOAT_EQ(TQVisibleRect::getRealDesignSize().width, 720);
    EXPECT_FLOAT_EQ(TQVisibleRect::getRealDesignSize().height, 960);
    EXPECT_TRUE(TQVisibleRect::getDesignOffset().nearlyEquals(Vec2(40, 0)));
    engine::View* view = engine::Director::instance().view();
    EXPECT_FLOAT_EQ(view->designResolution().width, 720);
    EXPECT_EQ(view->policy(), engine::ResolutionPolicy::NoBorder);
    EXPECT_EQ(TQVisibleRect::getDesignCenter(), Vec2(320, 480));
    EXPECT_TRUE(TQVisibleRect::getCenterOfScene().nearlyEquals(Vec2(360, 480), 1e-3f));
}

// A good fit is made first so that there are values to keep. The first bad call has a zero design
// width, the second a zero frame, and each logs one line and returns before anything is stored.
TEST_F(TQVisibleRectTest, AZeroSizeIsReportedAndChangesNothing) {
    fit(Size(480, 640));
    engine::LogCapture log;
    TQVisibleRect::setupVisibleRect(0, 960);
    engine::Director::instance().view()->setFrameSize(Size(0, 0));
    TQVisibleRect::setupVisibleRect(640, 960);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("Failed to set up the visible rect"));
    EXPECT_EQ(TQVisibleRect::getDesignSize(), Size(640, 960));
    EXPECT_FLOAT_EQ(TQVisibleRect::getRealDesignScale(), 1.5f);
}

// The border flag chooses how often the offset is added: not at all for left and bottom, once for
// centre, twice for right and top. With offset 40, x = 100 becomes 100, 140 or 180. A flag of 0
// acts like centre here.
TEST_F(TQVisibleRectTest, AdaptedPointsMoveByTheOffsetOnceOrTwiceOrNotAtAll) {
    struct Case {
        Size frame;
        Vec2 in;
        int horizontal, vertical;
        Vec2 out;
    };
    // In the 480 x 640 frame the vertical offset is 0, so the vertical flag has no effect there;
    // the 640 x 1200 frame covers it, where 100 + 2 * 120 gives 340.
    const Case cases[] = {
        {Size(480, 640), {100, 100}, BORDER_RIGHT, BORDER_BOTTOM, {180, 100}},
        {Size(480, 640), {100, 100}, BORDER_LEFT, BORDER_TOP, {100, 100}},
        {Size(480, 640), {100, 100}, BORDER_CENTER, BORDER_CENTER, {140, 100}},
        {Size(480, 640), {100, 100}, 0, 0, {140, 100}},
        // A taller frame: 640 x 1200, offset (0, 120).
        {Size(640, 1200), {100, 100}, BORDER_CENTER, BORDER_TOP, {100, 340}},
        {Size(640, 1200), {100, 100}, BORDER_CENTER, BORDER_BOTTOM, {100, 100}},
        {Size(640, 1200), {100, 100}, BORDER_CENTER, BORDER_CENTER, {100, 220}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height << " flags " << c.horizontal
                                        << "," << c.vertical);
        // The fit is kept in static state shared by all calls, so it is made anew for the frame of
        // each case.
        fit(c.frame);
        EXPECT_TRUE(
            TQVisibleRect::getPositionAdapted(c.in, c.horizontal, c.vertical).nearlyEquals(c.out, 1e-3f));
        // Only the origin is adapted; the size passes through as given.
        const Rect r = TQVisibleRect::getRectAdapted(c.in.x, c.in.y, 7, 8, c.horizontal, c.vertical);
        EXPECT_TRUE(r.origin.nearlyEquals(c.out, 1e-3f));
        EXPECT_EQ(r.size, Size(7, 8));
        engine::RefPtr<engine::Node> node(engine::Node::create());
        TQVisibleRect::setPositionAdapted(node.get(), c.in, c.horizontal, c.vertical);
        EXPECT_TRUE(node->position().nearlyEquals(c.out, 1e-3f));

        // The vector overloads change the elements in place. Checking the second point shows that
        // the loop goes past the first.
        std::vector<Vec2> points = {c.in, c.in};
        TQVisibleRect::getPositionAdapted(points, c.horizontal, c.vertical);
        EXPECT_TRUE(points[1].nearlyEquals(c.out, 1e-3f));
        std::vector<Rect> rects = {Rect(c.in, Size(1, 2))};
        TQVisibleRect::getRectAdapted(rects, c.horizontal, c.vertical);
        EXPECT_TRUE(rects[0].origin.nearlyEquals(c.out, 1e-3f));
    }
}

// setPosition measures from the chosen border to the node's own edge, so half its size comes in
// through the anchor. From the left x is 10 + 50 = 60, from the right 720 - 10 - 50 = 660, and
// from the top y is 960 - 10 - 25 = 925. Centre adds the offset of 40 instead and ignores the
// node's size. Flags of 0 leave the point alone, unlike in the adapted functions, where 0 means
// centre.
TEST_F(TQVisibleRectTest, NodesArePlacedAgainstTheVisibleBorders) {
    fit(Size(480, 640)); // visible 720 x 960, offset (40, 0)
    engine::RefPtr<engine::Node> node(engine::Node::create());
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    struct Case {
        int horizontal, vertical;
        Vec2 placed;   // setPosition of (10, 10)
        // getPosition knows no node, so only the border counts: 720 - 10 = 710 from the right and
        // 960 - 10 = 950 from the top.
        Vec2 measured; // getPosition of (10, 10)
    };
    const Case cases[] = {
        {BORDER_LEFT, BORDER_BOTTOM, {60, 35}, {10, 10}},
        {BORDER_RIGHT, BORDER_TOP, {660, 925}, {710, 950}},
        {BORDER_CENTER, BORDER_CENTER, {50, 10}, {50, 10}},
        {0, 0, {10, 10}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.horizontal << "," << c.vertical);
        TQVisibleRect::setPosition(node.get(), Vec2(10, 10), c.horizontal, c.vertical);
        EXPECT_TRUE(node->position().nearlyEquals(c.placed, 1e-3f));
        EXPECT_TRUE(
            TQVisibleRect::getPosition(10, 10, c.horizontal, c.vertical).nearlyEquals(c.measured, 1e-3f));
        std::vector<Vec2> points = {Vec2(10, 10)};
        TQVisibleRect::getPosition(points, c.horizontal, c.vertical);
        EXPECT_TRUE(points[0].nearlyEquals(c.measured, 1e-3f));
    }
    const Rect range = TQVisibleRect::getMoveRect(node.get());
    EXPECT_TRUE(range.origin.nearlyEquals(Vec2(50, 25), 1e-3f));
    EXPECT_NEAR(range.size.width, 670, 1e-3f);
    EXPECT_NEAR(range.size.height, 935, 1e-3f);
}

} // namespace
