/*
 * Checks the helper singleton's clock, date, random, text and delayed-call functions against an
 * engine whose time moves only when a test says so. Most tests set or advance the clock, call the
 * helper and compare its answer or the captured log. Day and first-time answers live in the engine
 * settings, so those tests reload the settings to see what was really stored. The civil-date cases
 * build their inputs through absDay, so an error there shows up in both the date tests.
 */
#include "VimbaFramework/Util/VXHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

class VXHelperTest : public testing_support::EngineTest {
protected:
    VXHelper* helper = VXHelper::getInstance();
};

// Milliseconds of a UTC date and time (proleptic Gregorian).
int64_t utcMillis(int y, int mo, int d, int h, int mi, int s) {
    VXHelper::kDate date;
    date.year = y;
    date.month = mo;
    date.day = d;
    // 719162 is absDay of 1970-01-01, so the subtraction rebases the count to the Unix epoch.
    // Earlier dates go negative: 1969-12-31 gives -1, and at 23:00 the result is -3600000.
    const int64_t days = VXHelper::getInstance()->absDay(date) - 719162;
    // The 64-bit day count widens the whole sum; milliseconds for the year 2100 would not fit in
    // 32 bits.
    return ((days * 24 + h) * 60 + mi) * 60000LL + s * 1000LL;
}

TEST_F(VXHelperTest, OneInstanceWithDebugOff) {
    EXPECT_EQ(VXHelper::getInstance(), helper);
    EXPECT_FALSE(helper->debugEnabled);
}

TEST_F(VXHelperTest, TimeComesFromTheEngineClock) {
    // The clock is set in microseconds. The 987654 past the second must come out as 987 ms, cut
    // off and not rounded up to 988.
    engine::Clock::setFixedMicros(testing_support::kStartSeconds * 1000000 + 987654);
    EXPECT_EQ(helper->currentTimeMillis(), testing_support::kStartSeconds * 1000 + 987);
    EXPECT_EQ(helper->currentTimeMillisString(), "1767225600987");
    EXPECT_EQ(helper->atos<long long>(-42), "-42");
    // 2026-01-01 00:00 UTC is 08:00 at UTC+8 whatever the device's zone.
    engine::Clock::setTimeZoneOffset(-5 * 3600);
    // The format takes six integers, from year down to second. Had the device offset of -5 hours
    // been used, the text would read 2025-12-31 19:00:00.
    EXPECT_EQ(helper->getCurrentTimeFormat("%04d-%02d-%02d %02d:%02d:%02d"), "2026-01-01 08:00:00");
}

TEST_F(VXHelperTest, ConvertsMillisecondsToCivilDates) {
    struct Case {
        int64_t millis;
        // Whole hours added to UTC before the split into fields: 16:30:05 on 31 December with
        // offset 8 becomes 00:30:05 on 1 January of the next year.
        int offset;
        int y, mo, d, h, mi, s;
    };
    const Case cases[] = {
        {0, 8, 1970, 1, 1, 8, 0, 0},
        {utcMillis(2000, 2, 29, 0, 0, 0), 0, 2000, 2, 29, 0, 0, 0},
        {utcMillis(2016, 12, 31, 16, 30, 5), 8, 2017, 1, 1, 0, 30, 5},
        {utcMillis(2016, 12, 31, 23, 59, 59), 0, 2016, 12, 31, 23, 59, 59}, // day 365 of a leap year
        {utcMillis(2100, 3, 1, 12, 0, 0), 0, 2100, 3, 1, 12, 0, 0},         // 2100 is no leap year
        {utcMillis(1969, 12, 31, 23, 0, 0), 0, 1969, 12, 31, 23, 0, 0},     // before 1970
        {0, -8, 1969, 12, 31, 16, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.millis);
        const VXHelper::kDate date = helper->convertToDate(c.millis, c.offset);
        // Both sides pass through the same formatter, so a failure prints two readable dates. The
        // six fields leave out millis, which needs its own check.
        EXPECT_EQ(helper->convertToDateFormat(date, "%d-%d-%d %d:%d:%d"),
                  helper->convertToDateFormat(VXHelper::kDate{c.y, c.mo, c.d, c.h, c.mi, c.s, 0},
                                              "%d-%d-%d %d:%d:%d"));
        // The offset shifts only the civil fields; millis keeps the UTC input.
        EXPECT_EQ(date.millis, c.millis);
    }
}

TEST_F(VXHelperTest, AbsoluteDayCountsFromYearOne) {
    EXPECT_EQ(helper->absDay(VXHelper::kDate{1970, 1, 1, 0, 0, 0, 0}), 719162);
    EXPECT_EQ(helper->absDay(VXHelper::kDate{1, 1, 1, 0, 0, 0, 0}), 0);
    EXPECT_EQ(helper->absDay(VXHelper::kDate{2, 1, 1, 0, 0, 0, 0}), 365);
    // 2000 is divisible by 400 and so a leap year: 29 February lies between the two dates and
    // makes the difference 2.
    EXPECT_EQ(helper->absDay(VXHelper::kDate{2000, 3, 1, 0, 0, 0, 0}) -
                  helper->absDay(VXHelper::kDate{2000, 2, 28, 0, 0, 0, 0}),
              2);
    // Only the months before the date count: none before January, all twelve after December.
    EXPECT_EQ(helper->absDay(VXHelper::kDate{2000, 0, 5, 0, 0, 0, 0}),
              helper->absDay(VXHelper::kDate{2000, 1, 5, 0, 0, 0, 0}));
    // Month 13 adds all 366 days of 2000 and so lands on the first day of 2001.
    EXPECT_EQ(helper->absDay(VXHelper::kDate{2000, 13, 1, 0, 0, 0, 0}),
              helper->absDay(VXHelper::kDate{2001, 1, 1, 0, 0, 0, 0}));
}

TEST_F(VXHelperTest, NewDayFollowsTheLocalCalendar) {
    engine::LogCapture log;
    // Fresh install on 1 January: same day of the year (0), but year 0.
    EXPECT_TRUE(helper->isNewDay());
    EXPECT_TRUE(log.contains("==== Same day, New Year, Also a New Day !!! ===="));
    // Stores the current day and year. isNewDay only compares against them, so it goes on
    // answering true until this is called.
    helper->resetNewDay();
    EXPECT_FALSE(helper->isNewDay());
    EXPECT_TRUE(log.contains("==== Same day, Same year ===="));

    // 23:00 UTC on 1 January is already 2 January at UTC+2.
    engine::Clock::advanceSeconds(23 * 3600);
    EXPECT_FALSE(helper->isNewDay());
    engine::Clock::setTimeZoneOffset(2 * 3600);
    // Emptied so that the message looked for next can only come from the following call.
    log.clear();
    EXPECT_TRUE(helper->isNewDay());
    EXPECT_TRUE(log.contains("==== New Day !!! ===="));
    EXPECT_TRUE(helper->isNewDay()); // asking changes nothing

    // A year later on the same day of the year.
    helper->resetNewDay();
    // The stored day is now 2 January 2026, day 1 counted from 0. After 365 days it is day 1
    // again, in 2027, so only the year can reveal the change.
    engine::Clock::advanceSeconds(365 * 86400.0);
    EXPECT_TRUE(helper->isNewDay());
    // Reading the settings back shows that resetNewDay saved its values and that the later
    // isNewDay left them at 2026 and 1.
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getInt("Year"), 2026);
    EXPECT_EQ(engine::Settings::instance().getInt("Day"), 1);
}

TEST_F(VXHelperTest, FirstTimeToDoAnswersTrueOnceAlsoAcrossRestarts) {
    EXPECT_TRUE(helper->isFirstTimeToDo("first_photo"));
    EXPECT_FALSE(helper->isFirstTimeToDo("first_photo"));
    // Dropping the values in memory stands in for a restart: the answer must come from what the
    // first call saved.
    engine::Settings::instance().reload();
    EXPECT_FALSE(helper->isFirstTimeToDo("first_photo"));
    EXPECT_TRUE(helper->isFirstTimeToDo("other"));
}

TEST_F(VXHelperTest, RandomDrawsStayInTheirRange) {
    // A fixed seed repeats the same draws on a given C library, which keeps the two set sizes at
    // the end from varying between runs.
    std::srand(7);
    std::set<int> ints;
    std::set<int> tenths;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(helper->randomI(3, 3), 3);
        const int v = helper->randomI(-2, 2);
        EXPECT_GE(v, -2);
        EXPECT_LE(v, 2);
        ints.insert(v);
        // The last argument is the number of decimals: one decimal between 0 and 1 allows 0.0, 0.1
        // and so on up to 1.0, eleven values.
        const float f = helper->randomF(0, 1, 1);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
        // Adding a half rounds to the nearest tenth; a float just under 0.3 would otherwise be cut
        // to 2 and miscounted.
        tenths.insert(static_cast<int>(f * 10 + 0.5f));
        EXPECT_TRUE(helper->percentToDo(1.0f));
        EXPECT_FALSE(helper->percentToDo(0.0f));
        // This range holds 2^32 values, more than an int can count.
        const int wide = helper->randomI(INT_MIN, INT_MAX); // no overflow
        (void)wide;
    }
    // Both bounds can be drawn: -2 to 2 gives five values.
    EXPECT_EQ(ints.size(), 5u);
    EXPECT_EQ(tenths.size(), 11u);
}

TEST_F(VXHelperTest, MaxBelowMinLogsTheAssertionAndGivesMin) {
    engine::LogCapture log;
    EXPECT_EQ(helper->randomI(5, 1), 5);
    EXPECT_FLOAT_EQ(helper->randomF(2.5f, 1.0f, 2), 2.5f);
    const std::vector<std::string> lines = log.lines();
    // Two failing calls log two lines each, the message and then the place. The test stops here on
    // another count, since the checks below index up to 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Assert failed: 最小值大于最大值错误");
    // rfind with position 0 matches only at the start. The number after "line:" is left open, so
    // moving code in the helper does not break the test.
    EXPECT_EQ(lines[1].rfind("Classes/VimbaFramework/Util/VXHelper function:randomI line:", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Classes/VimbaFramework/Util/VXHelper function:randomF line:", 0), 0u);
}

TEST_F(VXHelperTest, UUIDIsLettersInFiveGroups) {
    std::srand(1);
    for (bool lower : {true, false}) {
        const std::string id = helper->randomUUID(lower);
        ASSERT_EQ(id.size(), 36u);
        for (std::size_t i = 0; i < id.size(); ++i) {
            // Groups of 8, 4, 4, 4 and 12 letters put the hyphens at these indexes: 32 letters and
            // 4 hyphens make 36.
            if (i == 8 || i == 13 || i == 18 || i == 23)
                EXPECT_EQ(id[i], '-');
            else if (lower)
                EXPECT_TRUE(id[i] >= 'a' && id[i] <= 'z') << id;
            else
                EXPECT_TRUE(id[i] >= 'A' && id[i] <= 'Z') << id;
        }
    }
}

TEST_F(VXHelperTest, SplitAndSplitEdges) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(helper->split("a,b,,c", ","), (Pieces{"a", "b", "", "c"}));
    // Empty text gives one empty piece, not an empty list.
    EXPECT_EQ(helper->split("", ","), (Pieces{""}));
    EXPECT_EQ(helper->split(" a ", ","), (Pieces{" a "}));
    EXPECT_EQ(helper->split("a,b", ""), (Pieces{"a,b"})); // an empty delimiter cuts nothing
    // A text ending in part of a longer delimiter keeps that part: no piece is dropped.
    EXPECT_EQ(helper->split("a,", ",,"), (Pieces{"a,"}));
    EXPECT_EQ(helper->split("x,,y,", ",,"), (Pieces{"x", "y,"}));

    struct Case {
        const char* text;
        const char* left;
        const char* right;
        const char* result;
    };
    // In "[a][bc]" the search starts after the second "[", giving "bc". A missing mark on either
    // side, or an empty right mark, gives an empty string.
    const Case cases[] = {
        {"x[ab]y", "[", "]", "ab"},   {"[a][bc]", "[", "]", "bc"}, // the last left mark
        {"<a(b]", "<(", "]", "b"},                                 // any of the left marks
        {"ab]", "[", "]", ""},        {"x[ab", "[", "]", ""},
        {"x[ab]]y", "[", "]]", "ab"}, {"x[ab]", "[", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(helper->splitEdges(c.text, c.left, c.right), c.result) << c.text;
    EXPECT_FALSE(helper->isiPhoneSystem());
    EXPECT_TRUE(helper->isAndroidSystem());
}

TEST_F(VXHelperTest, DelayInvokedRunsOnceAfterTheDelay) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    frames(1);
    int calls = 0;
    // With no node given, the timer hangs on the running scene as a child of its own, which is why
    // the scene then has one child.
    const std::string id = helper->delayInvoked(
        0.5f, [&calls] { ++calls; }, nullptr);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(scene->children().size(), 1u);
    // The 0.5 s must end between the 20th and the 40th frame, so neither check depends on the
    // exact frame.
    frames(20);
    EXPECT_EQ(calls, 0);
    frames(20);
    EXPECT_EQ(calls, 1);
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->children().size(), 0u); // the helper node left
}

TEST_F(VXHelperTest, DelayInvokedWithoutAStageNeverRuns) {
    int calls = 0;
    // No scene was started here, so there is nothing to carry the timer and the call is dropped,
    // not kept for later.
    helper->delayInvoked(
        0.1f, [&calls] { ++calls; }, nullptr);
    frames(30);
    EXPECT_EQ(calls, 0);
}

} // namespace
