/*
 * Keeps the player's settings as a map from key to value, read from one property list at first use
 * and written back whole by flush(). Getters and setters work on the map in memory, so a change
 * reaches the file only through a flush. status_ remembers how the last read went, and flush()
 * uses it to avoid writing over a file that is there but was not read. While a Batch is alive,
 * flushes are noted and made as one when the last Batch ends.
 */
#include "engine/platform/Settings.h"

#include <charconv>
#include <limits>

#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerFile.h"

namespace engine {

namespace {

const char* const kFileName = "settings.plist";
const char* const kLabel = "Settings file";

} // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

Settings::Settings() = default;

std::string Settings::filePath() const { return Files::instance().writablePath() + kFileName; }

// May load the file first, so the answer is right even before any setting was read.
bool Settings::isFileUnread() const {
    ensureLoaded();
    return status_ == PlayerFile::Status::Unreadable;
}

void Settings::ensureLoaded() const {
    if (!loaded_) load();
}

void Settings::load() const {
    values_.clear();
    // Set whatever the read gives, so a missing or unreadable file is not tried again at each
    // access; for an unreadable one, flush() tries again.
    loaded_ = true;
    const std::string path = filePath();
    // No save runs while the store loads, so any temporary file is stale.
    PlayerFile::removeStaleTemporaries(path);
    status_ = PlayerFile::loadDictionary(path, kLabel, values_);
}

const PropertyValue* Settings::find(const std::string& key) const {
    checkEngineThread("Settings: a read");
    ensureLoaded();
    auto it = values_.find(key);
    // The pointer leads into values_. Adding other keys leaves it valid, but removing the key,
    // reloading or clearing does not.
    return it == values_.end() ? nullptr : &it->second;
}

void Settings::set(const std::string& key, PropertyValue value) {
    checkEngineThread("Settings: a write");
    // Must come before the change: load() clears values_, so a value set earlier would be lost.
    ensureLoaded();
    values_[key] = std::move(value);
}

bool Settings::getBool(const std::string& key, bool defaultValue) const {
    const PropertyValue* v = find(key);
    // The default stands in for a missing key only. A stored value of another kind is converted,
    // so the text "abc" gives false here and not the default.
    return v ? v->asBool() : defaultValue;
}

int Settings::getInt(const std::string& key, int defaultValue) const {
    const PropertyValue* v = find(key);
    if (!v) return defaultValue;
    int64_t n = v->asInt();
    // Held to the range of int, as a plain cast would wrap: a stored 3000000000 gives 2147483647.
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
    // Stays as the plain widened value should the conversion to text fail.
    double stored = value;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, stored);
    set(key, PropertyValue(stored));
}
void Settings::setDouble(const std::string& key, double value) { set(key, PropertyValue(value)); }
void Settings::setString(const std::string& key, const std::string& value) { set(key, PropertyValue(value)); }

void Settings::remove(const std::string& key) {
    // Loads first, or the key would come back from the file at the next access.
    ensureLoaded();
    values_.erase(key);
}

Settings::Batch::Batch() {
    checkEngineThread("Settings::Batch");
    ++Settings::instance().batches_;
}

Settings::Batch::~Batch() {
    Settings& settings = Settings::instance();
    // With two nested batches and a flush in the inner one, its end takes the count from 2 to 1
    // and leaves the flush pending; the outer end reaches 0 and saves. The result of that save is
    // dropped, so a failure shows in the log alone.
    if (--settings.batches_ > 0 || !settings.flushPending_) return;
    settings.flushPending_ = false;
    settings.flush();
}

bool Settings::flush() {
    checkEngineThread("Settings::flush");
    // Inside a batch, true means the save was put off, not that the file was written.
    if (batches_ > 0) {
        flushPending_ = true;
        return true;
    }
    // Without this, a flush before the first access would write an empty map over the file.
    ensureLoaded();
    const std::string path = filePath();
    if (status_ == PlayerFile::Status::Unreadable) {
        // The player's file is there but was not read: read it again before
        // writing anything over it.
        PropertyValue::Dictionary stored;
        status_ = PlayerFile::loadDictionary(path, kLabel, stored);
        if (status_ == PlayerFile::Status::Unreadable) {
            log("Failed to save settings to '%s': the file there could not be read", path.c_str());
            return false;
        }
        // What the file holds wins: this session's value of a stored key was
        // worked out from a default. Keys the file lacks are kept.
        for (auto& entry : values_) stored.insert(entry);
        // insert leaves a key that is already there: a stored volume of 5 with a session volume of
        // 1 and language "en" gives volume 5 and language "en".
        values_ = std::move(stored);
    }
    // On failure the values stay in memory, so a later flush can try again.
    if (!PropertyList::write(PropertyValue(PropertyValue::Dictionary(values_)), path)) {
        log("Failed to save settings to '%s'", path.c_str());
        return false;
    }
    // The file now holds these values, so the next flush writes without reading first.
    status_ = PlayerFile::Status::Loaded;
    return true;
}

void Settings::reload() {
    checkEngineThread("Settings::reload");
    // Changes not yet saved are dropped, and a save noted by a batch goes with them.
    flushPending_ = false;
    loaded_ = false;
    load();
}

void Settings::clearAll() {
    checkEngineThread("Settings::clearAll");
    flushPending_ = false;
    values_.clear();
    // Counts as loaded, so that the next access starts from the empty map and does not read the
    // file. With status_ at Missing, a later flush writes at once, even where the old file was
    // unreadable.
    loaded_ = true;
    status_ = PlayerFile::Status::Missing;
    const Files& files = Files::instance();
    const std::string path = filePath();
    if (files.exists(path)) files.remove(path);
}

void Settings::unload() {
    flushPending_ = false;
    values_.clear();
    // Unlike clearAll, this leaves the file alone, and the next access reads it again. Unsaved
    // changes are lost, so call flush() first to keep them.
    loaded_ = false;
    status_ = PlayerFile::Status::Missing;
}

} // namespace engine
