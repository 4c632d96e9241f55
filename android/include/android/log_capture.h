// Reading the stand-in Android log: a replaceable sink and a capture that
// collects every line written while it lives. Thread-safe.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace android_log {

struct Entry {
    int priority = 0;
    std::string tag;
    std::string text;
};

using Sink = std::function<void(const Entry& entry)>;
// Replaces the sink (empty: back to standard error).
void setSink(Sink sink);

class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Entry> entries() const;
    std::vector<std::string> texts() const;
    // Lines whose text is exactly `text`.
    int count(const std::string& text) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    // Whether any line's text contains `part`.
    bool mentions(const std::string& part) const;
    void clear();

private:
    struct State;
    State* state_;
};

} // namespace android_log
