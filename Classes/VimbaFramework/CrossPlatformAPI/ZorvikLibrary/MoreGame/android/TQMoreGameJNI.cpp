/*
 * Turns each show or hide request into one JavaCall on the registered Android-side object.
 * nativeInit passes that object to init, which hands the method table and _binding to
 * registerJavaHalf; later requests read _binding and pick their method by its Method index. While
 * _binding has no object, requests do nothing.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/MoreGame/android/TQMoreGameJNI.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaCall.h"

namespace {
// Each value is also a row number in kMethods, so both must keep the same order: kShowMoreGame is
// 2, and row 2 is showMoreGame.
enum Method : std::size_t {
    kShowMoreGameButton,
    kHideMoreGameButton,
    kShowMoreGame,
    kHideMoreGame,
    kMethodCount
};

const JavaMethodEntry kMethods[kMethodCount] = {
    {"showMoreGameButton", "(I)V", "JNI get Java method showMoreGameButton(int) Failed!"},
    {"hideMoreGameButton", "(I)V", "JNI get Java method hideMoreGameButton(int) Failed!"},
    {"showMoreGame", "(II)V", "JNI get Java method showMoreGame(int, int) Failed!"},
    {"hideMoreGame", "()V", "JNI get Java method hideMoreGame() Failed!"},
};

const JavaHalfRules kHalf = {
    "get TQMoreGameJNI class Failed!",
    "Cache JNI TQMoreGameJNI jobject Failed!",
    false, // object last
    true,
    nullptr,
};
} // namespace

TQMoreGameJNI* TQMoreGameJNI::m_pInstance = nullptr;

TQMoreGameJNI* TQMoreGameJNI::getInstance() {
    // The static local is initialised once, even when two threads arrive together; the instance is
    // never deleted.
    static TQMoreGameJNI* const instance = m_pInstance = new TQMoreGameJNI;
    return instance;
}

bool TQMoreGameJNI::init(JNIEnv* env, jobject object) {
    return registerJavaHalf(env, object, kHalf, kMethods, _binding);
}

void TQMoreGameJNI::showMoreGameButton(int type) {
    JavaCall(_binding.get(), kShowMoreGameButton, "showMoreGameButton").callVoid(type);
}

void TQMoreGameJNI::hideMoreGameButton(int type) {
    JavaCall(_binding.get(), kHideMoreGameButton, "hideMoreGameButton").callVoid(type);
}

void TQMoreGameJNI::showMoreGame(int type, int shown) {
    // Two ints give "II" in the debug check, which matches "(II)V" in the table.
    JavaCall(_binding.get(), kShowMoreGame, "showMoreGame").callVoid(type, shown);
}

void TQMoreGameJNI::hideMoreGame() { JavaCall(_binding.get(), kHideMoreGame, "hideMoreGame").callVoid(); }

extern "C" JNIEXPORT jboolean JNICALL
Java_com_common_android_systemfunction_moregame_MoreGamesJni_nativeInit(JNIEnv* env, jobject thiz) {
    return TQMoreGameJNI::getInstance()->init(env, thiz) ? JNI_TRUE : JNI_FALSE;
}
