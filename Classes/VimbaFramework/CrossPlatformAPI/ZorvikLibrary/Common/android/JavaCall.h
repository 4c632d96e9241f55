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
#include <type_traits>
#include <vector>

#include "JavaBinding.h"

// What a call passes and expects, one letter each as in a JNI descriptor:
// 'I' int, 'Z' boolean, 'F' float, 'V' void, 'S' a String, 'L' any object.
// Empty when the descriptor (e.g. "(Ljava/lang/String;I)Z") takes exactly
// those arguments and returns that kind; otherwise what differs.
std::string javaDescriptorMismatch(const char* descriptor, char returns, const std::string& arguments);

// The converted arguments of one call; owns the local references it made.
class JavaArgs {
public:
    explicit JavaArgs(JNIEnv* env) : _env(env) {}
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
    bool ok() const { return _ok; }
    const jvalue* values() const { return _values.empty() ? nullptr : _values.data(); }

private:
    JNIEnv* _env;
    std::vector<jvalue> _values;
    std::vector<jobject> _locals;
    bool _ok = true;
};

class JavaCall {
public:
    // `name` names the Android-side method in log lines.
    JavaCall(JavaBindingPtr binding, std::size_t method, const char* name);

    // Whether the call can be made: object, method id and environment.
    explicit operator bool() const { return _env != nullptr; }
    // Whether the object is registered, whatever the method id.
    bool hasObject() const { return _binding && _binding->object; }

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

    JNIEnv* env() const { return _env; }
    jobject object() const { return _binding ? _binding->object : nullptr; }
    jmethodID id() const { return _id; }
    const char* name() const { return _name; }
    // Whether the call was made and the Android side threw.
    bool threw() const { return _threw; }

private:
    template <class T>
    static constexpr char argumentKind() {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool>)
            return 'Z';
        else if constexpr (std::is_floating_point_v<D>)
            return 'F';
        else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
            return 'I';
        else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, const char*> ||
                           std::is_same_v<D, char*>)
            return 'S';
        else
            return 'L';
    }
    template <class R>
    static constexpr char returnKind() {
        if constexpr (std::is_void_v<R>)
            return 'V';
        else if constexpr (std::is_same_v<R, bool>)
            return 'Z';
        else if constexpr (std::is_same_v<R, int>)
            return 'I';
        else if constexpr (std::is_same_v<R, float>)
            return 'F';
        else
            return 'S';
    }
    // Debug builds: a call whose call function or arguments do not match the
    // method's descriptor is logged and aborts, as the Android runtime does
    // (where it may also go unnoticed and corrupt the answer).
    void checkDescriptor(char returns, const std::string& arguments) const;

    // Converts the arguments and finishes the call; the neutral R() when the
    // call cannot be made or a conversion failed.
    template <class R, class... A>
    R call(R (JavaCall::*finish)(const JavaArgs&), const A&... args) {
#ifndef NDEBUG
        checkDescriptor(returnKind<R>(), std::string{argumentKind<A>()...});
#endif
        if (!_env) return R();
        JavaArgs a(_env);
        (a.add(args), ...);
        return a.ok() ? (this->*finish)(a) : R();
    }

    void finishVoid(const JavaArgs& a);
    bool finishBool(const JavaArgs& a);
    int finishInt(const JavaArgs& a);
    float finishFloat(const JavaArgs& a);
    std::string finishString(const JavaArgs& a);

    JavaBindingPtr _binding; // held for the length of the call
    std::size_t _method;
    jmethodID _id = nullptr;
    JNIEnv* _env = nullptr;
    const char* _name;
    bool _threw = false;
};
