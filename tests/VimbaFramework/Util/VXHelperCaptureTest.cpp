// Screen and node captures of the helper singleton, checked by their pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelperTest.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Color4B;
using engine::Size;
using engine::Vec2;

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kClear(0, 0, 0, 0);

engine::LayerColor* fill(engine::Node* parent, Color4B color, float x, float y, float w, float h) {
    engine::LayerColor* layer = engine::LayerColor::create(color, w, h);
    layer->setPosition(Vec2(x, y));
    parent->addChild(layer);
    return layer;
}

// A screen-sized node: red, a blue quarter of a quarter at the bottom-left
// (0..160 x 0..240) and a green square at the centre (280..360 x 440..520).
engine::Node* screenTree() {
    engine::Node* root = engine::Node::create();
    root->setContentSize(Size(640, 960));
    fill(root, kRed, 0, 0, 640, 960);
    fill(root, kBlue, 0, 0, 160, 240);
    fill(root, kGreen, 280, 440, 80, 80);
    return root;
}

// The pixel at canvas point (x, y), y up from the bottom as nodes draw.
class Picture {
public:
    explicit Picture(engine::RenderTarget* target) : image_(target ? target->newImage() : nullptr) {}
    explicit Picture(engine::Image* image) : image_(image) { image_->retain(); }
    ~Picture() {
        if (image_) image_->release();
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Color4B at(int x, int y) const { return image_->pixel(x, image_->height() - 1 - y); }
    int width() const { return image_->width(); }
    int height() const { return image_->height(); }
    bool allClear() const {
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (image_->pixel(x, y).a != 0) return false;
        return true;
    }

private:
    engine::Image* image_;
};

struct Probe {
    int x, y;
    Color4B expected;
};

void expectPixels(const Picture& picture, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
        const Color4B got = picture.at(p.x, p.y);
        EXPECT_EQ(got, p.expected) << int(got.r) << " " << int(got.g) << " " << int(got.b) << " "
                                   << int(got.a);
    }
}

using VXHelperCaptureTest = HelperTest;

TEST_F(VXHelperCaptureTest, CaptureScreenFitsTheNodesOrKeepsTheirScale) {
    struct Case {
        bool keepScale;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Fitted: the whole screen at half size.
        {false, {{10, 10, kBlue}, {70, 110, kBlue}, {90, 130, kRed}, {160, 240, kGreen}, {300, 470, kRed}}},
        // Kept: the middle 320 x 480 of the screen at full size.
        {true, {{10, 10, kRed}, {125, 205, kGreen}, {195, 275, kGreen}, {115, 195, kRed}, {300, 470, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepScale ? "kept" : "fitted");
        engine::Node* tree = screenTree();
        engine::RenderTarget* target = helper->captureScreen({tree}, Size(320, 480), c.keepScale);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->pixelWidth(), 320);
        EXPECT_EQ(target->pixelHeight(), 480);
        EXPECT_EQ(target->depthStencilFormat(), engine::DepthStencilFormat::Depth24Stencil8);
        Picture picture(target);
        expectPixels(picture, c.probes);
    }
}

TEST_F(VXHelperCaptureTest, EveryCaptureLeavesItsNodesAsTheyWere) {
    engine::Node* tree = screenTree();
    tree->setScale(0.7f, 0.8f);
    tree->setIgnoreAnchorForPosition(true);
    tree->setPosition(Vec2(3, 4));
    tree->setAnchorPoint(Vec2(0.2f, 0.3f));
    scene->addChild(tree);
    auto check = [tree](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FLOAT_EQ(tree->scaleX(), 0.7f);
        EXPECT_FLOAT_EQ(tree->scaleY(), 0.8f);
        EXPECT_TRUE(tree->ignoresAnchorForPosition());
        EXPECT_EQ(tree->position(), Vec2(3, 4));
        EXPECT_EQ(tree->anchorPoint(), Vec2(0.2f, 0.3f));
    };
    ASSERT_NE(helper->captureScreen({tree}, Size(64, 96), false), nullptr);
    check("captureScreen");
    ASSERT_NE(helper->captureScreen({tree}, Size(64, 96), true), nullptr);
    check("captureScreen keeping the scale");
    ASSERT_NE(helper->captureScreenWithSize({tree}, Size(64, 64)), nullptr);
    check("captureScreenWithSize");
    ASSERT_NE(helper->captureNodeImage(tree), nullptr);
    check("captureNodeImage");
    // The tree is still where it was on the stage.
    EXPECT_EQ(tree->parent(), scene);
}

TEST_F(VXHelperCaptureTest, CaptureScreenWithSizeCutsTheVisibleAreaToTheAspect) {
    struct Case {
        Size size;
        int width, height;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Same aspect: the visible size, no offset.
        {Size(320, 480), 640, 960, {{5, 5, kBlue}, {159, 239, kBlue}, {161, 241, kRed}, {320, 480, kGreen}}},
        // Square: 640 x 640 around the centre, 160 cut at the top and at the bottom.
        {Size(300, 300), 640, 640, {{5, 5, kBlue}, {5, 79, kBlue}, {5, 81, kRed}, {320, 320, kGreen}}},
        // Wide: 960 wide would exceed the visible width, so the height is cut: 640 x 320.
        {Size(200, 100), 640, 320, {{5, 5, kRed}, {320, 160, kGreen}, {320, 201, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height);
        engine::Node* tree = screenTree();
        engine::RenderTarget* target = helper->captureScreenWithSize({tree}, c.size);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->pixelWidth(), c.width);
        EXPECT_EQ(target->pixelHeight(), c.height);
        Picture picture(target);
        expectPixels(picture, c.probes);
    }
}

TEST_F(VXHelperCaptureTest, LaterNodesDrawOverEarlierOnesAndNoNodesDrawNothing) {
    engine::Node* below = screenTree();
    engine::Node* above = engine::Node::create();
    above->setContentSize(Size(640, 960));
    fill(above, Color4B(0, 0, 255, 255), 0, 480, 640, 480); // the upper half blue
    engine::RenderTarget* target = helper->captureScreenWithSize({below, above}, Size(640, 960));
    ASSERT_NE(target, nullptr);
    expectPixels(Picture(target), {{5, 5, kBlue}, {300, 300, kRed}, {300, 500, kBlue}, {320, 470, kGreen}});

    engine::RenderTarget* empty = helper->captureScreen({}, Size(10.9f, 20.2f), false);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->pixelWidth(), 10);
    EXPECT_EQ(empty->pixelHeight(), 20);
    EXPECT_TRUE(Picture(empty).allClear());
    engine::RenderTarget* emptyCut = helper->captureScreenWithSize({}, Size(100, 100));
    ASSERT_NE(emptyCut, nullptr);
    EXPECT_TRUE(Picture(emptyCut).allClear());
}

TEST_F(VXHelperCaptureTest, ANodeCaptureIsFramedOnTheCentredNodeAndSavesAsAPng) {
    // 100 x 50 anchored at its centre: left half red, right half blue, a green strip on top.
    engine::Node* node = engine::Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(Vec2(600, 20));
    fill(node, kRed, 0, 0, 50, 50);
    fill(node, kBlue, 50, 0, 50, 50);
    fill(node, kGreen, 0, 40, 100, 10);
    engine::RenderTarget* target = helper->captureNodeImage(node);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->pixelWidth(), 100);
    EXPECT_EQ(target->pixelHeight(), 50);
    EXPECT_EQ(node->position(), Vec2(600, 20));
    const std::vector<Probe> probes = {{0, 0, kRed},   {49, 30, kRed},  {50, 30, kBlue},
                                       {99, 0, kBlue}, {0, 49, kGreen}, {99, 41, kGreen}};
    expectPixels(Picture(target), probes);

    ASSERT_TRUE(target->saveToFile("node.png"));
    engine::Image* saved = engine::Image::createFromFile(writable_ + "node.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->width(), 100);
    EXPECT_EQ(saved->height(), 50);
    expectPixels(Picture(saved), probes);
}

TEST_F(VXHelperCaptureTest, ACanvasWithASideUnderOnePixelIsRefused) {
    engine::Node* tree = screenTree();
    EXPECT_EQ(helper->captureScreen({tree}, Size(0.5f, 100), false), nullptr);
    EXPECT_EQ(helper->captureScreen({tree}, Size(100, 0), true), nullptr);
    EXPECT_EQ(helper->captureScreenWithSize({tree}, Size(0, 0)), nullptr);
    EXPECT_EQ(helper->captureScreenWithSize({tree}, Size(1000, 0.5f)), nullptr); // 640 x 0.32
    engine::Node* flat = engine::Node::create();
    flat->setContentSize(Size(100, 0.9f));
    EXPECT_EQ(helper->captureNodeImage(flat), nullptr);
    EXPECT_EQ(helper->captureNodeImage(nullptr), nullptr);
    // A side past the int range (2^31 is the float INT_MAX rounds to) is refused too.
    engine::Node* wide = engine::Node::create();
    for (float side : {2147483648.0f, 1e20f}) {
        wide->setContentSize(Size(side, 10));
        EXPECT_EQ(helper->captureNodeImage(wide), nullptr) << side;
    }
    EXPECT_TRUE(log.contains("Failed to capture"));
    // Nothing was touched on the way out.
    EXPECT_EQ(tree->scale(), 1);
    EXPECT_EQ(tree->position(), Vec2(0, 0));
}

TEST_F(VXHelperCaptureTest, AScaledSpriteShowsTheSpriteUprightAtTheScale) {
    engine::Sprite* source = engine::Sprite::create("pictures/quad.png");
    ASSERT_NE(source, nullptr);
    source->setPosition(Vec2(7, 8));
    source->setAnchorPoint(Vec2(0.25f, 0.75f));
    source->setScale(1.5f);
    engine::Sprite* scaled = helper->getScaleSprite(source, 2);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->contentSize(), Size(8, 8));
    EXPECT_EQ(source->position(), Vec2(7, 8));
    EXPECT_EQ(source->anchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_FLOAT_EQ(source->scale(), 1.5f);

    // On stage, centred at (100, 100): quarters of 4 x 4 points.
    scaled->setPosition(Vec2(100, 100));
    scene->addChild(scaled);
    engine::Image* shot = engine::ScreenCapture::captureRunningScene();
    ASSERT_NE(shot, nullptr);
    expectPixels(
        Picture(shot),
        {{97, 102, kRed}, {102, 102, kGreen}, {97, 97, kBlue}, {102, 97, Color4B(255, 255, 255, 255)}});
}

TEST_F(VXHelperCaptureTest, AScaledSpriteOfNothingIsNull) {
    EXPECT_EQ(helper->getScaleSprite(nullptr, 2), nullptr);
    EXPECT_TRUE(log.contains("Classes/VimbaFramework/Util/VXHelper function:getScaleSprite line:"));
    engine::Sprite* source = engine::Sprite::create("pictures/quad.png");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(helper->getScaleSprite(source, 0.2f), nullptr); // 0.8 pixels
    EXPECT_EQ(helper->getScaleSprite(source, -1), nullptr);
    EXPECT_FLOAT_EQ(source->scale(), 1);
}

} // namespace
