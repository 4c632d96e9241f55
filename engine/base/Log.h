// The engine's one log call and its assertion macro. Lines go to standard
// error unless a sink is installed; tests install one to read them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// printf-style; one call is one line (no trailing newline needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Replaces the sink (empty: back to standard error). Thread-safe.
void setLogSink(LogSink sink);

// Collects every line logged while it lives; restores standard error after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const; // any line containing text
    void clear();

private:
    struct State;
    State* state_;
};

// Logs "Assert failed: <message>", then "<file> function:<func> line:<n>", and goes on.
void assertFailed(const char* message, const char* file, const char* function, int line);

} // namespace engine

#define ENGINE_ASSERT(cond, msg)                                                                             \
    do {                                                                                                     \
        if (!(cond)) ::engine::assertFailed((msg), __FILE__, __func__, __LINE__);                            \
    } while (0)
