// A callback slot that one thread sets and another calls (the Android side's
// result callbacks). A call runs a copy taken under the lock, so clearing or
// replacing the slot while the callback runs is safe.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "LockedSlot.h"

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

    void set(Function f) { _slot.set(std::move(f)); }
    void clear() { _slot.clear(); }

    explicit operator bool() const { return _slot.holds(); }
    Function get() const { return _slot.get(); }
    // Empties the slot and returns what it held.
    Function take() { return _slot.take(); }

    // Calls a copy of the held function; false when the slot is empty.
    bool call(A... args) const { return run(get(), std::forward<A>(args)...); }
    // Empties the slot, then calls what it held: it runs once, however many
    // calls arrive. False when the slot was empty.
    bool takeAndCall(A... args) { return run(take(), std::forward<A>(args)...); }

private:
    static bool run(const Function& f, A... args) {
        if (!f) return false;
        f(std::forward<A>(args)...);
        return true;
    }

    LockedSlot<Function> _slot;
};
