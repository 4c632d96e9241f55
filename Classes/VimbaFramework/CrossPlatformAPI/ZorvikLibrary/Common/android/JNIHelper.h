// The Java virtual machine cached at the first registration, an environment
// for the calling thread and the global-reference helpers shared by every
// Android half of the platform bridge.
#pragma once

#include <jni.h>

#include <atomic>
#include <string>

class JNIHelper {
public:
    static JNIHelper* getInstance();
    virtual ~JNIHelper();
    // Caches the virtual machine of a registration's environment.
    virtual void init(JNIEnv* env);

    // The calling thread's environment; a thread that is not attached yet is
    // attached as "NativeThread" and detached again when it ends. Null when
    // no virtual machine is known or attaching fails.
    static JNIEnv* getJNIEnv();

    // A global reference to `local`, whose local reference is deleted; null
    // for a null argument.
    static jobject makeGlobalRef(JNIEnv* env, jobject local);
    static jobject makeGlobalRef(jobject local);
    static void deleteGlobalRef(JNIEnv* env, jobject ref);
    static void deleteGlobalRef(jobject ref);

    // GetMethodID for every lookup the bridge makes, so that one place sees
    // each class, name and descriptor asked for.
    static jmethodID getMethodID(JNIEnv* env, jclass type, const char* name, const char* signature);
    // Told of each lookup before it is made (tests compare the bridge's
    // lookups with the Android side's names); null for none. Any thread.
    using LookupObserver = void (*)(JNIEnv* env, jclass type, const char* name, const char* signature);
    static void setLookupObserver(LookupObserver observer);

    // When a Java exception is pending: clears it, logs it with `what` (the
    // operation that raised it) and returns true.
    static bool clearException(JNIEnv* env, const char* what);
    // The text of a Java string as UTF-8; "" for a null string.
    static std::string toStdString(JNIEnv* env, jstring text);

    // Written by the first registration, read by any thread.
    static std::atomic<JavaVM*> stJavaVM;

private:
    JNIHelper() = default;
};
