/*
 * Passes events, the debug switch and the session end on to AnalyticsJNI and keeps no copy of
 * them. The one thing computed here is a duration: beginEvent stores a start second and endEvent
 * sends the difference as the event's text value. beginEvent has to come first, since with the
 * initial 0 the difference is the whole clock reading.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"

#include <atomic>
#include <cstdio>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/android/AnalyticsJNI.h"
#include "engine/platform/Clock.h"

namespace {
// Whole seconds since the epoch at the last beginEvent.
int64_t g_beginSecond = 0;
const char* const kStars = "***************************";
} // namespace

TQAnalysis* TQAnalysis::_pInstance = nullptr;

TQAnalysis* TQAnalysis::getInstance() {
    static TQAnalysis* const instance = _pInstance = new TQAnalysis;
    return instance;
}

void TQAnalysis::sendEvent(std::string name, std::string value) {
    AnalyticsJNI::getInstance()->sendEvent(name, value);
}

void TQAnalysis::sendEvent(std::string name, std::string value, std::map<std::string, std::string> params) {
    AnalyticsJNI::getInstance()->sendEvent(name, value, params);
}

void TQAnalysis::beginEvent(std::string) {
    std::printf("%s\n", kStars);
    g_beginSecond = currentTimeMillis() / 1000;
}

void TQAnalysis::endEvent(std::string name) {
    std::printf("%s\n", kStars);
    // Both readings are cut to whole seconds before subtracting: 1999 ms to 2000 ms gives 1, 1000
    // ms to 1999 ms gives 0.
    const int64_t elapsed = currentTimeMillis() / 1000 - g_beginSecond;
    sendEvent(name, std::to_string(elapsed));
}

void TQAnalysis::setDebugMode(bool debug) { AnalyticsJNI::getInstance()->setDebugMode(debug); }

bool TQAnalysis::getDebugMode() { return AnalyticsJNI::getInstance()->getDebugMode(); }

void TQAnalysis::endSession() { AnalyticsJNI::getInstance()->endSession(); }

int64_t TQAnalysis::currentTimeMillis() { return engine::Clock::nowMillis(); }
