// What an Android half caches of its Android-side object: the object, its
// class and the method ids looked up on that class, made by one registration
// and published as one unit. A call copies the published unit and keeps it
// for its length, so a registration on the Android side's thread never
// changes what a running call uses, and the global references of a replaced
// unit are deleted when the last call using them is done.
#pragma once

#include <jni.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "LockedSlot.h"

// One Android-side method in a half's lookup list.
struct JavaMethodEntry {
    const char* name;
    const char* signature;
    const char* failure; // logged when the lookup fails
};

struct JavaBinding {
    // For the half's lookup list (static data that outlives the unit).
    JavaBinding(const JavaMethodEntry* list, std::size_t methodCount)
        : entries(list), methods(methodCount, nullptr) {}
    ~JavaBinding(); // deletes both global references
    JavaBinding(const JavaBinding&) = delete;
    JavaBinding& operator=(const JavaBinding&) = delete;

    jmethodID method(std::size_t index) const { return index < methods.size() ? methods[index] : nullptr; }
    // The method's descriptor from the lookup list, null past its end.
    const char* signature(std::size_t index) const {
        return entries && index < methods.size() ? entries[index].signature : nullptr;
    }

    jclass clazz = nullptr;   // global reference, or null
    jobject object = nullptr; // global reference, or null
    // The registration's virtual machine: the references are deleted through
    // it also where none is cached yet (the more-games halves).
    JavaVM* vm = nullptr;
    const JavaMethodEntry* entries;
    std::vector<jmethodID> methods;
};

using JavaBindingPtr = std::shared_ptr<const JavaBinding>;

// The published unit of one half. The unit replaced is released after the
// lock is left: its references are deleted then or by the last call still
// holding it.
using BindingSlot = LockedSlot<JavaBindingPtr>;

// How a half registers, in the frame every half shares.
struct JavaHalfRules {
    const char* classFailure;  // logged when the object has no class
    const char* objectFailure; // logged when no global reference can be made
    bool objectFirst;          // cache the object before the lookups, or only after all succeeded
    bool keepClass;            // keep a global class reference after registration
    const char* objectNote;    // progress note logged right after caching the object, or null
};

// The registration handshake: a fresh unit for `object` with its class, the
// object (first or last) and the lookups in list order, stopping at the first
// that fails. A failed lookup's pending Java exception is cleared, so the
// Android side gets false rather than an exception. The unit is published in
// `slot` whatever the outcome (a registration always replaces what an earlier
// one cached); answers whether every step succeeded.
bool registerJavaHalf(JNIEnv* env, jobject object, const JavaHalfRules& rules, const JavaMethodEntry* methods,
                      std::size_t count, BindingSlot& slot);

template <std::size_t N>
bool registerJavaHalf(JNIEnv* env, jobject object, const JavaHalfRules& rules,
                      const JavaMethodEntry (&methods)[N], BindingSlot& slot) {
    return registerJavaHalf(env, object, rules, methods, N, slot);
}
