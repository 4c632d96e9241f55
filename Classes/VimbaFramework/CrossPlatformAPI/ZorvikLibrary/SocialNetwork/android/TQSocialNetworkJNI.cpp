/*
 * Passes an image path to the registered Java object and brings the share result back to the game.
 * nativeInit has to run first, since it fills _binding, which shareWithImage then reads for each
 * call. The result comes in through nativeNetworkResult and ends in the callback held by
 * TQSocialNetwork.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/android/TQSocialNetworkJNI.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/BridgeLog.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JNIHelper.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaCall.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"

namespace {
// The values index kMethods, so both must keep the same order; kMethodCount stays last to size the
// table.
enum Method : std::size_t { kShareWithImage, kMethodCount };

const JavaMethodEntry kMethods[kMethodCount] = {
    {"shareWithImage", "(Ljava/lang/String;)V", "JNI get Java method shareWithImage(String) Failed!"},
};

const JavaHalfRules kHalf = {
    "initial JNI SocialNetwork class Failed!",
    "Cache JNI jobject Java Failed!",
    true, // object first
    true,
    nullptr,
};
} // namespace

TQSocialNetworkJNI* TQSocialNetworkJNI::m_pInstance = nullptr;

TQSocialNetworkJNI* TQSocialNetworkJNI::getInstance() {
    // The static local is initialised once, even when several threads arrive together, and
    // m_pInstance is set in that same step.
    static TQSocialNetworkJNI* const instance = m_pInstance = new TQSocialNetworkJNI;
    return instance;
}

bool TQSocialNetworkJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    return registerJavaHalf(env, object, kHalf, kMethods, _binding);
}

void TQSocialNetworkJNI::shareWithImage(const std::string& path) {
    JavaCall(_binding.get(), kShareWithImage, "shareWithImage").callVoid(path);
}

void TQSocialNetworkJNI::onNetworkResult(int result) {
    BRIDGE_LOG("TQSocialNetworkJNI::onNetworkResult");
    if (TQSocialNetwork::getInstance()->networkResultCallback.call(result))
        BRIDGE_LOG("TQSocialNetworkJNI::onNetworkResult");
}

// In JNI names _1 stands for an underscore, so social_1network is the Java package social_network;
// renaming either side breaks the lookup.
extern "C" JNIEXPORT jboolean JNICALL
Java_com_common_android_social_1network_SocialNetworkCenter_nativeInit(JNIEnv* env, jobject thiz) {
    return TQSocialNetworkJNI::getInstance()->init(env, thiz) ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT void JNICALL
Java_com_common_android_social_1network_SocialNetworkCenter_nativeNetworkResult(JNIEnv*, jobject,
                                                                                jint result) {
    TQSocialNetworkJNI::getInstance()->onNetworkResult(result);
}
