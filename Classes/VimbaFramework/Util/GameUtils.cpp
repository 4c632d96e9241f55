#include "VimbaFramework/Util/GameUtils.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "VimbaFramework/Util/StringHelper.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

const char* KEY_LAUNCH_TIME = "key_launch_time";

namespace {

bool isBlank(char c) {
    // UTF-8 bytes above 127 are negative chars; isspace needs them as unsigned.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::vector<std::string> GameUtils::split(std::string& text, const std::string& separator) {
    trim(text);
    if (separator.empty()) return {text};
    text += separator;
    std::vector<std::string> pieces;
    StringHelper::split(text, separator, &pieces);
    // What follows the last cut is dropped: the appended separator ends the list.
    pieces.pop_back();
    return pieces;
}

std::string GameUtils::trim(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    text.erase(end);
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    text.erase(0, start);
    return text;
}

int64_t GameUtils::getLaunchTime() {
    const double stored = engine::Settings::instance().getDouble(KEY_LAUNCH_TIME, 0);
    // A damaged store can hold NaN or a value beyond 64 bits, which a cast to
    // an integer cannot take: NaN reads 0, the rest is held to the range.
    if (std::isnan(stored)) return 0;
    if (stored >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (stored <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(stored);
}

void GameUtils::setLaunchTime() {
    engine::Settings& settings = engine::Settings::instance();
    settings.setDouble(KEY_LAUNCH_TIME, static_cast<double>(engine::Clock::nowMillis()));
    settings.flush();
}
