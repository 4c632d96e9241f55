/*
 * Forwards every call to one of two singleton Android halves: TQMoreGameJNI takes the calls with
 * an MGType and hideMoreGame, ZVMoreGameDravoJNI takes the rest. The class keeps no state of its
 * own, so separate instances act on the same two halves.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/MoreGame/TQMGManager.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/MoreGame/android/TQMoreGameJNI.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/MoreGame/android/ZVMoreGameDravoJNI.h"

void TQMGManager::showMoreGameButton(MGType type) { TQMoreGameJNI::getInstance()->showMoreGameButton(type); }

void TQMGManager::hideMoreGameButton(MGType type) { TQMoreGameJNI::getInstance()->hideMoreGameButton(type); }

void TQMGManager::showMoreGame(MGType type, ShownType shown) {
    TQMoreGameJNI::getInstance()->showMoreGame(type, shown);
}

void TQMGManager::hideMoreGame() { TQMoreGameJNI::getInstance()->hideMoreGame(); }

void TQMGManager::showMoreGameDravo() { ZVMoreGameDravoJNI::getInstance()->showMoreGame(); }

void TQMGManager::showMoreIconDravo(int x, int y, int width, int height) {
    // The half takes the size before the position: (10, 20, 64, 48) goes on as (64, 48, 10, 20).
    // All four are ints, so the compiler would not notice a swapped pair.
    ZVMoreGameDravoJNI::getInstance()->showMoreIcon(width, height, x, y);
}

void TQMGManager::hideMoreIconDravo() { ZVMoreGameDravoJNI::getInstance()->hideMoreIcon(); }

void TQMGManager::showIntegralWall(std::function<void(int)> rewardCallback) {
    ZVMoreGameDravoJNI::getInstance()->showIntegralWall(std::move(rewardCallback));
}

bool TQMGManager::hasMoreGame() { return ZVMoreGameDravoJNI::getInstance()->hasMoreGame(); }

bool TQMGManager::hasIntegralWall() { return ZVMoreGameDravoJNI::getInstance()->hasIntegralWall(); }
