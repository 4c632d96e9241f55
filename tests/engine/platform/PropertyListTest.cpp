/*
 * Checks that property values survive being written as XML property lists and read back, that
 * damaged input gives null plus a log line, and that values convert between kinds by fixed rules.
 * One helper builds a nested tree that both the in-memory and the file round trip compare as a
 * whole. Reading a list is strict, while the conversions on a value are lenient: text that is not
 * wholly a number fails in an integer element but still converts from a string. Log captures are
 * created before the call under test, so they hold the lines that call writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/PropertyValue.h"

namespace {

using engine::PropertyList;
using engine::PropertyValue;
using Kind = engine::PropertyValue::Kind;
using platform_tests::TempFolder;

const std::string kFixtures = std::string(TEST_SOURCE_DIR) + "/fixtures/";

// Builds one tree with scalars, text, empty and nested containers, picked for what a text format
// easily loses. The round trip tests compare it with ==, so an entry added here is covered by
// both.
PropertyValue nestedValue() {
    PropertyValue::Dictionary outfit;
    outfit["dress"] = PropertyValue(1000007);
    // The value is the lowest 32-bit integer; the explicit 64-bit type leaves no doubt about which
    // constructor is chosen.
    outfit["hair_style"] = PropertyValue(int64_t{-2147483648LL});

    PropertyValue::Dictionary root;
    root["defaultKey"] = PropertyValue(outfit);
    // Holds all five characters that have predefined XML entities, and the key needs escaping as
    // well as the value.
    root["escaped <&>"] = PropertyValue("a < b && c > \"d\" 'e'");
    root["unicode"] = PropertyValue("我的穿搭 3");
    // An XML reader turns a plain CR LF into a single LF, so the pair comes back only if the
    // writer encodes it in some other way.
    root["controls"] = PropertyValue(std::string("tab\there\r\nline\x01end"));
    // A reader that trims the text of an element would lose these outer spaces.
    root["spaces"] = PropertyValue("  padded  ");
    root["empty"] = PropertyValue("");
    // 9223372036854775807 has no exact double, so an integer read by way of a double would come
    // back changed.
    root["big"] = PropertyValue(std::numeric_limits<int64_t>::max());
    root["small"] = PropertyValue(std::numeric_limits<int64_t>::min());
    // 0.1 has no exact binary form, so the writer must give enough digits to lead back to the same
    // double. The others need an exponent or very many digits, or have no fraction at all.
    root["reals"] = PropertyValue(PropertyValue::Array{PropertyValue(0.1), PropertyValue(-2.5e-300),
                                                       PropertyValue(1e20), PropertyValue(2.0)});
    root["flags"] = PropertyValue(PropertyValue::Array{PropertyValue(true), PropertyValue(false)});
    root["nothing"] = PropertyValue(PropertyValue::Array{});
    root["none"] = PropertyValue(PropertyValue::Dictionary{});
    // Puts a copy of the outfit dictionary two arrays down, so containers are nested in both
    // directions.
    root["deep"] = PropertyValue(
        PropertyValue::Array{PropertyValue(PropertyValue::Array{PropertyValue(root["defaultKey"])})});
    return PropertyValue(root);
}

TEST(PropertyList, NestedValuesSurviveTheRoundTrip) {
    PropertyValue value = nestedValue();
    std::string xml = PropertyList::serialize(value);
    // Keys go through the same escaping as text, and the & of an entity must not be escaped a
    // second time.
    EXPECT_NE(xml.find("<key>escaped &lt;&amp;&gt;</key>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find('\x01'), std::string::npos);

    engine::LogCapture log;
    PropertyValue back = PropertyList::parse(xml, "round trip");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(back, value) << xml;
    EXPECT_EQ(back.asDictionary().at("controls").asString(), std::string("tab\there\r\nline\x01end"));
}

TEST(PropertyList, WriteThenReadAFile) {
    TempFolder folder("plist");
    engine::Files::instance().setWritablePath(folder.path());
    PropertyValue value = nestedValue();
    // Writing takes a name under the writable path, while reading takes a full path, so the
    // writable path has to be set first.
    ASSERT_TRUE(PropertyList::write(value, "DressDataFileName.plist"));
    // A single entry also shows that the write left no helper file beside the result.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"DressDataFileName.plist"});
    EXPECT_EQ(PropertyList::read(folder.path() + "DressDataFileName.plist"), value);
}

TEST(PropertyList, ReadsAHandWrittenFile) {
    PropertyValue v = PropertyList::read(kFixtures + "handwritten.plist");
    ASSERT_EQ(v.kind(), Kind::Dictionary);
    const auto& d = v.asDictionary();
    EXPECT_EQ(d.at("name").asString(), "Rose & Lily 花 !");
    EXPECT_EQ(d.at("raw").asString(), "<not a tag> & more");
    EXPECT_EQ(d.at("count"), PropertyValue(42));
    EXPECT_EQ(d.at("ratio"), PropertyValue(-1500.0));
    EXPECT_EQ(d.at("on"), PropertyValue(true));
    EXPECT_EQ(d.at("off"), PropertyValue(false));
    EXPECT_EQ(d.at("empty"), PropertyValue(""));
    const auto& list = d.at("list").asArray();
    // Stops the test here on a wrong size, before the lines below index past the end.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], PropertyValue(-7));
    EXPECT_EQ(list[1], PropertyValue(PropertyValue::Dictionary{}));
    EXPECT_EQ(list[2], PropertyValue(PropertyValue::Array{}));
}

// Opens the arrays and never closes them, so the text is cut short as well as deep. A depth of
// 100000 gives about 700,000 characters.
std::string nestedArrays(int depth) {
    std::string s = "<plist version=\"1.0\">";
    for (int i = 0; i < depth; ++i) s += "<array>";
    return s;
}

TEST(PropertyList, DamagedTextGivesNullAndOneLogLineNamingTheFile) {
    const char* const head = "<plist version=\"1.0\">";
    // Numbers must fill their element and fit: 12a fails, and so does 99999999999999999999, which
    // is above the 64-bit limit of 9223372036854775807 and is not clamped. The character reference
    // 1114112 is 0x110000, one past the last code point. The list also has mismatched tags,
    // unknown elements, a second value after the root has closed, and a plist with no value in it.
    const std::string cases[] = {
        "",
        "   \n",
        "not xml at all",
        std::string(head) + "<dict><key>a</key><integer>1</integer>",    // cut short
        std::string(head) + "<dict><key>a</key></dict></plist>",         // key without value
        std::string(head) + "<dict><integer>1</integer></dict></plist>", // value without key
        std::string(head) + "<integer>12a</integer></plist>",
        std::string(head) + "<integer>99999999999999999999</integer></plist>",
        std::string(head) + "<real>1.5.5</real></plist>",
        std::string(head) + "<string>a &bogus; b</string></plist>",
        std::string(head) + "<string>a & b</string></plist>",
        std::string(head) + "<string>&#1114112;</string></plist>", // beyond Unicode
        std::string(head) + "<string>x</strin></plist>",
        std::string(head) + "<widget/></plist>",
        std::string(head) + "<true>yes</true></plist>",
        std::string(head) + "<array><string>x</string></dict></plist>",
        std::string(head) + "<dict/></plist><dict/>",
        "<plist version=\"1.0\"/>",
        nestedArrays(100000), // deep enough to exhaust the stack of a naive reader
    };
    for (const std::string& xml : cases) {
        engine::LogCapture log;
        PropertyValue v = PropertyList::parse(xml, "csb/broken.plist");
        // Cuts the text for the failure message, since the last case is hundreds of thousands of
        // characters long.
        EXPECT_TRUE(v.isNull()) << xml.substr(0, 80);
        // Exactly one line is required, and the assertion ends the test before lines()[0] could be
        // read from an empty list.
        ASSERT_EQ(log.lines().size(), 1u) << xml.substr(0, 80);
        // rfind with position 0 matches only at the start, so this is a prefix test and the reason
        // that follows is left open.
        EXPECT_EQ(log.lines()[0].rfind("Failed to read property list 'csb/broken.plist': ", 0), 0u)
            << log.lines()[0];
    }
}

// Both failures give null, so only the log tells a broken file from an absent one. The name logged
// is the full path that was passed in.
TEST(PropertyList, DamagedOrMissingFileGivesNull) {
    engine::LogCapture log;
    EXPECT_TRUE(PropertyList::read(kFixtures + "damaged.plist").isNull());
    EXPECT_TRUE(log.contains("Failed to read property list '" + kFixtures + "damaged.plist'"));
    log.clear();
    EXPECT_TRUE(PropertyList::read(kFixtures + "absent.plist").isNull());
    EXPECT_TRUE(log.contains("Failed to read property list '" + kFixtures + "absent.plist': no such file"));
}

TEST(PropertyList, NullRootIsWrittenAsAnEmptyDictionary) {
    // A null root does not come back as null, which leaves null as the reader's sign of failure.
    EXPECT_EQ(PropertyList::parse(PropertyList::serialize(PropertyValue()), "null"),
              PropertyValue(PropertyValue::Dictionary{}));
}

// One row a source value; the columns are what each reader gives.
struct ConversionCase {
    PropertyValue value;
    bool asBool;
    int64_t asInt;
    double asDouble;
    const char* asString;
};

TEST(PropertyValue, ConversionTable) {
    const double inf = std::numeric_limits<double>::infinity();
    // Reals are cut toward zero and clamped: -2.75 gives -2 and 1e30 gives the largest 64-bit
    // integer. Text is read by its leading number after blanks, so " 7px" gives 7. The bool
    // follows the real value, not the integer: "-0.5" is true although its integer is 0. The word
    // true counts as 1 in either case, whereas "yes" is true as a bool but 0 as a number. Null and
    // containers give false, 0 and empty text.
    const ConversionCase cases[] = {
        {PropertyValue(), false, 0, 0, ""},
        {PropertyValue(true), true, 1, 1, "true"},
        {PropertyValue(false), false, 0, 0, "false"},
        {PropertyValue(12), true, 12, 12, "12"},
        {PropertyValue(0), false, 0, 0, "0"},
        {PropertyValue(int64_t{1767225600000}), true, 1767225600000, 1767225600000.0, "1767225600000"},
        {PropertyValue(2.75), true, 2, 2.75, "2.75"},
        {PropertyValue(-2.75), true, -2, -2.75, "-2.75"},
        {PropertyValue(0.1), true, 0, 0.1, "0.1"},
        {PropertyValue(3.0), true, 3, 3, "3"},
        {PropertyValue(1e30), true, std::numeric_limits<int64_t>::max(), 1e30, "1e+30"},
        {PropertyValue(-inf), true, std::numeric_limits<int64_t>::min(), -inf, "-inf"},
        {PropertyValue("12"), true, 12, 12, "12"},
        {PropertyValue(" 7px"), true, 7, 7, " 7px"},
        {PropertyValue("+5"), true, 5, 5, "+5"},
        {PropertyValue("3.9"), true, 3, 3.9, "3.9"},
        {PropertyValue("-0.5"), true, 0, -0.5, "-0.5"},
        {PropertyValue(".5"), true, 0, 0.5, ".5"},
        {PropertyValue("1e3"), true, 1000, 1000, "1e3"},
        {PropertyValue("1767225600000"), true, 1767225600000, 1767225600000.0, "1767225600000"},
        {PropertyValue("99999999999999999999"), true, std::numeric_limits<int64_t>::max(), 1e20,
         "99999999999999999999"},
        {PropertyValue("true"), true, 1, 1, "true"},
        {PropertyValue("TRUE"), true, 1, 1, "TRUE"},
        {PropertyValue("yes"), true, 0, 0, "yes"},
        {PropertyValue("false"), false, 0, 0, "false"},
        {PropertyValue("0"), false, 0, 0, "0"},
        {PropertyValue("abc"), false, 0, 0, "abc"},
        {PropertyValue(""), false, 0, 0, ""},
        {PropertyValue(static_cast<const char*>(nullptr)), false, 0, 0, ""},
        {PropertyValue(PropertyValue::Array{PropertyValue(1)}), false, 0, 0, ""},
        {PropertyValue(PropertyValue::Dictionary{{"a", PropertyValue(1)}}), false, 0, 0, ""},
    };
    for (const ConversionCase& c : cases) {
        // Null, empty text and containers all convert to "", so the kind number is needed to tell
        // their rows apart.
        std::string row =
            "row " + c.value.asString() + " kind " + std::to_string(static_cast<int>(c.value.kind()));
        EXPECT_EQ(c.value.asBool(), c.asBool) << row;
        EXPECT_EQ(c.value.asInt(), c.asInt) << row;
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble) << row;
        EXPECT_EQ(c.value.asString(), c.asString) << row;
    }
    // NaN stands outside the table because it never equals itself. Casting it to an integer is
    // undefined in C++, so the conversion has to handle it apart from the clamping.
    EXPECT_EQ(PropertyValue(std::nan("")).asInt(), 0);
}

TEST(PropertyValue, ChangingACopyLeavesTheOriginal) {
    PropertyValue original(PropertyValue::Dictionary{{"dress", PropertyValue(1)}});
    PropertyValue copy = original;
    // Writing through the copy must not reach the original, so if copies share storage, they have
    // to part before this change.
    copy.dictionary()["dress"] = PropertyValue(2);
    copy.dictionary()["shoes"] = PropertyValue(3);
    EXPECT_EQ(original.asDictionary().size(), 1u);
    EXPECT_EQ(original.asDictionary().at("dress"), PropertyValue(1));
    EXPECT_EQ(copy.asDictionary().at("dress"), PropertyValue(2));

    PropertyValue list(PropertyValue::Array{PropertyValue(1)});
    PropertyValue listCopy = list;
    listCopy.array().push_back(PropertyValue(2));
    EXPECT_EQ(list.asArray().size(), 1u);

    // Another kind turns into the container asked for.
    PropertyValue number(5);
    EXPECT_TRUE(number.asArray().empty());
    // The read above gave an empty array for a number; asking for a container to write in replaces
    // the 5 itself.
    number.dictionary()["k"] = PropertyValue("v");
    EXPECT_EQ(number.kind(), Kind::Dictionary);
}

} // namespace
