// The game's application delegate: the one object the engine hands control
// to. It fixes the design size and runs the launch in its fixed order (ads,
// the first scene, balance repair, the game database, the rewards still
// owed, the ad channel, the first-install gifts, the launch time), and
// resumes the music when the game comes back to the foreground.
#pragma once

#include "VimbaFramework/Util/LaunchDelegate.h"

class GameApplication : public vimbaFramework::LaunchDelegate {
public:
    static constexpr const char* kFirstInstallKey = "KEY_FIRST_INSTALL";
    // When the game was first launched: decimal milliseconds (a string).
    static constexpr const char* kInstallTimeKey = "KEY_INSTALL_TIME";
    static constexpr const char* kDatabaseVersionKey = "KEY_DB_VERSION";
    static constexpr int kDatabaseVersion = 101;
    static constexpr int kGiftGold = 200;
    static constexpr int kGiftDiamonds = 10;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    engine::Size initDesignSize() override;
    bool isEnableHDDisplay() override;

    // Installs the packaged game database on a fresh install, or carries the
    // player's seed counts and unlocked items into a new copy of it.
    void setupDataBase();
};
