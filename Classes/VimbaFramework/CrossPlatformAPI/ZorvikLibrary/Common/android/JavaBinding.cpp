/*
 * Builds the unit of object, class and method ids for one registration and publishes it in the
 * half's slot. makeBinding fills a fresh unit step by step and returns it even when a step fails,
 * with the outcome in ok. registerJavaHalf then swaps it in, and the destructor deletes the global
 * references once the last holder lets go.
 */
#include "JavaBinding.h"

#include "BridgeLog.h"
#include "JNIHelper.h"

JavaBinding::~JavaBinding() {
    if (!clazz && !object) return;
    JNIEnv* env = JNIHelper::getJNIEnv();
    // getJNIEnv is tried first because it can attach a detached thread; GetEnv on the unit's own
    // vm serves where JNIHelper has none cached.
    if (!env && vm && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) env = nullptr;
    JNIHelper::deleteGlobalRef(env, object);
    JNIHelper::deleteGlobalRef(env, clazz);
}

namespace {

// The unit of one registration; `ok` tells whether every step succeeded.
JavaBindingPtr makeBinding(JNIEnv* env, jobject object, const JavaHalfRules& rules,
                           const JavaMethodEntry* methods, std::size_t count, bool& ok) {
    auto binding = std::make_shared<JavaBinding>(methods, count);
    ok = false;
    if (!env) return binding;
    if (env->GetJavaVM(&binding->vm) != JNI_OK) binding->vm = nullptr;

    jclass localClass = object ? env->GetObjectClass(object) : nullptr;
    if (!localClass) {
        JNIHelper::clearException(env, "GetObjectClass");
        BRIDGE_LOG("%s", rules.classFailure);
        return binding;
    }
    jclass lookupClass = localClass;
    if (rules.keepClass) {
        // makeGlobalRef deletes the local reference, so localClass is set to null below to keep
        // done from deleting it a second time.
        binding->clazz = static_cast<jclass>(JNIHelper::makeGlobalRef(env, localClass));
        lookupClass = binding->clazz;
        localClass = nullptr;
        if (!lookupClass) {
            BRIDGE_LOG("%s", rules.classFailure);
            return binding;
        }
    }

    auto cacheObject = [&]() {
        // This uses up the caller's local reference to the object as well.
        binding->object = JNIHelper::makeGlobalRef(env, object);
        if (rules.objectNote) BRIDGE_LOG("%s", rules.objectNote);
        if (!binding->object) {
            BRIDGE_LOG("%s", rules.objectFailure);
            return false;
        }
        return true;
    };
    auto done = [&](bool result) {
        if (localClass) env->DeleteLocalRef(localClass);
        ok = result;
        return binding;
    };

    // The order decides what a failed lookup leaves behind: object first keeps the methods found
    // so far callable, object last leaves object null and JavaCall then calls none of them.
    if (rules.objectFirst && !cacheObject()) return done(false);
    for (std::size_t i = 0; i < count; ++i) {
        jmethodID id = JNIHelper::getMethodID(env, lookupClass, methods[i].name, methods[i].signature);
        if (!id) {
            // NoSuchMethodError is pending: returning with it would make the
            // Android side's registration throw instead of reading false.
            if (env->ExceptionCheck()) env->ExceptionClear();
            BRIDGE_LOG("%s", methods[i].failure);
            return done(false);
        }
        binding->methods[i] = id;
    }
    if (!rules.objectFirst && !cacheObject()) return done(false);
    return done(true);
}

} // namespace

bool registerJavaHalf(JNIEnv* env, jobject object, const JavaHalfRules& rules, const JavaMethodEntry* methods,
                      std::size_t count, BindingSlot& slot) {
    bool ok = false;
    // The unit is complete before it is published, so a reader of the slot gets either the old
    // unit or the new one.
    slot.set(makeBinding(env, object, rules, methods, count, ok));
    return ok;
}
