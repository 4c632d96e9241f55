// A callback slot that one thread sets and another calls (the Android side's
// result callbacks). A call runs a copy taken under the lock, so clearing or
// replacing the slot while the callback runs is safe.
#pragma once

#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>

template <class Signature>
class GuardedCallback;

template <class R, class... A>
class GuardedCallback<R(A...)> {
public:
    using Function = std::function<R(A...)>;

    GuardedCallback() = default;
    GuardedCallback(const GuardedCallback&) = delete;
    GuardedCallback& operator=(const GuardedCallback&) = delete;

    // Assigning works as for a std::function member: a callable or nullptr.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, GuardedCallback>>>
    GuardedCallback& operator=(F&& f) {
        set(Function(std::forward<F>(f)));
        return *this;
    }

    void set(Function f) {
        Function old;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            old = std::move(function_);
            function_ = std::move(f);
        }
    }
    void clear() { set(Function()); }

    explicit operator bool() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<bool>(function_);
    }
    Function get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return function_;
    }
    // Empties the slot and returns what it held.
    Function take() {
        std::lock_guard<std::mutex> lock(mutex_);
        Function out = std::move(function_);
        function_ = Function();
        return out;
    }

    // Calls a copy of the held function; false when the slot is empty.
    bool call(A... args) const {
        Function f = get();
        if (!f) return false;
        f(std::forward<A>(args)...);
        return true;
    }

private:
    mutable std::mutex mutex_;
    Function function_;
};
