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
        std::lock_guard<std::mutex> lock(_mutex);
        return _value;
    }
    void set(T value) {
        T old;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            old = std::move(_value);
            _value = std::move(value);
        }
    }
    void clear() { set(T()); }
    // Empties the slot and returns what it held.
    T take() {
        std::lock_guard<std::mutex> lock(_mutex);
        T out = std::move(_value);
        _value = T();
        return out;
    }
    // Whether the held value converts to true.
    bool holds() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return static_cast<bool>(_value);
    }

private:
    mutable std::mutex _mutex;
    T _value{};
};
