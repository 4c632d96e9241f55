/*
 * Keeps the application pointer, surface attributes, language and platform code in file-level
 * variables, so the static accessors need no application object. Calls made on the object are
 * forwarded to virtual callbacks that a subclass overrides.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

Application* g_application = nullptr;
GLContextAttrs g_attrs;
std::string g_language = "en";
int g_platform = Application::PLATFORM_ANDROID;

} // namespace

Application::Application() {
    if (g_application) log("Application: a second application object replaces the first");
    g_application = this;
}

Application::~Application() {
    // Destroying an application that was already replaced must leave the newer one registered.
    if (g_application == this) g_application = nullptr;
}

Application* Application::instance() { return g_application; }

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }

GLContextAttrs Application::glContextAttrs() { return g_attrs; }

bool Application::start() {
    // Comes first so that attributes set in this callback are in place when the launch code runs.
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

void Application::enterBackground() { applicationDidEnterBackground(); }

void Application::enterForeground() { applicationWillEnterForeground(); }

std::string Application::deviceLanguage() { return g_language; }

void Application::setDeviceLanguage(const std::string& code) {
    if (code.empty()) {
        g_language = "en";
        return;
    }
    std::string lower = code;
    // Changes ASCII capitals only: "pt-BR" becomes "pt-br".
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    g_language = lower;
}

int Application::platform() { return g_platform; }

void Application::setPlatform(int code) { g_platform = code; }

} // namespace engine
