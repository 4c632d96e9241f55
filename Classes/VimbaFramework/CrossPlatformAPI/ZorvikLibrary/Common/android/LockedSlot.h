// A value that one thread sets and others read, under a lock: the Android
// halves' published bindings and their result callbacks. A value replaced or
// cleared is released after the lock is left, so its destructor may take
// locks of its own.
#pragma once

#include <mutex>
#include <utility>

template <class T>
class LockedSlot {
public:
    LockedSlot() = default;
    LockedSlot(const LockedSlot&) = delete;
    LockedSlot& operator=(const LockedSlot&) = delete;

    T get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return value_;
    }
    void set(T value) {
        T old;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            old = std::move(value_);
            value_ = std::move(value);
        }
    }
    void clear() { set(T()); }
    // Empties the slot and returns what it held.
    T take() {
        std::lock_guard<std::mutex> lock(mutex_);
        T out = std::move(value_);
        value_ = T();
        return out;
    }
    // Whether the held value converts to true.
    bool holds() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<bool>(value_);
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};
