// One guarded call from an Android half to its Android-side object. It does
// nothing, and answers the neutral result, while the half has no object, no id
// for the method or no environment. Otherwise it converts the arguments
// (texts to Java strings, ints, floats, booleans), calls, deletes every local
// reference it made, and when the Android side throws it clears and logs the
// exception and answers the neutral result.
#pragma once

#include <jni.h>

#include <cstddef>
#include <string>
#include <vector>

#include "JavaBinding.h"

// The converted arguments of one call; owns the local references it made.
class JavaArgs {
public:
    explicit JavaArgs(JNIEnv* env) : env_(env) {}
    ~JavaArgs();
    JavaArgs(const JavaArgs&) = delete;
    JavaArgs& operator=(const JavaArgs&) = delete;

    void add(int value);
    void add(bool value);
    void add(float value);
    void add(jobject value);    // not owned
    void add(const char* text); // null passes as ""
    void add(const std::string& text);

    // False when a conversion failed (its exception is cleared and logged).
    bool ok() const { return ok_; }
    const jvalue* values() const { return values_.empty() ? nullptr : values_.data(); }

private:
    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<jobject> locals_;
    bool ok_ = true;
};

class JavaCall {
public:
    // `name` names the Android-side method in log lines.
    JavaCall(JavaBindingPtr binding, std::size_t method, const char* name);

    // Whether the call can be made: object, method id and environment.
    explicit operator bool() const { return env_ != nullptr; }
    // Whether the object is registered, whatever the method id.
    bool hasObject() const { return binding_ && binding_->object; }

    template <class... A>
    void callVoid(const A&... args) {
        call(&JavaCall::finishVoid, args...);
    }
    // True when the answer is 1 (JNI_TRUE).
    template <class... A>
    bool callBool(const A&... args) {
        return call(&JavaCall::finishBool, args...);
    }
    template <class... A>
    int callInt(const A&... args) {
        return call(&JavaCall::finishInt, args...);
    }
    template <class... A>
    float callFloat(const A&... args) {
        return call(&JavaCall::finishFloat, args...);
    }
    // A null answer reads as "".
    template <class... A>
    std::string callString(const A&... args) {
        return call(&JavaCall::finishString, args...);
    }

    JNIEnv* env() const { return env_; }
    jobject object() const { return binding_ ? binding_->object : nullptr; }
    jmethodID id() const { return id_; }
    const char* name() const { return name_; }
    // Whether the call was made and the Android side threw.
    bool threw() const { return threw_; }

private:
    // Converts the arguments and finishes the call; the neutral R() when the
    // call cannot be made or a conversion failed.
    template <class R, class... A>
    R call(R (JavaCall::*finish)(const JavaArgs&), const A&... args) {
        if (!env_) return R();
        JavaArgs a(env_);
        (a.add(args), ...);
        return a.ok() ? (this->*finish)(a) : R();
    }

    void finishVoid(const JavaArgs& a);
    bool finishBool(const JavaArgs& a);
    int finishInt(const JavaArgs& a);
    float finishFloat(const JavaArgs& a);
    std::string finishString(const JavaArgs& a);

    JavaBindingPtr binding_; // held for the length of the call
    jmethodID id_ = nullptr;
    JNIEnv* env_ = nullptr;
    const char* name_;
    bool threw_ = false;
};
