#include "JvmSupport.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdlib>
#include <mutex>

#ifndef STANDINS_CLASSPATH
#error "STANDINS_CLASSPATH must name the class folder of the Android-side stand-ins"
#endif

// Makes the test executable a built-in "gardenrobe" library for the Java VM:
// the stand-ins' System.loadLibrary("gardenrobe") finds this symbol in the
// process, so their natives resolve to the Java_... entry points that this
// executable exports (it links with ENABLE_EXPORTS). The VM and the test
// thereby share the one copy of the bridge linked into the test.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_gardenrobe(JavaVM*, void*) { return JNI_VERSION_1_8; }

// Read by the sanitizer runtimes at start-up (when the program is built with
// them); options in the environment still override these.
// The VM uses SIGSEGV itself (implicit null checks, safepoint polls), so
// AddressSanitizer leaves that signal to it. What the VM keeps allocated
// until exit is the VM's own (lsan.supp). ThreadSanitizer suppressions:
// tsan.supp says why each entry is there.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
extern "C" const char* __lsan_default_options() {
    return "suppressions=" SANITIZER_SUPPRESSIONS_DIR "/lsan.supp";
}
extern "C" const char* __tsan_default_options() {
    return "suppressions=" SANITIZER_SUPPRESSIONS_DIR "/tsan.supp";
}

namespace bridge_test {

namespace {

JavaVM* g_vm = nullptr;

// Run by exit(), before the static destructors of the VM's library, which
// registered earlier: the VM's watcher thread, which with -Xcheck:jni
// compares the signal handlers against the VM's saved table every 50 ms,
// would otherwise go on running while exit() frees that table, and print
// "Warning: SIGSEGV handler modified!" (or SIGUSR2, ...) when it reads the
// freed memory. Destroying the VM stops that thread first.
void destroyVm() {
    if (g_vm) g_vm->DestroyJavaVM();
    g_vm = nullptr;
}

JavaVM* startVm() {
    static std::string classPath = std::string("-Djava.class.path=") + STANDINS_CLASSPATH;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("-Dfile.encoding=UTF-8"), nullptr},
        // No attach listener thread: nothing attaches to a test VM.
        {const_cast<char*>("-XX:+DisableAttachMechanism"), nullptr},
    };
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    std::atexit(destroyVm);
    return vm;
}

jclass findClass(JNIEnv* env, const std::string& dotted) {
    std::string slashed = dotted;
    for (char& c : slashed)
        if (c == '.') c = '/';
    jclass local = env->FindClass(slashed.c_str());
    expectNoJavaException(("FindClass " + dotted).c_str());
    if (!local) return nullptr;
    jclass global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

jmethodID method(JNIEnv* env, jclass type, const char* name, const char* signature) {
    jmethodID id = env->GetMethodID(type, name, signature);
    expectNoJavaException(name);
    return id;
}

// The text of a Java string; the reference stays the caller's.
std::string readText(JNIEnv* env, jstring text) {
    if (!text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

// The stand-ins' shared base class, for its static helpers; kept for the
// process, as the VM is.
jclass standInBase(JNIEnv* env) {
    static const jclass type = findClass(env, "gardenrobe.standin.StandIn");
    return type;
}

// A variant class is named after the class it stands for; its natives are
// bound explicitly to that class's exported entry points.
void bindVariantNatives(JNIEnv* env, jclass variant, const std::string& original) {
    jclass base = standInBase(env);
    jmethodID list = env->GetStaticMethodID(base, "nativeMethods", "(Ljava/lang/Class;)[Ljava/lang/String;");
    auto natives = static_cast<jobjectArray>(env->CallStaticObjectMethod(base, list, variant));
    expectNoJavaException("nativeMethods");
    const jsize count = natives ? env->GetArrayLength(natives) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto entry = static_cast<jstring>(env->GetObjectArrayElement(natives, i));
        const std::string line = readText(env, entry);
        env->DeleteLocalRef(entry);
        const std::string name = line.substr(0, line.find('|'));
        const std::string signature = line.substr(line.find('|') + 1);
        const std::string symbol = jniNativeName(original, name);
        void* function = dlsym(RTLD_DEFAULT, symbol.c_str());
        ASSERT_NE(function, nullptr) << "no exported entry point " << symbol;
        JNINativeMethod native{const_cast<char*>(name.c_str()), const_cast<char*>(signature.c_str()),
                               function};
        ASSERT_EQ(env->RegisterNatives(variant, &native, 1), JNI_OK) << symbol;
    }
    if (natives) env->DeleteLocalRef(natives);
}

} // namespace

std::string jniNativeName(const std::string& className, const std::string& method) {
    auto mangle = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '.' || c == '/')
                out += '_';
            else if (c == '_')
                out += "_1";
            else
                out += c;
        }
        return out;
    };
    return "Java_" + mangle(className) + "_" + mangle(method);
}

JNIEnv* jvm() {
    static std::once_flag once;
    std::call_once(once, [] { g_vm = startVm(); });
    if (!g_vm) {
        ADD_FAILURE() << "Failed to start the Java VM with the class path " << STANDINS_CLASSPATH;
        return nullptr;
    }
    JNIEnv* env = nullptr;
    g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

void expectNoJavaException(const char* what) {
    JNIEnv* env = nullptr;
    if (!g_vm || g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe(); // prints and clears
    ADD_FAILURE() << "Java exception in " << what;
}

std::string currentJavaThreadName() {
    JNIEnv* env = nullptr;
    if (!g_vm) return "";
    if (g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return "<not attached>";
    jclass base = standInBase(env);
    auto name = static_cast<jstring>(env->CallStaticObjectMethod(
        base, env->GetStaticMethodID(base, "currentThreadName", "()Ljava/lang/String;")));
    expectNoJavaException("currentThreadName");
    const std::string out = readText(env, name);
    if (name) env->DeleteLocalRef(name);
    return out;
}

JavaText::JavaText(const char* text) {
    JNIEnv* env = jvm();
    if (env && text) text_ = env->NewStringUTF(text);
    expectNoJavaException("NewStringUTF");
}

JavaText::~JavaText() {
    if (text_) jvm()->DeleteLocalRef(text_);
}

bool javaThreadAlive(const std::string& name) {
    JNIEnv* env = jvm();
    jclass base = standInBase(env);
    JavaText text(name.c_str());
    const jboolean answer = env->CallStaticBooleanMethod(
        base, env->GetStaticMethodID(base, "threadAlive", "(Ljava/lang/String;)Z"), text.get());
    expectNoJavaException("threadAlive");
    return answer == JNI_TRUE;
}

bool watchedCollected() {
    JNIEnv* env = jvm();
    jclass base = standInBase(env);
    const jboolean answer =
        env->CallStaticBooleanMethod(base, env->GetStaticMethodID(base, "watchedCollected", "()Z"));
    expectNoJavaException("watchedCollected");
    return answer == JNI_TRUE;
}

void StandIn::watch() {
    JNIEnv* env = jvm();
    jclass base = standInBase(env);
    env->CallStaticVoidMethod(base, env->GetStaticMethodID(base, "watch", "(Ljava/lang/Object;)V"), object_);
    expectNoJavaException("watch");
}

void StandIn::startRepeating(const std::vector<std::string>& methods, int times) {
    JNIEnv* env = jvm();
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray names = env->NewObjectArray(static_cast<jsize>(methods.size()), stringClass, nullptr);
    for (std::size_t i = 0; i < methods.size(); ++i) {
        JavaText text(methods[i].c_str());
        env->SetObjectArrayElement(names, static_cast<jsize>(i), text.get());
    }
    env->CallVoidMethod(object_, method(env, class_, "startRepeating", "([Ljava/lang/String;I)V"), names,
                        times);
    expectNoJavaException("startRepeating");
    env->DeleteLocalRef(names);
    env->DeleteLocalRef(stringClass);
}

void StandIn::awaitRepeating() {
    JNIEnv* env = jvm();
    env->CallVoidMethod(object_, method(env, class_, "awaitRepeating", "()V"));
    expectNoJavaException("awaitRepeating");
}

StandIn::StandIn(const std::string& className) {
    JNIEnv* env = jvm();
    if (!env) return;
    class_ = findClass(env, className);
    if (!class_) return;
    jmethodID make = method(env, class_, "<init>", "()V");
    if (!make) return;
    jobject local = env->NewObject(class_, make);
    expectNoJavaException(("new " + className).c_str());
    object_ = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
}

StandIn StandIn::variant(const std::string& className, int lookup) {
    const std::string name = "variants.m" + std::to_string(lookup) + "." + className;
    StandIn made(name);
    if (made.class_) bindVariantNatives(jvm(), made.class_, className);
    return made;
}

StandIn::StandIn(StandIn&& other) noexcept : object_(other.object_), class_(other.class_) {
    other.object_ = nullptr;
    other.class_ = nullptr;
}

StandIn::~StandIn() {
    JNIEnv* env = g_vm ? jvm() : nullptr;
    if (!env) return;
    if (object_) env->DeleteGlobalRef(object_);
    if (class_) env->DeleteGlobalRef(class_);
}

bool StandIn::registerSelf() {
    JNIEnv* env = jvm();
    if (!object_) return false;
    jmethodID id = method(env, class_, "register", "()Z");
    const jboolean ok = env->CallBooleanMethod(object_, id);
    expectNoJavaException("register");
    return ok == JNI_TRUE;
}

namespace {
// Calls a void (String, value) method of the stand-in: a method name and its answer or failure.
void callWithKey(jobject object, jclass type, const char* name, const char* signature, const std::string& key,
                 jvalue second) {
    JNIEnv* env = jvm();
    jmethodID id = method(env, type, name, signature);
    JavaText k(key.c_str());
    jvalue args[2];
    args[0].l = k.get();
    args[1] = second;
    env->CallVoidMethodA(object, id, args);
    expectNoJavaException(name);
}

// A null text passes as a null string.
void callWithKeyAndText(jobject object, jclass type, const char* name, const std::string& key,
                        const char* text) {
    JavaText t(text);
    jvalue v;
    v.l = t.get();
    callWithKey(object, type, name, "(Ljava/lang/String;Ljava/lang/String;)V", key, v);
}
} // namespace

void StandIn::answerBool(const std::string& m, bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    callWithKey(object_, class_, "answerBool", "(Ljava/lang/String;Z)V", m, v);
}

void StandIn::answerInt(const std::string& m, int value) {
    jvalue v;
    v.i = value;
    callWithKey(object_, class_, "answerInt", "(Ljava/lang/String;I)V", m, v);
}

void StandIn::answerFloat(const std::string& m, float value) {
    jvalue v;
    v.f = value;
    callWithKey(object_, class_, "answerFloat", "(Ljava/lang/String;F)V", m, v);
}

void StandIn::answerString(const std::string& m, const char* value) {
    callWithKeyAndText(object_, class_, "answerString", m, value);
}

void StandIn::throwFrom(const std::string& m, const std::string& message) {
    callWithKeyAndText(object_, class_, "throwFrom", m, message.c_str());
}

std::vector<std::string> StandIn::calls() {
    std::vector<std::string> out;
    JNIEnv* env = jvm();
    if (!object_) return out;
    jmethodID id = method(env, class_, "calls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(env->CallObjectMethod(object_, id));
    expectNoJavaException("calls");
    const jsize count = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto line = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(readText(env, line));
        env->DeleteLocalRef(line);
    }
    if (array) env->DeleteLocalRef(array);
    return out;
}

void StandIn::clearCalls() {
    JNIEnv* env = jvm();
    env->CallVoidMethod(object_, method(env, class_, "clearCalls", "()V"));
    expectNoJavaException("clearCalls");
}

std::string StandIn::threadName() {
    JNIEnv* env = jvm();
    auto name = static_cast<jstring>(
        env->CallObjectMethod(object_, method(env, class_, "threadName", "()Ljava/lang/String;")));
    expectNoJavaException("threadName");
    const std::string out = readText(env, name);
    if (name) env->DeleteLocalRef(name);
    return out;
}

void StandIn::deliver(const char* name, const char* signature, ...) {
    JNIEnv* env = jvm();
    jmethodID id = method(env, class_, name, signature);
    if (!id) return;
    va_list args;
    va_start(args, signature);
    env->CallVoidMethodV(object_, id, args);
    va_end(args);
    expectNoJavaException(name);
}

} // namespace bridge_test
