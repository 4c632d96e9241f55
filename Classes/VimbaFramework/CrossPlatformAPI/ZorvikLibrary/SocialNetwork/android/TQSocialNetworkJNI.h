// Android half of image sharing: the registered
// com.common.android.social_network.SocialNetworkCenter object and its share
// result, which runs the facade's callback on the delivering thread.
#pragma once

#include <jni.h>

#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaBinding.h"

class TQSocialNetworkJNI {
public:
    static TQSocialNetworkJNI* getInstance();
    bool init(JNIEnv* env, jobject object);
    void shareWithImage(const std::string& path);
    void onNetworkResult(int result);

private:
    TQSocialNetworkJNI() = default;
    static TQSocialNetworkJNI* m_pInstance;
    BindingSlot _binding;
};
