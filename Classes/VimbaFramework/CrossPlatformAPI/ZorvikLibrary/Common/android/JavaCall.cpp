#include "JavaCall.h"

#include "JNIHelper.h"

JavaArgs::~JavaArgs() {
    for (jobject ref : locals_) env_->DeleteLocalRef(ref);
}

void JavaArgs::add(int value) {
    jvalue v;
    v.i = static_cast<jint>(value);
    values_.push_back(v);
}

void JavaArgs::add(bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    values_.push_back(v);
}

void JavaArgs::add(float value) {
    jvalue v;
    v.f = static_cast<jfloat>(value);
    values_.push_back(v);
}

void JavaArgs::add(jobject value) {
    jvalue v;
    v.l = value;
    values_.push_back(v);
}

void JavaArgs::add(const char* text) {
    jvalue v;
    v.l = nullptr;
    if (ok_) {
        jstring made = env_->NewStringUTF(text ? text : "");
        if (JNIHelper::clearException(env_, "NewStringUTF") || !made) {
            ok_ = false;
        } else {
            locals_.push_back(made);
            v.l = made;
        }
    }
    values_.push_back(v);
}

void JavaArgs::add(const std::string& text) { add(text.c_str()); }

JavaCall::JavaCall(JavaBindingPtr binding, std::size_t method, const char* name)
    : binding_(std::move(binding)), name_(name) {
    if (!binding_ || !binding_->object) return;
    id_ = binding_->method(method);
    if (!id_) return;
    env_ = JNIHelper::getJNIEnv();
}

void JavaCall::finishVoid(const JavaArgs& a) {
    env_->CallVoidMethodA(binding_->object, id_, a.values());
    threw_ = JNIHelper::clearException(env_, name_);
}

bool JavaCall::finishBool(const JavaArgs& a) {
    const jboolean answer = env_->CallBooleanMethodA(binding_->object, id_, a.values());
    if ((threw_ = JNIHelper::clearException(env_, name_))) return false;
    return answer == JNI_TRUE;
}

int JavaCall::finishInt(const JavaArgs& a) {
    const jint answer = env_->CallIntMethodA(binding_->object, id_, a.values());
    if ((threw_ = JNIHelper::clearException(env_, name_))) return 0;
    return static_cast<int>(answer);
}

float JavaCall::finishFloat(const JavaArgs& a) {
    const jfloat answer = env_->CallFloatMethodA(binding_->object, id_, a.values());
    if ((threw_ = JNIHelper::clearException(env_, name_))) return 0.0f;
    return static_cast<float>(answer);
}

std::string JavaCall::finishString(const JavaArgs& a) {
    jobject answer = env_->CallObjectMethodA(binding_->object, id_, a.values());
    if ((threw_ = JNIHelper::clearException(env_, name_))) {
        if (answer) env_->DeleteLocalRef(answer);
        return std::string();
    }
    std::string text = JNIHelper::toStdString(env_, static_cast<jstring>(answer));
    if (answer) env_->DeleteLocalRef(answer);
    return text;
}
