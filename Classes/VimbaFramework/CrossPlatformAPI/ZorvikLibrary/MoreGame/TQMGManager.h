// More-games offers of two Android-side classes: the more-games button and
// page, and the partner library's page, floating icon and offer wall.
// Complete, but the game does not call it; made on the stack by a caller.
#pragma once

#include <functional>

class TQMGManager {
public:
    // Passed to the Android side as ints.
    enum MGType { MG_TYPE_DEFAULT = 0 };
    enum ShownType { SHOWN_TYPE_DEFAULT = 0 };

    void showMoreGameButton(MGType type);
    void hideMoreGameButton(MGType type);
    void showMoreGame(MGType type, ShownType shown);
    void hideMoreGame();
    void showMoreGameDravo();
    void showMoreIconDravo(int x, int y, int width, int height);
    void hideMoreIconDravo();
    // The reward callback (also an empty one) replaces the stored one; it
    // runs on the Android side's thread for every offer-wall reward.
    void showIntegralWall(std::function<void(int)> rewardCallback);
    bool hasMoreGame();
    bool hasIntegralWall();
};
