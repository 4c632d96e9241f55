// A dynamically typed value: what property-list files and the settings
// store hold (booleans, integers, reals, strings, arrays, dictionaries).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PropertyValue {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Dictionary };
    using Array = std::vector<PropertyValue>;
    using Dictionary = std::map<std::string, PropertyValue>;

    PropertyValue() = default;
    PropertyValue(bool v);
    PropertyValue(int v);
    PropertyValue(int64_t v);
    PropertyValue(double v);
    PropertyValue(const char* v); // null reads as ""
    PropertyValue(std::string v);
    PropertyValue(Array v);
    PropertyValue(Dictionary v);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    // Conversions between kinds: numbers and booleans convert to each other,
    // strings are parsed as numbers ("true" reads as true), numbers format as text;
    // arrays and dictionaries read as false, 0 and "". In detail:
    //   asBool:   a number is true when not 0; a string is true when it is
    //             "true" or "yes" (any case) or parses as a number other than 0.
    //   asInt:    a real is cut toward zero and held to the int64 range (NaN 0);
    //             a string is read as its leading number ("12", " 7px" 7, "3.9" 3,
    //             "abc" 0); true is 1.
    //   asDouble: as asInt without the cut.
    //   asString: an integer as decimal, a real as the shortest text that reads
    //             back the same ("0.1", "2", "1e-07", "1e+30"; whole numbers
    //             below 1e21 in plain digits), booleans "true" / "false".
    // Null reads as false, 0 and "".
    bool asBool() const;
    int64_t asInt() const;
    double asDouble() const;
    std::string asString() const;

    // Empty containers when the value is of another kind.
    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    Array& array();           // turns the value into an array first when it is not one
    Dictionary& dictionary(); // turns the value into a dictionary first when it is not one

    // Same kind and same content; an integer 1 and a real 1.0 differ.
    bool operator==(const PropertyValue& o) const;
    bool operator!=(const PropertyValue& o) const { return !(*this == o); }

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    int64_t int_ = 0;
    double real_ = 0;
    std::string string_;
    // Shared between copies and copied before a change (array(), dictionary()).
    std::shared_ptr<Array> array_;
    std::shared_ptr<Dictionary> dictionary_;
};

// XML property-list files (plist version 1.0: dict, array, string, integer,
// real, true, false). Reads go through the file utilities' lookup, writes to
// the path as Files::writePath gives it.
class PropertyList {
public:
    // A missing or damaged file gives a null value and a log line naming it.
    static PropertyValue read(const std::string& path);
    // Damaged text gives a null value and a log line naming nameForLog.
    static PropertyValue parse(const std::string& xml, const std::string& nameForLog);
    // A null root is written as an empty dictionary, a null inside a
    // container as an empty string (the format has no null).
    static std::string serialize(const PropertyValue& value);
    // Writes atomically; false (and a log line) on failure.
    static bool write(const PropertyValue& value, const std::string& path);
};

} // namespace engine
