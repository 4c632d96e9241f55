// The helper's clock, dates and day change, on the engine clock's calendar.
#include "VimbaFramework/Util/VXHelper.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

namespace {

const char* const kKeyYear = "Year";
const char* const kKeyDay = "Day";

// 1 January 1970 is day 719162 counted from 1 January of year 1.
constexpr int64_t kDaysFromYearOneTo1970 = 719162;

} // namespace

// ---- Time, dates and day change ----

int64_t VXHelper::currentTimeMillis() {
    // Whole seconds and the rest are converted apart: 1234567 microseconds give 1000 + 234 = 1234
    // milliseconds.
    const int64_t micros = engine::Clock::nowMicros();
    return (micros / 1000000) * 1000 + (micros % 1000000) / 1000;
}

std::string VXHelper::currentTimeMillisString() { return atos<long long>(currentTimeMillis()); }

// The hour offset shifts only the calendar fields, while date.millis keeps the unshifted input.
// Millis 0 with offset 8 reads 08:00:00 on 1 January 1970.
VXHelper::kDate VXHelper::convertToDate(int64_t millis, int hourOffset) {
    const engine::CivilTime time =
        engine::Clock::utcTime(millis / 1000 + static_cast<int64_t>(hourOffset) * 3600);
    kDate date;
    date.year = time.year;
    date.month = time.month;
    date.day = time.day;
    date.hour = time.hour;
    date.minute = time.minute;
    date.second = time.second;
    date.millis = millis;
    return date;
}

// The offset is fixed at 8 hours, whatever the device's time zone; isNewDay goes by local time
// instead.
VXHelper::kDate VXHelper::currentTimeDate() { return convertToDate(currentTimeMillis(), 8); }

// The format receives six values in a fixed order, year to second, so its placeholders must follow
// that order.
std::string VXHelper::convertToDateFormat(const kDate& date, const char* format) {
    if (!format) return "";
    return engine::formatText(format, date.year, date.month, date.day, date.hour, date.minute, date.second);
}

std::string VXHelper::getCurrentTimeFormat(const char* format) {
    return convertToDateFormat(currentTimeDate(), format);
}

int VXHelper::absDay(const kDate& date) {
    // Only the months before the date's count: none before January, the
    // whole year after December.
    int64_t first;
    if (date.month < 1)
        first = engine::Clock::daysFromCivil(date.year, 1, 1);
    else if (date.month > 12)
        first = engine::Clock::daysFromCivil(static_cast<int64_t>(date.year) + 1, 1, 1);
    else
        first = engine::Clock::daysFromCivil(date.year, date.month, 1);
    // The day is not checked against the month's length, so it runs on: 32 January gives the same
    // number as 1 February.
    return static_cast<int>(first + kDaysFromYearOneTo1970 + date.day - 1);
}

// Only compares and stores nothing, so it stays true until resetNewDay records the current day.
bool VXHelper::isNewDay() {
    const engine::CivilTime now = engine::Clock::localNow();
    const engine::Settings& settings = engine::Settings::instance();
    const int storedYear = settings.getInt(kKeyYear, 0);
    const int storedDay = settings.getInt(kKeyDay, 0);
    if (now.yearDay != storedDay) {
        engine::log("==== New Day !!! ====");
        return true;
    }
    // The day of the year repeats, so the year is compared too: the same day one year later still
    // counts as new.
    if (now.year != storedYear) {
        engine::log("==== Same day, New Year, Also a New Day !!! ====");
        return true;
    }
    engine::log("==== Same day, Same year ====");
    return false;
}

void VXHelper::resetNewDay() {
    const engine::CivilTime now = engine::Clock::localNow();
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(kKeyYear, now.year);
    settings.setInt(kKeyDay, now.yearDay);
    settings.flush();
}

// A missing key reads as true, meaning not done yet. The flag is cleared and flushed before
// returning, so only the first call for a key gets true, even if the caller's work then fails.
bool VXHelper::isFirstTimeToDo(const std::string& key) {
    engine::Settings& settings = engine::Settings::instance();
    if (!settings.getBool(key, true)) return false;
    settings.setBool(key, false);
    settings.flush();
    return true;
}
