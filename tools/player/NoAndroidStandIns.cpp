// The player built where the Java stand-ins cannot be: --android says so.
#include <cstdio>

#include "AndroidStandIns.h"

namespace player {

std::unique_ptr<AndroidStandIns> AndroidStandIns::start(const std::string&) {
    std::fprintf(stderr, "player: --android needs the Java stand-ins, which this build has not\n");
    return nullptr;
}

} // namespace player
