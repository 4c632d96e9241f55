#include "VimbaFramework/Util/GameUtils.h"
#include "VimbaFramework/Util/StringHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
    std::string text;
    std::string separator;
    Pieces pieces;
    std::string textAfter;
};

TEST(GameUtilsTest, SplitTrimsThenCutsKeepingEmptyPieces) {
    const SplitCase cases[] = {
        {"a,,b", ",", {"a", "", "b"}, "a,,b,"},
        {"a,b,", ",", {"a", "b", ""}, "a,b,,"},
        {"", ",", {""}, ","},
        {" \t\n", ",", {""}, ","},
        {" a, b ", ",", {"a", " b"}, "a, b,"},
        {"1/2/3", "/", {"1", "2", "3"}, "1/2/3/"},
        {"a::b", "::", {"a", "b"}, "a::b::"},
        {" a,b ", "", {"a,b"}, "a,b"}, // an empty separator cuts nothing
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE("'" + c.text + "' at '" + c.separator + "'");
        std::string text = c.text;
        EXPECT_EQ(GameUtils::split(text, c.separator), c.pieces);
        EXPECT_EQ(text, c.textAfter);
    }
}

TEST(GameUtilsTest, TrimKeepsInnerBlanksAndUtf8Bytes) {
    struct Case {
        std::string text, trimmed;
    };
    const Case cases[] = {
        {" \t a b \r\n\v\f", "a b"},
        {"", ""},
        {"   ", ""},
        // Bytes of multi-byte UTF-8 text are above 127; 0x85 and 0xA0 are
        // continuation bytes here, not white space.
        {"\xe8\x8a\xb1\xe5\x9b\xad", "\xe8\x8a\xb1\xe5\x9b\xad"},
        {" \xc2\xa0x\xc2\x85 ", "\xc2\xa0x\xc2\x85"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(GameUtils::trim(text), c.trimmed);
        EXPECT_EQ(text, c.trimmed);
    }
}

class LaunchTimeTest : public testing_support::EngineTest {};

TEST_F(LaunchTimeTest, StoresTheWallClockInMillisecondsAndSurvivesARestart) {
    EXPECT_EQ(GameUtils::getLaunchTime(), 0);
    engine::Clock::setFixedMicros(testing_support::kStartSeconds * 1000000 + 123456);
    GameUtils::setLaunchTime();
    engine::Settings::instance().reload();
    EXPECT_EQ(GameUtils::getLaunchTime(), testing_support::kStartSeconds * 1000 + 123);
}

TEST_F(LaunchTimeTest, StoredValueIsCutTowardZeroAndHeldToTheRange) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* name;
        double stored;
        int64_t read;
    };
    const Case cases[] = {
        {"fraction", 1767225600123.9, 1767225600123},
        {"negative fraction", -1.9, -1},
        {"NaN", std::nan(""), 0},
        {"infinity", std::numeric_limits<double>::infinity(), kMax},
        {"minus infinity", -std::numeric_limits<double>::infinity(), kMin},
        {"beyond 64 bits", 1e30, kMax},
        {"below 64 bits", -1e30, kMin},
    };
    for (const Case& c : cases) {
        engine::Settings::instance().setDouble("key_launch_time", c.stored);
        EXPECT_EQ(GameUtils::getLaunchTime(), c.read) << c.name;
    }
    // A text beyond a double reads as infinity.
    engine::Settings::instance().setString("key_launch_time", "1e400");
    EXPECT_EQ(GameUtils::getLaunchTime(), kMax);
}

TEST(StringHelperTest, SplitAppendsWithoutTrimming) {
    struct Case {
        std::string text;
        Pieces pieces;
    };
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"", {""}},
        {"a,", {"a", ""}},
        {" a , b", {" a ", " b"}},
    };
    for (const Case& c : cases) {
        Pieces out{"kept"};
        StringHelper::split(c.text, ",", &out);
        Pieces expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
    Pieces out;
    StringHelper::split("abc", "", &out);
    EXPECT_EQ(out, (Pieces{"abc"}));
}

TEST(StringHelperTest, SplitWithFormTakesOneFlatList) {
    struct Case {
        std::string text;
        bool ok;
        Pieces pieces;
    };
    const Case cases[] = {
        {"{1,2,3}", true, {"1", "2", "3"}},
        {"x{1}y", true, {"1"}},
        {"{}", false, {}},
        {"", false, {}},
        {"1,2", false, {}},
        {"{1,2", false, {}},
        {"{1,{2}}", false, {}},
        {"}1{", false, {}},
        {"{1}{2}", true, {"1"}}, // the first pair of marks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Pieces out;
        EXPECT_EQ(StringHelper::splitWithForm(c.text, &out), c.ok);
        EXPECT_EQ(out, c.pieces);
    }
    Pieces out;
    EXPECT_TRUE(StringHelper::splitWithForm("<a,b>", "<", ">", &out));
    EXPECT_EQ(out, (Pieces{"a", "b"}));
}

} // namespace
