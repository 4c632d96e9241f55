// Reader and writer of XML property lists. The reader is strict about
// structure (a damaged file must not load half its values) and lenient about
// what does not matter: the XML declaration, a document type, comments,
// attributes and the whitespace between elements.
#include "engine/platform/PropertyValue.h"

#include <charconv>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Deeper nesting than any real file has; it stops a damaged file from
// exhausting the stack.
constexpr int kMaxDepth = 200;

// A recursive-descent reader over one text, with a single cursor, pos_, that its methods move
// forward. A parsing step that gives false has left the reason in error_; startTag is the
// exception, as its callers word the reason. The cursor stays near the damage, so line() can name
// the place. One object reads one document, since nothing resets pos_ or error_.
class Reader {
public:
    // Holds a reference and no copy, so the text must outlive the reader.
    Reader(const std::string& text) : s_(text) {}

    // The root value; null with error() set when the text is damaged.
    PropertyValue document() {
        skipMisc();
        std::string name;
        bool empty = false;
        if (!startTag(name, empty)) return fail("no root element");
        PropertyValue value;
        if (name == "plist") {
            // An empty wrapper holds no value, so it counts as damage and not as a null.
            if (empty) return fail("empty <plist>");
            skipMisc();
            if (!value_(value, 0)) return {};
            skipMisc();
            // The wrapper takes exactly one value: a second one fails here, where the closing tag
            // is expected.
            if (!endTag("plist")) return {};
        } else {
            // A bare value without the <plist> wrapper.
            if (!valueOfTag(name, empty, value, 0)) return {};
        }
        skipMisc();
        // Without this check, two documents run together would load as the first one.
        if (pos_ != s_.size()) return fail("text after the root element");
        return value;
    }

    const std::string& error() const { return error_; }

    // Counts the line feeds before the cursor, starting from 1. It walks the text again at each
    // call, which is fine for parse(), where it runs once after a failure.
    int line() const {
        int n = 1;
        for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i)
            if (s_[i] == '\n') ++n;
        return n;
    }

private:
    PropertyValue fail(const std::string& why) {
        // The first reason is kept, so a later failure further out cannot hide the one nearest the
        // damage.
        if (error_.empty()) error_ = why;
        return {};
    }
    // The form of fail() for steps that return bool: it records the reason and gives up in one
    // return.
    bool failed(const std::string& why) {
        fail(why);
        return false;
    }

    // Near the end of the text the compared part is shorter than the pattern and so unequal; no
    // length check is needed. pos_ must not pass s_.size(), or compare throws, and each move of
    // the cursor keeps to that.
    bool startsWith(const char* text) const {
        return s_.compare(pos_, std::char_traits<char>::length(text), text) == 0;
    }

    void skipSpace() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    // Whitespace, comments, processing instructions and a document type.
    void skipMisc() {
        // These parts may follow one another in any number and order, so the loop runs until it
        // meets something else.
        for (;;) {
            skipSpace();
            if (startsWith("<!--")) {
                // The search starts after the four opening characters, so that their dashes are
                // not taken for the end mark. A comment without an end runs to the end of the
                // text; inside the root, the next tag is then reported missing.
                std::size_t end = s_.find("-->", pos_ + 4);
                pos_ = end == std::string::npos ? s_.size() : end + 3;
            } else if (startsWith("<?")) {
                std::size_t end = s_.find("?>", pos_ + 2);
                pos_ = end == std::string::npos ? s_.size() : end + 2;
            } else if (startsWith("<!DOCTYPE")) {
                // A document type may hold declarations in square brackets, each with a '>' of its
                // own, so a '>' ends it only outside the brackets. The declarations are skipped
                // unread: an entity declared there is still unknown to entity().
                int bracket = 0;
                for (pos_ += 9; pos_ < s_.size(); ++pos_) {
                    char c = s_[pos_];
                    if (c == '[')
                        ++bracket;
                    else if (c == ']')
                        --bracket;
                    else if (c == '>' && bracket <= 0) {
                        ++pos_;
                        break;
                    }
                }
            } else {
                return;
            }
        }
    }

    static bool nameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == ':' || c == '-' || c == '.';
    }

    // "<name attr='...'>" or "<name/>" at the current position.
    bool startTag(std::string& name, bool& empty) {
        // On failure pos_ stays where it was, so the caller can word the reason and line() still
        // points at the tag. name may have changed by then.
        if (pos_ >= s_.size() || s_[pos_] != '<') return false;
        std::size_t p = pos_ + 1;
        std::size_t begin = p;
        while (p < s_.size() && nameChar(s_[p])) ++p;
        // A closing tag ends up here, as '/' is not a name character. That is how a key followed
        // directly by the end of its dict is caught: value_ finds no start tag.
        if (p == begin) return false;
        name.assign(s_, begin, p - begin);
        while (p < s_.size() && s_[p] != '>' && s_[p] != '/') {
            char c = s_[p];
            // A quoted attribute value is jumped over whole, so that a '>' or '/' inside it does
            // not end the tag. Attributes are not kept.
            if (c == '"' || c == '\'') {
                std::size_t close = s_.find(c, p + 1);
                if (close == std::string::npos) return false;
                p = close + 1;
            } else if (c == '<') {
                // A new '<' before this tag has ended means the tag was cut off.
                return false;
            } else {
                ++p;
            }
        }
        if (p >= s_.size()) return false;
        empty = s_[p] == '/';
        if (empty) {
            if (p + 1 >= s_.size() || s_[p + 1] != '>') return false;
            p += 2;
        } else {
            p += 1;
        }
        pos_ = p;
        return true;
    }

    bool endTag(const std::string& name) {
        skipSpace();
        std::string expected = "</" + name;
        if (!startsWith(expected.c_str())) return failed("<" + name + "> is not closed");
        std::size_t p = pos_ + expected.size();
        while (p < s_.size() && (s_[p] == ' ' || s_[p] == '\t' || s_[p] == '\n' || s_[p] == '\r')) ++p;
        // After the name only whitespace and '>' may follow, so a closing tag named "dictionary"
        // does not close a "dict".
        if (p >= s_.size() || s_[p] != '>') return failed("<" + name + "> is not closed");
        pos_ = p + 1;
        return true;
    }

    // Appends a code point as one to four bytes: the lead byte carries the length and the top
    // bits, each further byte six more bits. 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC.
    static void appendUtf8(std::string& out, unsigned long cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool entity(std::string& out) {
        std::size_t semi = s_.find(';', pos_);
        // The limit keeps a stray '&' from pairing with a semicolon far away. The highest code
        // point, "&#x10FFFF;" or "&#1114111;", has its semicolon 9 characters on, so there is room
        // for a few leading zeros.
        if (semi == std::string::npos || semi - pos_ > 12) return failed("bad '&' in text");
        std::string name = s_.substr(pos_ + 1, semi - pos_ - 1);
        if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "amp")
            out += '&';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            const char* begin = name.data() + (hex ? 2 : 1);
            const char* end = name.data() + name.size();
            unsigned long cp = 0;
            // from_chars reports an overflow and does not wrap, and r.ptr shows whether the digits
            // were used up, so "&#12x;" is refused. So are numbers above 0x10FFFF and the
            // surrogates D800 to DFFF, which are not characters of their own.
            auto r = std::from_chars(begin, end, cp, hex ? 16 : 10);
            // "&#0;" is read too: the writer gives a NUL in a text that way.
            if (r.ec != std::errc() || r.ptr != end || begin == end || cp > 0x10FFFF ||
                (cp >= 0xD800 && cp <= 0xDFFF))
                return failed("bad character reference '&" + name + ";'");
            appendUtf8(out, cp);
        } else {
            return failed("unknown entity '&" + name + ";'");
        }
        pos_ = semi + 1;
        return true;
    }

    // Character data up to the next tag, entities and CDATA sections decoded.
    bool text(std::string& out) {
        // Stops on the '<' of the next tag without taking it, which leaves the tag for endTag.
        // Whitespace is kept, and other bytes are copied as they are, so UTF-8 passes through
        // unchanged.
        out.clear();
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == '<') {
                if (startsWith("<![CDATA[")) {
                    std::size_t end = s_.find("]]>", pos_ + 9);
                    if (end == std::string::npos) return failed("unterminated CDATA section");
                    // The opening mark is 9 characters long. With it at position 0 and "a<b"
                    // inside, the end mark is found at 12, and 12 - 0 - 9 = 3 characters are
                    // copied without decoding.
                    out.append(s_, pos_ + 9, end - pos_ - 9);
                    pos_ = end + 3;
                    continue;
                }
                // A comment inside a text is dropped and the parts around it are joined: "ab", a
                // comment and "cd" give "abcd".
                if (startsWith("<!--")) {
                    std::size_t end = s_.find("-->", pos_ + 4);
                    if (end == std::string::npos) return failed("unterminated comment");
                    pos_ = end + 3;
                    continue;
                }
                return true;
            }
            if (c == '&') {
                if (!entity(out)) return false;
                continue;
            }
            out += c;
            ++pos_;
        }
        return failed("unexpected end of text");
    }

    // The text of a leaf element whose start tag was read; empty for "<x/>".
    bool leafText(const std::string& name, bool empty, std::string& out) {
        out.clear();
        if (empty) return true;
        // A child element inside a leaf stops text() at its '<', and endTag then fails on it, so a
        // leaf holds nothing but text.
        if (!text(out)) return false;
        return endTag(name);
    }

    static std::string trimmed(const std::string& t) {
        std::size_t b = 0, e = t.size();
        while (b < e && (t[b] == ' ' || t[b] == '\t' || t[b] == '\n' || t[b] == '\r')) ++b;
        while (e > b && (t[e - 1] == ' ' || t[e - 1] == '\t' || t[e - 1] == '\n' || t[e - 1] == '\r')) --e;
        return t.substr(b, e - b);
    }

    bool value_(PropertyValue& out, int depth) {
        skipMisc();
        std::string name;
        bool empty = false;
        if (!startTag(name, empty))
            return failed(pos_ >= s_.size() ? "unexpected end of text" : "expected an element");
        return valueOfTag(name, empty, out, depth);
    }

    bool valueOfTag(const std::string& name, bool empty, PropertyValue& out, int depth) {
        // The root has depth 0 and each container adds 1, so a value at depth 200 is read and one
        // at 201 refused. value_ and valueOfTag call each other, so this one check bounds the
        // whole recursion.
        if (depth > kMaxDepth) return failed("nested too deeply");
        std::string t;
        if (name == "dict") {
            PropertyValue::Dictionary dict;
            // The short form of the element skips the loop and gives an empty dictionary.
            // Otherwise keys and values alternate up to the closing tag. out is set after that
            // tag, so a dictionary that breaks off is not handed on in part.
            while (!empty) {
                skipMisc();
                if (startsWith("</")) {
                    if (!endTag("dict")) return false;
                    break;
                }
                std::string keyTag;
                bool keyEmpty = false;
                if (!startTag(keyTag, keyEmpty) || keyTag != "key") return failed("expected <key> in <dict>");
                std::string key;
                if (!leafText("key", keyEmpty, key)) return false;
                PropertyValue v;
                if (!value_(v, depth + 1)) return false;
                dict[key] = std::move(v); // a repeated key: the later one wins
            }
            out = PropertyValue(std::move(dict));
        } else if (name == "array") {
            PropertyValue::Array array;
            // As for a dict, but with values alone; whitespace and comments between them are
            // skipped.
            while (!empty) {
                skipMisc();
                if (startsWith("</")) {
                    if (!endTag("array")) return false;
                    break;
                }
                PropertyValue v;
                if (!value_(v, depth + 1)) return false;
                array.push_back(std::move(v));
            }
            out = PropertyValue(std::move(array));
        } else if (name == "string" || name == "date" || name == "data") {
            // Dates and data are kept as their text; the game stores neither.
            if (!leafText(name, empty, t)) return false;
            // A string keeps its outer spaces and line breaks, as they belong to the value. All
            // three become Kind::String, so a date or data element is written back as a string
            // element.
            out = PropertyValue(name == "string" ? t : trimmed(t));
        } else if (name == "integer") {
            if (!leafText(name, empty, t)) return false;
            std::string n = trimmed(t);
            // from_chars does not take a '+', so a leading one is stepped over. A lone "+" is left
            // in place and refused below as a bad integer.
            const char* begin = n.data() + (n.size() > 1 && n[0] == '+' ? 1 : 0);
            const char* end = n.data() + n.size();
            int64_t v = 0;
            auto r = std::from_chars(begin, end, v);
            // An integer is not held to the range: 9223372036854775808, one above the largest,
            // fails the whole document.
            if (r.ec == std::errc::result_out_of_range) return failed("integer out of range '" + n + "'");
            // The number must fill the element: "12px" and "1.0" fail here, while
            // PropertyValue::asInt would read 12 and 1 from such strings.
            if (r.ec != std::errc() || r.ptr != end || begin == end) return failed("bad integer '" + n + "'");
            out = PropertyValue(v);
        } else if (name == "real") {
            if (!leafText(name, empty, t)) return false;
            std::string n = trimmed(t);
            const char* begin = n.data() + (n.size() > 1 && n[0] == '+' ? 1 : 0);
            const char* end = n.data() + n.size();
            double v = 0;
            auto r = std::from_chars(begin, end, v);
            // A real beyond the range of a double does not fail the document: "1e999" becomes
            // infinity and "1e-999" zero.
            if (r.ec == std::errc::result_out_of_range) {
                v = std::strtod(n.c_str(), nullptr); // infinity or zero
            } else if (r.ec != std::errc() || r.ptr != end || begin == end) {
                return failed("bad real '" + n + "'");
            }
            out = PropertyValue(v);
        } else if (name == "true" || name == "false") {
            // The short form and a pair of tags with nothing but whitespace between them are both
            // accepted.
            if (!leafText(name, empty, t)) return false;
            if (!trimmed(t).empty()) return failed("text inside <" + name + ">");
            out = PropertyValue(name == "true");
        } else {
            return failed("unknown element <" + name + ">");
        }
        return true;
    }

    const std::string& s_;
    // Next character to read, from 0 to s_.size().
    std::size_t pos_ = 0;
    // Reason of the first failure; empty means none so far, and parse() goes by that.
    std::string error_;
};

// The inverse of entity(): what is written here, text() reads back as the same bytes.
void escapeInto(std::string& out, const std::string& text) {
    for (char ch : text) {
        // char may be signed. Without the cast, the bytes of a non-ASCII character would be
        // negative, pass the test below 0x20 and be written as references.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default:
            // Control characters as references, so that they survive a reader
            // that normalises line ends or drops them.
            if (c < 0x20 && c != '\t' && c != '\n') {
                // A carriage return, for instance, goes out as "&#13;".
                out += "&#" + std::to_string(c) + ";";
            } else {
                out += ch;
            }
        }
    }
}

// Writes one value with its indentation and a line feed, and calls itself for what a container
// holds. The tabs stand between elements, where skipMisc drops them. Inside a key or string they
// would become part of the text.
void writeValue(std::string& out, const PropertyValue& v, int indent) {
    out.append(static_cast<std::size_t>(indent), '\t');
    switch (v.kind()) {
    case PropertyValue::Kind::Null: out += "<string></string>\n"; break;
    case PropertyValue::Kind::Bool: out += v.asBool() ? "<true/>\n" : "<false/>\n"; break;
    // The texts of numbers hold no character that needs escaping, so they skip escapeInto.
    case PropertyValue::Kind::Integer: out += "<integer>" + v.asString() + "</integer>\n"; break;
    case PropertyValue::Kind::Real: out += "<real>" + v.asString() + "</real>\n"; break;
    case PropertyValue::Kind::String:
        out += "<string>";
        escapeInto(out, v.asString());
        out += "</string>\n";
        break;
    case PropertyValue::Kind::Array:
        if (v.asArray().empty()) {
            out += "<array/>\n";
            break;
        }
        out += "<array>\n";
        for (const PropertyValue& item : v.asArray()) writeValue(out, item, indent + 1);
        out.append(static_cast<std::size_t>(indent), '\t');
        out += "</array>\n";
        break;
    case PropertyValue::Kind::Dictionary:
        if (v.asDictionary().empty()) {
            out += "<dict/>\n";
            break;
        }
        out += "<dict>\n";
        // The map is sorted by key, so equal dictionaries give the same text whatever order their
        // keys were set in.
        for (const auto& entry : v.asDictionary()) {
            out.append(static_cast<std::size_t>(indent + 1), '\t');
            out += "<key>";
            escapeInto(out, entry.first);
            out += "</key>\n";
            writeValue(out, entry.second, indent + 1);
        }
        out.append(static_cast<std::size_t>(indent), '\t');
        out += "</dict>\n";
        break;
    }
}

} // namespace

PropertyValue PropertyList::parse(const std::string& xml, const std::string& nameForLog) {
    Reader reader(xml);
    PropertyValue value = reader.document();
    if (!reader.error().empty()) {
        log("Failed to read property list '%s': %s at line %d", nameForLog.c_str(), reader.error().c_str(),
            reader.line());
        return {};
    }
    return value;
}

PropertyValue PropertyList::read(const std::string& path) {
    const Files& files = Files::instance();
    // The resolved path is used for reading, while log lines name the path the caller gave.
    std::string full = files.fullPath(path);
    if (full.empty()) {
        log("Failed to read property list '%s': no such file", path.c_str());
        return {};
    }
    std::string text;
    if (!files.readText(full, text)) return {}; // readText has logged why
    return parse(text, path);
}

std::string PropertyList::serialize(const PropertyValue& value) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    // Handled here because writeValue would turn a null root into an empty string element, and the
    // file would no longer hold a dictionary.
    if (value.isNull()) {
        out += "<dict/>\n";
    } else {
        writeValue(out, value, 0);
    }
    out += "</plist>\n";
    return out;
}

bool PropertyList::write(const PropertyValue& value, const std::string& path) {
    // The whole text is built in memory before the file is touched.
    return Files::instance().writeAtomically(path, serialize(value));
}

} // namespace engine
