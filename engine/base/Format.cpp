/*
 * Formats into a fixed stack buffer first and makes a second pass, straight into the string, only
 * for text that does not fit.
 */
#include "engine/base/Format.h"

#include <cstdio>

namespace engine {

std::string formatTextV(const char* format, va_list args, bool* failed) {
    if (failed) *failed = false;
    if (!format) return "";
    char stackBuffer[512];
    va_list copy;
    // The first vsnprintf uses up args, so the second pass needs its own list.
    va_copy(copy, args);
    const int n = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    std::string text;
    if (n < 0) {
        if (failed) *failed = true;
    } else if (static_cast<std::size_t>(n) < sizeof stackBuffer) {
        text.assign(stackBuffer, static_cast<std::size_t>(n));
    } else {
        // n leaves out the terminating null: 600 characters need 601 here, cut back afterwards.
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), format, copy);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(copy);
    return text;
}

std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatTextV(format, args);
    va_end(args);
    return text;
}

} // namespace engine
