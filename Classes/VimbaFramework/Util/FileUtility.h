// The framework's one file operation beyond the engine's file utilities:
// making a folder others can write to (the gallery folders the platform's
// media scanner reads).
#pragma once

class FileUtility {
public:
    // Makes the one folder `path` (absolute, or under the writable folder),
    // not its parents, with mode 0777. True when it was made or already is a
    // folder; false (with a log line) for a file in the way, a missing parent
    // or any other failure. The process's file-mode mask is left alone: it is
    // shared with the platform's threads, so the mode is set by chmod instead.
    static bool createDirectory(const char* path);
};
