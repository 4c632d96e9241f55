/*
 * Tells the time and turns second counts into calendar fields. One flag picks between the system
 * clock and a stored value, so tests can freeze time without touching callers. The calendar part
 * is plain integer arithmetic: utcTime splits seconds into days and a second of the day,
 * civilFromDays turns the days into a date, and civilToDays does the reverse. localTime shifts the
 * seconds by the zone offset and then goes through utcTime.
 */
#include "engine/platform/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {

// One word for the fixed time and one flag; both are read without a lock.
std::atomic<bool> g_fixed{false};
std::atomic<int64_t> g_fixedMicros{0};
std::atomic<int> g_zoneOffset{0};

// Keeps the year of any input inside an int (about a billion years either way).
constexpr int64_t kSecondsLimit = int64_t(1) << 55;

// Rounds down where C++ division rounds toward zero, so times before 1970 land in the right day:
// floorDiv(-1, 86400) is -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

// Years are counted in 400-year eras starting on 1 March, so the leap day
// ends each year.
int64_t civilToDays(int64_t y, int m, int d) {
    // January and February belong to the year that began the March before: 2024-02-29 counts in
    // year 2023, and 2024-03-01 opens year 2024.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;                                   // 0..399
    // The term (153 * n + 2) / 5, with March as n = 0, is the number of days before that month: 0,
    // 31, 61, 92 and so on.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1; // 0..365
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // 0..146096
    // An era has 146097 days, and 719468 moves day 0 to 1970-01-01. That date gives era 4 and doe
    // 135080, and 4 * 146097 + 135080 is exactly 719468.
    return era * 146097 + doe - 719468;
}

struct Date {
    int64_t year;
    int month, day;
};

Date civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;                                      // 0..146096
    // Takes the leap days out before dividing by 365. The era's last day, 146096, becomes 146096 -
    // 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // 0..399
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // 0..365
    const int64_t mp = (5 * doy + 2) / 153;                                    // 0..11, March first
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {era * 400 + yoe + (month <= 2 ? 1 : 0), month, day};
}

int64_t realMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

int64_t Clock::nowMicros() {
    if (g_fixed.load(std::memory_order_acquire)) return g_fixedMicros.load(std::memory_order_acquire);
    return realMicros();
}

void Clock::setFixedMicros(int64_t micros) {
    // The value goes in before the flag: a reader that sees the flag set by this call then sees
    // this time too, not an older one.
    g_fixedMicros.store(micros, std::memory_order_release);
    g_fixed.store(true, std::memory_order_release);
}

void Clock::advanceMicros(int64_t micros) {
    if (!g_fixed.load(std::memory_order_acquire)) return;
    g_fixedMicros.fetch_add(micros, std::memory_order_acq_rel);
}

void Clock::useRealClock() { g_fixed.store(false, std::memory_order_release); }

bool Clock::isFixed() { return g_fixed.load(std::memory_order_acquire); }

void Clock::setTimeZoneOffset(int seconds) { g_zoneOffset.store(seconds, std::memory_order_release); }

int Clock::timeZoneOffset() { return g_zoneOffset.load(std::memory_order_acquire); }

CivilTime Clock::utcTime(int64_t seconds) {
    if (seconds > kSecondsLimit) seconds = kSecondsLimit;
    if (seconds < -kSecondsLimit) seconds = -kSecondsLimit;
    const int64_t days = floorDiv(seconds, 86400);
    // Stays in 0..86399 for negative times as well: second -1 is day -1 and second 86399, so
    // 1969-12-31 23:59:59.
    const int64_t secondOfDay = seconds - days * 86400;
    const Date date = civilFromDays(days);

    CivilTime t;
    t.year = static_cast<int>(date.year);
    t.month = date.month;
    t.day = date.day;
    t.hour = static_cast<int>(secondOfDay / 3600);
    t.minute = static_cast<int>(secondOfDay / 60 % 60);
    t.second = static_cast<int>(secondOfDay % 60);
    t.weekday = static_cast<int>(floorMod(days + 4, 7)); // 1970-01-01 was a Thursday
    t.yearDay = static_cast<int>(days - civilToDays(date.year, 1, 1));
    return t;
}

int64_t Clock::daysFromCivil(int64_t year, int month, int day) { return civilToDays(year, month, day); }

CivilTime Clock::localTime(int64_t seconds) {
    // Limited before the offset is added, so that the sum cannot overflow; utcTime then limits the
    // shifted value again.
    if (seconds > kSecondsLimit) seconds = kSecondsLimit;
    if (seconds < -kSecondsLimit) seconds = -kSecondsLimit;
    return utcTime(seconds + timeZoneOffset());
}

} // namespace engine
