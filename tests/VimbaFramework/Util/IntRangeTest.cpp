// Counter sums held to the int range: exact inside it, stopped at the end
// they pass, never wrapped.
#include "VimbaFramework/Util/IntRange.h"

#include <gtest/gtest.h>

namespace {

TEST(IntRangeTest, SumsAreExactInsideTheRangeAndStopAtTheEndTheyPass) {
    struct Case {
        int a;
        int b;
        int sum;
        int difference;
    };
    const Case cases[] = {
        {2, 3, 5, -1},
        {-7, 4, -3, -11},
        {INT_MAX - 1, 1, INT_MAX, INT_MAX - 2},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1},
        {INT_MAX, INT_MAX, INT_MAX, 0},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1},
        {INT_MIN, INT_MIN, INT_MIN, 0},
        {0, INT_MIN, INT_MIN, INT_MAX}, // -INT_MIN does not fit: held at the top
        {-1, INT_MIN, INT_MIN, INT_MAX},
        {INT_MAX, INT_MIN, -1, INT_MAX},
        {INT_MIN, INT_MAX, -1, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vimbaFramework::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(vimbaFramework::saturatingSubtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
    EXPECT_EQ(vimbaFramework::clampToInt(5000000000LL), INT_MAX);
    EXPECT_EQ(vimbaFramework::clampToInt(-5000000000LL), INT_MIN);
    EXPECT_EQ(vimbaFramework::clampToInt(-42), -42);
    static_assert(vimbaFramework::saturatingAdd(INT_MAX, 1) == INT_MAX, "usable in constant expressions");
}

} // namespace
