// A Java VM for the bridge tests, started once per test process with the
// Android-side stand-ins on the class path and -Xcheck:jni, and a handle on
// one stand-in object: create it, register it (its nativeInit runs on the
// stand-in's own thread), script its answers, read the calls it recorded and
// make it deliver its callbacks.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "BridgeTestSupport.h"
#include "EngineTest.h"

namespace bridge_test {

// The exported name of a native method: "Java_" + class (with dots or
// slashes) and method, mangled as JNI does ('_' as "_1").
std::string jniNativeName(const std::string& className, const std::string& method);

// The main thread's environment; starts the VM on the first call.
JNIEnv* jvm();

// Fails the current test (and clears it) when a Java exception is pending.
void expectNoJavaException(const char* what);

// Name of the calling thread as the Java VM knows it (attaching it if needed).
std::string currentJavaThreadName();

// A local Java string for deliver(); deleted with this object.
class JavaText {
public:
    explicit JavaText(const char* text);
    ~JavaText();
    JavaText(const JavaText&) = delete;
    JavaText& operator=(const JavaText&) = delete;
    jstring get() const { return text_; }

private:
    jstring text_ = nullptr;
};

// Whether every stand-in passed to StandIn::watch has been collected (after
// full collections).
bool watchedCollected();

// Whether a live Java thread has the name.
bool javaThreadAlive(const std::string& name);

class StandIn {
public:
    // `className` with dots, e.g. "com.zorvik.library.tolm.ZVTolm", or a
    // variant without its n-th looked-up method: variant("...", n).
    explicit StandIn(const std::string& className);
    static StandIn variant(const std::string& className, int lookup);
    ~StandIn();
    StandIn(StandIn&& other) noexcept;
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    // The answer of its registration (nativeInit, or navtiveInit for ads).
    bool registerSelf();

    void answerBool(const std::string& method, bool value);
    void answerInt(const std::string& method, int value);
    void answerFloat(const std::string& method, float value);
    // A null value makes the method answer a null string.
    void answerString(const std::string& method, const char* value);
    void throwFrom(const std::string& method, const std::string& message);

    // "method(arg, arg)@thread", in call order.
    std::vector<std::string> calls();
    void clearCalls();
    std::string threadName();

    // Calls one of its void helper methods that deliver a callback from its
    // own thread and wait for it, e.g. call("sendResult", "(I)V", 3).
    void deliver(const char* method, const char* signature, ...);

    // Calls the named no-argument methods in turn, `times` rounds, on its own
    // thread while the test goes on; awaitRepeating waits for the end.
    // Watches the object for collection (see watchedCollected).
    void watch();

    void startRepeating(const std::vector<std::string>& methods, int times);
    void awaitRepeating();

    jobject object() const { return object_; }

private:
    StandIn() = default;
    jobject object_ = nullptr; // global reference
    jclass class_ = nullptr;   // global reference
};

// Fixture of the tests in the Java VM: the engine fixture, a running VM and
// the tutorial over, so that the ads gate is open.
class JvmTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(jvm(), nullptr);
        tutorialDone();
    }
};

} // namespace bridge_test
