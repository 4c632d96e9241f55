/*
 * Carries requests to the partner library's Android-side object and brings offer-wall rewards
 * back. nativeInit registers the object through init; each request then goes through prepare,
 * which logs when the call cannot be made, and finishes as a JavaCall. Rewards enter by
 * integralWallReward and reach the callback that showIntegralWall stored last.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/MoreGame/android/ZVMoreGameDravoJNI.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/BridgeLog.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaCall.h"

namespace {
// Used as the index into kMethods, so a new method needs its value and its row at the same
// position; kMethodCount stays last because it sizes the table.
enum Method : std::size_t {
    kShowMoreGame,
    kShowMoreGameIcon,
    kHasMoreGame,
    kHasIntegralWall,
    kHideMoreGameIcon,
    kShowIntegralWall,
    kMethodCount
};

const JavaMethodEntry kMethods[kMethodCount] = {
    {"showMoreGame", "()V", "JNI get Java method showMoreGame() Failed!"},
    {"showMoreGameIcon", "(IIII)V",
     "JNI get Java method showMoreIcon(int width, int height, int x, int y) Failed!"},
    {"hasMoreGame", "()Z", "JNI get Java method _hasMoreGame() Failed!"},
    {"hasIntegralWall", "()Z", "JNI get Java method _hasIntegralWall() Failed!"},
    {"hideMoreGameIcon", "()V", "JNI get Java method _hideMoreIcon() Failed!"},
    {"showIntegralWall", "()V", "JNI get Java method _showIntegralWall() Failed!"},
};

const JavaHalfRules kHalf = {
    "get ZVMoreGameDravoJNI class Failed!",
    "Cache JNI ZVMoreGameDravoJNI jobject Failed!",
    false, // object last
    true,
    nullptr,
};

// The call, logging `failure` when it cannot be made.
JavaCall prepare(JavaBindingPtr binding, std::size_t method, const char* name, const char* failure) {
    JavaCall call(std::move(binding), method, name);
    // The log line does not stop anything: the caller still uses the returned call, which then
    // does nothing and answers void or false.
    if (!call) BRIDGE_LOG("%s", failure);
    return call;
}
} // namespace

ZVMoreGameDravoJNI* ZVMoreGameDravoJNI::m_pInstance = nullptr;

ZVMoreGameDravoJNI* ZVMoreGameDravoJNI::getInstance() {
    static ZVMoreGameDravoJNI* const instance = m_pInstance = new ZVMoreGameDravoJNI;
    return instance;
}

bool ZVMoreGameDravoJNI::init(JNIEnv* env, jobject object) {
    return registerJavaHalf(env, object, kHalf, kMethods, _binding);
}

void ZVMoreGameDravoJNI::showMoreGame() {
    BRIDGE_LOG("JNI call showMoreGame() ---->!");
    prepare(_binding.get(), kShowMoreGame, "showMoreGame", "JNI call showMoreGame() Failed!").callVoid();
}

void ZVMoreGameDravoJNI::showMoreIcon(int width, int height, int x, int y) {
    prepare(_binding.get(), kShowMoreGameIcon, "showMoreGameIcon",
            "JNI call showMoreIcon(int width, int height, int x , int y) Failed!")
        .callVoid(width, height, x, y);
}

void ZVMoreGameDravoJNI::hideMoreIcon() {
    prepare(_binding.get(), kHideMoreGameIcon, "hideMoreGameIcon", "JNI call hideMoreIcon() Failed!")
        .callVoid();
}

void ZVMoreGameDravoJNI::showIntegralWall(std::function<void(int)> rewardCallback) {
    // Stored before the wall opens, so a reward that arrives while the call is still running
    // already finds the new callback. It stays stored even when the call below cannot be made.
    _rewardCallback.set(std::move(rewardCallback));
    prepare(_binding.get(), kShowIntegralWall, "showIntegralWall", "JNI call showIntegralWall() Failed!")
        .callVoid();
}

bool ZVMoreGameDravoJNI::hasMoreGame() {
    // False means either that the Android side said no or that it could not be asked; only the log
    // tells the two apart.
    return prepare(_binding.get(), kHasMoreGame, "hasMoreGame", "JNI call hasMoreGame() Failed!").callBool();
}

bool ZVMoreGameDravoJNI::hasIntegralWall() {
    return prepare(_binding.get(), kHasIntegralWall, "hasIntegralWall", "JNI call hasIntegralWall() Failed!")
        .callBool();
}

void ZVMoreGameDravoJNI::onIntegralWallReward(int reward) {
    BRIDGE_LOG("JNI onIntegralWallReward");
    // Works on a local copy, so a showIntegralWall that replaces the stored callback meanwhile
    // does not change the one about to run. The slot is not emptied: rewards of 5 and then 3 give
    // two calls, with 5 and with 3.
    std::function<void(int)> callback = _rewardCallback.get();
    // Calling an empty std::function would throw, and here that would happen inside a call from
    // Java.
    if (!callback) return;
    BRIDGE_LOG("JNI onIntegralWallReward in");
    callback(reward);
}

extern "C" JNIEXPORT jboolean JNICALL Java_com_zorvik_libdravo_moregame_ZVMoreGame_nativeInit(JNIEnv* env,
                                                                                              jobject thiz) {
    return ZVMoreGameDravoJNI::getInstance()->init(env, thiz) ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT void JNICALL
Java_com_zorvik_libdravo_moregame_ZVMoreGame_integralWallReward(JNIEnv*, jobject, jint reward) {
    ZVMoreGameDravoJNI::getInstance()->onIntegralWallReward(reward);
}
