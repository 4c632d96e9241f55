/*
 * Renders a node tree into a byte buffer the size of the view's frame, then either hands that
 * buffer over as it is or turns it into an upright image with straight alpha. Every entry point
 * ends in drawTree, which takes the size and the mapping from the director's view.
 */
#include "engine/render/ScreenCapture.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The tree as the view shows it, into premultiplied RGBA rows bottom up.
void drawTree(Node* root, Color4B background, std::vector<uint8_t>& canvas, int& w, int& h) {
    Director& director = Director::instance();
    const View* view = director.view();
    Size frame = view ? view->frameSize() : director.designSize();
    AffineTransform worldToPixels;
    // Maps the visible origin to pixel 0: with scale 2 and origin x 10, world x 15 lands on pixel
    // 15 * 2 - 20 = 10. Without a view the mapping stays as constructed and the design size gives
    // the pixel size.
    if (view) {
        const Vec2 origin = view->visibleOrigin();
        worldToPixels.a = view->scaleX();
        worldToPixels.d = view->scaleY();
        worldToPixels.tx = -origin.x * view->scaleX();
        worldToPixels.ty = -origin.y * view->scaleY();
    }
    w = static_cast<int>(std::lround(frame.width));
    h = static_cast<int>(std::lround(frame.height));
    canvas.resize(static_cast<std::size_t>(w) * h * 4);
    RenderContext context(CanvasPixels{canvas.data(), w, h}, worldToPixels);
    // resize keeps old bytes when a caller passes the same buffer again, so this clear is what
    // removes the previous picture. A null root leaves just the background.
    context.clear(background);
    if (root) root->visit(context, AffineTransform::identity());
}

} // namespace

Image* ScreenCapture::captureTree(Node* root, Color4B background) {
    std::vector<uint8_t> canvas;
    int w = 0, h = 0;
    drawTree(root, background, canvas, w, h);
    Image* image = Image::create(w, h);
    if (!image) return nullptr;
    // Canvas rows run bottom up and hold premultiplied alpha.
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &canvas[static_cast<std::size_t>(h - 1 - y) * w * 4];
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + x * 4;
            const unsigned a = p[3];
            Color4B c(0, 0, 0, 0);
            if (a) {
                // Undoes the premultiplication, rounding to nearest: 100 at alpha 128 gives 199.
                // The cap is for a channel above its alpha, such as 100 at alpha 50, which would
                // give 510. Alpha 0 never gets here, as it would divide by zero.
                const auto un = [a](unsigned v) {
                    unsigned r = (v * 255u + a / 2) / a;
                    return static_cast<uint8_t>(r > 255 ? 255 : r);
                };
                c = Color4B(un(p[0]), un(p[1]), un(p[2]), static_cast<uint8_t>(a));
            }
            image->setPixel(x, y, c);
        }
    }
    return image;
}

Image* ScreenCapture::captureRunningScene() {
    Scene* scene = Director::instance().runningScene();
    if (!scene) {
        log("Failed to capture the screen: no scene is running");
        return nullptr;
    }
    return captureTree(scene);
}

// When no scene runs, the buffer and both sizes are left untouched and nothing is logged.
bool ScreenCapture::drawRunningScene(std::vector<uint8_t>& canvas, int& width, int& height) {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return false;
    drawTree(scene, Color4B(0, 0, 0, 255), canvas, width, height);
    return true;
}

bool ScreenCapture::saveRunningScene(const std::string& path) {
    Image* image = captureRunningScene();
    return image && image->saveToFile(path);
}

} // namespace engine
