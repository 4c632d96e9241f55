/*
 * Makes one folder through POSIX calls, treating one that already exists as success and logging
 * the cause of any failure.
 */
#include "VimbaFramework/Util/FileUtility.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

bool FileUtility::createDirectory(const char* path) {
    if (!path || !*path) {
        engine::log("Failed to create a folder: no path given");
        return false;
    }
    const std::string target = engine::Files::instance().writePath(path);
    if (::mkdir(target.c_str(), 0777) != 0) {
        // Copied at once, since the stat call below may overwrite errno.
        const int error = errno;
        struct stat info;
        // An existing folder returns here, before chmod, so its mode stays as it was.
        if (error == EEXIST && ::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
        engine::log("Failed to create the folder '%s': %s", target.c_str(),
                    error == EEXIST ? "a file of that name is in the way" : std::strerror(error));
        return false;
    }
    if (::chmod(target.c_str(), 0777) != 0)
        engine::log("Failed to open the folder '%s' to everyone: %s", target.c_str(), std::strerror(errno));
    return true;
}
