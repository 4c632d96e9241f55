// Rules for a file that holds what a player earned and is rewritten whole
// with Files::writeAtomically (the settings store, the outfit file). A store
// built on it keeps these rules:
//  - At start it calls removeStaleTemporaries: a kill during a save leaves
//    the atomic write's "<file>.tmp-XXXXXX" behind, and nothing else removes it.
//  - It reads with loadDictionary. Unreadable means a file is there that could
//    not be read now (permission, I/O error, not a regular file): the store
//    must not write over it. It keeps what the session sets in memory, reads
//    again before each save, and saves only once the file was read (Loaded),
//    is gone (Missing) or was found damaged (Damaged, already moved aside).
//  - A damaged file is never deleted: moveAside keeps it, and the earlier
//    damaged copies with it, up to kKeptCopies.
// Engine thread only (as the stores that use it).
#pragma once

#include <string>

#include "engine/platform/PropertyValue.h"

namespace engine {

class PlayerFile {
public:
    enum class Status {
        Missing,    // no file: a first start
        Loaded,     // read whole; the dictionary holds it
        Damaged,    // empty, damaged or not a dictionary; moved aside
        Unreadable, // there but not readable now; left where it is
    };

    // How many damaged copies are kept: "<file>.damaged" (the newest), then
    // "<file>.damaged.1" up to "<file>.damaged.4" (the oldest).
    static constexpr int kKeptCopies = 5;

    // Reads the property-list dictionary at path (absolute or under the
    // writable path). Every status but Loaded leaves `out` empty. Damaged and
    // Unreadable are logged in one line that starts with `label` ("Settings
    // file") and names the file and why.
    static Status loadDictionary(const std::string& path, const char* label, PropertyValue::Dictionary& out);

    // Whether a file is at path and what it holds: Missing, Loaded (text read
    // whole) or Unreadable (logged). Never gives Damaged.
    static Status readText(const std::string& path, std::string& text);

    // Moves the file at path to "<path>.damaged", shifting the earlier copies
    // one number up and dropping the oldest beyond kKeptCopies. Gives the new
    // name, or "" when the file could not be moved (logged by Files).
    static std::string moveAside(const std::string& path);

    // Removes "<path>.tmp-XXXXXX" files (the atomic write's temporary names)
    // from the file's folder; gives how many were removed. Call it only when
    // no save of that file can be running.
    static int removeStaleTemporaries(const std::string& path);
};

} // namespace engine
