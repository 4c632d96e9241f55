// Android half of the partner library's more-games page, icon and offer
// wall: the registered com.zorvik.libdravo.moregame.ZVMoreGame object and
// the reward callback. Works only after another half registered.
#pragma once

#include <jni.h>

#include <functional>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/GuardedCallback.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaBinding.h"

class ZVMoreGameDravoJNI {
public:
    static ZVMoreGameDravoJNI* getInstance();
    bool init(JNIEnv* env, jobject object);

    void showMoreGame();
    void showMoreIcon(int width, int height, int x, int y);
    void hideMoreIcon();
    void showIntegralWall(std::function<void(int)> rewardCallback);
    bool hasMoreGame();
    bool hasIntegralWall();
    // On the Android side's thread; the callback stays set.
    void onIntegralWallReward(int reward);

private:
    ZVMoreGameDravoJNI() = default;
    static ZVMoreGameDravoJNI* m_pInstance;
    GuardedCallback<void(int)> _rewardCallback;
    BindingSlot _binding;
};
