// The player's desktop window: the software renderer's frame presented every
// frame through SDL2, scaled to fit the desktop. The mouse is one finger
// (press, drag, release), Escape the back key, typed text goes to the focused
// edit box; closing the window ends the game.
#pragma once

#include <memory>

namespace player {

class Player;

class Window {
public:
    // Null (and a line on standard error) when no window can be opened, or
    // when the player was built without SDL2.
    static std::unique_ptr<Window> open(Player& player);
    virtual ~Window() = default;

    // Draws the running scene and shows it.
    virtual void present() = 0;
    // Hands the mouse, keys and typed text to the game; false once the window was closed.
    virtual bool pumpEvents() = 0;
    // Plays in real time until the window is closed: the wall clock moves as it does.
    virtual void play() = 0;
};

} // namespace player
