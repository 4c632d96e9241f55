// The debug check of a call against its method's descriptor, without a Java
// VM: what a descriptor takes and returns against the call function used and
// the arguments passed, and a mismatched call stopping the program.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaCall.h"

namespace {

struct Case {
    const char* descriptor;
    char returns;
    const char* arguments;
    const char* mismatch; // "" when the call matches
};

TEST(JavaCallDescriptorTest, CallMatchesOnlyTheKindsItsDescriptorTakesAndReturns) {
    const Case cases[] = {
        {"()V", 'V', "", ""},
        {"()Z", 'Z', "", ""},
        {"()I", 'Z', "", "returns I but is called for Z"},
        {"()Z", 'I', "", "returns Z but is called for I"},
        {"()F", 'I', "", "returns F but is called for I"},
        {"()Ljava/lang/String;", 'S', "", ""},
        {"()Ljava/lang/String;", 'V', "", "returns S but is called for V"},
        {"(Ljava/lang/String;)Z", 'Z', "S", ""},
        {"(IIIILjava/lang/String;)V", 'V', "IIIIS", ""},
        {"(IIII)V", 'V', "III", "takes (IIII) but is passed (III)"},
        {"(Z)V", 'V', "I", "takes (Z) but is passed (I)"},
        {"(I)V", 'V', "S", "takes (I) but is passed (S)"},
        // Any object may go where a String is taken; a String is no map.
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/util/HashMap;)V", 'V', "SSL", ""},
        {"(Ljava/lang/String;)V", 'V', "L", ""},
        {"(Ljava/util/HashMap;)V", 'V', "S", "takes (L) but is passed (S)"},
        {"([B)V", 'V', "L", ""},
        {"(S)V", 'V', "S", "takes (s) but is passed (S)"}, // a short is no String
        {"(Z)I", 'Z', "I", "takes (Z) but is passed (I); returns I but is called for Z"},
        {"V", 'V', "", "not a method descriptor"},
        {"(Ljava/lang/String)V", 'V', "S", "not a method descriptor"},
        {"()", 'V', "", "not a method descriptor"},
        {"()VV", 'V', "", "not a method descriptor"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(javaDescriptorMismatch(c.descriptor, c.returns, c.arguments), c.mismatch)
            << c.descriptor << " called for " << c.returns << " with (" << c.arguments << ")";
}

TEST(JavaCallDescriptorDeathTest, BooleanCallOnAnIntMethodStopsTheProgram) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is made in debug builds";
#else
    static const JavaMethodEntry kMethods[] = {
        {"getRemoteConfigInt", "(Ljava/lang/String;)I", "get getRemoteConfigInt id Failed!"}};
    auto binding = std::make_shared<JavaBinding>(kMethods, 1);
    // Checked before anything is called: this half has not even registered.
    EXPECT_DEATH(
        JavaCall(binding, 0, "getRemoteConfigInt").callBool("interLoading"),
        "getRemoteConfigInt does not match its descriptor \\(Ljava/lang/String;\\)I: returns I but is "
        "called for Z");
    EXPECT_EQ(JavaCall(binding, 0, "getRemoteConfigInt").callInt("interLoading"), 0);
#endif
}

} // namespace
