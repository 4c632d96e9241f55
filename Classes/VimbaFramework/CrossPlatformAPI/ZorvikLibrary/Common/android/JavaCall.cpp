/*
 * Carries one call from C++ to a cached Java method: arguments are collected as jvalues, the call
 * is compared with the method's descriptor, and the result is read back with exceptions cleared.
 * JavaCall holds its binding for its whole life, which keeps the object and ids valid even if the
 * slot is replaced meanwhile. JavaArgs owns the Java strings it creates and deletes them at its
 * end. The finish functions need the environment and id that the constructor fetched.
 */
#include "JavaCall.h"

#include <cstdlib>

#include "BridgeLog.h"
#include "JNIHelper.h"

namespace {

// The kind of the descriptor's type at `p` ('S' for a String, 'L' for other
// objects and arrays), moving `p` past it; 0 when it is no type.
char takeType(const char*& p) {
    switch (*p) {
    case 'I':
    case 'Z':
    case 'F':
    case 'V':
    case 'B':
    case 'C':
    case 'S':
    case 'J':
    case 'D': {
        // p has already moved when p[-1] is read, so that is the letter just passed: at "I)V" the
        // result is 'I' and p points to ")V".
        const char kind = *p++ == 'S' ? 's' : p[-1]; // a short is no String
        return kind;
    }
    case '[':
        while (*p == '[') ++p;
        // The recursive call moves p past the element type; "[[I" as a whole counts as one 'L'.
        return takeType(p) ? 'L' : 0;
    case 'L': {
        const char* end = p;
        while (*end && *end != ';') ++end;
        if (!*end) return 0;
        const bool string = std::string(p, end + 1) == "Ljava/lang/String;";
        p = end + 1;
        return string ? 'S' : 'L';
    }
    default: return 0;
    }
}

} // namespace

// Returns an empty string when the call fits, otherwise the reason. A descriptor taking two
// Strings and a HashMap and returning void reads as "SSL" and 'V'; passing "SS" gives "takes (SSL)
// but is passed (SS)".
std::string javaDescriptorMismatch(const char* descriptor, char returns, const std::string& arguments) {
    const char* p = descriptor ? descriptor : "";
    if (*p++ != '(') return "not a method descriptor";
    std::string takes;
    while (*p && *p != ')') {
        const char kind = takeType(p);
        if (!kind) return "not a method descriptor";
        takes += kind;
    }
    if (*p++ != ')') return "not a method descriptor";
    const char gives = takeType(p);
    // Text left over after the return type also makes the descriptor invalid.
    if (!gives || *p) return "not a method descriptor";

    std::string why;
    // A String is an object too.
    const bool argumentsMatch = takes.size() == arguments.size() && [&] {
        // The allowance goes one way: an object may fill a String parameter, but text does not fit
        // an object parameter, so "SSS" against "SSL" fails at index 2. The size test before keeps
        // both indexes in range.
        for (std::size_t i = 0; i < takes.size(); ++i)
            if (takes[i] != arguments[i] && !(arguments[i] == 'L' && takes[i] == 'S')) return false;
        return true;
    }();
    if (!argumentsMatch) why = "takes (" + takes + ") but is passed (" + arguments + ")";
    // Return kinds must be equal, without the String and object allowance.
    if (gives != returns) {
        if (!why.empty()) why += "; ";
        why += std::string("returns ") + gives + " but is called for " + returns;
    }
    return why;
}

JavaArgs::~JavaArgs() {
    // Only strings made by add(const char*) are listed here; objects passed in remain the
    // caller's.
    for (jobject ref : _locals) _env->DeleteLocalRef(ref);
}

void JavaArgs::add(int value) {
    jvalue v;
    v.i = static_cast<jint>(value);
    _values.push_back(v);
}

// jvalue is a union, so each overload must fill the member that the parameter's descriptor letter
// reads: z for Z, i for I, f for F.
void JavaArgs::add(bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    _values.push_back(v);
}

void JavaArgs::add(float value) {
    jvalue v;
    v.f = static_cast<jfloat>(value);
    _values.push_back(v);
}

void JavaArgs::add(jobject value) {
    jvalue v;
    v.l = value;
    _values.push_back(v);
}

void JavaArgs::add(const char* text) {
    jvalue v;
    v.l = nullptr;
    // After one failure no further string is made, but a null is still pushed so that later
    // arguments keep their positions.
    if (_ok) {
        jstring made = _env->NewStringUTF(text ? text : "");
        if (JNIHelper::clearException(_env, "NewStringUTF") || !made) {
            _ok = false;
        } else {
            _locals.push_back(made);
            v.l = made;
        }
    }
    _values.push_back(v);
}

// Goes through c_str(), so the text ends at its first zero byte.
void JavaArgs::add(const std::string& text) { add(text.c_str()); }

JavaCall::JavaCall(JavaBindingPtr binding, std::size_t method, const char* name)
    : _binding(std::move(binding)), _method(method), _name(name) {
    if (!_binding || !_binding->object) return;
    _id = _binding->method(method);
    if (!_id) return;
    // Fetched last, so a half without an object or id does not attach the thread.
    _env = JNIHelper::getJNIEnv();
}

void JavaCall::checkDescriptor(char returns, const std::string& arguments) const {
    const char* descriptor = _binding ? _binding->signature(_method) : nullptr;
    if (!descriptor) return;
    const std::string why = javaDescriptorMismatch(descriptor, returns, arguments);
    if (why.empty()) return;
    BRIDGE_LOG("JNI call of %s does not match its descriptor %s: %s", _name, descriptor, why.c_str());
    // The A-form JNI calls do not check types, so a mismatch would make Java read the wrong union
    // member; stopping here comes before any such call.
    std::abort();
}

void JavaCall::finishVoid(const JavaArgs& a) {
    _env->CallVoidMethodA(_binding->object, _id, a.values());
    _threw = JNIHelper::clearException(_env, _name);
}

bool JavaCall::finishBool(const JavaArgs& a) {
    const jboolean answer = _env->CallBooleanMethodA(_binding->object, _id, a.values());
    // The returned value means nothing after an exception, so a fixed false is given; _threw
    // records the difference from a real false.
    if ((_threw = JNIHelper::clearException(_env, _name))) return false;
    return answer == JNI_TRUE;
}

int JavaCall::finishInt(const JavaArgs& a) {
    const jint answer = _env->CallIntMethodA(_binding->object, _id, a.values());
    if ((_threw = JNIHelper::clearException(_env, _name))) return 0;
    return static_cast<int>(answer);
}

float JavaCall::finishFloat(const JavaArgs& a) {
    const jfloat answer = _env->CallFloatMethodA(_binding->object, _id, a.values());
    if ((_threw = JNIHelper::clearException(_env, _name))) return 0.0f;
    return static_cast<float>(answer);
}

std::string JavaCall::finishString(const JavaArgs& a) {
    jobject answer = _env->CallObjectMethodA(_binding->object, _id, a.values());
    if ((_threw = JNIHelper::clearException(_env, _name))) {
        if (answer) _env->DeleteLocalRef(answer);
        return std::string();
    }
    // The cast requires a method that returns a String. A Java null becomes "", the same result as
    // after an exception, and the copy lets the local reference go.
    std::string text = JNIHelper::toStdString(_env, static_cast<jstring>(answer));
    if (answer) _env->DeleteLocalRef(answer);
    return text;
}
