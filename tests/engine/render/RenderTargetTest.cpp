// Render targets: clearing and keeping content, upright export as image and
// PNG file, the flipped sprite that shows it, the opaque format, and drawing
// the running scene into a picture.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace render_test;

namespace {

// Draws between begin and end and then inspects the canvas in three ways: by pixel, through an
// exported image or file, and through the sprite of the target. The canvas counts rows from the
// bottom and an image from the top, so row numbers are turned round wherever the two meet. The
// screen tests go through the Director instead, which needs a running scene and one frame before a
// capture. A log capture checks calls made out of order.
class RenderTargetTest : public RenderTest {};

TEST_F(RenderTargetTest, BeginKeepsTheCanvasAndBeginWithClearResetsIt) {
    RenderTarget* target = RenderTarget::create(16, 16);
    ASSERT_NE(target, nullptr);
    // A new target starts fully transparent, before the first begin.
    EXPECT_EQ(pixelAt(target, 3, 3), Color4B(0, 0, 0, 0));
    target->beginWithClear(kRed);
    target->end();
    // Plain begin keeps the red of the earlier pass: the 4 x 4 layer covers only the lower left
    // corner, and (8, 8) must still be red.
    target->begin();
    target->drawNode(LayerColor::create(Color4B(0, 255, 0, 255), 4, 4));
    target->end();
    EXPECT_EQ(pixelAt(target, 2, 2), kGreen);
    EXPECT_EQ(pixelAt(target, 8, 8), kRed);
    target->beginWithClear(Color4B(0, 0, 0, 0));
    target->end();
    EXPECT_EQ(pixelAt(target, 8, 8), Color4B(0, 0, 0, 0));
}

TEST_F(RenderTargetTest, ExportsUprightAsImageAndPngFile) {
    RenderTarget* target = RenderTarget::create(20, 10);
    target->beginWithClear(Color4B(0, 0, 0, 0));
    target->drawNode(LayerColor::create(Color4B(255, 0, 0, 128), 20, 3)); // along the bottom
    target->end();
    target->flush();

    Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 20);
    EXPECT_EQ(image->height(), 10);
    // Canvas row 0 is image row 9. Blending stored the red multiplied by its alpha, and the export
    // turns it back into full red at alpha 128; rounding on the way calls for the tolerant
    // comparison.
    EXPECT_TRUE(near(image->pixel(5, 9), Color4B(255, 0, 0, 128))) << describe(image->pixel(5, 9));
    EXPECT_EQ(image->pixel(5, 0), Color4B(0, 0, 0, 0));

    ASSERT_TRUE(target->saveToFile("capture.png"));
    Image* saved = Image::createFromFile(writable_ + "capture.png");
    ASSERT_NE(saved, nullptr);
    for (int y = 0; y < 10; ++y) {
        // PNG is lossless, so the file must match the exported image exactly, alpha included.
        for (int x = 0; x < 20; ++x) ASSERT_EQ(saved->pixel(x, y), image->pixel(x, y)) << x << "," << y;
    }
    // The caller owns the image that newImage returns and has to release it, unlike the images
    // from createFromFile in these tests.
    image->release();
}

TEST_F(RenderTargetTest, OpaqueFormatExportsOverBlack) {
    RenderTarget* target = RenderTarget::create(4, 4, PixelFormat::RGB888);
    target->beginWithClear(Color4B(255, 255, 255, 128));
    target->end();
    Image* image = target->newImage();
    // The format has no alpha, so white at 128 is exported as seen over black: 255 * 128 / 255 =
    // 128 in each channel, at full alpha.
    EXPECT_TRUE(near(image->pixel(1, 1), Color4B(128, 128, 128, 255))) << describe(image->pixel(1, 1));
    image->release();
}

TEST_F(RenderTargetTest, ItsSpriteShowsThePictureUpright) {
    RenderTarget* inner = RenderTarget::create(8, 8);
    inner->beginWithClear(kBlue);
    inner->drawNode(LayerColor::create(Color4B(255, 0, 0, 255), 8, 2)); // bottom rows red
    inner->end();
    ASSERT_NE(inner->sprite(), nullptr);
    // The texture stores the bottom row first, while sprites read pictures from the top row, so
    // the target's own sprite has to be flipped.
    EXPECT_TRUE(inner->sprite()->flippedY());
    EXPECT_EQ(inner->sprite()->texture(), inner->texture());

    // Drawn into another target, the render target node shows its sprite.
    RenderTarget* outer = RenderTarget::create(8, 8);
    outer->beginWithClear(kBlack);
    outer->drawNode(inner);
    outer->end();
    EXPECT_EQ(pixelAt(outer, 4, 0), kRed);
    EXPECT_EQ(pixelAt(outer, 4, 7), kBlue);

    // A plain sprite of the texture shows the rows as stored: upside down.
    Sprite* plain = Sprite::createWithTexture(inner->texture());
    // With the anchor in the corner the 8 x 8 sprite fills the outer target exactly.
    plain->setAnchorPoint(Vec2(0, 0));
    outer->beginWithClear(kBlack);
    outer->drawNode(plain);
    outer->end();
    // The red rows drawn at the bottom now appear at the top, which is why the target's own sprite
    // and not a plain one should be used to show it.
    EXPECT_EQ(pixelAt(outer, 4, 7), kRed);
}

TEST_F(RenderTargetTest, MisuseIsLoggedAndIgnored) {
    LogCapture log;
    // A zero side gives null and a message with the requested size, so callers have to check the
    // result of create.
    EXPECT_EQ(RenderTarget::create(0, 10), nullptr);
    EXPECT_TRUE(log.contains("Failed to create render target of 0 x 10"));
    RenderTarget* target = RenderTarget::create(4, 4);
    target->end();
    EXPECT_TRUE(log.contains("Failed to end render target of 4 x 4: begin was not called"));
    target->drawNode(Node::create());
    EXPECT_TRUE(log.contains("Failed to draw into render target of 4 x 4: begin was not called"));
    target->begin();
    // The second begin is ignored and not counted, so the single end below is enough to leave the
    // drawing state.
    target->begin();
    EXPECT_TRUE(log.contains("Failed to begin render target of 4 x 4: already drawing"));
    target->end();
    EXPECT_FALSE(target->isDrawing());
}

TEST_F(RenderTargetTest, RunningSceneIsDrawnIntoAPictureAtAnyFrame) {
    LogCapture log;
    // Nothing has been handed to the Director yet, so there is no scene to draw: the result is
    // null and the reason is logged.
    EXPECT_EQ(ScreenCapture::captureRunningScene(), nullptr);
    EXPECT_TRUE(log.contains("Failed to capture the screen: no scene is running"));

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    Sprite* sprite = Sprite::create("quadrants.png");
    sprite->texture()->setAntialiased(false);
    sprite->setScale(10);
    sprite->setPosition(100, 200); // covers 60..140 x 160..240
    scene->addChild(sprite);
    Director::instance().runWithScene(scene);
    frames(1);

    Image* screen = ScreenCapture::captureRunningScene();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width(), 640);
    EXPECT_EQ(screen->height(), 960);
    // Picture rows run top down: world y is 959 - row.
    EXPECT_EQ(screen->pixel(65, 959 - 235), kRed);
    EXPECT_EQ(screen->pixel(135, 959 - 165), kWhite);
    EXPECT_EQ(screen->pixel(300, 500), kBlue);

    // A second capture after the move must show the new state: the old place turns to background
    // and red appears at 365, inside the new span 360..440.
    sprite->setPosition(400, 200);
    frames(1);
    screen = ScreenCapture::captureRunningScene();
    EXPECT_EQ(screen->pixel(65, 959 - 235), kBlue);
    EXPECT_EQ(screen->pixel(365, 959 - 235), kRed);
    EXPECT_TRUE(ScreenCapture::saveRunningScene("screen.png"));
    EXPECT_TRUE(Files::instance().exists(writable_ + "screen.png"));
}

TEST_F(RenderTargetTest, ScreenPictureHasTheFrameSizeOfTheView) {
    View* view = View::create("half", Size(320, 480));
    // The design size is exactly twice the frame size in both directions, so the scale is 0.5 and
    // the policy has nothing to crop.
    view->setDesignResolution(Size(640, 960), ResolutionPolicy::NoBorder);
    Director::instance().setView(view);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    Sprite* sprite = Sprite::create("quadrants.png");
    sprite->texture()->setAntialiased(false);
    sprite->setScale(10);
    sprite->setPosition(100, 200); // design 60..140 x 160..240, frame 30..70 x 80..120
    scene->addChild(sprite);
    Director::instance().runWithScene(scene);
    frames(1);

    Image* screen = ScreenCapture::captureRunningScene();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width(), 320);
    EXPECT_EQ(screen->height(), 480);
    // The capture is made in frame pixels: the sprite covers columns 30..69 and rows 80..119
    // there. Pixels 32 and 68 are inside near opposite corners, and 72 is just past the right
    // edge.
    EXPECT_EQ(screen->pixel(32, 479 - 118), kRed);
    EXPECT_EQ(screen->pixel(68, 479 - 82), kWhite);
    EXPECT_EQ(screen->pixel(72, 479 - 100), kBlue);
}

} // namespace
