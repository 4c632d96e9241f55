// printf-style formatting into a std::string of whatever length it needs.
#pragma once

#include <cstdarg>
#include <string>

namespace engine {

// The formatted text; empty when the format cannot be applied (failed is
// then set, where given).
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatTextV(const char* format, va_list args, bool* failed = nullptr);

} // namespace engine
