// The privacy dialog at login and the four detail pages of the Android
// side's privacy service. Complete, but the game does not call it.
#pragma once

#include <functional>

class ZVPrivacyManager {
public:
    static ZVPrivacyManager* getInstance();
    virtual ~ZVPrivacyManager() = default;

    // A non-empty onAccept replaces the stored one; it runs once, on the
    // Android side's thread, when the player accepts.
    bool showLoginPrivacyDialog(std::function<void()> onAccept);
    void showPrivacyDetail();
    void showUserProtocolDetail();
    void showKidsPrivacyDetail();
    void showKidsUserProtocolDetail();

private:
    ZVPrivacyManager() = default;
    static ZVPrivacyManager* _pInstance;
};
