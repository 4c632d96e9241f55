// A player built without SDL2 has no window.
#include <cstdio>

#include "Window.h"

namespace player {

std::unique_ptr<Window> Window::open(Player&) {
    std::fprintf(stderr, "player: this player was built without SDL2 (libsdl2-dev), so it has no window\n");
    return nullptr;
}

} // namespace player
