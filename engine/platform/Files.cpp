/*
 * Resolves names to paths and reads or writes whole files through POSIX descriptors. Reads go
 * through lookup, which tries the search paths and then the resource root, while writes, removals,
 * renames and folder creation go through writePath and the writable folder. The same relative name
 * can therefore be read from one place and written to another. One mutex guards changes to the
 * paths, and lookup copies what it needs under it, so its disk checks run unlocked. A failed read
 * or write is logged with its reason and returned as false.
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::string workingFolder() {
    std::string buffer(4096, '\0');
    if (!::getcwd(&buffer[0], buffer.size())) return "/";
    // Cuts the zero-filled buffer at the terminator getcwd wrote; without this the string would
    // keep its 4096 characters and later appends would land after the zeros.
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// An absolute folder path ending with '/': relative ones are taken against
// the working folder now, so a later change of it moves nothing.
std::string folderPath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return withSlash(path);
    // The slash goes in before the path is appended: /data and save give /data/save/. An empty
    // path gives the working folder itself.
    std::string cwd = withSlash(workingFolder());
    return withSlash(cwd + path);
}

std::string join(const std::string& folder, const std::string& name) {
    // An empty folder adds no slash, which would turn a relative name into an absolute one.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool isRegularFile(const std::string& path) {
    // stat follows links, so a link to a regular file counts as one and a dangling link does not.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const char* reason(int error) { return error == ENOENT ? "no such file" : std::strerror(error); }

// Writes all of data to an open descriptor; false with errno set on failure.
bool writeAll(int fd, const char* data, std::size_t size) {
    // write may take only part of the data, so each round goes on from the first byte not yet
    // written. A call interrupted by a signal before it wrote anything is simply repeated.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool writeFile(const std::string& path, const char* data, std::size_t size) {
    // O_TRUNC empties an existing file before the first byte is written, so a failure part way
    // leaves a short file. Use writeAtomically where the old contents must survive a failure.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("Failed to write '%s': %s", path.c_str(), reason(errno));
        return false;
    }
    bool ok = writeAll(fd, data, size);
    // Saved now because close and log may change errno. A failing close also fails the write,
    // since some file systems report a write error only there, but it does not replace an earlier
    // error.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) log("Failed to write '%s': %s", path.c_str(), reason(error));
    return ok;
}

// Buffer is a string or a byte vector. An empty full means that lookup found nothing, so the
// message names the path as given. The buffer is cleared at the start and again on a read error,
// so a false result comes with no partial data.
template <class Buffer>
bool readFile(const std::string& given, const std::string& full, Buffer& out) {
    out.clear();
    if (full.empty()) {
        log("Failed to read '%s': no such file", given.c_str());
        return false;
    }
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        log("Failed to read '%s': %s", full.c_str(), reason(errno));
        return false;
    }
    struct stat st;
    // The size only saves reallocations. The loop below reads until end of file, so a file that
    // reports size 0 or grows meanwhile is still read to its end.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            out.clear();
            log("Failed to read '%s': %s", full.c_str(), reason(error));
            return false;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return true;
}

} // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

// Defined here so that the header does not need the mutex header. The destructor is defaulted
// after this point because unique_ptr must see the complete type to delete it.
struct Files::Lock {
    std::mutex mutex;
};

Files::Files() : lock_(new Lock) {
    writablePath_ = withSlash(workingFolder());
    resourceRoot_ = writablePath_;
}

Files::~Files() = default;

void Files::setWritablePath(const std::string& path) {
    std::string folder = folderPath(path);
    {
        std::lock_guard<std::mutex> lock(lock_->mutex);
        writablePath_ = folder;
    }
    // Runs after the lock is released: it works on the disk, and it calls writePath, which can
    // take the same non-recursive mutex. The new path stays set even when the folder cannot be
    // created.
    createDirectory(folder);
}

void Files::setResourceRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(lock_->mutex);
    resourceRoot_ = folderPath(path);
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(lock_->mutex);
    searchPaths_ = paths;
}

void Files::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(lock_->mutex);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

bool Files::isAbsolute(const std::string& path) const { return !path.empty() && path[0] == '/'; }

// Returns the first candidate of the wanted kind, or an empty string. A folder that bears the name
// of a wanted file is passed over and the search goes on. With root /res/ and search path hd,
// a.png is tried as /res/hd/a.png and then as /res/a.png.
std::string Files::lookup(const std::string& path, bool wantDirectory) const {
    if (path.empty()) return {};
    auto fits = [wantDirectory](const std::string& p) {
        return wantDirectory ? isFolder(p) : isRegularFile(p);
    };
    if (isAbsolute(path)) return fits(path) ? path : std::string();

    std::string root;
    std::vector<std::string> paths;
    {
        std::lock_guard<std::mutex> lock(lock_->mutex);
        root = resourceRoot_;
        paths = searchPaths_;
    }
    for (const std::string& searchPath : paths) {
        std::string folder = isAbsolute(searchPath) ? searchPath : join(root, searchPath);
        std::string candidate = join(folder, path);
        if (fits(candidate)) return candidate;
    }
    std::string candidate = join(root, path);
    return fits(candidate) ? candidate : std::string();
}

std::string Files::fullPath(const std::string& path) const { return lookup(path, false); }

bool Files::exists(const std::string& path) const { return !fullPath(path).empty(); }

bool Files::isDirectory(const std::string& path) const { return !lookup(path, true).empty(); }

bool Files::readBytes(const std::string& path, std::vector<uint8_t>& out) const {
    return readFile(path, fullPath(path), out);
}

bool Files::readText(const std::string& path, std::string& out) const {
    return readFile(path, fullPath(path), out);
}

std::string Files::readText(const std::string& path) const {
    std::string text;
    readText(path, text);
    return text;
}

// Only builds the path: no search path is tried and nothing has to exist. writablePath_ ends with
// a slash, so plain appending is enough.
std::string Files::writePath(const std::string& path) const {
    if (isAbsolute(path)) return path;
    std::lock_guard<std::mutex> lock(lock_->mutex);
    return writablePath_ + path;
}

bool Files::writeBytes(const std::string& path, const std::vector<uint8_t>& data) const {
    return writeFile(writePath(path), reinterpret_cast<const char*>(data.data()), data.size());
}

bool Files::writeText(const std::string& path, const std::string& text) const {
    return writeFile(writePath(path), text.data(), text.size());
}

bool Files::writeAtomically(const std::string& path, const std::string& data) const {
    const std::string target = writePath(path);
    // The temporary file sits in the target's folder so that rename stays on
    // one file system and replaces the target in one step.
    std::string temp = target + ".tmp-XXXXXX";
    // mkstemp replaces the X characters inside temp, which from here on names the created file. It
    // creates the file for its owner alone, so fchmod then opens it to other readers.
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0) {
        log("Failed to write '%s': cannot create a temporary file: %s", target.c_str(), reason(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    const char* step = "write";
    bool ok = writeAll(fd, data.data(), data.size());
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on a file whose contents were never stored.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        step = "flush to disk";
    }
    // Keeps the error of the write or flush before close can change errno; step names the call
    // that the error belongs to.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        step = "close";
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        step = "rename";
        error = errno;
    }
    // Up to a successful rename the target has not been touched, so dropping the temporary file
    // leaves the old contents in place.
    if (!ok) {
        ::unlink(temp.c_str());
        log("Failed to write '%s': %s failed: %s", target.c_str(), step, reason(error));
        return false;
    }
    // Make the rename itself durable.
    std::size_t slash = target.rfind('/');
    // The slash is kept so that a target directly under the root gives "/" and not an empty name.
    std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    // A failure from here on does not change the result, because the new file is already in place
    // under its final name.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Files::remove(const std::string& path) const {
    const std::string target = writePath(path);
    // The std:: prefix reaches the C library function; a bare remove would find this member
    // instead.
    if (std::remove(target.c_str()) != 0) {
        log("Failed to remove '%s': %s", target.c_str(), reason(errno));
        return false;
    }
    return true;
}

bool Files::rename(const std::string& from, const std::string& to) const {
    const std::string source = writePath(from), target = writePath(to);
    if (::rename(source.c_str(), target.c_str()) != 0) {
        log("Failed to rename '%s' to '%s': %s", source.c_str(), target.c_str(), reason(errno));
        return false;
    }
    return true;
}

bool Files::createDirectory(const std::string& path) const {
    const std::string target = writePath(path);
    if (target.empty()) return false;
    // Each prefix ending before a '/', then the whole path.
    for (std::size_t i = 1; i <= target.size(); ++i) {
        // For /a/b/ the prefixes are /a, /a/b and /a/b/. Starting at 1 skips the empty prefix
        // before a leading slash.
        if (i < target.size() && target[i] != '/') continue;
        std::string prefix = target.substr(0, i);
        // Some systems refuse an existing folder with another error, for example on a read-only
        // disk, so isFolder has the last word. EEXIST can also mean a plain file, which the check
        // after the loop catches for the full path.
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST && !isFolder(prefix)) {
            log("Failed to create folder '%s': %s", prefix.c_str(), reason(errno));
            return false;
        }
    }
    if (!isFolder(target)) {
        log("Failed to create folder '%s': a file of that name exists", target.c_str());
        return false;
    }
    return true;
}

} // namespace engine
