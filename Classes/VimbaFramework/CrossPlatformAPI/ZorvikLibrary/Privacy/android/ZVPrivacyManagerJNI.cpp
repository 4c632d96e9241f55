/*
 * Opens the privacy dialog and detail pages through the registered Android-side object and runs
 * the accept callback when Java reports it. nativeInit leads to init, which must have filled
 * _binding before a request has any effect. The callback has its own slot, so it can be set before
 * or after registration.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Privacy/android/ZVPrivacyManagerJNI.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/BridgeLog.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JNIHelper.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaCall.h"

namespace {
// These values index kMethods, so the two lists must stay in step: kShowUserProtocolDetail is 2
// and must find its "()V" method in row 2.
enum Method : std::size_t {
    kShowLoginPrivacyDialog,
    kShowPrivacyDetail,
    kShowUserProtocolDetail,
    kShowKidsPrivacyDetail,
    kShowKidsUserProtocolDetail,
    kMethodCount
};

const JavaMethodEntry kMethods[kMethodCount] = {
    {"showLoginPrivacyDialog", "()Z", "JNI get Java method _methodShowLoginPrivacyDialog Failed!"},
    {"showPrivacyDetail", "()V", "JNI get Java method _methodShowPrivacyDetail Failed!"},
    {"showUserProtocolDetail", "()V", "JNI get Java method _methodShowUserProtocolDetail Failed!"},
    {"showKidsPrivacyDetail", "()V", "JNI get Java method _methodShowKidsPrivacyDetail Failed!"},
    {"showKidsUserProtocolDetail", "()V", "JNI get Java method _methodShowKidsUserProtocolDetail Failed!"},
};

const JavaHalfRules kHalf = {
    "initial JNI Privacy class Failed!",
    "Cache JNI Privacy jobject Java Failed!",
    true, // object first
    true,
    nullptr,
};
} // namespace

ZVPrivacyManagerJNI* ZVPrivacyManagerJNI::m_pInstance = nullptr;

ZVPrivacyManagerJNI* ZVPrivacyManagerJNI::getInstance() {
    static ZVPrivacyManagerJNI* const instance = m_pInstance = new ZVPrivacyManagerJNI;
    return instance;
}

bool ZVPrivacyManagerJNI::init(JNIEnv* env, jobject object) {
    BRIDGE_LOG("ZVPrivacyManagerJNI::init");
    // Sets up JNIHelper from this env before registering, so this half does not wait for another
    // one to do it.
    JNIHelper::getInstance()->init(env);
    return registerJavaHalf(env, object, kHalf, kMethods, _binding);
}

void ZVPrivacyManagerJNI::setOnAcceptCallback(std::function<void()> callback) {
    // Replaces whatever was stored, even with an empty function; it is the facade that filters
    // empty ones out.
    _acceptCallback.set(std::move(callback));
}

bool ZVPrivacyManagerJNI::showLoginPrivacyDialog() {
    // The call is made by hand because callBool accepts only 1 as true: an answer of 2 gives true
    // here and would give false there. This path also skips the debug descriptor check, so the
    // "()Z" row and CallBooleanMethod must be kept matching by hand.
    JavaCall call(_binding.get(), kShowLoginPrivacyDialog, "showLoginPrivacyDialog");
    // Must come before the env is used: env() is null whenever the call cannot be made.
    if (!call) return false;
    // Any nonzero answer counts as true here.
    const jboolean answer = call.env()->CallBooleanMethod(call.object(), call.id());
    // After a Java exception the answer has no meaning, and a pending exception must be cleared
    // before most other JNI calls, so this check comes before answer is read.
    if (JNIHelper::clearException(call.env(), "showLoginPrivacyDialog")) return false;
    return answer != 0;
}

void ZVPrivacyManagerJNI::showPrivacyDetail() {
    JavaCall(_binding.get(), kShowPrivacyDetail, "showPrivacyDetail").callVoid();
}

void ZVPrivacyManagerJNI::showUserProtocolDetail() {
    JavaCall(_binding.get(), kShowUserProtocolDetail, "showUserProtocolDetail").callVoid();
}

void ZVPrivacyManagerJNI::showKidsPrivacyDetail() {
    JavaCall(_binding.get(), kShowKidsPrivacyDetail, "showKidsPrivacyDetail").callVoid();
}

void ZVPrivacyManagerJNI::showKidsUserProtocolDetail() {
    JavaCall(_binding.get(), kShowKidsUserProtocolDetail, "showKidsUserProtocolDetail").callVoid();
}

// Taking the callback out as it runs means a second accept without a new callback finds nothing to
// call.
void ZVPrivacyManagerJNI::onAcceptPrivacy() { _acceptCallback.takeAndCall(); }

extern "C" JNIEXPORT jboolean JNICALL Java_com_zorvik_privacy_ZVPrivacyManager_nativeInit(JNIEnv* env,
                                                                                          jobject thiz) {
    return ZVPrivacyManagerJNI::getInstance()->init(env, thiz) ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT void JNICALL Java_com_zorvik_privacy_ZVPrivacyManager_onAcceptPrivacy(JNIEnv*, jobject) {
    ZVPrivacyManagerJNI::getInstance()->onAcceptPrivacy();
}
