/*
 * Registers the Java analytics object and calls its methods by fixed positions in a lookup table.
 * nativeInit, called from Java, leads to init, which caches the virtual machine and publishes the
 * object with its method ids in _binding. Each later request copies that unit out of the slot into
 * a JavaCall, so a new registration does not disturb a call in progress. The event with a
 * parameter table takes more work, as it first builds a Java HashMap through JNI and releases its
 * local references itself.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/android/AnalyticsJNI.h"

#include <cstring>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/BridgeLog.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JNIHelper.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaCall.h"

namespace {
// The values index kMethods and the id list made from it, so both must keep the same order;
// kMethodCount stays last because it sizes the table.
enum Method : std::size_t {
    kSendEvent,
    kSendEventWithMap,
    kSetDebugMode,
    kEndSession,
    kGetDebugMode,
    kMethodCount
};

// The two sendEvent entries differ only in the third parameter, and the signature is what selects
// the Java overload.
const JavaMethodEntry kMethods[kMethodCount] = {
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "JNI get Java method sendEvent(String, String) Failed!"},
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/util/HashMap;)V",
     "JNI get Java method sendEvent(String, HashMap) Failed!"},
    {"setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"},
    {"endSession", "()V", "JNI get Java method endSession Failed!"},
    {"getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!"},
};

// With the object cached first, a failed lookup still leaves the earlier methods callable: if
// endSession (index 3) is not found, ids 0 to 2 are set and 3 and 4 stay null.
const JavaHalfRules kHalf = {
    "initial JNI Analytics class Failed!",
    "Cache JNI Analytics jobject Java Failed!",
    true, // object first
    true,
    nullptr,
};

// A Java string made from the raw bytes of `text` (up to its first zero byte)
// with the default character set; null (exception cleared and logged) on failure.
jobject newStringFromBytes(JNIEnv* env, jclass stringClass, jmethodID fromBytes, const std::string& text) {
    // Bytes are handed over instead of using NewStringUTF, which expects modified UTF-8; here Java
    // does the decoding. An empty text gives length 0 and an empty array.
    const jsize length = static_cast<jsize>(std::strlen(text.c_str()));
    jbyteArray bytes = env->NewByteArray(length);
    if (JNIHelper::clearException(env, "NewByteArray") || !bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.c_str()));
    jobject made = nullptr;
    // The constructor runs only when no exception is left from the copy, and the byte array is
    // released on either path.
    if (!JNIHelper::clearException(env, "SetByteArrayRegion")) {
        made = env->NewObject(stringClass, fromBytes, bytes);
        if (JNIHelper::clearException(env, "new String(byte[])")) made = nullptr;
    }
    env->DeleteLocalRef(bytes);
    return made;
}
} // namespace

AnalyticsJNI* AnalyticsJNI::m_pInstance = nullptr;

AnalyticsJNI* AnalyticsJNI::getInstance() {
    static AnalyticsJNI* const instance = m_pInstance = new AnalyticsJNI;
    return instance;
}

bool AnalyticsJNI::init(JNIEnv* env, jobject object) {
    BRIDGE_LOG("AnalyticsJNI::init");
    // JavaCall later gets its environment through the virtual machine cached here.
    JNIHelper::getInstance()->init(env);
    return registerJavaHalf(env, object, kHalf, kMethods, _binding);
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value) {
    BRIDGE_LOG("AnalyticsJNI::sendEvent(std::string eventName, std::string value)");
    // The Java method takes three strings, so a third argument must be passed although this
    // overload has only two values.
    JavaCall(_binding.get(), kSendEvent, "sendEvent").callVoid(name, value, "");
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value,
                             const std::map<std::string, std::string>& params) {
    BRIDGE_LOG("AnalyticsJNI::sendEvent(std::string eventName, std::string value)2");
    JavaCall call(_binding.get(), kSendEventWithMap, "sendEvent");
    if (!call) return;
    JNIEnv* env = call.env();

    // Every local reference made here is deleted before returning; those of
    // one entry are deleted within its loop step.
    jclass mapClass = env->FindClass("java/util/HashMap");
    // clearException comes first in these tests so that a pending exception is cleared even when
    // the result is null; most JNI calls are not allowed while one is pending.
    if (JNIHelper::clearException(env, "FindClass java/util/HashMap") || !mapClass) return;
    jclass stringClass = nullptr;
    jobject map = nullptr;
    // Captures by reference, so it sees map and stringClass as they are when it runs; whichever is
    // still null is skipped.
    auto cleanUp = [&]() {
        if (map) env->DeleteLocalRef(map);
        if (stringClass) env->DeleteLocalRef(stringClass);
        env->DeleteLocalRef(mapClass);
    };

    jmethodID mapInit = JNIHelper::getMethodID(env, mapClass, "<init>", "()V");
    if (JNIHelper::clearException(env, "HashMap.<init>") || !mapInit) return cleanUp();
    map = env->NewObject(mapClass, mapInit);
    if (JNIHelper::clearException(env, "new HashMap") || !map) return cleanUp();
    jmethodID put = JNIHelper::getMethodID(env, mapClass, "put",
                                           "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (JNIHelper::clearException(env, "HashMap.put") || !put) return cleanUp();
    stringClass = env->FindClass("java/lang/String");
    if (JNIHelper::clearException(env, "FindClass java/lang/String") || !stringClass) return cleanUp();
    jmethodID fromBytes = JNIHelper::getMethodID(env, stringClass, "<init>", "([B)V");
    if (JNIHelper::clearException(env, "String.<init>([B)") || !fromBytes) return cleanUp();

    for (const auto& entry : params) {
        jobject key = newStringFromBytes(env, stringClass, fromBytes, entry.first);
        jobject text = key ? newStringFromBytes(env, stringClass, fromBytes, entry.second) : nullptr;
        bool failed = !key || !text;
        if (!failed) {
            // put returns the value it replaced, as a new local reference. Keys that differ only
            // after a zero byte become the same Java string, so the later entry wins and previous
            // is not null.
            jobject previous = env->CallObjectMethod(map, put, key, text);
            failed = JNIHelper::clearException(env, "HashMap.put");
            if (previous) env->DeleteLocalRef(previous);
        }
        if (text) env->DeleteLocalRef(text);
        if (key) env->DeleteLocalRef(key);
        // One entry that cannot be converted or stored drops the whole event; nothing is sent with
        // a partial table.
        if (failed) return cleanUp();
    }

    // The map stays owned by this method, since JavaArgs deletes only the strings it made itself;
    // cleanUp therefore has to follow the call.
    call.callVoid(name, value, map);
    cleanUp();
}

void AnalyticsJNI::setDebugMode(bool debug) {
    JavaCall(_binding.get(), kSetDebugMode, "setDebugMode").callVoid(debug);
}

bool AnalyticsJNI::getDebugMode() {
    // A Java exception during the call reads as false.
    return JavaCall(_binding.get(), kGetDebugMode, "getDebugMode").callBool();
}

void AnalyticsJNI::endSession() { JavaCall(_binding.get(), kEndSession, "endSession").callVoid(); }

// The virtual machine finds this function by its name, which spells out the Java package, class
// and method; renaming either side alone breaks the link.
extern "C" JNIEXPORT jboolean JNICALL
Java_com_zorvik_library_analyticssdk_TQAnalytics_nativeInit(JNIEnv* env, jobject thiz) {
    return AnalyticsJNI::getInstance()->init(env, thiz) ? JNI_TRUE : JNI_FALSE;
}
