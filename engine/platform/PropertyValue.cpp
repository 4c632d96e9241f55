/*
 * Converts typed values to the kind a caller asks for, compares them and gives access to their
 * containers. A read of text goes through numberStart and the two leading-number helpers, so a
 * setting typed as a string still works as a number. Reals become text through formatReal. Copies
 * of a value share one array or dictionary, and the two mutable accessors split it off before they
 * hand it out for a change.
 */
#include "engine/platform/PropertyValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// asArray returns a reference, so the empty result must outlive the call. One constant object
// serves every value that is not an array.
const PropertyValue::Array& emptyArray() {
    static const PropertyValue::Array a;
    return a;
}

const PropertyValue::Dictionary& emptyDictionary() {
    static const PropertyValue::Dictionary d;
    return d;
}

// Folds A to Z in a alone, so b must be given in lower case.
bool equalsIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    // Both texts must end together: "tru" and "trues" do not match "true".
    return i == a.size() && !b[i];
}

int64_t clampToInt64(double v) {
    // NaN comes first, as it passes neither comparison below and would reach the cast, which is
    // undefined for it and for values out of range.
    if (std::isnan(v)) return 0;
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Start of the number in a text: leading blanks skipped, a '+' dropped
// (the number readers take only '-').
const char* numberStart(const std::string& s, const char* end) {
    const char* p = s.data();
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    // The '+' stays when a '-' follows, so "+-5" does not turn into -5: the readers stop at the
    // '+' and the result is 0.
    if (p < end && *p == '+' && p + 1 < end && *(p + 1) != '-') ++p;
    return p;
}

double leadingDouble(const std::string& s) {
    const char* end = s.data() + s.size();
    const char* p = numberStart(s, end);
    double v = 0;
    // from_chars stops at the first character that does not fit, so "7px" gives 7. It needs no
    // terminator, unlike strtod below, hence the copy there.
    auto r = std::from_chars(p, end, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond a double: strtod gives infinity or zero with the right sign.
        std::string text(p, end);
        return std::strtod(text.c_str(), nullptr);
    }
    if (r.ec != std::errc()) return 0;
    return v;
}

int64_t leadingInt(const std::string& s) {
    const char* end = s.data() + s.size();
    const char* p = numberStart(s, end);
    int64_t v = 0;
    auto r = std::from_chars(p, end, v);
    // A plain integer is taken as it is, because a double would round it above 2^53:
    // "9007199254740993" keeps its last digit. When '.', 'e' or 'E' follows, the text is read
    // again as a real: "3.9" gives 3 and "1e3" gives 1000.
    if (r.ec == std::errc() && (r.ptr == end || (*r.ptr != '.' && *r.ptr != 'e' && *r.ptr != 'E'))) return v;
    // "abc" ends here with 0. ".5" and "-.5" start no integer but may be reals, so they go on and
    // are cut to 0. "99999999999999999999" goes on as well and is held to the largest int64.
    if (r.ec == std::errc::invalid_argument && !(p < end && (*p == '.' || *p == '-'))) return 0;
    // A fraction, an exponent or a number beyond the int64 range.
    return clampToInt64(leadingDouble(s));
}

// Shortest text that reads back the same; whole numbers below 1e21 in plain
// digits, so that a time stored as a real reads as "1767225600000".
std::string formatReal(double v) {
    char buffer[64];
    // Without the fixed format, 1767225600000 would come out as the shorter "1.7672256e+12". The
    // bound of 1e21 keeps such a number within 21 digits and a sign, well inside the buffer.
    const bool whole = std::isfinite(v) && std::fabs(v) < 1e21 && v == std::floor(v);
    auto r = whole ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed)
                   : std::to_chars(buffer, buffer + sizeof buffer, v);
    if (r.ec != std::errc()) return "0";
    return std::string(buffer, r.ptr);
}

} // namespace

PropertyValue::PropertyValue(bool v) : kind_(Kind::Bool), bool_(v) {}
PropertyValue::PropertyValue(int v) : kind_(Kind::Integer), int_(v) {}
PropertyValue::PropertyValue(int64_t v) : kind_(Kind::Integer), int_(v) {}
PropertyValue::PropertyValue(double v) : kind_(Kind::Real), real_(v) {}
// Without this overload a string literal would convert to bool, which C++ prefers to the
// conversion to std::string.
PropertyValue::PropertyValue(const char* v) : kind_(Kind::String), string_(v ? v : "") {}
PropertyValue::PropertyValue(std::string v) : kind_(Kind::String), string_(std::move(v)) {}
// The vector lives behind a shared pointer, so copying the value later copies the pointer and not
// the elements.
PropertyValue::PropertyValue(Array v) : kind_(Kind::Array), array_(std::make_shared<Array>(std::move(v))) {}
PropertyValue::PropertyValue(Dictionary v)
    : kind_(Kind::Dictionary), dictionary_(std::make_shared<Dictionary>(std::move(v))) {}

bool PropertyValue::asBool() const {
    switch (kind_) {
    case Kind::Bool: return bool_;
    case Kind::Integer: return int_ != 0;
    case Kind::Real: return real_ != 0; // NaN counts as true, as in C
    case Kind::String:
        if (equalsIgnoringCase(string_, "true") || equalsIgnoringCase(string_, "yes")) return true;
        // Read as a real and not as an integer, so that "0.5" counts as true.
        return leadingDouble(string_) != 0;
    default: return false;
    }
}

int64_t PropertyValue::asInt() const {
    switch (kind_) {
    case Kind::Bool: return bool_ ? 1 : 0;
    case Kind::Integer: return int_;
    case Kind::Real: return clampToInt64(real_);
    case Kind::String:
        // Unlike asBool, "yes" is not known here and reads as 0.
        if (equalsIgnoringCase(string_, "true")) return 1;
        return leadingInt(string_);
    default: return 0;
    }
}

double PropertyValue::asDouble() const {
    switch (kind_) {
    case Kind::Bool: return bool_ ? 1 : 0;
    // Integers beyond 2^53 may be rounded here.
    case Kind::Integer: return static_cast<double>(int_);
    case Kind::Real: return real_;
    case Kind::String:
        if (equalsIgnoringCase(string_, "true")) return 1;
        return leadingDouble(string_);
    default: return 0;
    }
}

std::string PropertyValue::asString() const {
    switch (kind_) {
    case Kind::Bool: return bool_ ? "true" : "false";
    case Kind::Integer: return std::to_string(int_);
    case Kind::Real: return formatReal(real_);
    case Kind::String: return string_;
    default: return {};
    }
}

const PropertyValue::Array& PropertyValue::asArray() const {
    return kind_ == Kind::Array && array_ ? *array_ : emptyArray();
}

const PropertyValue::Dictionary& PropertyValue::asDictionary() const {
    return kind_ == Kind::Dictionary && dictionary_ ? *dictionary_ : emptyDictionary();
}

PropertyValue::Array& PropertyValue::array() {
    // A value of another kind loses its content here and becomes an empty array.
    if (kind_ != Kind::Array || !array_) {
        *this = PropertyValue(Array{});
    } else if (array_.use_count() > 1) {
        // The copy is one level deep: nested containers stay shared until their own array() or
        // dictionary() is called. Call array() again after copying the value, as a reference taken
        // before the copy leads into the vector that both now share.
        array_ = std::make_shared<Array>(*array_);
    }
    return *array_;
}

PropertyValue::Dictionary& PropertyValue::dictionary() {
    // The same steps as in array(), with the same rule for references kept across a copy.
    if (kind_ != Kind::Dictionary || !dictionary_) {
        *this = PropertyValue(Dictionary{});
    } else if (dictionary_.use_count() > 1) {
        dictionary_ = std::make_shared<Dictionary>(*dictionary_);
    }
    return *dictionary_;
}

bool PropertyValue::operator==(const PropertyValue& o) const {
    if (kind_ != o.kind_) return false;
    switch (kind_) {
    case Kind::Null: return true;
    case Kind::Bool: return bool_ == o.bool_;
    case Kind::Integer: return int_ == o.int_;
    // NaN differs from itself in C++; counting two as equal lets a value equal its own copy.
    case Kind::Real: return real_ == o.real_ || (std::isnan(real_) && std::isnan(o.real_));
    case Kind::String: return string_ == o.string_;
    // Compares the elements and not the pointers, so arrays built separately can be equal.
    case Kind::Array: return asArray() == o.asArray();
    case Kind::Dictionary: return asDictionary() == o.asDictionary();
    }
    return false;
}

} // namespace engine
