// Sums of game counters (balances, experience, progress, counts, weights)
// held to the int range: a large gain stops at the top instead of wrapping
// into a negative value, and a large loss stops at the bottom.
#pragma once

#include <climits>

namespace vimbaFramework {

// The value held to [INT_MIN, INT_MAX].
constexpr int clampToInt(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// a + b, summed in 64 bits and held to the int range.
constexpr int saturatingAdd(int a, int b) { return clampToInt(static_cast<long long>(a) + b); }

// a - b, likewise (b may be INT_MIN).
constexpr int saturatingSubtract(int a, int b) { return clampToInt(static_cast<long long>(a) - b); }

} // namespace vimbaFramework
