// The application object the platform drives: launch, background and
// foreground callbacks, surface attributes, device language and platform.
#pragma once

#include <string>

namespace engine {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    enum Platform { PLATFORM_ANDROID = 3, PLATFORM_IPAD = 5 };

    // Registers itself as the one application; a second one logs and takes
    // over. The destructor unregisters it.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application; null before one is made.
    static Application* instance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Asked before the drawing surface exists.
    virtual void initGLContextAttrs() {}

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs glContextAttrs();

    // What the platform does on start: surface attributes, then the launch.
    bool start();
    void enterBackground();
    void enterForeground();

    // Device language as a lower-case code ("zh", "en", "fr"); "en" unless set.
    // The setter lower-cases; an empty code restores "en".
    static std::string deviceLanguage();
    static void setDeviceLanguage(const std::string& code);
    // Platform code; 3 (Android) unless set.
    static int platform();
    static void setPlatform(int code);
};

} // namespace engine
