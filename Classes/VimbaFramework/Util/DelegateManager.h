// A list of listeners of interface T, keyed by their address, that calls one
// member function on each of them. The collection, saved-outfit and ad-event
// channels are built on it. Listeners are not owned.
#pragma once

#include <cstdint>
#include <map>
#include <type_traits>

template <typename T>
class DelegateManager {
public:
    void addDelegate(T* listener) { _delegates.emplace(keyOf(listener), listener); }

    void removeDelegate(T* listener) { _delegates.erase(keyOf(listener)); }

    // Calls handler on every listener in ascending address order. The walk
    // looks up the next key after the one just served, so listeners removed
    // by a handler are skipped and ones added behind the current key are
    // still reached. Each listener gets its own copies of the arguments.
    template <typename Handler, typename... Args>
    void dispatchDelegateEvent(Handler handler, Args&&... args) {
        auto it = _delegates.begin();
        while (it != _delegates.end()) {
            const int64_t served = it->first;
            T* listener = it->second;
            callWithCopies(listener, handler, args...);
            it = _delegates.upper_bound(served);
        }
    }

private:
    static int64_t keyOf(T* listener) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(listener)); }

    template <typename Handler, typename... Args>
    static void callWithCopies(T* listener, Handler handler, const Args&... args) {
        // Pass through fresh copies so a handler that changes its arguments
        // cannot change what the next listener receives.
        (listener->*handler)(std::decay_t<Args>(args)...);
    }

    std::map<int64_t, T*> _delegates;
};
