/*
 * Checks the start-up order, the current-instance pointer and the static device settings of
 * Application. A recording subclass notes each hook as it is called, so a test can compare the
 * whole sequence at once. The instance, context attributes, language and platform are reached
 * through static calls, so what one test sets can still be there for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace {

using engine::Application;

class RecordingApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        // The depth is read at launch, so the entry says 16 only if the attributes set in
        // initGLContextAttrs are already stored by then.
        calls.push_back("launch depth=" + std::to_string(Application::glContextAttrs().depth));
        return launchResult;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void initGLContextAttrs() override {
        calls.push_back("attrs");
        engine::GLContextAttrs attrs;
        attrs.depth = 16;
        attrs.stencil = 0;
        Application::setGLContextAttrs(attrs);
    }
    std::vector<std::string> calls;
    bool launchResult = true;
};

TEST(Application, StartAsksForAttributesThenLaunches) {
    EXPECT_EQ(Application::instance(), nullptr);
    {
        RecordingApp app;
        EXPECT_EQ(Application::instance(), &app);
        EXPECT_TRUE(app.start());
        app.enterBackground();
        app.enterForeground();
        EXPECT_EQ(app.calls,
                  (std::vector<std::string>{"attrs", "launch depth=16", "background", "foreground"}));
        EXPECT_EQ(Application::glContextAttrs().stencil, 0);

        // start passes on the launch result, so a hook that returns false makes it return false.
        app.launchResult = false;
        EXPECT_FALSE(app.start());
    }
    EXPECT_EQ(Application::instance(), nullptr);
}

TEST(Application, SecondApplicationTakesOverAndIsLogged) {
    RecordingApp first;
    // Capture begins after the first constructor, so the single line comes from the second.
    engine::LogCapture log;
    {
        RecordingApp second;
        EXPECT_EQ(Application::instance(), &second);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // The first application is still alive here, but the pointer goes to null and does not return
    // to it.
    EXPECT_EQ(Application::instance(), nullptr);
}

TEST(Application, DeviceLanguageAndPlatform) {
    EXPECT_EQ(Application::deviceLanguage(), "en");
    EXPECT_EQ(Application::platform(), Application::PLATFORM_ANDROID);
    EXPECT_EQ(Application::platform(), 3);

    const std::pair<const char*, const char*> languages[] = {
        {"zh", "zh"}, {"FR", "fr"}, {"Zh", "zh"}, {"", "en"}};
    for (const auto& [asked, kept] : languages) {
        Application::setDeviceLanguage(asked);
        EXPECT_EQ(Application::deviceLanguage(), kept) << asked;
    }
    Application::setPlatform(Application::PLATFORM_IPAD);
    EXPECT_EQ(Application::platform(), 5);
}

} // namespace
