// Android half of the more-games button and page: the registered
// com.common.android.systemfunction.moregame.MoreGamesJni object. It caches
// no virtual machine itself, so it works only after another half registered.
#pragma once

#include <jni.h>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaBinding.h"

class TQMoreGameJNI {
public:
    static TQMoreGameJNI* getInstance();
    bool init(JNIEnv* env, jobject object);

    void showMoreGameButton(int type);
    void hideMoreGameButton(int type);
    void showMoreGame(int type, int shown);
    void hideMoreGame();

private:
    TQMoreGameJNI() = default;
    static TQMoreGameJNI* m_pInstance;
    BindingSlot _binding;
};
