// The framework's application base: the game's application delegate derives
// from it. At launch it sets up the view, the frame rate, the localization
// table with its search paths, and the screen-fit globals every screen reads.
#pragma once

#include "engine/base/Math.h"
#include "engine/platform/Application.h"

namespace vimbaFramework {

// Screen-fit globals, computed once at launch; zero before it.
extern engine::Size DESIGN_SIZE;
extern float DESIGN_SCALE;
extern float BAC_SCALE;
extern engine::Size SCREEN_SIZE;
extern engine::Size DESIGN_OFFSET;
extern int RESOLUTION_TYPE; // 0 normal, 1 HD
extern bool IPHONE_X;

// Design units to screen units: doubled in HD mode.
engine::Size CFSize(float width, float height);
engine::Size CFSize(const engine::Size& size);
// Doubled in HD mode, then moved by twice the design offset (first flag,
// against the screen's far edges) or once (second flag, centred).
engine::Vec2 CFVec2(float x, float y, bool doubleOffset, bool offset);
engine::Vec2 CFVec2(const engine::Vec2& point, bool doubleOffset, bool offset);

class LaunchDelegate : public engine::Application {
public:
    ~LaunchDelegate() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    virtual engine::Size initDesignSize() = 0;
    virtual bool isEnableHDDisplay() = 0;

protected:
    // Computes the screen-fit globals from the view's frame size.
    void fitScreen();
};

} // namespace vimbaFramework
