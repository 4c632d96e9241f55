#include "engine/platform/Settings.h"

#include <charconv>
#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

const char* const kFileName = "settings.plist";
const char* const kDamagedSuffix = ".damaged";

bool onlySpace(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

} // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

Settings::Settings() = default;

std::string Settings::filePath() const { return Files::instance().writablePath() + kFileName; }

void Settings::ensureLoaded() const {
    if (!loaded_) load();
}

void Settings::load() const {
    values_.clear();
    loaded_ = true;
    const Files& files = Files::instance();
    const std::string path = filePath();
    if (!files.exists(path)) return; // a first start

    std::string text;
    if (!files.readText(path, text)) {
        // Unreadable but maybe intact: leave it where it is (readText logged why).
        log("Settings file '%s' could not be read; starting empty", path.c_str());
        return;
    }
    const char* why = nullptr;
    if (onlySpace(text)) {
        why = "it is empty";
    } else {
        PropertyValue root = PropertyList::parse(text, path);
        if (root.kind() == PropertyValue::Kind::Dictionary) {
            values_ = root.asDictionary();
            return;
        }
        why = root.isNull() ? "it is damaged" : "its root is not a dictionary";
    }
    // Keep the bad file for inspection; the next flush writes a fresh one.
    const std::string aside = path + kDamagedSuffix;
    if (files.rename(path, aside)) {
        log("Settings file '%s' not loaded: %s; moved aside to '%s', starting empty", path.c_str(), why,
            aside.c_str());
    } else {
        log("Settings file '%s' not loaded: %s; starting empty", path.c_str(), why);
    }
}

const PropertyValue* Settings::find(const std::string& key) const {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void Settings::set(const std::string& key, PropertyValue value) {
    ensureLoaded();
    values_[key] = std::move(value);
}

bool Settings::getBool(const std::string& key, bool defaultValue) const {
    const PropertyValue* v = find(key);
    return v ? v->asBool() : defaultValue;
}

int Settings::getInt(const std::string& key, int defaultValue) const {
    const PropertyValue* v = find(key);
    if (!v) return defaultValue;
    int64_t n = v->asInt();
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}

float Settings::getFloat(const std::string& key, float defaultValue) const {
    const PropertyValue* v = find(key);
    return v ? static_cast<float>(v->asDouble()) : defaultValue;
}

double Settings::getDouble(const std::string& key, double defaultValue) const {
    const PropertyValue* v = find(key);
    return v ? v->asDouble() : defaultValue;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) const {
    const PropertyValue* v = find(key);
    return v ? v->asString() : defaultValue;
}

bool Settings::has(const std::string& key) const { return find(key) != nullptr; }

void Settings::setBool(const std::string& key, bool value) { set(key, PropertyValue(value)); }
void Settings::setInt(const std::string& key, int value) { set(key, PropertyValue(value)); }
// A float is stored as the double that prints shortest while reading back as
// the same float, so 0.7f is written as 0.7 rather than 0.699999988079071.
void Settings::setFloat(const std::string& key, float value) {
    double stored = value;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, stored);
    set(key, PropertyValue(stored));
}
void Settings::setDouble(const std::string& key, double value) { set(key, PropertyValue(value)); }
void Settings::setString(const std::string& key, const std::string& value) { set(key, PropertyValue(value)); }

void Settings::remove(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

bool Settings::flush() {
    ensureLoaded();
    const std::string path = filePath();
    if (!PropertyList::write(PropertyValue(PropertyValue::Dictionary(values_)), path)) {
        log("Failed to save settings to '%s'", path.c_str());
        return false;
    }
    return true;
}

void Settings::reload() {
    loaded_ = false;
    load();
}

void Settings::clearAll() {
    values_.clear();
    loaded_ = true;
    const Files& files = Files::instance();
    const std::string path = filePath();
    if (files.exists(path)) files.remove(path);
}

} // namespace engine
