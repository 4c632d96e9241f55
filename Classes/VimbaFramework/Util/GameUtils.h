// Small text functions for table cells (cutting lists, trimming) and the time
// of the last launch kept in the settings store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

extern const char* KEY_LAUNCH_TIME;

class GameUtils {
public:
    // Trims text, appends the separator to it, and cuts it at every
    // separator; empty pieces stay. An empty separator gives the trimmed text.
    static std::vector<std::string> split(std::string& text, const std::string& separator);
    // Trims text in place (C locale white space) and returns a copy.
    static std::string trim(std::string& text);
    // Milliseconds of the last recorded launch; 0 when none.
    static int64_t getLaunchTime();
    // Records the current wall-clock time and flushes the settings store.
    static void setLaunchTime();
};
