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
    PropertyValue(const char* v);
    PropertyValue(std::string v);
    PropertyValue(Array v);
    PropertyValue(Dictionary v);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    // Conversions between kinds: numbers and booleans convert to each other,
    // strings are parsed as numbers ("true" reads as true), numbers format as text;
    // arrays and dictionaries read as false, 0 and "".
    bool asBool() const;
    int64_t asInt() const;
    double asDouble() const;
    std::string asString() const;

    // Empty containers when the value is of another kind.
    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    Array& array();            // turns the value into an array first when it is not one
    Dictionary& dictionary();  // turns the value into a dictionary first when it is not one

    bool operator==(const PropertyValue& o) const;
    bool operator!=(const PropertyValue& o) const { return !(*this == o); }

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    int64_t int_ = 0;
    double real_ = 0;
    std::string string_;
    std::shared_ptr<Array> array_;
    std::shared_ptr<Dictionary> dictionary_;
};

// XML property-list files (plist version 1.0: dict, array, string, integer,
// real, true, false). Paths go through the file utilities' lookup.
class PropertyList {
public:
    // A missing or damaged file gives a null value and a log line.
    static PropertyValue read(const std::string& path);
    static PropertyValue parse(const std::string& xml, const std::string& nameForLog);
    static std::string serialize(const PropertyValue& value);
    // Writes atomically; false (and a log line) on failure.
    static bool write(const PropertyValue& value, const std::string& path);
};

} // namespace engine
