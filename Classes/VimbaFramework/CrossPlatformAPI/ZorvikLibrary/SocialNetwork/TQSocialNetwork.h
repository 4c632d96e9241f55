// Hands a picture to the Android side's share sheet: saved into the gallery
// folder "share" first, then its path is shared. The share result comes back
// on the Android side's thread through networkResultCallback; a user that
// touches game state posts its work to the engine thread.
#pragma once

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/GuardedCallback.h"

namespace engine {
class Image;
}

class TQSocialNetwork {
public:
    static TQSocialNetwork* getInstance();
    virtual ~TQSocialNetwork() = default;

    // The image is the caller's and used only during the call.
    void shareWithImage(engine::Image* image);

    // Assigned and cleared by its user on the engine thread, called on the
    // Android side's thread; guarded so that clearing it while it runs is safe.
    GuardedCallback<void(int)> networkResultCallback;

private:
    TQSocialNetwork() = default;
    static TQSocialNetwork* m_pInstance;
};
