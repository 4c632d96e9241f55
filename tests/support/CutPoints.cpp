/*
 * Cuts a child process off after a chosen write. The replaced rename and a callback on database
 * close both feed one counter, and the process ends when it reaches cutAt. Since fork copies the
 * counter, a child counts on from the parent's value and the parent never sees its writes.
 */
#include "CutPoints.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Settings.h"

namespace cut_points {

int written = 0;
int cutAt = 0;

namespace {

void wrote() {
    // With cutAt 2 the first write passes and the second exits. Status 0 means inChild answers
    // true for a cut child too.
    if (++written == cutAt) _exit(0);
}

int onClose(unsigned, void*, void* connection, void*) {
    // A connection that only read has no changed rows and is not counted.
    if (sqlite3_total_changes(static_cast<sqlite3*>(connection)) > 0) wrote();
    return 0;
}

int watchConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_CLOSE, onClose, nullptr);
    return SQLITE_OK;
}

} // namespace

void watchDatabase() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection)); }

bool inChild(const std::function<void()>& fn) {
    const pid_t child = fork();
    if (child == 0) {
        engine::Settings::instance().reload();
        fn();
        // Failures recorded in the child stay in its memory, so the exit status carries them to
        // the parent.
        _exit(::testing::Test::HasFailure() ? 3 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

const char* const kFiles[] = {"settings.plist", "ZorvikDB.db"};

void copyAll(const std::string& from, const std::string& to) {
    for (const char* name : kFiles)
        std::filesystem::copy_file(from + name, to + name, std::filesystem::copy_options::overwrite_existing);
}

} // namespace

void saveBaseline(const std::string& folder) { copyAll(folder, folder + "baseline-"); }
void restoreBaseline(const std::string& folder) { copyAll(folder + "baseline-", folder); }

} // namespace cut_points

// Once the rename into place returned, the new file is what a restart reads.
extern "C" int rename(const char* from, const char* to) noexcept {
    // Calling rename here would re-enter this function without end.
    const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (result == 0) cut_points::wrote();
    return result;
}
