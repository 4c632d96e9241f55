// File utilities: the writable folder, the resource root with its search
// paths, and whole-file reads and writes. Every failure is logged in one line
// naming the path and the reason. Lookups and reads may run on loader
// threads; the paths are set on the engine thread before those start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    static Files& instance();

    // Folder for the player's files; always ends with '/'. Created (with its
    // parents) on set. Until set: the working folder.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(const std::string& path);

    // Folder that relative search paths are resolved against (the packaged
    // resources); ends with '/'. Until set: the working folder.
    const std::string& resourceRoot() const { return resourceRoot_; }
    void setResourceRoot(const std::string& path);

    // Search paths in lookup order, kept as given (a '/' is put between a path
    // and a name when lookup needs one); relative ones sit under the resource
    // root. The resource root itself is always tried last and is not listed.
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);

    // The full path of an existing file (not a folder): an absolute path as it
    // is, a relative one through the search paths in order, then the resource
    // root; "" when nothing exists. A relative path is never looked up in the
    // working folder.
    std::string fullPath(const std::string& path) const;
    bool exists(const std::string& path) const; // through fullPath
    bool isAbsolute(const std::string& path) const;
    // An absolute path as it is, a relative one through the search paths.
    bool isDirectory(const std::string& path) const;

    // Reads through fullPath; false when missing or unreadable.
    bool readBytes(const std::string& path, std::vector<uint8_t>& out) const;
    bool readText(const std::string& path, std::string& out) const;
    std::string readText(const std::string& path) const; // "" on failure

    // Writes go to the path as given (absolute, or relative to the writable path).
    bool writeBytes(const std::string& path, const std::vector<uint8_t>& data) const;
    bool writeText(const std::string& path, const std::string& text) const;
    // Temporary file, flush to disk, rename: a reader sees the old or the new file.
    bool writeAtomically(const std::string& path, const std::string& data) const;
    // These three take paths as writes do. remove takes a file or an empty folder.
    bool remove(const std::string& path) const;
    bool rename(const std::string& from, const std::string& to) const; // replaces `to`
    bool createDirectory(const std::string& path) const;               // with parents; true when it exists

    // Absolute path for writing: absolute as given, else under the writable path.
    std::string writePath(const std::string& path) const;

private:
    Files();
    ~Files();
    std::string lookup(const std::string& path, bool wantDirectory) const;
    struct Lock;
    std::unique_ptr<Lock> lock_; // guards the three paths below
    std::string writablePath_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
};

} // namespace engine
