// Drawing nodes into a render target and checking pixels: sprites at their
// place with anchor, flips, turn and scale; opacity, colour and blending;
// draw order; colour layers; nine-slice sprites; scissor; triangles.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Image.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace render_test;

namespace {

// Draws one node into a fresh square target and compares chosen pixels with colours worked out by
// hand. The parameterised fixtures derive from it and feed the same steps with tables of
// placements, blend modes or shifted pictures. Expected pixels sit on the last row or column
// inside a shape and the first one outside wherever the exact extent matters. Exact colours need a
// texture without smoothing, which crisp or the test itself switches off before drawing.
class DrawTest : public RenderTest {
protected:
    RenderTarget* draw(Node* node, Color4B background = kBlack, int size = 64) {
        RenderTarget* target = RenderTarget::create(size, size);
        target->beginWithClear(background);
        target->drawNode(node);
        target->end();
        return target;
    }
    // Smoothing belongs to the texture, not to the sprite, so other sprites showing the same
    // texture are affected too. With it on, pixels near texel borders could be mixtures and the
    // exact comparisons would fail.
    Sprite* crisp(const char* file) {
        Sprite* sprite = Sprite::create(file);
        sprite->texture()->setAntialiased(false);
        return sprite;
    }
};

// One pixel with its expected colour. Rows count upwards from the bottom of the target, so the
// top-left quadrant of a picture is found at a small x and a large y.
struct Probe {
    int x, y;
    Color4B expected;
};

// A sprite transform with the pixels that prove it. Rotation is in degrees and positive values
// turn clockwise.
struct Placement {
    const char* name;
    Vec2 anchor;
    Vec2 position;
    float scale;
    float rotation;
    bool flipX, flipY;
    std::vector<Probe> probes;
};

std::ostream& operator<<(std::ostream& out, const Placement& c) { return out << c.name; }

class SpritePlacementTest : public DrawTest, public ::testing::WithParamInterface<Placement> {};

// The 8 x 8 quadrants picture: red top-left, green top-right, blue bottom-left, white bottom-right.
TEST_P(SpritePlacementTest, QuadrantsLandWhereTheTransformPutsThem) {
    const Placement& c = GetParam();
    Sprite* sprite = crisp("quadrants.png");
    sprite->setAnchorPoint(c.anchor);
    sprite->setPosition(c.position);
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    RenderTarget* target = draw(sprite);
    // Expectations rather than assertions are used, so one run reports all wrong pixels of a case,
    // which helps to tell a shift from a flip.
    for (const Probe& p : c.probes) {
        EXPECT_EQ(pixelAt(target, p.x, p.y), p.expected)
            << c.name << " at " << p.x << "," << p.y << " got " << describe(pixelAt(target, p.x, p.y));
    }
}

// The 8 x 8 picture centred on 32 covers 28..35, so 27 and 36 are background; scaled by two it
// covers 24..39. Turning by 90 brings red from the top left to the top right. With the anchor at
// the corner the position itself is the first pixel, giving 10..17.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacementTest,
    ::testing::Values(
        Placement{"centred",
                  {0.5f, 0.5f},
                  {32, 32},
                  1,
                  0,
                  false,
                  false,
                  {{28, 35, kRed},
                   {35, 35, kGreen},
                   {28, 28, kBlue},
                   {35, 28, kWhite},
                   {27, 32, kBlack},
                   {36, 32, kBlack}}},
        Placement{
            "flipped x", {0.5f, 0.5f}, {32, 32}, 1, 0, true, false, {{28, 35, kGreen}, {35, 28, kBlue}}},
        Placement{
            "flipped y", {0.5f, 0.5f}, {32, 32}, 1, 0, false, true, {{28, 35, kBlue}, {35, 28, kGreen}}},
        Placement{"scaled twice",
                  {0.5f, 0.5f},
                  {32, 32},
                  2,
                  0,
                  false,
                  false,
                  {{24, 39, kRed}, {39, 24, kWhite}, {23, 32, kBlack}, {40, 32, kBlack}}},
        Placement{"turned clockwise",
                  {0.5f, 0.5f},
                  {32, 32},
                  1,
                  90,
                  false,
                  false,
                  {{35, 35, kRed}, {35, 28, kGreen}, {28, 35, kBlue}, {28, 28, kWhite}}},
        Placement{"anchored at its corner",
                  {0, 0},
                  {10, 10},
                  1,
                  0,
                  false,
                  false,
                  {{10, 17, kRed}, {17, 10, kWhite}, {9, 10, kBlack}, {18, 17, kBlack}, {10, 18, kBlack}}}),
    [](const ::testing::TestParamInfo<Placement>& info) {
        // Spaces are not allowed in test names, so "flipped x" becomes flipped_x.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(DrawTest, SpriteFrameShowsItsRectangleTurnedOrNot) {
    Texture* texture = TextureCache::instance().load("quadrants.png");
    texture->setAntialiased(false);
    // The green quadrant only.
    Sprite* part = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(4, 0, 4, 4)));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->contentSize(), Size(4, 4));
    // Frame rectangles count texels from the top left of the picture, which makes Rect(4, 0, 4, 4)
    // the green quadrant. Centred on 32 the 4 x 4 sprite covers 30..33, so 34 is already
    // background.
    part->setPosition(32, 32);
    RenderTarget* target = draw(part);
    EXPECT_EQ(pixelAt(target, 30, 30), kGreen);
    EXPECT_EQ(pixelAt(target, 33, 33), kGreen);
    EXPECT_EQ(pixelAt(target, 34, 34), kBlack);

    // The right half (green over white, 4 x 8) read as an 8 x 4 frame stored
    // turned clockwise: turned back, green is on the left and white on the right.
    Sprite* turned = Sprite::createWithTexture(texture, Rect(4, 0, 8, 4), true);
    turned->setPosition(32, 32);
    // The rectangle gives the size after turning back. In the texture the frame takes 4 columns
    // and 8 rows; read without the turn, it would reach column 12 of a picture only 8 wide.
    EXPECT_EQ(turned->contentSize(), Size(8, 4));
    target = draw(turned);
    // The sprite covers columns 28..35 and rows 30..33, and its halves meet at column 32. Two rows
    // are checked on each side, since a missing turn would split the colours by row instead.
    EXPECT_EQ(pixelAt(target, 29, 33), kGreen);
    EXPECT_EQ(pixelAt(target, 29, 30), kGreen);
    EXPECT_EQ(pixelAt(target, 34, 33), kWhite);
    EXPECT_EQ(pixelAt(target, 34, 30), kWhite);
    EXPECT_EQ(pixelAt(target, 32, 34), kBlack);
}

// One sprite colour, opacity and blend function over a background, with the colour expected where
// the sprite lies.
struct BlendCase {
    const char* name;
    Color4B background;
    Color3B colour;
    uint8_t opacity;
    BlendFunc blend;
    Color4B expected;
};

std::ostream& operator<<(std::ostream& out, const BlendCase& c) { return out << c.name; }

class BlendTest : public DrawTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, OpacityColourAndBlendFunctionMixWithTheCanvas) {
    const BlendCase& c = GetParam();
    Sprite* sprite = Sprite::create("white.png");
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(8); // 32 x 32 from the corner
    sprite->setColor(c.colour);
    sprite->setOpacity(c.opacity);
    sprite->setBlendFunc(c.blend);
    RenderTarget* target = draw(sprite, c.background);
    // The comparison is tolerant because blending rounds to whole channel values.
    EXPECT_TRUE(near(pixelAt(target, 20, 20), c.expected))
        << c.name << " got " << describe(pixelAt(target, 20, 20));
    // Outside the 32 x 32 sprite the canvas must be untouched, so this check is exact.
    EXPECT_EQ(pixelAt(target, 63, 63), c.background) << c.name;
}

// Half red over blue gives 255 * 128 / 255 = 128 red and leaves 255 - 128 = 127 of the blue. The
// additive case sums to 50 + 100 = 150, with alpha held at 255. The replacing case writes the
// source as it is, with red already multiplied by its alpha, and so lowers the alpha of the canvas
// to 128 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlendTest,
    ::testing::Values(
        BlendCase{"half_red_over_blue",
                  kBlue,
                  {255, 0, 0},
                  128,
                  BlendFunc::premultipliedAlpha(),
                  {128, 0, 127, 255}},
        BlendCase{"opaque_tint", kBlack, {0, 255, 0}, 255, BlendFunc::premultipliedAlpha(), kGreen},
        BlendCase{"transparent", kBlue, {255, 255, 255}, 0, BlendFunc::premultipliedAlpha(), kBlue},
        BlendCase{"additive",
                  Color4B(50, 0, 0, 255),
                  {100, 100, 100},
                  255,
                  BlendFunc::additive(),
                  {150, 100, 100, 255}},
        BlendCase{"replacing", kBlue, {255, 0, 0}, 128, BlendFunc::opaque(), {128, 0, 0, 128}}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

// A picture at a fractional place (texels one to one with pixels, between
// texel centres), scaled or turned, is blended many pixels at a time, and so
// is a colour layer's shade laid over it; through a stencil that covers the
// whole canvas the same drawing goes pixel by pixel. Both must agree on every
// pixel, at the picture's edges and cut by the canvas too.
struct ShiftCase {
    const char* name;
    // Fractions place texel centres between pixel centres; negative values or ones near 64 push
    // part of the picture off the canvas.
    Vec2 position;
    Color3B colour;
    uint8_t opacity;
    Color4B shade; // over the picture, 47 x 53 from (3, 5)
    // The defaults let the cases that only shift the picture leave both out; any other value ends
    // the one-to-one match of texels and pixels.
    float scale = 1, rotation = 0;
};

std::ostream& operator<<(std::ostream& out, const ShiftCase& c) { return out << c.name; }

class ShiftedPictureTest : public DrawTest, public ::testing::WithParamInterface<ShiftCase> {
protected:
    // 45 x 11 texels (spans of 8, 4 and single pixels): transparent runs,
    // opaque ones and partial alpha; drawn on a 64 x 64 canvas at half alpha.
    static Texture* speckled() {
        // A width of 45 splits into five spans of 8, one of 4 and one single pixel, so each span
        // length is used in a row that is not cut.
        Image* image = Image::create(45, 11);
        // The fixed seed gives the same pixels on every call, so a difference between two drawings
        // cannot come from the texture.
        unsigned seed = 12345;
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 45; ++x) {
                // Unsigned arithmetic wraps around on overflow by definition, so the sequence is
                // the same on all platforms with a 32-bit unsigned int.
                seed = seed * 1103515245u + 12345u;
                const unsigned r = seed >> 8;
                // Columns are grouped by six: 0..5 transparent, 6..11 opaque, 12..17 with an alpha
                // from the generator, then again from 18. As six does not divide a span of 8, a
                // span often mixes two kinds.
                const uint8_t alpha = (x / 6) % 3 == 0 ? 0 : ((x / 6) % 3 == 1 ? 255 : uint8_t(r >> 16));
                image->setPixel(x, y, Color4B(uint8_t(r), uint8_t(r >> 5), uint8_t(r >> 11), alpha));
            }
        }
        return TextureCache::instance().addImage(image, "speckled");
    }
    // Both ways of drawing get the same target format and the same half-transparent canvas, so the
    // node is the only difference, and errors in the canvas alpha show up as well.
    static RenderTarget* drawn(Node* node) {
        RenderTarget* target =
            RenderTarget::create(64, 64, PixelFormat::RGBA8888, DepthStencilFormat::Depth24Stencil8);
        target->beginWithClear(Color4B(40, 90, 160, 128));
        target->drawNode(node);
        target->end();
        return target;
    }
};

TEST_P(ShiftedPictureTest, ManyPixelsAtATimeEqualOneByOne) {
    const ShiftCase& c = GetParam();
    Texture* texture = speckled();
    // Builds a new tree on each call, because the picture is needed twice: once drawn directly and
    // once as a child of the clipping node.
    const auto picture = [&] {
        Node* both = Node::create();
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(c.position);
        sprite->setColor(c.colour);
        sprite->setOpacity(c.opacity);
        sprite->setScale(c.scale);
        sprite->setRotation(c.rotation);
        both->addChild(sprite);
        LayerColor* shade = LayerColor::create(c.shade, 47, 53);
        shade->setPosition(3, 5);
        both->addChild(shade);
        return both;
    };
    RenderTarget* fast = drawn(picture());
    // The stencil is as large as the canvas and cuts nothing away. It changes how the pixels are
    // drawn, not which ones, so the two results are comparable everywhere.
    ClippingNode* everywhere = ClippingNode::create(LayerColor::create(kWhite, 64, 64));
    everywhere->addChild(picture());
    RenderTarget* oneByOne = drawn(everywhere);
    // Without a node the target keeps its clear colour; this is the reference for telling which
    // pixels the picture touched.
    RenderTarget* blank = drawn(nullptr);
    int differing = 0, covered = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Counts the pixels that changed from the blank canvas. Without this count, two
            // equally empty drawings would pass as equal.
            covered += pixelAt(fast, x, y) != pixelAt(blank, x, y);
            // The right side of || runs only for a pixel that differs, so differing counts exactly
            // those. The first three are reported; the fourth makes it 4 > 3 and is counted
            // without a message.
            if (pixelAt(fast, x, y) == pixelAt(oneByOne, x, y) || ++differing > 3) continue;
            ADD_FAILURE() << c.name << " at " << x << "," << y << ": " << describe(pixelAt(fast, x, y))
                          << " against " << describe(pixelAt(oneByOne, x, y));
        }
    }
    EXPECT_EQ(differing, 0) << c.name;
    EXPECT_GT(covered, 40) << c.name << ": the picture did not show";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftedPictureTest,
    ::testing::Values(
        ShiftCase{"quarter_right_plain", {3.25f, 4.0f}, {255, 255, 255}, 255, {0, 0, 0, 0}},
        ShiftCase{"between_both_ways", {7.6f, 20.3f}, {255, 255, 255}, 255, {0, 0, 0, 128}},
        ShiftCase{"faded", {12.5f, 30.75f}, {255, 255, 255}, 140, {250, 200, 10, 77}},
        ShiftCase{"tinted", {2.9f, 40.1f}, {250, 120, 30}, 200, {0, 0, 0, 0}},
        ShiftCase{"cut_left_and_bottom", {-17.4f, -4.6f}, {255, 255, 255}, 255, {30, 60, 90, 255}},
        ShiftCase{"cut_right_and_top", {40.7f, 58.2f}, {200, 255, 90}, 255, {255, 255, 255, 1}},
        ShiftCase{"shrunk", {6.3f, 9.8f}, {255, 255, 255}, 255, {0, 0, 0, 0}, 0.6f},
        ShiftCase{"turned_and_enlarged", {5.5f, 6.5f}, {255, 255, 255}, 180, {0, 0, 0, 0}, 1.6f, 12},
        ShiftCase{"turned_cut_by_the_edge", {-10, 30}, {90, 200, 255}, 255, {0, 0, 0, 60}, 2, -30}),
    [](const ::testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

TEST_F(DrawTest, ChildrenDrawInZOrderThenArrivalAroundTheirParent) {
    LayerColor* parent = LayerColor::create(Color4B(255, 0, 0, 255), 20, 20);
    // Each square covers the parent exactly, so the pixel at (10, 10) shows whichever was drawn
    // last.
    auto square = [&](Color3B colour, int z) {
        Sprite* s = Sprite::create("white.png");
        s->setAnchorPoint(Vec2(0, 0));
        s->setScale(5); // 20 x 20, over the parent
        s->setColor(colour);
        parent->addChild(s, z);
        return s;
    };
    square({0, 255, 0}, -1); // below the parent's own colour
    Sprite* blue = square({0, 0, 255}, 0);
    // Equal z leaves the order to arrival, so yellow hides blue until the reorder below gives blue
    // the higher z.
    square({255, 255, 0}, 0); // arrives later: on top of blue
    EXPECT_EQ(pixelAt(draw(parent), 10, 10), Color4B(255, 255, 0, 255));

    parent->reorderChild(blue, 1);
    EXPECT_EQ(pixelAt(draw(parent), 10, 10), kBlue);

    parent->removeAllChildren();
    // With the other children gone, the green child at z -1 is hidden by the red of its parent; if
    // the parent were drawn before all its children, the pixel would be green.
    square({0, 255, 0}, -1);
    EXPECT_EQ(pixelAt(draw(parent), 10, 10), kRed);
}

TEST_F(DrawTest, ColourLayerFillsItsSizeWithItsColourAndOpacity) {
    LayerColor* layer = LayerColor::create(Color4B(0, 255, 0, 64), 30, 20);
    layer->setPosition(5, 5);
    RenderTarget* target = draw(layer);
    // Green at opacity 64 over black gives 255 * 64 / 255 = 64, and the opaque canvas keeps its
    // alpha of 255. The layer covers columns 5..34 and rows 5..24, which sets the probes below.
    EXPECT_EQ(pixelAt(target, 5, 5), Color4B(0, 64, 0, 255));
    EXPECT_EQ(pixelAt(target, 34, 24), Color4B(0, 64, 0, 255));
    EXPECT_EQ(pixelAt(target, 35, 24), kBlack);
    EXPECT_EQ(pixelAt(target, 34, 25), kBlack);
    EXPECT_EQ(pixelAt(target, 4, 10), kBlack);
}

TEST_F(DrawTest, NineSliceKeepsCornersAndStretchesEdgesAndCentre) {
    // slices.png: 3 x 3 texels, each a colour; the centre texel is the centre piece.
    NineSliceSprite* panel = NineSliceSprite::create("slices.png", Rect(1, 1, 1, 1));
    ASSERT_NE(panel, nullptr);
    // Smoothing would mix neighbouring texels across the stretched pieces, and the exact colours
    // below would no longer hold.
    panel->texture()->setAntialiased(false);
    EXPECT_EQ(panel->originalSize(), Size(3, 3));
    panel->setAnchorPoint(Vec2(0, 0));
    // The one-texel caps keep their size, so the centre piece stretches from 1 x 1 to 28 x 18 and
    // covers columns 1..28 and rows 1..18.
    panel->setPreferredSize(Size(30, 20));
    RenderTarget* target = draw(panel);
    const struct {
        int x, y;
        Color4B texel;
    } probes[] = {
        {0, 19, Color4B(255, 0, 0, 255)},    // top-left corner
        {15, 19, Color4B(0, 255, 0, 255)},   // top edge
        {29, 19, Color4B(0, 0, 255, 255)},   // top-right corner
        {0, 10, Color4B(255, 255, 0, 255)},  // left edge
        {1, 10, Color4B(255, 0, 255, 255)},  // centre begins one texel in
        {28, 1, Color4B(255, 0, 255, 255)},  // centre ends one texel before the corner
        {15, 10, Color4B(255, 0, 255, 255)}, // centre
        {29, 10, Color4B(0, 255, 255, 255)}, // right edge
        {0, 0, Color4B(128, 0, 0, 255)},     // bottom-left corner
        {15, 0, Color4B(0, 128, 0, 255)},    // bottom edge
        {29, 0, Color4B(0, 0, 128, 255)},    // bottom-right corner
        {30, 10, kBlack},
        {15, 20, kBlack},
    };
    // The table ends with two pixels just past the 30 x 20 panel, which must still show the
    // canvas.
    for (const auto& p : probes) {
        EXPECT_EQ(pixelAt(target, p.x, p.y), p.texel)
            << p.x << "," << p.y << " got " << describe(pixelAt(target, p.x, p.y));
    }
}

TEST_F(DrawTest, NineSliceSmallerThanItsCapsShrinksThemEvenly) {
    NineSliceSprite* panel = NineSliceSprite::create("slices.png", Rect(1, 1, 1, 1));
    panel->texture()->setAntialiased(false);
    panel->setAnchorPoint(Vec2(0, 0));
    // The caps need two pixels in each direction and get one, so they have to shrink instead of
    // spilling over the preferred size.
    panel->setPreferredSize(Size(1, 1)); // under the two one-texel caps
    RenderTarget* target = draw(panel);
    // Which piece wins the single pixel is left open; the test asks only that something is drawn
    // there and nothing beside it.
    EXPECT_NE(pixelAt(target, 0, 0), kBlack);
    EXPECT_EQ(pixelAt(target, 1, 0), kBlack);
    EXPECT_EQ(pixelAt(target, 0, 1), kBlack);
}

TEST_F(DrawTest, ScissorLimitsDrawingAndPopsBack) {
    RenderTarget* target = RenderTarget::create(64, 64);
    target->beginWithClear(kBlack);
    // The context is used directly between begin and end, because scissors are pushed and popped
    // on it and not on a node.
    RenderContext& context = *target->context();
    AffineTransform shifted = AffineTransform::translation(5, 5);
    context.pushScissor(Rect(5, 5, 20, 20), shifted);                      // world 10..30
    context.pushScissor(Rect(0, 0, 100, 10), AffineTransform::identity()); // cuts to rows 10..10
    // Asks for the whole canvas, yet no green may appear: the two scissors share no row, and the
    // inner one must not widen the outer one.
    context.fillRect(Rect(0, 0, 64, 64), AffineTransform::identity(), kGreen);
    context.popScissor();
    // After one pop the outer scissor applies again. Of rows 20..63 only 20..29 remain, in columns
    // 10..29.
    context.fillRect(Rect(0, 20, 64, 44), AffineTransform::identity(), kWhite);
    context.popScissor();
    // No scissor is left, so rows 40..63 are filled over the full width, which pixel (2, 50)
    // confirms.
    context.fillRect(Rect(0, 40, 64, 24), AffineTransform::identity(), kRed);
    target->end();

    EXPECT_EQ(pixelAt(target, 15, 9), kBlack);
    EXPECT_EQ(pixelAt(target, 15, 10), kBlack); // the inner scissor: world rows 0..10, none in 10..30
    EXPECT_EQ(pixelAt(target, 29, 29), kWhite);
    EXPECT_EQ(pixelAt(target, 30, 29), kBlack);
    EXPECT_EQ(pixelAt(target, 9, 25), kBlack);
    EXPECT_EQ(pixelAt(target, 2, 50), kRed); // after the last pop: everywhere
}

TEST_F(DrawTest, TrianglesInterpolateTextureCoordinatesAndColours) {
    Texture* texture = TextureCache::instance().load("quadrants.png");
    texture->setAntialiased(false);
    // A 16 x 16 quad of two triangles showing the whole texture, v = 0 at the top.
    const TexturedVertex quad[4] = {
        {{0, 0}, {0, 1}, {255, 255, 255, 255}},
        {{16, 0}, {1, 1}, {255, 255, 255, 255}},
        {{16, 16}, {1, 0}, {255, 255, 255, 255}},
        {{0, 16}, {0, 0}, {255, 255, 255, 255}},
    };
    // The first two triangles share the diagonal from vertex 0 to vertex 2. Index 9 lies beyond
    // the four vertices passed, and the colours expected below come from the two complete
    // triangles alone.
    const uint16_t indices[] = {0, 1, 2, 0, 2, 3, 0, 2, 9}; // the last triangle points past the vertices
    RenderTarget* target = RenderTarget::create(64, 64);
    target->beginWithClear(kBlack);
    // The shift puts the 16 x 16 quad on pixels 10..25, two pixels per texel, so 26 is the first
    // column beyond it.
    target->context()->drawTriangles(texture, quad, 4, indices, 9, AffineTransform::translation(10, 10));
    // Untextured, coloured by vertex: red to blue across x.
    const TexturedVertex ramp[3] = {
        {{30, 30}, {}, {255, 0, 0, 255}}, {{60, 30}, {}, {0, 0, 255, 255}}, {{30, 60}, {}, {255, 0, 0, 255}}};
    // A null texture leaves the vertex colours alone, and without indices the three vertices are
    // taken in order as one triangle.
    target->context()->drawTriangles(nullptr, ramp, 3, nullptr, 0, AffineTransform::identity());
    target->end();

    EXPECT_EQ(pixelAt(target, 11, 24), kRed);
    EXPECT_EQ(pixelAt(target, 24, 24), kGreen);
    EXPECT_EQ(pixelAt(target, 11, 11), kBlue);
    EXPECT_EQ(pixelAt(target, 24, 11), kWhite);
    EXPECT_EQ(pixelAt(target, 26, 11), kBlack);
    // Colours are taken at the pixel centre: x = 30.5 is 0.5 / 30 of the way, so blue is 255 / 60,
    // about 4, and red about 251.
    EXPECT_EQ(pixelAt(target, 30, 31), Color4B(251, 0, 4, 255));
    // At the centre 45.5 the share of blue is 15.5 / 30, giving about 132 blue and 123 red; a
    // small tolerance allows for rounding.
    const Color4B middle = pixelAt(target, 45, 31);
    EXPECT_NEAR(middle.r, 123, 3);
    EXPECT_NEAR(middle.b, 132, 3);
}

} // namespace
