/*
 * Loads a player's dictionary from disk and deals with files that are missing, unreadable or
 * damaged. readText sorts out the first two cases, and loadDictionary parses the text and hands a
 * bad file to moveAside, which keeps a limited row of numbered copies. An unreadable file stays
 * where it is, while a damaged one is renamed if possible, so callers must keep the two results
 * apart. removeStaleTemporaries clears away what Files::writeAtomically leaves when it is cut off
 * before its rename.
 */
#include "engine/platform/PlayerFile.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

const char* const kDamagedSuffix = ".damaged";
// This mark and the length below must match the temporary name built in Files::writeAtomically, or
// leftovers will not be recognised.
const char* const kTempMark = ".tmp-";
// mkstemp replaces six X with letters and digits.
constexpr std::size_t kTempRandomLength = 6;

bool onlySpace(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool present(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a dangling link still counts as a taken name.
    return ::lstat(path.c_str(), &st) == 0;
}

// Number 0 is the newest copy and has no number in its name: save gives save.damaged, then
// save.damaged.1 for number 1.
std::string copyName(const std::string& path, int number) {
    std::string name = path + kDamagedSuffix;
    if (number > 0) name += "." + std::to_string(number);
    return name;
}

} // namespace

PlayerFile::Status PlayerFile::readText(const std::string& given, std::string& text) {
    text.clear();
    // The result is absolute, so Files::readText takes it as it is and no search path can supply
    // another file of that name.
    const std::string path = Files::instance().writePath(given);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        // A dangling link counts as missing; a link loop or a folder that
        // cannot be searched hides whatever is there.
        if (errno == ENOENT || errno == ENOTDIR) return Status::Missing;
        log("Failed to read '%s': %s", path.c_str(), std::strerror(errno));
        return Status::Unreadable;
    }
    // Turned down before it is opened, since opening a pipe for reading can wait without end for a
    // writer.
    if (!S_ISREG(st.st_mode)) {
        log("Failed to read '%s': not a regular file", path.c_str());
        return Status::Unreadable;
    }
    // Files logs why a read failed.
    return Files::instance().readText(path, text) ? Status::Loaded : Status::Unreadable;
}

// Fills out only when it returns Loaded; with the other results the dictionary is empty. The label
// only goes into the log lines.
PlayerFile::Status PlayerFile::loadDictionary(const std::string& given, const char* label,
                                              PropertyValue::Dictionary& out) {
    out.clear();
    const std::string path = Files::instance().writePath(given);
    std::string text;
    Status status = readText(path, text);
    if (status == Status::Missing) return status;
    if (status == Status::Unreadable) {
        log("%s '%s' could not be read; it is kept and not saved over until it can be read", label,
            path.c_str());
        return status;
    }
    const char* why = nullptr;
    // Also true for a file of zero bytes, so an empty file gets its own reason and does not reach
    // the parser.
    if (onlySpace(text)) {
        why = "it is empty";
    } else {
        PropertyValue root = PropertyList::parse(text, path);
        if (root.kind() == PropertyValue::Kind::Dictionary) {
            out = root.asDictionary();
            return Status::Loaded;
        }
        why = root.isNull() ? "it is damaged" : "its root is not a dictionary";
    }
    // Keep the bad file for inspection; the next save writes a fresh one.
    const std::string aside = moveAside(path);
    if (!aside.empty()) {
        log("%s '%s' not loaded: %s; moved aside to '%s', starting empty", label, path.c_str(), why,
            aside.c_str());
    } else {
        log("%s '%s' not loaded: %s; starting empty", label, path.c_str(), why);
    }
    return Status::Damaged;
}

std::string PlayerFile::moveAside(const std::string& given) {
    const Files& files = Files::instance();
    const std::string path = files.writePath(given);
    // Oldest first, so that each rename goes to a free name.
    const std::string oldest = copyName(path, kKeptCopies - 1);
    if (present(oldest)) files.remove(oldest);
    for (int number = kKeptCopies - 2; number >= 0; --number) {
        const std::string from = copyName(path, number);
        if (present(from)) files.rename(from, copyName(path, number + 1));
    }
    const std::string aside = copyName(path, 0);
    // A copy that could not be shifted is not replaced.
    if (present(aside)) return {};
    return files.rename(path, aside) ? aside : std::string();
}

// Matches the exact shape of a temporary name: for save, save.tmp-a1B2c3 fits and save.tmp-old
// does not. Call it only while no writeAtomically for the same path is running, because a
// temporary file still in use matches too.
int PlayerFile::removeStaleTemporaries(const std::string& given) {
    const std::string path = Files::instance().writePath(given);
    std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + kTempMark;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    // Names are collected first and deleted after closedir, so the folder does not change while it
    // is being read.
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + kTempRandomLength || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        bool random = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i) random = random && isAlnum(name[i]);
        if (random) stale.push_back(folder + (folder.back() == '/' ? "" : "/") + name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& file : stale) {
        struct stat st;
        // Only files: a folder of that name is not the write's.
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(file.c_str()) == 0) ++removed;
    }
    if (removed > 0)
        log("Removed %d temporary file(s) left by an interrupted save of '%s'", removed, path.c_str());
    return removed;
}

} // namespace engine
