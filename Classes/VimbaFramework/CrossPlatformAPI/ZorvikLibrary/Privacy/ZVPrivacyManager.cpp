/*
 * Passes privacy requests on to the singleton ZVPrivacyManagerJNI, which holds both the
 * Android-side object and the accept callback; nothing is stored here beyond the instance pointer.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Privacy/ZVPrivacyManager.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Privacy/android/ZVPrivacyManagerJNI.h"

ZVPrivacyManager* ZVPrivacyManager::_pInstance = nullptr;

ZVPrivacyManager* ZVPrivacyManager::getInstance() {
    static ZVPrivacyManager* const instance = _pInstance = new ZVPrivacyManager;
    return instance;
}

bool ZVPrivacyManager::showLoginPrivacyDialog(std::function<void()> onAccept) {
    // An empty onAccept leaves an earlier callback in place. Storing comes before showing, so an
    // accept that follows at once finds the new callback.
    if (onAccept) ZVPrivacyManagerJNI::getInstance()->setOnAcceptCallback(std::move(onAccept));
    return ZVPrivacyManagerJNI::getInstance()->showLoginPrivacyDialog();
}

void ZVPrivacyManager::showPrivacyDetail() { ZVPrivacyManagerJNI::getInstance()->showPrivacyDetail(); }

void ZVPrivacyManager::showUserProtocolDetail() {
    ZVPrivacyManagerJNI::getInstance()->showUserProtocolDetail();
}

void ZVPrivacyManager::showKidsPrivacyDetail() {
    ZVPrivacyManagerJNI::getInstance()->showKidsPrivacyDetail();
}

void ZVPrivacyManager::showKidsUserProtocolDetail() {
    ZVPrivacyManagerJNI::getInstance()->showKidsUserProtocolDetail();
}
