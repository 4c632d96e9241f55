/*
 * Shares a picture in two steps: TQSystemFunction saves it to the album, then the save's callback
 * reads the path from the settings and passes it to TQSocialNetworkJNI.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"

#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/android/TQSocialNetworkJNI.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "engine/platform/Settings.h"

TQSocialNetwork* TQSocialNetwork::m_pInstance = nullptr;

TQSocialNetwork* TQSocialNetwork::getInstance() {
    static TQSocialNetwork* const instance = m_pInstance = new TQSocialNetwork;
    return instance;
}

void TQSocialNetwork::shareWithImage(engine::Image* image) {
    TQSystemFunction system;
    // The callback captures nothing, so it depends on neither the image nor the local system
    // object.
    system.saveToAlbum(
        image,
        [](bool saved) {
            // The save's own result decides, not a path left by an earlier save.
            if (!saved) return;
            // The path comes through the "ShareAndroid" setting, since the callback receives only
            // a bool; a missing entry reads as "" and ends the share.
            const std::string path = engine::Settings::instance().getString("ShareAndroid", "");
            if (!path.empty()) TQSocialNetworkJNI::getInstance()->shareWithImage(path);
        },
        "share");
}
