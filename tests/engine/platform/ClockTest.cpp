/*
 * Checks the conversion of seconds to calendar fields and the clock that tests can hold still. A
 * fixed table and the C library give the expected dates, and local time is the same conversion
 * with the zone offset added. The offset and the fixed time are shared by all callers of Clock, so
 * a test sets the offset it needs before asking for local time.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <thread>
#include <vector>

#include "engine/platform/Clock.h"

namespace {

using engine::CivilTime;
using engine::Clock;

// Seconds count from 1970-01-01 UTC. The expected fields run year, month, day, hour, minute,
// second, weekday and day of the year; weekday 0 is Sunday and the year day starts at 0, as in the
// C library's tm.
struct CivilCase {
    long long seconds;
    int offset; // east of UTC
    CivilTime expected;
};

// Leap days (2000 a leap year, 1900 and 2100 not), year ends, negative
// times, and local dates that differ from the UTC date by the offset.
const CivilCase kCivilCases[] = {
    {0LL, 0, {1970, 1, 1, 0, 0, 0, 4, 0}},
    {-1LL, 0, {1969, 12, 31, 23, 59, 59, 3, 364}},
    {951782400LL, 0, {2000, 2, 29, 0, 0, 0, 2, 59}},
    {951868799LL, 0, {2000, 2, 29, 23, 59, 59, 2, 59}},
    {1735689599LL, 0, {2024, 12, 31, 23, 59, 59, 2, 365}},
    {1767225600LL, 28800, {2026, 1, 1, 8, 0, 0, 4, 0}},
    {1767225600LL, -18000, {2025, 12, 31, 19, 0, 0, 3, 364}},
    {1835380800LL, 28800, {2028, 2, 29, 4, 0, 0, 2, 59}},
    {4107540600LL, 3600, {2100, 3, 1, 0, 30, 0, 1, 59}},
    {-2203891200LL, 0, {1900, 3, 1, 0, 0, 0, 4, 59}},
    {-11670955200LL, 0, {1600, 2, 29, 12, 0, 0, 2, 59}},
    {1767225600LL, 50400, {2026, 1, 1, 14, 0, 0, 4, 0}},
    {1767265200LL, -43200, {2025, 12, 31, 23, 0, 0, 3, 364}},
    {1767225600LL, 20700, {2026, 1, 1, 5, 45, 0, 4, 0}},
};

void expectCivil(const CivilTime& t, const CivilTime& e, const std::string& what) {
    EXPECT_EQ(t.year, e.year) << what;
    EXPECT_EQ(t.month, e.month) << what;
    EXPECT_EQ(t.day, e.day) << what;
    EXPECT_EQ(t.hour, e.hour) << what;
    EXPECT_EQ(t.minute, e.minute) << what;
    EXPECT_EQ(t.second, e.second) << what;
    EXPECT_EQ(t.weekday, e.weekday) << what;
    EXPECT_EQ(t.yearDay, e.yearDay) << what;
}

TEST(ClockCivilTime, LocalTimeOverTableOfTimesAndOffsets) {
    for (const CivilCase& c : kCivilCases) {
        // Shifting the seconds by hand and asking for UTC must give the same fields as the offset
        // does: 1767225600 with 28800 is 08:00 on 2026-01-01 either way. If utcTime used the
        // offset too, it would give 16:00.
        Clock::setTimeZoneOffset(c.offset);
        std::string what = std::to_string(c.seconds) + " at offset " + std::to_string(c.offset);
        expectCivil(Clock::localTime(c.seconds), c.expected, what);
        // UTC ignores the offset.
        expectCivil(Clock::utcTime(c.seconds + c.offset), c.expected, what + " (utc)");
    }
}

// The C library's UTC conversion needs no time zone state, so it serves as
// an independent reference over four centuries.
TEST(ClockCivilTime, UtcAgreesWithCLibraryFrom1600To2400) {
    const long long from = -11676096000LL; // 1600-01-01
    const long long to = 13569465600LL;    // 2400-01-01
    // Each step moves the time of day by 1 hour and 7 seconds and the weekday by 6, so about
    // 22,400 samples mix hours, dates and weekdays without visiting every day.
    for (long long s = from; s < to; s += 86400LL * 13 + 3607) {
        std::time_t t = static_cast<std::time_t>(s);
        std::tm ref{};
        ASSERT_NE(gmtime_r(&t, &ref), nullptr);
        CivilTime c = Clock::utcTime(s);
        ASSERT_EQ(c.year, ref.tm_year + 1900) << s;
        ASSERT_EQ(c.month, ref.tm_mon + 1) << s;
        ASSERT_EQ(c.day, ref.tm_mday) << s;
        ASSERT_EQ(c.hour, ref.tm_hour) << s;
        ASSERT_EQ(c.minute, ref.tm_min) << s;
        ASSERT_EQ(c.second, ref.tm_sec) << s;
        ASSERT_EQ(c.weekday, ref.tm_wday) << s;
        ASSERT_EQ(c.yearDay, ref.tm_yday) << s;
        // The double remainder rounds down to the start of the day for negative times too. For s =
        // -1 it gives 86399, so the day begins at -86400, which is day -1.
        ASSERT_EQ(Clock::daysFromCivil(c.year, c.month, c.day) * 86400, s - (s % 86400 + 86400) % 86400) << s;
    }
}

TEST(ClockCivilTime, ExtremeTimesDoNotOverflow) {
    // With 14 hours added, INT64_MAX no longer fits in 64 bits. A sum that wrapped round would
    // turn the far future into a large negative year, which the bound on high.year would show.
    Clock::setTimeZoneOffset(14 * 3600);
    CivilTime high = Clock::localTime(INT64_MAX);
    CivilTime low = Clock::localTime(INT64_MIN);
    EXPECT_GT(high.year, 1000000);
    EXPECT_LT(low.year, -1000000);
    EXPECT_GE(high.month, 1);
    EXPECT_LE(high.month, 12);
}

TEST(ClockFixedTime, MovesOnlyByAdvance) {
    Clock::setFixedSeconds(1767225600);
    EXPECT_TRUE(Clock::isFixed());
    EXPECT_EQ(Clock::nowMicros(), 1767225600LL * 1000000);
    // The half second stays in the fixed time: nowMillis includes it, while nowSeconds drops the
    // fraction. Going back 2 seconds then leaves 1767225599.5.
    Clock::advanceSeconds(1.5);
    EXPECT_EQ(Clock::nowMillis(), 1767225601500LL);
    EXPECT_EQ(Clock::nowSeconds(), 1767225601LL);
    Clock::advanceMicros(-2000000);
    EXPECT_EQ(Clock::nowMillis(), 1767225599500LL);

    // UTC is now 23:59:59.5 on 2025-12-31, and five hours less gives 18:59:59 on the same day.
    Clock::setTimeZoneOffset(-5 * 3600);
    CivilTime local = Clock::localNow();
    EXPECT_EQ(local.year, 2025);
    EXPECT_EQ(local.hour, 18);
    EXPECT_EQ(local.second, 59);

    Clock::useRealClock();
    EXPECT_FALSE(Clock::isFixed());
}

TEST(ClockFixedTime, AdvancesFromSeveralThreadsAddUp) {
    Clock::setFixedMicros(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            int64_t last = 0;
            for (int i = 0; i < 1000; ++i) {
                Clock::advanceMicros(1);
                int64_t now = Clock::nowMicros();
                // Other threads only add, so after its own step a thread must see at least one
                // more than last time. A lost update would also leave the total below 4 * 1000.
                EXPECT_GT(now, last);
                last = now;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(Clock::nowMicros(), 4000);
}

} // namespace
