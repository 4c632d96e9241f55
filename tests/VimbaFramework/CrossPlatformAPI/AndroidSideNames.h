// The Android side as a phone's build of it names it: its classes, the
// natives they declare (which the bridge exports), and the methods the bridge
// looks up and calls on them, each with its JNI descriptor, plus the Java
// library classes the bridge uses. Written by hand from the Android side's
// interface, not from the bridge or the stand-ins, so that a name or a
// descriptor changed on both of those at once still fails a test.
#pragma once

#include <string>
#include <vector>

namespace bridge_test {

struct JavaMember {
    const char* name;
    const char* descriptor;
};

struct JavaClassNames {
    const char* name; // with dots
    std::vector<JavaMember> natives;
    std::vector<JavaMember> methods; // the bridge looks these up
};

// The nine Android-side classes.
const std::vector<JavaClassNames>& androidSideClasses();
// Java library classes the bridge looks methods up on (a lookup on a
// subclass, as toString on an exception's class, counts for its class).
const std::vector<JavaClassNames>& javaLibraryClasses();

} // namespace bridge_test
