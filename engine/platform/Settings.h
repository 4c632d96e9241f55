// The key-value settings store. Values live in memory until flush(), which
// writes the whole store atomically to "settings.plist" in the writable path.
// The file is read on first use, so the writable path must be set before.
// Engine thread only.
#pragma once

#include <map>
#include <string>

#include "engine/platform/PlayerFile.h"
#include "engine/platform/PropertyValue.h"

namespace engine {

class Settings {
public:
    static Settings& instance();

    // A key stored as another type is converted as PropertyValue converts
    // (a string "12" reads as 12, a number as its decimal text); a missing
    // key gives the default. getInt holds a larger number to the int range.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0) const;
    double getDouble(const std::string& key, double defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    bool has(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // While a Batch lives, flush() only notes that a save is due; the last
    // Batch to end saves once. Writes that belong together (a payment and
    // what it pays for) so reach the file in one save or not at all, however
    // many of the steps in between flush on their own.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Writes the store; false and a log line when the file cannot be written.
    // Inside a Batch it writes nothing yet and answers true.
    // A file that is there but could not be read is read again first and never
    // written over while it stays unreadable (false, logged); once it reads,
    // its values win over this session's for the keys it holds.
    bool flush();
    // Drops what is in memory and reads the file again, as a restart does:
    // temporary files an interrupted save left are removed, and a damaged or
    // empty file is moved aside ("settings.plist.damaged", earlier copies
    // numbered, a few kept) with a log line and the store starts empty.
    void reload();
    // Forgets everything in memory and on disk (tests).
    void clearAll();
    // Drops what is in memory without saving or touching the file; the next
    // read loads the file again.
    void unload();

    std::string filePath() const;
    // Whether a file is there that could not be read: what the store holds
    // now is not the player's (see flush).
    bool isFileUnread() const;

private:
    Settings();
    void ensureLoaded() const;
    void load() const;
    const PropertyValue* find(const std::string& key) const;
    void set(const std::string& key, PropertyValue value);
    // Read lazily from const getters, hence mutable.
    mutable std::map<std::string, PropertyValue> values_;
    mutable bool loaded_ = false;
    mutable PlayerFile::Status status_ = PlayerFile::Status::Missing;
    int batches_ = 0;           // Batch objects alive
    bool flushPending_ = false; // a flush was asked while one was
};

} // namespace engine
