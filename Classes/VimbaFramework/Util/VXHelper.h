// The framework's helper singleton: one object whose operations wrap the
// engine's layouts, widgets, touches, captures, armatures, clock and random
// numbers, so that a screen needs one call where the engine needs several.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class VXHelper {
public:
    static VXHelper* getInstance();

    // Read by the debug overlays; false after construction.
    bool debugEnabled = false;

    // ---- Time, dates, day change and random numbers ----

    // A civil date and time; millis is the time it was made from.
    struct kDate {
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        int32_t hour = 0;
        int32_t minute = 0;
        int32_t second = 0;
        int64_t millis = 0;
    };

    // Wall-clock milliseconds since the epoch.
    int64_t currentTimeMillis();
    std::string currentTimeMillisString();

    template <typename T>
    std::string atos(T value) const
    {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }

    // The date at a fixed offset of whole hours from UTC.
    kDate convertToDate(int64_t millis, int hourOffset);
    // Now at UTC+8, whatever the device's time zone.
    kDate currentTimeDate();
    // The format gets year, month, day, hour, minute and second as six ints.
    std::string convertToDateFormat(const kDate& date, const char* format);
    std::string getCurrentTimeFormat(const char* format);
    // Days since 1 January of year 1 (day 0).
    int absDay(const kDate& date);

    // Whether the device's local calendar day differs from the one marked seen.
    bool isNewDay();
    void resetNewDay();
    // True the first time it is asked for a key, false ever after.
    bool isFirstTimeToDo(const std::string& key);

    // From min to max, both included; max below min logs and gives min.
    int randomI(int min, int max);
    // On the grid of 10^-digits; max below min logs and gives min.
    float randomF(float min, float max, float digits);
    bool percentToDo(float probability);
    // 36 random letters in groups of 8, 4, 4, 4 and 12 joined by "-".
    std::string randomUUID(bool lowerCase);
    // Runs fn once after delay seconds on a helper node under node (null:
    // the running scene); returns an identifier.
    std::string delayInvoked(float delay, std::function<void()> fn, engine::Node* node);

    // Cuts at every delimiter, empty pieces included; an empty delimiter
    // gives the whole text.
    std::vector<std::string> split(std::string text, std::string delimiter);
    // The text between the last of the left marks and the next right delimiter.
    std::string splitEdges(std::string text, std::string left, std::string right);

    bool isiPhoneSystem() { return false; }
    bool isAndroidSystem() { return true; }

private:
    VXHelper() = default;
    ~VXHelper() = default;

    static VXHelper* _pHelper;
};
