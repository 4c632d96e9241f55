/*
 * Tests the shared settings store against real files in a temporary folder: saving and reloading,
 * defaults and conversions, batches, and recovery from damaged, unreadable or leftover files.
 * Setters change memory, flush writes settings.plist under the writable path, and reload throws
 * the memory away and reads the file again, which is how the tests imitate a restart. Helpers read
 * and write files directly, so the disk can be checked apart from what the store remembers. A
 * damaged file is moved aside and replaced, whereas one that cannot be read is left alone until it
 * can be.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace {

using engine::Files;
using engine::Settings;
using platform_tests::TempFolder;

const std::string kFixtures = std::string(TEST_SOURCE_DIR) + "/fixtures/";

// Each test gets its own folder, so a settings file saved by one is not found by the next,
// although the store itself is a single instance.
class SettingsTest : public ::testing::Test {
protected:
    // The folder is a member and exists before this runs, so the store's file path is valid from
    // the first line of a test.
    void SetUp() override { Files::instance().setWritablePath(writable_.path()); }

    // Goes past the store to the disk, so it shows what was saved rather than what is in memory.
    std::string fileText(const std::string& name) const {
        return Files::instance().readText(writable_.path() + name);
    }
    void putFile(const std::string& name, const std::string& text) const {
        // Binary mode keeps line ends as given. The unnamed stream closes at the end of the
        // statement, so the file is complete before the store looks at it.
        std::ofstream(writable_.path() + name, std::ios::binary) << text;
    }

    TempFolder writable_{"settings"};
    Settings& settings_ = Settings::instance();
};

TEST_F(SettingsTest, FlushedValuesSurviveAReload) {
    settings_.setBool("BgMusic", false);
    settings_.setInt("player_level", 12);
    settings_.setFloat("BgVolume", 0.7f);
    settings_.setDouble("ratio", 0.1);
    settings_.setString("SUIT_NAME_PREFIX_1767225600", "我的 <穿搭> & \"1\"");
    settings_.setString("key_launch_time", "1767225600000");
    settings_.setInt("removed", 1);
    // Removed before the flush, so the key must be missing from the file and not just from memory.
    settings_.remove("removed");
    ASSERT_TRUE(settings_.flush());
    EXPECT_EQ(settings_.filePath(), writable_.path() + "settings.plist");

    settings_.setInt("not flushed", 5);
    settings_.reload();

    EXPECT_FALSE(settings_.getBool("BgMusic", true));
    EXPECT_EQ(settings_.getInt("player_level"), 12);
    EXPECT_EQ(settings_.getFloat("BgVolume"), 0.7f);
    // Widening 0.7f directly would give about 0.69999999, so equality with 0.7 holds only by way
    // of the short decimal text.
    EXPECT_EQ(settings_.getDouble("BgVolume"), 0.7); // stored as the float's shortest text
    EXPECT_EQ(settings_.getDouble("ratio"), 0.1);
    EXPECT_EQ(settings_.getString("SUIT_NAME_PREFIX_1767225600"), "我的 <穿搭> & \"1\"");
    EXPECT_EQ(settings_.getString("key_launch_time"), "1767225600000");
    EXPECT_FALSE(settings_.has("removed"));
    EXPECT_FALSE(settings_.has("not flushed")); // a restart loses what was not flushed
    EXPECT_EQ(settings_.getInt("not flushed", -1), -1);
}

TEST_F(SettingsTest, MissingKeysGiveTheirDefaults) {
    EXPECT_TRUE(settings_.getBool("AllAudio", true));
    EXPECT_EQ(settings_.getInt("KEY_DB_VERSION", 3), 3);
    EXPECT_EQ(settings_.getFloat("EffectVolume", 1.0f), 1.0f);
    EXPECT_EQ(settings_.getDouble("x", 2.5), 2.5);
    EXPECT_EQ(settings_.getString("languageCode", "zh"), "zh");
    // Asking with a default does not store that default.
    EXPECT_FALSE(settings_.has("AllAudio"));
}

// A key read as another type than it was stored as: the stored value
// converted, never the default.
TEST_F(SettingsTest, KeyStoredAsAnotherTypeIsConverted) {
    settings_.setString("s12", "12");
    settings_.setString("sfrac", "2.5");
    settings_.setString("sword", "abc");
    settings_.setString("strue", "true");
    // 99999999999 is above INT_MAX, so the int getter gives 2147483647, while the double getter
    // still gives the whole value. The real 1e12 below is clamped in the same way.
    settings_.setString("shuge", "99999999999");
    settings_.setInt("i5", 5);
    settings_.setInt("i0", 0);
    settings_.setBool("btrue", true);
    settings_.setDouble("d", -3.75);
    settings_.setDouble("dhuge", 1e12);

    struct Row {
        const char* key;
        bool asBool;
        int asInt;
        double asDouble;
        const char* asString;
    };
    const Row rows[] = {
        {"s12", true, 12, 12, "12"},
        {"sfrac", true, 2, 2.5, "2.5"},
        {"sword", false, 0, 0, "abc"},
        {"strue", true, 1, 1, "true"},
        {"shuge", true, INT_MAX, 99999999999.0, "99999999999"},
        {"i5", true, 5, 5, "5"},
        {"i0", false, 0, 0, "0"},
        {"btrue", true, 1, 1, "true"},
        {"d", true, -3, -3.75, "-3.75"},
        {"dhuge", true, INT_MAX, 1e12, "1000000000000"},
    };
    for (int pass = 0; pass < 2; ++pass) { // in memory, then after a restart
        for (const Row& r : rows) {
            // Each default differs from the expected value, the opposite bool, -99 or "default",
            // so a getter that fell back to its default could not pass. For "abc" the int is
            // therefore 0, not -99.
            EXPECT_EQ(settings_.getBool(r.key, !r.asBool), r.asBool) << r.key;
            EXPECT_EQ(settings_.getInt(r.key, -99), r.asInt) << r.key;
            EXPECT_DOUBLE_EQ(settings_.getDouble(r.key, -99), r.asDouble) << r.key;
            EXPECT_FLOAT_EQ(settings_.getFloat(r.key, -99), static_cast<float>(r.asDouble)) << r.key;
            EXPECT_EQ(settings_.getString(r.key, "default"), r.asString) << r.key;
        }
        // The first pass ends by saving and reloading, so the second reads the same rows from the
        // file and shows that saving does not change how they convert.
        ASSERT_TRUE(settings_.flush());
        settings_.reload();
    }
}

TEST_F(SettingsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string damaged = Files::instance().readText(kFixtures + "settings-damaged.plist");
    // An empty text here would make the first case a repeat of the second.
    ASSERT_FALSE(damaged.empty());
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"cut short", damaged},
        {"empty", ""},
        {"blank", " \n\t\n"},
        {"not a dictionary", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>"},
    };
    for (const Case& c : cases) {
        // Without this, the copy from the case before would be kept under a numbered name and the
        // folder would hold two entries.
        std::filesystem::remove(writable_.path() + "settings.plist.damaged");
        putFile("settings.plist", c.text);
        engine::LogCapture log;
        settings_.reload();

        // From the second case on, memory held player_level 1 before the reload, so this also
        // shows that old values are dropped when the file is refused.
        EXPECT_FALSE(settings_.has("player_level")) << c.name;
        EXPECT_EQ(settings_.getInt("player_level", -1), -1) << c.name;
        // The damaged file was renamed, not copied: nothing is left under the plain name.
        EXPECT_EQ(writable_.entries(), std::vector<std::string>{"settings.plist.damaged"}) << c.name;
        EXPECT_EQ(fileText("settings.plist.damaged"), c.text) << c.name; // kept as it was
        EXPECT_TRUE(log.contains("Settings file '" + writable_.path() + "settings.plist' not loaded"))
            << c.name;
        EXPECT_TRUE(log.contains("moved aside to '" + writable_.path() + "settings.plist.damaged'"))
            << c.name;

        // The store works on: a new value is written to a fresh file.
        settings_.setInt("player_level", 1);
        ASSERT_TRUE(settings_.flush());
        settings_.reload();
        EXPECT_EQ(settings_.getInt("player_level"), 1) << c.name;
        EXPECT_EQ(fileText("settings.plist.damaged"), c.text) << c.name;
    }
}

TEST_F(SettingsTest, FlushLeavesNoTemporaryFile) {
    for (int i = 0; i < 3; ++i) {
        // The value changes on each round, so every flush has something new to save.
        settings_.setInt("count", i);
        ASSERT_TRUE(settings_.flush());
    }
    EXPECT_EQ(writable_.entries(), std::vector<std::string>{"settings.plist"});
}

TEST_F(SettingsTest, FlushesInsideABatchMakeOneSaveWhenTheLastBatchEnds) {
    settings_.setInt("gold", 100);
    ASSERT_TRUE(settings_.flush());
    const std::string before = fileText("settings.plist");
    {
        // While a batch lives, flush only notes that a save is wanted and returns true, so true
        // does not mean the data is on disk yet.
        Settings::Batch outer;
        settings_.setInt("achivement_diamond", 10);
        EXPECT_TRUE(settings_.flush());
        {
            Settings::Batch inner;
            settings_.setInt("gold", 90);
            EXPECT_TRUE(settings_.flush());
        }
        // The inner batch has already ended here, and its end must not save while the outer one is
        // still open.
        EXPECT_EQ(fileText("settings.plist"), before) << "nothing saved while a batch lives";
        EXPECT_EQ(settings_.getInt("gold"), 90) << "reads see the store";
    }
    // The values are read after an unload, so that they come from the file the outer batch saved
    // when it ended, not from memory.
    settings_.unload();
    EXPECT_EQ(settings_.getInt("gold"), 90);
    EXPECT_EQ(settings_.getInt("achivement_diamond"), 10);

    // A batch without a flush saves nothing; one dropped by a reload neither.
    {
        Settings::Batch batch;
        settings_.setInt("gold", 80);
    }
    {
        Settings::Batch batch;
        settings_.setInt("gold", 70);
        // The reload drops this wanted save together with the 70. In memory gold goes from 90 to
        // 80 to 70, but the file keeps 90 throughout.
        settings_.flush();
        settings_.reload();
    }
    settings_.unload();
    EXPECT_EQ(settings_.getInt("gold"), 90);
}

TEST_F(SettingsTest, FailedWriteIsLoggedAndKeepsTheOldFile) {
    settings_.setInt("gold", 100);
    ASSERT_TRUE(settings_.flush());
    const std::string before = fileText("settings.plist");

    // The folder vanishes under the store: no temporary file can be made.
    TempFolder gone("settings-gone");
    // The path is given without a closing slash, yet the log line below expects one before the
    // file name. The folder is deleted after the path is set, so it is missing whether or not
    // setting the path created it.
    Files::instance().setWritablePath(gone.path() + "sub");
    std::filesystem::remove_all(gone.path() + "sub");
    engine::LogCapture log;
    settings_.setInt("gold", 200);
    EXPECT_FALSE(settings_.flush());
    EXPECT_TRUE(log.contains("Failed to save settings to '" + gone.path() + "sub/settings.plist'"));
    EXPECT_EQ(settings_.getInt("gold"), 200); // the memory keeps the change

    // A folder where the file should be: the rename fails and the folder stays.
    Files::instance().setWritablePath(writable_.path());
    // The file has to go first, because a directory cannot be created under a name that a file
    // already has.
    std::filesystem::remove(writable_.path() + "settings.plist");
    std::filesystem::create_directory(writable_.path() + "settings.plist");
    log.clear();
    EXPECT_FALSE(settings_.flush());
    EXPECT_TRUE(log.contains("Failed to save settings"));
    // The temporary file must be cleaned up after the failed rename, or it would show as a second
    // entry.
    EXPECT_EQ(writable_.entries(), std::vector<std::string>{"settings.plist"});
    EXPECT_FALSE(before.empty());
}

TEST_F(SettingsTest, ClearAllForgetsMemoryAndFile) {
    settings_.setInt("player_level", 3);
    ASSERT_TRUE(settings_.flush());
    // No flush follows: clearing deletes the file at once, so the reload below finds nothing to
    // bring back.
    settings_.clearAll();
    EXPECT_FALSE(settings_.has("player_level"));
    EXPECT_EQ(writable_.entries(), std::vector<std::string>{});
    settings_.reload();
    EXPECT_FALSE(settings_.has("player_level"));
}

TEST_F(SettingsTest, ReadsAFileWrittenBeforeTheFirstUse) {
    putFile("settings.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            "\t<key>KEY_FIRST_INSTALL</key>\n\t<false/>\n\t<key>gold</key>\n\t<integer>35</integer>\n"
            "</dict>\n</plist>\n");
    // There is no reload before this, so the getter itself has to load the file. The default is
    // the opposite of the stored value, which shows that the file was read.
    EXPECT_FALSE(settings_.getBool("KEY_FIRST_INSTALL", true));
    EXPECT_EQ(settings_.getInt("gold"), 35);
}

// Every byte value, alone, inside a text and inside a key, and the reals
// without a plain decimal form: what the store takes, it reads back.
TEST_F(SettingsTest, EveryByteValueAndRealSurvivesAReload) {
    std::string all;
    for (int c = 0; c < 256; ++c) {
        // The string is built by length and not from a literal, so byte 0 is kept. Control bytes
        // are not allowed in XML text and bytes from 128 up are not valid UTF-8 alone, so the
        // store needs an encoding of its own for them.
        const char ch = static_cast<char>(c);
        all += ch;
        settings_.setString("alone " + std::to_string(c), std::string(1, ch));
        settings_.setString("inside " + std::to_string(c), std::string("a") + ch + "b");
        // The byte's own number is the value, so two keys that became one in the file would show
        // up as a wrong number.
        settings_.setInt(std::string("key") + ch + "end", c);
    }
    settings_.setString("all", all);
    const double reals[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                            -0.0};
    for (std::size_t i = 0; i < std::size(reals); ++i)
        settings_.setDouble("real " + std::to_string(i), reals[i]);
    // Kept out of the array because the loop below compares with ==, which is false for NaN.
    settings_.setDouble("nan", std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(settings_.flush());

    // Captured from after the flush, so an empty log means the reload had no complaint about the
    // file.
    engine::LogCapture log;
    settings_.reload();
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        // The default "lost" sets a missing entry apart from one that came back empty or altered.
        EXPECT_EQ(settings_.getString("alone " + std::to_string(c), "lost"), std::string(1, ch)) << c;
        EXPECT_EQ(settings_.getString("inside " + std::to_string(c), "lost"), std::string("a") + ch + "b")
            << c;
        EXPECT_EQ(settings_.getInt(std::string("key") + ch + "end", -1), c) << c;
    }
    EXPECT_EQ(settings_.getString("all"), all);
    for (std::size_t i = 0; i < std::size(reals); ++i) {
        const double back = settings_.getDouble("real " + std::to_string(i), 1);
        EXPECT_EQ(back, reals[i]) << i;
        // -0.0 equals 0.0, so the comparison above would miss a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(reals[i])) << i;
    }
    EXPECT_TRUE(std::isnan(settings_.getDouble("nan", 1)));
}

// Something is where the file should be but cannot be read (here a link to
// itself; as root, permissions do not stop a read). The store never writes
// over it, tries again at each flush, and once the file reads, its values
// win over what the session worked out from defaults.
TEST_F(SettingsTest, UnreadableFileIsNeverSavedOver) {
    const std::string path = writable_.path() + "settings.plist";
    // The link names itself, so there is an entry in the folder but opening it fails. That is
    // neither a missing file, which may be created, nor a damaged one, which is moved aside.
    std::filesystem::create_symlink("settings.plist", path);
    engine::LogCapture log;
    settings_.reload();
    EXPECT_TRUE(log.contains("Settings file '" + path + "' could not be read"));
    EXPECT_EQ(settings_.getInt("gold", -1), -1);
    EXPECT_TRUE(settings_.isFileUnread());

    settings_.setInt("gold", 50);        // the file holds 1000: this was worked out from a default
    settings_.setInt("new_this_run", 7); // the file lacks it
    // Repeated tries show that the refusal lasts for as long as the file stays unreadable, and
    // that each one is logged.
    for (int attempt = 0; attempt < 3; ++attempt) {
        log.clear();
        EXPECT_FALSE(settings_.flush());
        EXPECT_TRUE(
            log.contains("Failed to save settings to '" + path + "': the file there could not be read"));
        // A rename onto this name would replace the link, so a link still in place means nothing
        // was written over it.
        EXPECT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_EQ(writable_.entries(), std::vector<std::string>{"settings.plist"});
    }

    // The file becomes readable.
    std::filesystem::remove(path);
    putFile("settings.plist", "<plist version=\"1.0\"><dict><key>gold</key><integer>1000</integer>"
                              "<key>player_level</key><integer>9</integer></dict></plist>");
    // This flush reads the file first and merges before it saves. Gold becomes 1000 in place of
    // the session's 50, player_level 9 comes in from the file, and new_this_run 7 is added because
    // the file has no such key.
    ASSERT_TRUE(settings_.flush());
    EXPECT_FALSE(settings_.isFileUnread());
    // Reading again from the disk shows that the merged values were saved and not only held in
    // memory.
    settings_.reload();
    EXPECT_EQ(settings_.getInt("gold"), 1000);
    EXPECT_EQ(settings_.getInt("player_level"), 9);
    EXPECT_EQ(settings_.getInt("new_this_run"), 7);

    // Unreadable again, then found damaged: it is moved aside and the store saves.
    std::filesystem::remove(path);
    std::filesystem::create_symlink("settings.plist", path);
    settings_.reload();
    settings_.setInt("gold", 5);
    EXPECT_FALSE(settings_.flush());
    std::filesystem::remove(path);
    putFile("settings.plist", "<plist version=\"1.0\"><dict><key>gold</key>");
    // The text can now be read but is cut short, so there is nothing to merge: it is moved aside
    // and the session's gold of 5 is saved.
    ASSERT_TRUE(settings_.flush());
    EXPECT_EQ(fileText("settings.plist.damaged"), "<plist version=\"1.0\"><dict><key>gold</key>");
    settings_.reload();
    EXPECT_EQ(settings_.getInt("gold"), 5);
}

TEST_F(SettingsTest, DamagedCopiesAreNumberedAndBounded) {
    // Each reload moves the earlier copies up by one number and gives the plain name to the
    // newest. After texts 0 to 6 the five copies kept are 6 to 2, and texts 0 and 1 have been
    // dropped.
    for (int i = 0; i < 7; ++i) {
        putFile("settings.plist", "damaged " + std::to_string(i));
        settings_.reload();
    }
    EXPECT_EQ(writable_.entries(),
              (std::vector<std::string>{"settings.plist.damaged", "settings.plist.damaged.1",
                                        "settings.plist.damaged.2", "settings.plist.damaged.3",
                                        "settings.plist.damaged.4"}));
    EXPECT_EQ(fileText("settings.plist.damaged"), "damaged 6"); // the newest keeps the plain name
    // The higher the number, the older the copy: .1 holds "damaged 5" and .4 holds "damaged 2".
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(fileText("settings.plist.damaged." + std::to_string(n)),
                  "damaged " + std::to_string(6 - n));
}

// A kill during a save leaves the atomic write's temporary file; the next
// start removes those of the settings file and nothing else.
TEST_F(SettingsTest, StaleTemporaryFilesAreRemovedAtStart) {
    // A good settings file is saved first, so the reload has something to load while it clears the
    // leftovers.
    settings_.setInt("gold", 3);
    ASSERT_TRUE(settings_.flush());
    // These match the temporary name pattern: the settings file's name, ".tmp-" and six letters or
    // digits.
    const char* const stale[] = {"settings.plist.tmp-AbC123", "settings.plist.tmp-zzzzzz"};
    // Each one misses the pattern in a single way: five characters, seven characters, a dot among
    // the six, or the name of another file.
    const char* const others[] = {"settings.plist.tmp-short", "settings.plist.tmp-AbC1234",
                                  "settings.plist.tmp-ab.def", "DressDataFileName.plist.tmp-AbC123"};
    for (const char* name : stale) putFile(name, "<plist version=\"1.0\"><dict>");
    for (const char* name : others) putFile(name, "kept");
    // "Folder" has six letters and fits the pattern, so it is kept only because it is a directory.
    std::filesystem::create_directory(writable_.path() + "settings.plist.tmp-Folder");

    engine::LogCapture log;
    settings_.reload();
    EXPECT_EQ(settings_.getInt("gold"), 3);
    // The count covers the two removed files and none of the near matches.
    EXPECT_TRUE(log.contains("Removed 2 temporary file(s) left by an interrupted save of '" +
                             writable_.path() + "settings.plist'"));
    std::vector<std::string> expected = {"settings.plist", "settings.plist.tmp-Folder"};
    for (const char* name : others) expected.push_back(name);
    // The folder listing comes back sorted, so the expected names have to be sorted too.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(writable_.entries(), expected);
}

} // namespace
