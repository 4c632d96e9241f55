// The settings store over an arbitrary settings file: it loads or starts
// empty without crashing, and what it holds after a load and a few sets
// (texts, keys and numbers made from the input) survives a flush and a reload.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "FuzzStage.h"
#include "engine/platform/PropertyValue.h"
#include "engine/platform/Settings.h"

using engine::PropertyList;
using engine::PropertyValue;
using engine::Settings;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_stage::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings& settings = Settings::instance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz_stage::writeInput("settings.plist", data, size);
    settings.reload();

    std::map<std::string, std::string> expected;
    const PropertyValue parsed = PropertyList::parse(text, "fuzz");
    for (const auto& [key, value] : parsed.asDictionary()) {
        (void)settings.getBool(key);
        (void)settings.getInt(key);
        (void)settings.getFloat(key);
        (void)settings.getDouble(key);
        expected[key] = settings.getString(key);
    }

    double real = 0;
    int64_t whole = 0;
    std::memcpy(&real, data, size < sizeof real ? size : sizeof real);
    std::memcpy(&whole, data, size < sizeof whole ? size : sizeof whole);
    settings.setString("fuzz.text", text);
    settings.setString(text, "fuzz.key");
    settings.setDouble("fuzz.real", real);
    settings.setFloat("fuzz.float", static_cast<float>(real));
    settings.setInt("fuzz.int", static_cast<int>(whole));
    settings.setBool("fuzz.bool", whole & 1);
    for (const char* key : {"fuzz.text", "fuzz.real", "fuzz.float", "fuzz.int", "fuzz.bool"})
        expected[key] = settings.getString(key);
    expected[text] = settings.getString(text);

    // What the store accepted it reads back after a restart.
    FUZZ_CHECK(settings.flush());
    settings.reload();
    for (const auto& [key, value] : expected) FUZZ_CHECK(settings.getString(key) == value);
    settings.clearAll();
    // Damaged copies moved aside would pile up over a long run.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz_stage::folder(), ec))
        std::filesystem::remove(entry.path(), ec);
    return 0;
}
