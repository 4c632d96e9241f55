/*
 * Asks the registered Android-side object for switches, integers and the channel name, and opens
 * its pages. nativeInit calls init, which sets up JNIHelper and then registers the object in
 * _binding; each query afterwards takes the current binding and makes one JavaCall. Failed calls
 * give false, 0 or an empty string, so callers cannot tell them from real answers of that value.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/android/RemoteConfigManagerJNI.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/BridgeLog.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JNIHelper.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaCall.h"

namespace {

// Order matters only in that it must equal the row order of kMethods: kGetRemoteConfigInt is 4,
// and row 4 returns an int.
enum Method : std::size_t {
    kShowRatingentrance,
    kGetSwitchState,
    kShowOppoMoreGame,
    kShowUserCenter,
    kGetRemoteConfigInt,
    kGetChannelName,
    kMethodCount
};

const JavaMethodEntry kMethods[kMethodCount] = {
    {"showRatingentrance", "()Z", "get method_showRatingntrance id Failed!"},
    {"getSwitchState", "(Ljava/lang/String;)Z", "get method_switch_state id Failed!"},
    {"showOppoMoreGame", "()V", "get showOppoMoreGames id Failed!"},
    {"showUserCenter", "()V", "get method_showUserCenterid Failed!"},
    {"getRemoteConfigInt", "(Ljava/lang/String;)I", "get getRemoteConfigInt id Failed!"},
    {"getChannelName", "()Ljava/lang/String;", "get getChannelName id Failed!"},
};

// The class is used for the lookups only; the object keeps it loaded.
const JavaHalfRules kHalf = {
    "get ZVTolm class Failed!",
    "Cache JNI ZVTolm jobject Failed!",
    true,  // object first
    false, // no global class reference
    nullptr,
};

} // namespace

RemoteConfigManagerJNI* RemoteConfigManagerJNI::m_pInstance = nullptr;

RemoteConfigManagerJNI* RemoteConfigManagerJNI::getInstance() {
    static RemoteConfigManagerJNI* const instance = m_pInstance = new RemoteConfigManagerJNI;
    return instance;
}

bool RemoteConfigManagerJNI::init(JNIEnv* env, jobject object) {
    // Done before registering, so this half sets up JNIHelper for itself.
    JNIHelper::getInstance()->init(env);
    return registerJavaHalf(env, object, kHalf, kMethods, _binding);
}

bool RemoteConfigManagerJNI::getSwitchState(const char* key) {
    // The key becomes a Java string for the length of the call; a null key is sent as "".
    return JavaCall(_binding.get(), kGetSwitchState, "getSwitchState").callBool(key);
}

int RemoteConfigManagerJNI::getRemoteConfig(const char* key) {
    // A result of 0 can be a configured 0 or a failed call, so 0 should not be given a meaning
    // that a failure must not trigger.
    return JavaCall(_binding.get(), kGetRemoteConfigInt, "getRemoteConfigInt").callInt(key);
}

bool RemoteConfigManagerJNI::showRatingntrance() {
    // The Android-side name has an "e" that the C++ method name lacks. The lookup uses the
    // spelling in the table, so the two must not be aligned by changing that row.
    return JavaCall(_binding.get(), kShowRatingentrance, "showRatingentrance").callBool();
}

void RemoteConfigManagerJNI::showOppoMoreGame() {
    JavaCall(_binding.get(), kShowOppoMoreGame, "showOppoMoreGame").callVoid();
}

void RemoteConfigManagerJNI::showUserCenter() {
    BRIDGE_LOG("JNI-------------->method_showUserCenter");
    JavaCall(_binding.get(), kShowUserCenter, "showUserCenter").callVoid();
}

std::string RemoteConfigManagerJNI::getChannelName() {
    // A null answer from Java also arrives as an empty string.
    return JavaCall(_binding.get(), kGetChannelName, "getChannelName").callString();
}

// The runtime can bind this function by its name, which encodes the Java package, class and
// method, so renaming one side alone breaks registration.
extern "C" JNIEXPORT jboolean JNICALL Java_com_zorvik_library_tolm_ZVTolm_nativeInit(JNIEnv* env,
                                                                                     jobject thiz) {
    return RemoteConfigManagerJNI::getInstance()->init(env, thiz) ? JNI_TRUE : JNI_FALSE;
}
