/*
 * Formats each log line and hands it to one process-wide sink, or to standard error while none is
 * set. A capture installs a sink that appends to its own list and goes back to standard error when
 * destroyed, so captures must not overlap. One mutex guards the sink and another each capture's
 * list; a write takes the sink's first, then the list's.
 */
#include "android/log.h"
#include "android/log_capture.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace android_log {

namespace {
// Created on first use, so logging works even during static initialisation.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
Sink& sink() {
    static Sink s;
    return s;
}

std::string format(const char* fmt, va_list args) {
    char stackBuffer[1024];
    va_list copy;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(copy, args);
    int n = std::vsnprintf(stackBuffer, sizeof stackBuffer, fmt, args);
    std::string text;
    if (n < 0) {
        text = fmt;
    } else if (static_cast<size_t>(n) < sizeof stackBuffer) {
        text.assign(stackBuffer, static_cast<size_t>(n));
    } else {
        // The extra byte is for the terminator, trimmed below. 1023 characters still fit the stack
        // buffer; 1024 come here.
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), fmt, copy);
        text.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    return text;
}
} // namespace

void setSink(Sink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

struct Capture::State {
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

Capture::Capture() : state_(new State) {
    State* state = state_;
    setSink([state](const Entry& entry) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->entries.push_back(entry);
    });
}

Capture::~Capture() {
    // The sink goes before the state it writes to; setSink waits for a write in progress.
    setSink(nullptr);
    delete state_;
}

std::vector<Entry> Capture::entries() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->entries;
}

std::vector<std::string> Capture::texts() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    std::vector<std::string> out;
    for (const Entry& e : state_->entries) out.push_back(e.text);
    return out;
}

int Capture::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    int n = 0;
    for (const Entry& e : state_->entries)
        if (e.text == text) ++n;
    return n;
}

bool Capture::mentions(const std::string& part) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    for (const Entry& e : state_->entries)
        if (e.text.find(part) != std::string::npos) return true;
    return false;
}

void Capture::clear() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->entries.clear();
}

} // namespace android_log

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    android_log::Entry entry;
    entry.priority = prio;
    entry.tag = tag ? tag : "";
    entry.text = android_log::format(fmt ? fmt : "", args);
    va_end(args);

    // Held while the sink runs, so a sink must not log or call setSink itself: it would deadlock.
    std::lock_guard<std::mutex> lock(android_log::sinkMutex());
    if (android_log::sink()) {
        android_log::sink()(entry);
    } else {
        std::fprintf(stderr, "E/%s: %s\n", entry.tag.c_str(), entry.text.c_str());
    }
    return static_cast<int>(entry.text.size());
}
