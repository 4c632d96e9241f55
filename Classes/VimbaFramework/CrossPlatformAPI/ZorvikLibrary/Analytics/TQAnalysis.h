// Named analytics events for the Android side's analytics service, and the
// one timed event that measures how long the player stayed in a play space.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class TQAnalysis {
public:
    static TQAnalysis* getInstance();
    virtual ~TQAnalysis() = default;

    void sendEvent(std::string name, std::string value);
    void sendEvent(std::string name, std::string value, std::map<std::string, std::string> params);
    // One start second for all names: a begin restarts the clock.
    void beginEvent(std::string name);
    // Sends the whole seconds since the last beginEvent as the value.
    void endEvent(std::string name);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();
    // Wall-clock milliseconds, 64-bit on every platform.
    static int64_t currentTimeMillis();

private:
    TQAnalysis() = default;
    static TQAnalysis* _pInstance;
};
