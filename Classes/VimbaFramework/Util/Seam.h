// A call that a lower layer makes into a higher one it may not include (the
// game data opening a screen, the ads gate asking about the tutorial). The
// lower layer declares the seam in its own header; the screens' layer installs
// the function at launch, and tests in their fixture. Until then a call logs
// its line once and answers a default value, so the lower layer does its own
// part alone.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/Log.h"

namespace vimbaFramework {

template <typename Signature>
class Seam;

template <typename R, typename... Args>
class Seam<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    // missingLine: the line logged at the first call made before install.
    explicit Seam(const char* missingLine) : _missingLine(missingLine) {}

    // Replaces the installed function; an empty one uninstalls.
    void install(Function function) { _function = std::move(function); }
    bool installed() const { return static_cast<bool>(_function); }

    // The installed function's answer; without one, R() after the one log line.
    R operator()(Args... args) {
        if (_function) {
            // A copy: the function may install another while it runs.
            Function function = _function;
            return function(std::forward<Args>(args)...);
        }
        if (!_logged) {
            _logged = true;
            engine::log("%s", _missingLine);
        }
        return R();
    }

private:
    Function _function;
    const char* _missingLine;
    bool _logged = false;
};

} // namespace vimbaFramework
