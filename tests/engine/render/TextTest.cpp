// TrueType labels: text drawn with an installed font inside its box, Chinese
// through the fallback font, alignment, wrapping, and a missing font file.
#include <gtest/gtest.h>

#include <climits>

#include "RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextLabel.h"

using namespace engine;
using namespace render_test;

namespace {

// Tallies the lit pixels of one drawing. minX and maxX cover only the pixels inside the box and
// start reversed, so the first lit pixel sets both. With count 0 they stay at INT_MAX and INT_MIN,
// so check count before relying on them.
struct Ink {
    int count = 0;
    int outside = 0;
    int minX = INT_MAX, maxX = INT_MIN;
};

class TextTest : public RenderTest {
protected:
    // Draws the label on black and measures the lit pixels against the world box.
    Ink inkOf(TextLabel* label, const Rect& box) {
        RenderTarget* target = RenderTarget::create(256, 128);
        target->beginWithClear(kBlack);
        target->drawNode(label);
        target->end();
        Ink ink;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 256; ++x) {
                // Any difference from the opaque black clear counts as lit, however faint, so soft
                // glyph edges add to the counts as well.
                if (pixelAt(target, x, y) == kBlack) continue;
                // The pixel's centre is tested, not its corner: for a box from x 20 to 220, pixel
                // 219 has its centre at 219.5 and is inside, while pixel 220 is outside.
                if (!box.contains(Vec2(x + 0.5f, y + 0.5f))) {
                    ++ink.outside;
                    continue;
                }
                ++ink.count;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
            }
        }
        return ink;
    }
    // Puts the label's lower left corner at (20, 20), where the boxes measured for non-empty text
    // begin. The margin lets ink that spills to the left or below show up in Ink::outside.
    static TextLabel* placed(TextLabel* label) {
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(20, 20);
        return label;
    }
};

TEST_F(TextTest, LatinTextLightsPixelsInsideItsBoxOnly) {
    TextLabel* label = placed(TextLabel::create("Hello, garden", kDefaultFontFile, 28, Size(200, 60),
                                                TextAlignH::Center, TextAlignV::Center));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentSize(), Size(200, 60));
    const Ink ink = inkOf(label, Rect(20, 20, 200, 60));
    EXPECT_GT(ink.count, 200);
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(TextTest, ChineseTextIsDrawnThroughTheFallbackFont) {
    // The Latin font lacks these characters; the installed Chinese font draws them.
    TextLabel* label = placed(TextLabel::create("你好花园", kDefaultFontFile, 32));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->contentSize().width, 100);
    const Ink ink = inkOf(label, Rect(20, 20, label->contentSize().width, label->contentSize().height));
    EXPECT_GT(ink.count, 200);
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(TextTest, MissingFontFileFallsBackToTheDefaultFontWithALogLine) {
    // Must exist before the label is created, since the message is logged during create.
    LogCapture log;
    TextLabel* label = placed(TextLabel::create("Gold 200", "fonts/minijiantikatong.TTF", 24));
    EXPECT_TRUE(
        log.contains("Failed to find font 'fonts/minijiantikatong.TTF': drawing with the default font"));
    const Ink ink = inkOf(label, Rect(20, 20, label->contentSize().width, label->contentSize().height));
    EXPECT_GT(ink.count, 50);
}

TEST_F(TextTest, HorizontalAlignmentMovesTheInkInsideTheBox) {
    // The box covers pixels 20 to 219. The ranges are loose and overlap, so they do not depend on
    // exact glyph widths, yet text left at the left edge would start near 20 and fail the lower
    // bounds of 90 and 140.
    const struct {
        TextAlignH align;
        int minX, maxX;
    } cases[] = {
        {TextAlignH::Left, 20, 110},
        {TextAlignH::Center, 90, 160},
        {TextAlignH::Right, 140, 219},
    };
    for (const auto& c : cases) {
        TextLabel* label = placed(TextLabel::create("Seeds", kDefaultFontFile, 20, Size(200, 40), c.align));
        const Ink ink = inkOf(label, Rect(20, 20, 200, 40));
        ASSERT_GT(ink.count, 0);
        EXPECT_GE(ink.minX, c.minX) << static_cast<int>(c.align);
        EXPECT_LE(ink.maxX, c.maxX) << static_cast<int>(c.align);
    }
}

TEST_F(TextTest, BoxWidthWrapsLongTextIntoSeveralLines) {
    // Never drawn: it only supplies the height of a single line to compare the wrapped label with.
    TextLabel* one = TextLabel::create("Water the flowers", kDefaultFontFile, 20);
    TextLabel* wrapped =
        TextLabel::create("Water the flowers every day to collect coins", kDefaultFontFile, 20, Size(120, 0));
    // The given width is kept as it is, while the height of 0 passed to create is replaced by the
    // height of the wrapped lines.
    EXPECT_EQ(wrapped->contentSize().width, 120);
    EXPECT_GE(wrapped->contentSize().height, 3 * one->contentSize().height);
    const Ink ink = inkOf(placed(wrapped), Rect(20, 20, 120, wrapped->contentSize().height));
    EXPECT_GT(ink.count, 100);
    EXPECT_EQ(ink.outside, 0);

    TextLabel* empty = TextLabel::create("", kDefaultFontFile, 20);
    // Empty text takes no space, and drawing it must still work and light nothing.
    EXPECT_EQ(empty->contentSize(), Size());
    EXPECT_EQ(inkOf(placed(empty), Rect()).outside, 0);
}

} // namespace
