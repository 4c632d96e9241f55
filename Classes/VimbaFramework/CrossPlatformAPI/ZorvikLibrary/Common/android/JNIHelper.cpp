/*
 * Gives any thread a JNI environment and holds the reference, lookup, exception and string helpers
 * that the bridge shares. init stores the virtual machine in stJavaVM, and until then getJNIEnv
 * returns null. A thread that getJNIEnv attaches is noted in a thread-local object whose
 * destructor detaches it. clearException and toStdString use each other: the first reads the
 * exception's text, the second reports a failed string read.
 */
#include "JNIHelper.h"

#include "BridgeLog.h"

std::atomic<JavaVM*> JNIHelper::stJavaVM{nullptr};

namespace {

// Detaches the thread at its end when getJNIEnv attached it: a native thread
// left attached keeps the virtual machine from shutting down and leaks its
// Java thread object.
struct AttachedThread {
    JavaVM* vm = nullptr;
    // vm stays null on threads that were already attached, so those are left as they were.
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

std::atomic<JNIHelper::LookupObserver> g_lookupObserver{nullptr};

} // namespace

JNIHelper* JNIHelper::getInstance() {
    static JNIHelper* const instance = new JNIHelper;
    return instance;
}

JNIHelper::~JNIHelper() { stJavaVM.store(nullptr); }

void JNIHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        BRIDGE_LOG("get JavaVM Failed!");
        return;
    }
    // The release store pairs with the acquire load in getJNIEnv, which may run on another thread.
    stJavaVM.store(vm, std::memory_order_release);
}

JNIEnv* JNIHelper::getJNIEnv() {
    JavaVM* vm = stJavaVM.load(std::memory_order_acquire);
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    // GetEnv only asks and never attaches; JNI_EDETACHED is the one answer that leads on to
    // attaching.
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED) {
        BRIDGE_LOG("Failed to get the JNI environment of this thread: GetEnv returned %d",
                   static_cast<int>(got));
        return nullptr;
    }
    JavaVMAttachArgs args;
    args.version = JNI_VERSION_1_6;
    args.name = const_cast<char*>("NativeThread");
    args.group = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK || !env) {
        BRIDGE_LOG("Failed to attach this thread to the Java VM as 'NativeThread'");
        return nullptr;
    }
    // Reached only after an attach made here. Later calls on this thread get JNI_OK above and
    // return early.
    t_attached.vm = vm;
    return env;
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject local) {
    if (!env || !local) return nullptr;
    jobject global = env->NewGlobalRef(local);
    // The local reference is consumed even when NewGlobalRef returned null, so the caller must not
    // use it afterwards.
    env->DeleteLocalRef(local);
    return global;
}

jobject JNIHelper::makeGlobalRef(jobject local) { return makeGlobalRef(getJNIEnv(), local); }

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject ref) {
    if (env && ref) env->DeleteGlobalRef(ref);
}

void JNIHelper::deleteGlobalRef(jobject ref) {
    // Tested before getJNIEnv, so a null reference does not attach the thread for nothing.
    if (ref) deleteGlobalRef(getJNIEnv(), ref);
}

jmethodID JNIHelper::getMethodID(JNIEnv* env, jclass type, const char* name, const char* signature) {
    if (!env || !type) return nullptr;
    // Loaded once into a local, so that a concurrent setLookupObserver(nullptr) cannot empty the
    // pointer between the test and the call.
    if (LookupObserver observer = g_lookupObserver.load()) observer(env, type, name, signature);
    return env->GetMethodID(type, name, signature);
}

void JNIHelper::setLookupObserver(LookupObserver observer) { g_lookupObserver.store(observer); }

bool JNIHelper::clearException(JNIEnv* env, const char* what) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Must precede the calls below, which are not allowed with an exception pending; the local
    // reference in thrown stays valid after the clear.
    env->ExceptionClear();

    // The exception's own text, when it can be had without a second one.
    std::string text = "unknown exception";
    if (thrown) {
        jclass type = env->GetObjectClass(thrown);
        jmethodID toString = getMethodID(env, type, "toString", "()Ljava/lang/String;");
        if (toString) {
            jstring described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            // Cleared directly rather than through clearException, so a toString that throws
            // cannot start a recursion; the text then stays "unknown exception".
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
            } else if (described) {
                text = toStdString(env, described);
            }
            if (described) env->DeleteLocalRef(described);
        } else if (env->ExceptionCheck()) {
            env->ExceptionClear();
        }
        if (type) env->DeleteLocalRef(type);
        env->DeleteLocalRef(thrown);
    }
    BRIDGE_LOG("Java exception in %s: %s", what ? what : "a JNI call", text.c_str());
    return true;
}

std::string JNIHelper::toStdString(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        // Out of memory: the pending OutOfMemoryError is cleared and logged.
        clearException(env, "GetStringUTFChars");
        return std::string();
    }
    // Copied before the release, which ends the life of chars. A zero character in the Java text
    // arrives as the two bytes C0 80, so the copy is not cut there.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}
