/*
 * Writes single values to the settings store with an immediate flush, and reads back numbers kept
 * as decimal text. readStoredStart builds on readStoredDecimal and repairs a start time that lies
 * in the future.
 */
#include "GameData/StoredValue.h"

#include <cerrno>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace gamedata {

void storeBool(const std::string& key, bool value) {
    engine::Settings& settings = engine::Settings::instance();
    settings.setBool(key, value);
    settings.flush();
}

void storeInt(const std::string& key, int value) {
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(key, value);
    settings.flush();
}

void storeString(const std::string& key, const std::string& value) {
    engine::Settings& settings = engine::Settings::instance();
    settings.setString(key, value);
    settings.flush();
}

long long readStoredDecimal(const std::string& key, const char* owner) {
    const std::string text = engine::Settings::instance().getString(key, "0");
    // strtoll reports overflow through errno but does not clear it on success, so an old error
    // would spoil a good value.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number: "12x" stops at the x and "-5" is negative, so both give 0.
    if (text.empty() || errno != 0 || *end != '\0' || value < 0) {
        engine::log("%s: the stored '%s' reads '%s', taken as 0", owner, key.c_str(), text.c_str());
        return 0;
    }
    return value;
}

long long readStoredStart(const std::string& key, const char* owner, long long now) {
    const long long start = readStoredDecimal(key, owner);
    if (start <= now) return start;
    engine::log("%s: the stored '%s' (%lld) is later than now (%lld); the wait starts now", owner,
                key.c_str(), start, now);
    // Without this write each later call would return its own now, and the wait would not advance
    // until the clock passed the old start.
    storeString(key, std::to_string(now));
    return now;
}

} // namespace gamedata
