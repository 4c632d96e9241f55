// Fixture of the launch tests: the screen-test kit over the packaged
// resources as the build assembles them (Resources/ plus the built game
// database) with an empty stage, a fresh settings store, the game
// application, and reads of the working copy of the game database straight
// through SQLite.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppShell/GameApplication.h"
#include "ScreenTest.h"

namespace shell_test {

using Rows = std::vector<std::vector<std::string>>;

class LaunchTest : public testing_support::ScreenTest {
protected:
    void SetUp() override;

    std::string database() const { return writable_ + "ZorvikDB.db"; }
    static std::string packaged() { return std::string(GARDENROBE_PACKAGE) + "/ZorvikDB.db"; }
    static std::vector<char> bytesOf(const std::string& path);
    // Rows of a query (no header row); fails the test on an error.
    static Rows query(const std::string& path, const std::string& sql);
    static std::string integrity(const std::string& path) {
        return query(path, "pragma integrity_check")[0][0];
    }
    // Runs SQL statements on a database file (made when missing).
    static void exec(const std::string& path, const std::string& sql);
    static std::string fixture(const std::string& name);
    // An old working copy built from a fixture's SQL.
    void oldDatabase(const std::string& fixtureName);
    // Seed count in the working copy, -1 when the seed is not there.
    int seedCount(long id) const;
    int unlockOf(long id) const;

    // The launch as the engine makes it; the frame size sets the screen fit.
    void launch(engine::Size frame = engine::Size(640, 960));
    // A later launch of a new process: settings read again from the file,
    // the stage emptied.
    void restart();

    std::unique_ptr<GameApplication> app_;
};

} // namespace shell_test
