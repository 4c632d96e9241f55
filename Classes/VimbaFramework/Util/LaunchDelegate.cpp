/*
 * Starts the application's view, handles sound across background and foreground, and works out how
 * the design area fits the device's screen. applicationDidFinishLaunching makes sure there is a
 * view, builds the localization and then calls fitScreen, which asks the derived class for the
 * design size and the HD choice and fills the globals. CFSize and CFVec2 read those globals, so
 * they neither double nor shift until the fit has run.
 */
#include "VimbaFramework/Util/LaunchDelegate.h"

#include <algorithm>
#include <cmath>

#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/scene/Director.h"

namespace vimbaFramework {

engine::Size DESIGN_SIZE;
float DESIGN_SCALE = 0;
float BAC_SCALE = 0;
engine::Size SCREEN_SIZE;
engine::Size DESIGN_OFFSET;
int RESOLUTION_TYPE = 0;
bool IPHONE_X = false;

namespace {

constexpr float kNotchedSide = 2436;
constexpr float kHDSide = 2048;

} // namespace

engine::Size CFSize(float width, float height) {
    if (RESOLUTION_TYPE == 1) return engine::Size(width * 2, height * 2);
    return engine::Size(width, height);
}

engine::Size CFSize(const engine::Size& size) { return CFSize(size.width, size.height); }

// The offset is added after doubling because DESIGN_OFFSET is already in doubled units in HD mode.
// doubleOffset wins when both flags are set.
engine::Vec2 CFVec2(float x, float y, bool doubleOffset, bool offset) {
    engine::Vec2 point(x, y);
    if (RESOLUTION_TYPE == 1) point = engine::Vec2(x * 2, y * 2);
    if (doubleOffset)
        point += engine::Vec2(DESIGN_OFFSET.width * 2, DESIGN_OFFSET.height * 2);
    else if (offset)
        point += engine::Vec2(DESIGN_OFFSET.width, DESIGN_OFFSET.height);
    return point;
}

engine::Vec2 CFVec2(const engine::Vec2& point, bool doubleOffset, bool offset) {
    return CFVec2(point.x, point.y, doubleOffset, offset);
}

void LaunchDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    engine::Application::setGLContextAttrs(attrs);
}

bool LaunchDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    if (!director.view()) director.setView(engine::View::create("vimbaGL"));
    director.setFrameInterval(1.0 / 60);
    // Its first use builds the search paths, so every lookup after this
    // sees the language folders.
    Localization::getInstance();
    fitScreen();
    return true;
}

void LaunchDelegate::applicationDidEnterBackground() {
    engine::AudioPlayer& player = engine::AudioPlayer::instance();
    player.pauseMusic();
    player.pauseAllEffects();
}

// Lifts both pauses set by applicationDidEnterBackground, in reverse order.
void LaunchDelegate::applicationWillEnterForeground() {
    engine::AudioPlayer& player = engine::AudioPlayer::instance();
    player.resumeAllEffects();
    player.resumeMusic();
}

void LaunchDelegate::fitScreen() {
    engine::View* view = engine::Director::instance().view();
    if (!view) {
        engine::log("Failed to fit the screen: there is no view");
        return;
    }
    const engine::Size frame = view->frameSize();
    const engine::Size design = initDesignSize();
    // Written as a negated test so that NaN sizes are caught too.
    if (!(frame.width > 0 && frame.height > 0 && design.width > 0 && design.height > 0)) {
        // Nothing sensible can be computed; the globals stay at zero.
        engine::log(
            "Failed to fit the screen to the frame %g x %g: the frame or the design size %g x %g is empty",
            frame.width, frame.height, design.width, design.height);
        return;
    }

    if (frame.width == kNotchedSide || frame.height == kNotchedSide) IPHONE_X = true;
    if (isEnableHDDisplay()) {
        // An iPad frame below the limit leaves RESOLUTION_TYPE as it was; other platforms set it
        // to 0.
        if (engine::Application::platform() == engine::Application::PLATFORM_IPAD)
            RESOLUTION_TYPE = (frame.width >= kHDSide || frame.height >= kHDSide) ? 1 : RESOLUTION_TYPE;
        else
            RESOLUTION_TYPE = 0;
    }

    DESIGN_SIZE = design;
    // RESOLUTION_TYPE must be settled before this call, since CFSize doubles by it.
    const engine::Size d = CFSize(DESIGN_SIZE);
    const float a = frame.width / d.width;
    const float c = frame.height / d.height;
    // In normal mode a 1000 x 600 design on a 2400 x 1200 frame gives a 2.4 and c 2, so
    // DESIGN_SCALE is 2, BAC_SCALE 2.4, SCREEN_SIZE 1200 x 600 and DESIGN_OFFSET 100 x 0.
    DESIGN_SCALE = std::min(a, c);
    BAC_SCALE = std::max(a, c);
    SCREEN_SIZE = engine::Size(frame.width / DESIGN_SCALE, frame.height / DESIGN_SCALE);
    view->setDesignResolution(SCREEN_SIZE, engine::ResolutionPolicy::NoBorder);
    DESIGN_OFFSET =
        engine::Size(static_cast<float>(std::fabs(static_cast<double>(SCREEN_SIZE.width) - d.width) * 0.5),
                     static_cast<float>(std::fabs(static_cast<double>(SCREEN_SIZE.height) - d.height) * 0.5));
    // Halved last, because the view's resolution and DESIGN_OFFSET need the full size. From here
    // SCREEN_SIZE is in design units, and CFSize doubles it back.
    if (RESOLUTION_TYPE == 1) SCREEN_SIZE = engine::Size(SCREEN_SIZE.width / 2, SCREEN_SIZE.height / 2);
}

} // namespace vimbaFramework
