// The command-line player's entry: reads the options, launches the game and
// runs the session. Exit codes: 0 done, 1 a step failed, 2 a usage error.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Player.h"

namespace player {

namespace {

// Returns 2 so that a caller can report and leave in one statement, `return usage(...)`. A null
// problem prints the help text alone; the --help branch does that and drops the 2 for its own 0.
int usage(const char* problem) {
    if (problem) std::fprintf(stderr, "player: %s\n", problem);
    std::fprintf(stderr, "usage: gardenrobe-player [--frame WxH] [--lang zh|en] [--data DIR] [--fresh]\n"
                         "                         [--clock ISO-TIME|EPOCH-SECONDS] [--tz +HH:MM]\n"
                         "                         [--session FILE|-] [--shots DIR] [--android] [--window]\n"
                         "See tools/player/README.md for the session commands.\n");
    return 2;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as months 10 and 11 of the year before, which puts the leap day
    // at the end of the counted year.
    y -= m <= 2;
    // The - 399 makes the division round down for negative years: y = -1 gives era -1. Plain
    // division would give 0, and the unsigned yoe below would wrap.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 here, and (153 * month + 2) / 5 gives the days before it: April, month 1,
    // gives 155 / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 moves day 0 to 1970-01-01. That date has era 4, yoe
    // 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// "+HH:MM" or "-HH:MM": seconds east of UTC; false when malformed.
bool parseZone(const char* text, int& seconds) {
    int h = 0, m = 0;
    char sign = 0, rest = 0;
    // The last %c matches only when text follows the minutes, so exactly 3 conversions means
    // nothing trails. On failure seconds keeps its old value.
    if (std::sscanf(text, "%c%2d:%2d%c", &sign, &h, &m, &rest) != 3 || (sign != '+' && sign != '-') ||
        h > 14 || m > 59)
        return false;
    seconds = (sign == '-' ? -1 : 1) * (h * 3600 + m * 60);
    return true;
}

} // namespace

// Epoch seconds of "1767225600" or "2026-01-01T08:00:00" (UTC, or with "Z"
// or an offset "+08:00"); -1 when it is neither.
long long parseClock(const std::string& text) {
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
        return std::strtoll(text.c_str(), nullptr, 10);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // %n isn't counted in the result, so 6 means all fields were read and used holds where the
    // zone text starts.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60)
        return -1;
    const std::string zone = text.substr(static_cast<std::size_t>(used));
    int offset = 0;
    if (!zone.empty() && zone != "Z" && !parseZone(zone.c_str(), offset)) return -1;
    // The offset is subtracted because local time east of UTC runs ahead:
    // 2026-01-01T08:00:00+08:00 becomes 1767225600, midnight UTC.
    const long long seconds = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 +
                              h * 3600 + mi * 60 + s - offset;
    // Times before 1970 give the same -1 as malformed text, since a negative clock in Options
    // stands for the real time.
    return seconds >= 0 ? seconds : -1;
}

// Options apply from left to right, so a repeated one overrides the earlier. The Player is built
// only after every argument has parsed.
int main(int argc, char** argv) {
    Options options;
    options.data = GARDENROBE_PLAYER_DATA;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value so that the loop doesn't read it as an option; null when the
        // arguments have run out.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--frame") {
            const char* v = value();
            int w = 0, h = 0;
            char rest = 0;
            if (!v || std::sscanf(v, "%dx%d%c", &w, &h, &rest) != 2 || w < 1 || h < 1 || w > 8192 || h > 8192)
                return usage("--frame takes WxH, e.g. 1080x1920");
            options.frame = engine::Size(static_cast<float>(w), static_cast<float>(h));
        } else if (arg == "--lang") {
            const char* v = value();
            if (!v || (std::strcmp(v, "zh") != 0 && std::strcmp(v, "en") != 0))
                return usage("--lang takes zh or en");
            options.language = v;
        } else if (arg == "--data") {
            const char* v = value();
            if (!v || !*v) return usage("--data takes a folder");
            options.data = v;
        } else if (arg == "--fresh") {
            options.fresh = true;
        } else if (arg == "--clock") {
            const char* v = value();
            // A missing value becomes -1 too, so one check covers both cases.
            options.clock = v ? parseClock(v) : -1;
            if (options.clock < 0)
                return usage("--clock takes an ISO time (2026-01-01T08:00:00) or epoch seconds");
        } else if (arg == "--tz") {
            const char* v = value();
            if (!v || !parseZone(v, options.timeZone)) return usage("--tz takes +HH:MM or -HH:MM");
        } else if (arg == "--session") {
            const char* v = value();
            if (!v || !*v) return usage("--session takes a file, or - for standard input");
            options.session = v;
        } else if (arg == "--shots") {
            const char* v = value();
            if (!v || !*v) return usage("--shots takes a folder");
            options.shots = v;
        } else if (arg == "--android") {
            options.android = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--help" || arg == "-h") {
            usage(nullptr);
            return 0;
        } else {
            return usage(("unknown argument '" + arg + "'").c_str());
        }
    }
    Player player(options);
    if (!player.start()) return 2;
    return player.run();
}

} // namespace player

int main(int argc, char** argv) { return player::main(argc, argv); }
