// The wall-clock and local-calendar seam. Game code reads time only here;
// tests and the command-line player set it. Reads are safe from any thread.
#pragma once

#include <cstdint>

namespace engine {

struct CivilTime {
    int year = 1970; // e.g. 2026
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4; // 0 Sunday .. 6 Saturday
    int yearDay = 0; // 0..365, as the C library's tm_yday
};

class Clock {
public:
    // Microseconds since the epoch: the real clock unless a fixed time is set.
    static int64_t nowMicros();
    static int64_t nowMillis() { return nowMicros() / 1000; }
    static int64_t nowSeconds() { return nowMicros() / 1000000; }

    // Freezes the clock at the given time; it then moves only by advance().
    static void setFixedMicros(int64_t micros);
    static void setFixedSeconds(int64_t seconds) { setFixedMicros(seconds * 1000000); }
    // Moves a fixed clock; the real clock is not moved.
    static void advanceMicros(int64_t micros);
    static void advanceSeconds(double seconds) { advanceMicros(static_cast<int64_t>(seconds * 1e6)); }
    static void useRealClock();
    static bool isFixed();

    // Local time zone as an offset east of UTC in seconds (0 by default).
    static void setTimeZoneOffset(int seconds);
    static int timeZoneOffset();

    // Calendar fields of a time in seconds since the epoch (proleptic
    // Gregorian, computed here: the C library's time zone plays no part).
    static CivilTime localTime(int64_t seconds);
    static CivilTime utcTime(int64_t seconds);
    static CivilTime localNow() { return localTime(nowSeconds()); }
    // Days from 1 January 1970 to the civil date (month 1..12; negative before).
    static int64_t daysFromCivil(int64_t year, int month, int day);
};

} // namespace engine
