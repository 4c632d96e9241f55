// Installing and migrating the game database: a fresh copy, a current one
// left alone, old layouts carried into the new packaged file, failed copies,
// and a migration killed at every step.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "LaunchTest.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

using shell_test::Rows;

namespace {

class DatabaseSetupTest : public shell_test::LaunchTest {
protected:
    int version() const { return engine::Settings::instance().getInt("KEY_DB_VERSION", 0); }
    // Every column but the carried one of a packaged row, in the working copy and the package.
    Rows rowWithout(const std::string& path, const std::string& table, const std::string& columns, long id) {
        return query(path, "select " + columns + " from " + table + " where id = " + std::to_string(id));
    }
};

TEST_F(DatabaseSetupTest, AFreshInstallCopiesThePackagedFileByteForByte) {
    GameApplication().setupDataBase();
    EXPECT_EQ(bytesOf(database()), bytesOf(packaged()));
    EXPECT_EQ(version(), 101);
    EXPECT_EQ(integrity(database()), "ok");
    EXPECT_FALSE(std::filesystem::exists(database() + ".tmp"));
}

TEST_F(DatabaseSetupTest, ACurrentCopyIsNeverTouched) {
    oldDatabase("old_same_layout.sql");
    const std::vector<char> before = bytesOf(database());
    engine::Settings::instance().setInt("KEY_DB_VERSION", 101);
    GameApplication().setupDataBase();
    EXPECT_EQ(bytesOf(database()), before);
    EXPECT_EQ(version(), 101);
}

struct Carried {
    const char* fixture;
    std::vector<std::pair<long, int>> seeds; // id, count (-1: not there)
    std::vector<std::pair<long, int>> items; // id, unlock (-1: not there)
};

class CarriedTest : public DatabaseSetupTest, public ::testing::WithParamInterface<Carried> {};

TEST_P(CarriedTest, TheNewPackagedFileTakesTheOldProgressByIdAndColumnName) {
    const Carried& c = GetParam();
    oldDatabase(c.fixture);
    GameApplication().setupDataBase();
    EXPECT_EQ(version(), 101);
    EXPECT_EQ(integrity(database()), "ok");
    for (const auto& [id, count] : c.seeds) EXPECT_EQ(seedCount(id), count) << "seed " << id;
    for (const auto& [id, unlock] : c.items) EXPECT_EQ(unlockOf(id), unlock) << "item " << id;
    // Every other column comes from the packaged file.
    const std::string seedColumns = "id, name, description, coin, diamond, \"index\"";
    const std::string itemColumns = "id, suit_id, name, type, gold, diamond";
    for (long id : {2001001L, 2001002L, 2001061L})
        EXPECT_EQ(rowWithout(database(), "SeedInfo", seedColumns, id),
                  rowWithout(packaged(), "SeedInfo", seedColumns, id));
    for (long id : {1000001L, 1000007L})
        EXPECT_EQ(rowWithout(database(), "SuitComponent", itemColumns, id),
                  rowWithout(packaged(), "SuitComponent", itemColumns, id));
    EXPECT_EQ(query(database(), "select count(*) from SeedInfo"),
              query(packaged(), "select count(*) from SeedInfo"));
}

INSTANTIATE_TEST_SUITE_P(OldFiles, CarriedTest,
                         ::testing::Values(
                             // Counts carry, 0 included; an old unlock of 0 keeps the packaged 1;
                             // ids only in the old file go, ids only in the new keep their values.
                             Carried{"old_same_layout.sql",
                                     {{2001001, 7}, {2001002, 0}, {2001003, 0}, {2009999, -1}},
                                     {{1000001, 1}, {1000002, 0}, {1000007, 1}, {1000008, 1}, {1999999, -1}}},
                             Carried{"old_reordered.sql",
                                     {{2001001, 7}, {2001005, 3}},
                                     {{1000001, 1}, {1000010, 1}, {1000011, 0}}},
                             Carried{"old_header_only.sql", {{2001001, 0}}, {{1000001, 0}, {1000007, 1}}},
                             Carried{"old_without_columns.sql", {{2001001, 0}}, {{1000001, 0}}},
                             // Only whole decimal numbers reach a statement; the rest is logged and skipped.
                             Carried{"old_hostile.sql",
                                     {{2001001, 6}, {2001002, 0}, {2001003, 0}, {2001004, 0}, {2001005, 0}},
                                     {{1000001, 1}, {1000002, 0}, {1000003, 0}}}),
                         [](const ::testing::TestParamInfo<Carried>& info) {
                             std::string name = info.param.fixture;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(DatabaseSetupTest, OldValuesThatAreNoWholeNumbersAreLoggedAndNeverRun) {
    oldDatabase("old_hostile.sql");
    engine::LogCapture log;
    GameApplication().setupDataBase();
    int skipped = 0;
    for (const std::string& line : log.lines()) {
        if (line.find("Skipped a row of the old") != std::string::npos) ++skipped;
        // No statement failed: nothing but numbers reached SQLite.
        EXPECT_EQ(line.find("DBUtil"), std::string::npos) << line;
    }
    EXPECT_EQ(skipped, 6);
    EXPECT_EQ(query(database(), "select count(*) from SeedInfo where seedcount = 999")[0][0], "0");
}

// The packaged file missing, empty or not found where a package holds it:
// a failed copy, never an empty database at 101.
TEST_F(DatabaseSetupTest, AnUnreadableOrEmptyPackagedFileIsAFailedCopy) {
    const std::string folder = testing_support::makeTempDir("package");
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"missing", [] {}},
        {"empty", [&] { std::ofstream(folder + "ZorvikDB.db"); }},
        {"a folder", [&] { std::filesystem::create_directory(folder + "ZorvikDB.db"); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder + "ZorvikDB.db");
        std::filesystem::remove_all(database());
        engine::Settings::instance().remove("KEY_DB_VERSION");
        c.prepare();
        engine::Files::instance().setResourceRoot(folder);
        engine::LogCapture log;
        GameApplication().setupDataBase();
        EXPECT_TRUE(log.contains("Failed to create sql tmp data file!")) << c.what;
        EXPECT_FALSE(std::filesystem::exists(database())) << c.what;
        EXPECT_FALSE(engine::Settings::instance().has("KEY_DB_VERSION")) << c.what;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(DatabaseSetupTest, ThePackagedFileIsNeverTakenFromTheWritableFolder) {
    oldDatabase("old_same_layout.sql");
    const std::vector<char> before = bytesOf(database());
    const std::string empty = testing_support::makeTempDir("nothing");
    engine::Files::instance().setResourceRoot(empty);
    engine::Files::instance().setSearchPaths({writable_});
    engine::LogCapture log;
    GameApplication().setupDataBase();
    EXPECT_TRUE(log.contains("Failed to create sql tmp data file!"));
    EXPECT_EQ(bytesOf(database()), before);
    EXPECT_EQ(version(), 0);
    std::filesystem::remove_all(empty);
}

TEST_F(DatabaseSetupTest, AFailedWriteKeepsTheOldFileAndTheVersionForTheNextLaunch) {
    // Something that cannot be written over sits where the copy is made.
    std::filesystem::create_directory(database() + ".tmp");
    std::ofstream(database() + ".tmp/keep") << "x";
    for (bool old : {false, true}) {
        if (old) oldDatabase("old_same_layout.sql");
        const std::vector<char> before = bytesOf(database());
        engine::LogCapture log;
        GameApplication().setupDataBase();
        EXPECT_TRUE(log.contains("Failed to create sql tmp data file!")) << old;
        EXPECT_EQ(std::filesystem::exists(database()), old);
        EXPECT_EQ(bytesOf(database()), before);
        EXPECT_FALSE(engine::Settings::instance().has("KEY_DB_VERSION")) << old;
    }
    // Once the way is free, the next launch migrates.
    std::filesystem::remove_all(database() + ".tmp");
    GameApplication().setupDataBase();
    EXPECT_EQ(version(), 101);
    EXPECT_EQ(seedCount(2001001), 7);
}

// A child process migrates and is killed at its n-th log line, for every n
// until one run gets through. After each kill the working copy is whole and
// holds the old progress or the migrated file, and the next launch ends with
// the progress carried.
TEST_F(DatabaseSetupTest, AMigrationKilledAtAnyStepKeepsTheOldProgressOrTheMigratedFile) {
    const std::string fresh = writable_ + "old.db";
    exec(fresh, fixture("old_same_layout.sql"));
    const std::vector<char> old = bytesOf(fresh);
    bool completed = false;
    int kills = 0;
    int killedMigrated = 0; // killed after the new file was in place, before the version was stored
    for (int n = 1; n < 400 && !completed; ++n) {
        std::filesystem::copy_file(fresh, database(), std::filesystem::copy_options::overwrite_existing);
        engine::Settings::instance().clearAll();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int lines = 0;
            engine::setLogSink([&](const std::string&) {
                if (++lines == n) raise(SIGKILL);
            });
            GameApplication().setupDataBase();
            engine::Settings::instance().flush(); // as the launch's own flush does
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        completed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!completed) {
            ASSERT_TRUE(WIFSIGNALED(status));
            ++kills;
        }
        engine::Settings::instance().reload();
        ASSERT_EQ(integrity(database()), "ok") << "killed at line " << n;
        const bool untouched = bytesOf(database()) == old;
        if (!untouched && !completed) ++killedMigrated;
        if (!untouched) {
            // The migrated file: the packaged catalogue with the progress in it.
            EXPECT_EQ(seedCount(2001001), 7) << n;
            EXPECT_EQ(seedCount(2009999), -1) << n;
            EXPECT_EQ(unlockOf(1000001), 1) << n;
        }
        if (untouched || !completed) {
            EXPECT_EQ(version(), 0) << "killed at line " << n;
        }
        // The next launch finishes the job from whatever was left.
        GameApplication().setupDataBase();
        EXPECT_EQ(version(), 101) << n;
        EXPECT_EQ(seedCount(2001001), 7) << n;
        EXPECT_EQ(unlockOf(1000001), 1) << n;
        EXPECT_EQ(unlockOf(1000007), 1) << n;
    }
    EXPECT_TRUE(completed);
    EXPECT_GT(kills, 5);
    EXPECT_GT(killedMigrated, 0);
}

} // namespace
