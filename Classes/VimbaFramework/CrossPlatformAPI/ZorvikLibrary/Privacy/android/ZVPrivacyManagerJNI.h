// Android half of the privacy facade: the registered com.zorvik.privacy.
// ZVPrivacyManager object, its five methods and the accept callback.
#pragma once

#include <jni.h>

#include <functional>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/GuardedCallback.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaBinding.h"

class ZVPrivacyManagerJNI {
public:
    static ZVPrivacyManagerJNI* getInstance();
    bool init(JNIEnv* env, jobject object);

    void setOnAcceptCallback(std::function<void()> callback);
    bool showLoginPrivacyDialog();
    void showPrivacyDetail();
    void showUserProtocolDetail();
    void showKidsPrivacyDetail();
    void showKidsUserProtocolDetail();
    // On the Android side's thread: runs the accept callback once and clears it.
    void onAcceptPrivacy();

private:
    ZVPrivacyManagerJNI() = default;
    static ZVPrivacyManagerJNI* m_pInstance;
    GuardedCallback<void()> _acceptCallback;
    BindingSlot _binding;
};
