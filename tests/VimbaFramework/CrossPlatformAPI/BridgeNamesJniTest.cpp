// The bridge's names against the Android side's (AndroidSideNames.h), in a
// Java VM: the stand-ins declare exactly its natives and offer its methods
// with its descriptors, the program exports exactly its natives, and every
// method the bridge looks up, on registration or later, is one of its
// methods, on the class it belongs to.
#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "AndroidSideNames.h"
#include "JvmSupport.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JNIHelper.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"

using bridge_test::JavaClassNames;
using bridge_test::StandIn;

namespace {

// These are the bits java.lang.reflect.Modifier uses for static and native, so they can be tested
// directly against what getModifiers returns.
constexpr jint kStatic = 0x0008;
constexpr jint kNative = 0x0100;

// FindClass and descriptors want slashes where Java names have dots: "java.lang.String" becomes
// "java/lang/String". The argument is taken by value, so the caller's string stays as it was.
std::string slashed(std::string dotted) {
    std::replace(dotted.begin(), dotted.end(), '.', '/');
    return dotted;
}

// No separator is needed, because a method descriptor starts with "(":
// "getRemoteConfigInt(Ljava/lang/String;)I". Reflection::describe builds the same form, so the two
// sides can be compared as plain strings.
std::string member(const std::string& name, const std::string& descriptor) { return name + descriptor; }

// Reflection through JNI on the calling thread; every local reference is
// made inside a local frame that the caller pops.
class Reflection {
public:
    // A JNIEnv belongs to one thread, so an instance must stay on the thread it was made on. The
    // class references are local and end with the caller's frame; the method ids last as long as
    // these core classes are loaded.
    explicit Reflection(JNIEnv* env) : env_(env) {
        classClass_ = env->FindClass("java/lang/Class");
        methodClass_ = env->FindClass("java/lang/reflect/Method");
        getName_ = env->GetMethodID(classClass_, "getName", "()Ljava/lang/String;");
        isPrimitive_ = env->GetMethodID(classClass_, "isPrimitive", "()Z");
        declaredMethods_ =
            env->GetMethodID(classClass_, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
        methodName_ = env->GetMethodID(methodClass_, "getName", "()Ljava/lang/String;");
        modifiers_ = env->GetMethodID(methodClass_, "getModifiers", "()I");
        parameters_ = env->GetMethodID(methodClass_, "getParameterTypes", "()[Ljava/lang/Class;");
        returns_ = env->GetMethodID(methodClass_, "getReturnType", "()Ljava/lang/Class;");
        declaringClass_ = env->GetMethodID(methodClass_, "getDeclaringClass", "()Ljava/lang/Class;");
    }

    // A null string reads as "". The characters are copied before they are released, so the result
    // owns its memory.
    std::string text(jobject string) {
        if (!string) return "";
        const char* chars = env_->GetStringUTFChars(static_cast<jstring>(string), nullptr);
        std::string out(chars);
        env_->ReleaseStringUTFChars(static_cast<jstring>(string), chars);
        return out;
    }

    std::string className(jclass type) {
        jobject name = checked(env_->CallObjectMethod(type, getName_));
        std::string out = text(name);
        env_->DeleteLocalRef(name);
        return out;
    }

    // Turns a Class into its part of a descriptor: int gives "I", java.lang.String gives
    // "Ljava/lang/String;", and a byte array gives "[B".
    std::string descriptorOf(jclass type) {
        const std::string name = className(type);
        if (checked(env_->CallBooleanMethod(type, isPrimitive_))) {
            static const std::map<std::string, std::string> letters = {
                {"int", "I"},    {"boolean", "Z"}, {"float", "F"}, {"void", "V"}, {"long", "J"},
                {"double", "D"}, {"byte", "B"},    {"char", "C"},  {"short", "S"}};
            // The table holds the eight primitive types and void, for which isPrimitive also
            // answers true, so at() finds each name that can reach it.
            return letters.at(name);
        }
        // Class.getName already gives arrays in descriptor form, such as "[Ljava.lang.String;", so
        // only the dots change. Adding another "L" and ";" would break it.
        if (name[0] == '[') return slashed(name);
        return "L" + slashed(name) + ";";
    }

    // "name(descriptor)" of each native method the class itself declares.
    std::set<std::string> declaredNatives(jclass type) {
        // getDeclaredMethods leaves out inherited methods, so a native that sits in a superclass
        // is absent here and makes the comparison fail.
        std::set<std::string> out;
        auto methods = static_cast<jobjectArray>(checked(env_->CallObjectMethod(type, declaredMethods_)));
        for (jsize i = 0; i < env_->GetArrayLength(methods); ++i) {
            jobject m = checked(env_->GetObjectArrayElement(methods, i));
            if (checked(env_->CallIntMethod(m, modifiers_)) & kNative) out.insert(describe(m));
            // Deleted in each round so that the number of live local references does not grow with
            // the number of methods; the calling test asks for a frame of only 64.
            env_->DeleteLocalRef(m);
        }
        env_->DeleteLocalRef(methods);
        return out;
    }

    // The parameters are written in declaration order with nothing between them, then the return
    // type: a method taking an int and a String and returning nothing gives
    // "name(ILjava/lang/String;)V".
    std::string describe(jobject method) {
        jobject name = checked(env_->CallObjectMethod(method, methodName_));
        std::string out = text(name) + "(";
        env_->DeleteLocalRef(name);
        auto parameters = static_cast<jobjectArray>(checked(env_->CallObjectMethod(method, parameters_)));
        for (jsize i = 0; i < env_->GetArrayLength(parameters); ++i) {
            auto p = static_cast<jclass>(checked(env_->GetObjectArrayElement(parameters, i)));
            out += descriptorOf(p);
            env_->DeleteLocalRef(p);
        }
        env_->DeleteLocalRef(parameters);
        auto r = static_cast<jclass>(checked(env_->CallObjectMethod(method, returns_)));
        out += ")" + descriptorOf(r);
        env_->DeleteLocalRef(r);
        return out;
    }

    jint modifiers(jobject method) { return checked(env_->CallIntMethod(method, modifiers_)); }
    bool declaredBy(jobject method, jclass type) {
        jobject owner = checked(env_->CallObjectMethod(method, declaringClass_));
        const bool same = env_->IsSameObject(owner, type);
        env_->DeleteLocalRef(owner);
        return same;
    }

private:
    // Reflection calls do not throw here; one that does fails the test.
    template <class T>
    T checked(T result) {
        // The JNI call is the argument, so it has already run when this line looks for its
        // exception. The result then passes through with its type unchanged.
        bridge_test::expectNoJavaException("reflection");
        return result;
    }

    JNIEnv* env_;
    jclass classClass_, methodClass_;
    jmethodID getName_, isPrimitive_, declaredMethods_;
    jmethodID methodName_, modifiers_, parameters_, returns_, declaringClass_;
};

// The names this program exports that begin with "Java_", from the dynamic
// symbol table of its own file.
std::set<std::string> exportedJavaNatives() {
    // When the file cannot be opened or mapped the set comes back empty, which the test reports as
    // a mismatch with the names it expects.
    std::set<std::string> names;
    const int fd = open("/proc/self/exe", O_RDONLY);
    if (fd < 0) return names;
    struct stat st {};
    fstat(fd, &st);
    void* mapped = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after its descriptor is closed, so from here on only munmap is owed.
    close(fd);
    if (mapped == MAP_FAILED) return names;
    const auto* base = static_cast<const unsigned char*>(mapped);
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(base);
    // The section headers lie e_shoff bytes into the file and are read in place through the
    // mapping. The structures are the 64-bit ones, so this reads 64-bit programs only.
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(base + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        // The dynamic symbol table is the one used for lookups at run time. The ordinary symbol
        // table would also list names that are not exported, and it can be stripped.
        if (sections[i].sh_type != SHT_DYNSYM) continue;
        // For a symbol table, sh_link is the index of the section holding its strings, and st_name
        // below is a byte offset into that section.
        const char* strings = reinterpret_cast<const char*>(base + sections[sections[i].sh_link].sh_offset);
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(base + sections[i].sh_offset);
        const size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
        for (size_t s = 0; s < count; ++s) {
            const std::string name = strings + symbols[s].st_name;
            // An undefined symbol is one the program imports, so it does not count as exported.
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            if (symbols[s].st_shndx != SHN_UNDEF && name.rfind("Java_", 0) == 0) names.insert(name);
        }
    }
    munmap(mapped, static_cast<size_t>(st.st_size));
    return names;
}

// What the bridge looked up: the class (global reference), name, descriptor.
struct Lookup {
    // A global reference, because the one given to the observer may be local and end with the call
    // being observed. Whoever empties the list must delete it.
    jclass type;
    std::string name, descriptor;
};
// Guards g_lookups, since a lookup is recorded on whichever thread makes it while the test reads
// the list on its own.
std::mutex g_lookupsMutex;
std::vector<Lookup> g_lookups;

void recordLookup(JNIEnv* env, jclass type, const char* name, const char* descriptor) {
    std::lock_guard<std::mutex> lock(g_lookupsMutex);
    // The name and descriptor are copied into strings, so the pointers need to be valid only
    // during this call.
    g_lookups.push_back({static_cast<jclass>(env->NewGlobalRef(type)), name, descriptor});
}

class BridgeNamesJniTest : public bridge_test::JvmTest {
protected:
    // The class of the table entry, loaded; the test fails when it is missing.
    jclass load(const char* name) {
        JNIEnv* env = bridge_test::jvm();
        jclass type = env->FindClass(slashed(name).c_str());
        // A failed FindClass leaves an exception pending, and most JNI functions must not be
        // called until it is cleared. The caller gets null and has to skip the class.
        if (env->ExceptionCheck()) env->ExceptionClear();
        EXPECT_NE(type, nullptr) << "no class " << name;
        return type;
    }
};

TEST_F(BridgeNamesJniTest, StandInsDeclareTheNativesAndOfferTheMethodsWithTheirDescriptors) {
    JNIEnv* env = bridge_test::jvm();
    for (const JavaClassNames& c : bridge_test::androidSideClasses()) {
        SCOPED_TRACE(c.name);
        // One frame per class keeps local references from piling up over the loop. Each way out of
        // the round after this line has to pop it, the early continue included.
        ASSERT_EQ(env->PushLocalFrame(64), 0);
        Reflection reflect(env);
        jclass type = load(c.name);
        if (!type) {
            env->PopLocalFrame(nullptr);
            continue;
        }
        std::set<std::string> natives;
        for (const auto& n : c.natives) natives.insert(member(n.name, n.descriptor));
        // Natives bind by the declaring class's name, so each must be its own.
        EXPECT_EQ(reflect.declaredNatives(type), natives);

        for (const auto& m : c.methods) {
            jmethodID id = env->GetMethodID(type, m.name, m.descriptor);
            if (env->ExceptionCheck()) env->ExceptionClear();
            EXPECT_NE(id, nullptr) << "no method " << m.name << m.descriptor;
            // ToReflectedMethod needs a valid id, so a missing method is reported above and then
            // skipped.
            if (!id) continue;
            jobject reflected = env->ToReflectedMethod(type, id, JNI_FALSE);
            bridge_test::expectNoJavaException("ToReflectedMethod");
            // The result is 0 only when both bits are clear: the method must be neither static nor
            // native.
            EXPECT_EQ(reflect.modifiers(reflected) & (kStatic | kNative), 0) << m.name << m.descriptor;
            env->DeleteLocalRef(reflected);
        }
        env->PopLocalFrame(nullptr);
    }
}

TEST_F(BridgeNamesJniTest, ProgramExportsExactlyTheNatives) {
    // The sets are compared whole, so an export that no table lists fails the test just as a
    // missing one does.
    std::set<std::string> expected;
    for (const JavaClassNames& c : bridge_test::androidSideClasses())
        for (const auto& n : c.natives) expected.insert(bridge_test::jniNativeName(c.name, n.name));
    EXPECT_EQ(exportedJavaNatives(), expected);
}

TEST_F(BridgeNamesJniTest, EveryLookupIsAMethodOfTheClassItBelongsTo) {
    JNIEnv* env = bridge_test::jvm();
    JNIHelper::setLookupObserver(recordLookup);
    std::vector<StandIn> standIns;
    for (const JavaClassNames& c : bridge_test::androidSideClasses()) {
        standIns.emplace_back(c.name);
        EXPECT_TRUE(standIns.back().registerSelf()) << c.name;
    }
    // The lookups made for a call: the analytics map and an exception's text.
    TQAnalysis::getInstance()->sendEvent("Shop", "1", {{"key", "value"}});
    for (StandIn& s : standIns) s.throwFrom("getChannelName", "no channel");
    RemoteConfigManager::getInstance()->getChannelName();
    // Taken off before the list is read, so that nothing later adds to it or leaves global
    // references behind.
    JNIHelper::setLookupObserver(nullptr);

    std::vector<std::pair<const JavaClassNames*, jclass>> known;
    // The Android side's classes come first and the search below stops at the first match, so a
    // library class is tried only when none of them lists the method.
    for (const auto* list : {&bridge_test::androidSideClasses(), &bridge_test::javaLibraryClasses()})
        for (const JavaClassNames& c : *list)
            if (jclass type = load(c.name)) known.push_back({&c, type});

    std::lock_guard<std::mutex> lock(g_lookupsMutex);
    Reflection reflect(env);
    // A multiset keeps the count: a method looked up twice but listed once still fails the
    // comparison at the end.
    std::map<std::string, std::multiset<std::string>> lookedUp; // per class name
    for (const Lookup& l : g_lookups) {
        const std::string which = member(l.name, l.descriptor);
        bool listed = false;
        for (const auto& [names, type] : known) {
            // True when the looked-up class is the known class or derives from it, so a lookup
            // made on a subclass is matched to the listed superclass.
            if (!env->IsAssignableFrom(l.type, type)) continue;
            for (const auto& m : names->methods)
                if (which == member(m.name, m.descriptor)) listed = true;
            if (listed) {
                lookedUp[names->name].insert(which);
                break;
            }
        }
        EXPECT_TRUE(listed) << "the bridge looks up " << which << " on " << reflect.className(l.type)
                            << ", which the Android side does not offer";
        // Balances the NewGlobalRef in recordLookup. It comes after the message above, which still
        // needs the class for its name.
        env->DeleteGlobalRef(l.type);
    }
    g_lookups.clear();
    // And it looks up every method of each class, once each time it is listed.
    for (const JavaClassNames& c : bridge_test::androidSideClasses()) {
        std::multiset<std::string> listed;
        for (const auto& m : c.methods) listed.insert(member(m.name, m.descriptor));
        // A class with no recorded lookups gets an empty multiset from operator[], so its listed
        // methods show up as missing.
        EXPECT_EQ(lookedUp[c.name], listed) << c.name;
    }
}

} // namespace
