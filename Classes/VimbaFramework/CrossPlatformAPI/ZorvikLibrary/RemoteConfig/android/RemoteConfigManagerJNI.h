// Android half of the remote switches: the registered
// com.zorvik.library.tolm.ZVTolm object and its six methods. Engine thread.
#pragma once

#include <jni.h>

#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaBinding.h"

class RemoteConfigManagerJNI {
public:
    static RemoteConfigManagerJNI* getInstance();
    bool init(JNIEnv* env, jobject object);

    bool getSwitchState(const char* key);
    int getRemoteConfig(const char* key);
    bool showRatingntrance();
    void showOppoMoreGame();
    void showUserCenter();
    std::string getChannelName();

private:
    RemoteConfigManagerJNI() = default;
    static RemoteConfigManagerJNI* m_pInstance;
    BindingSlot _binding;
};
