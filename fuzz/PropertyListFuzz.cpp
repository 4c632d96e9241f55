// Property-list text: whatever parses is written out and read back to the
// same value, and writing that again gives the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzStage.h"
#include "engine/base/Log.h"
#include "engine/platform/PropertyValue.h"

using engine::PropertyList;
using engine::PropertyValue;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PropertyValue value = PropertyList::parse(text, "fuzz.plist");
    if (value.isNull()) return 0;
    // Every conversion answers something for every kind.
    (void)value.asBool();
    (void)value.asInt();
    (void)value.asDouble();
    (void)value.asString();
    for (const auto& [key, item] : value.asDictionary()) (void)item.asString();

    const std::string written = PropertyList::serialize(value);
    const PropertyValue back = PropertyList::parse(written, "written.plist");
    FUZZ_CHECK(back == value);
    FUZZ_CHECK(PropertyList::serialize(back) == written);
    return 0;
}
