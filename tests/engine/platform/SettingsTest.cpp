#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace {

using engine::Files;
using engine::Settings;
using platform_tests::TempFolder;

const std::string kFixtures = std::string(TEST_SOURCE_DIR) + "/fixtures/";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Files::instance().setWritablePath(writable_.path()); }

    std::string fileText(const std::string& name) const {
        return Files::instance().readText(writable_.path() + name);
    }
    void putFile(const std::string& name, const std::string& text) const {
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
    settings_.remove("removed");
    ASSERT_TRUE(settings_.flush());
    EXPECT_EQ(settings_.filePath(), writable_.path() + "settings.plist");

    settings_.setInt("not flushed", 5);
    settings_.reload();

    EXPECT_FALSE(settings_.getBool("BgMusic", true));
    EXPECT_EQ(settings_.getInt("player_level"), 12);
    EXPECT_EQ(settings_.getFloat("BgVolume"), 0.7f);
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
    EXPECT_FALSE(settings_.has("AllAudio"));
}

// A key read as another type than it was stored as: the stored value
// converted, never the default.
TEST_F(SettingsTest, KeyStoredAsAnotherTypeIsConverted) {
    settings_.setString("s12", "12");
    settings_.setString("sfrac", "2.5");
    settings_.setString("sword", "abc");
    settings_.setString("strue", "true");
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
            EXPECT_EQ(settings_.getBool(r.key, !r.asBool), r.asBool) << r.key;
            EXPECT_EQ(settings_.getInt(r.key, -99), r.asInt) << r.key;
            EXPECT_DOUBLE_EQ(settings_.getDouble(r.key, -99), r.asDouble) << r.key;
            EXPECT_FLOAT_EQ(settings_.getFloat(r.key, -99), static_cast<float>(r.asDouble)) << r.key;
            EXPECT_EQ(settings_.getString(r.key, "default"), r.asString) << r.key;
        }
        ASSERT_TRUE(settings_.flush());
        settings_.reload();
    }
}

TEST_F(SettingsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string damaged = Files::instance().readText(kFixtures + "settings-damaged.plist");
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
        std::filesystem::remove(writable_.path() + "settings.plist.damaged");
        putFile("settings.plist", c.text);
        engine::LogCapture log;
        settings_.reload();

        EXPECT_FALSE(settings_.has("player_level")) << c.name;
        EXPECT_EQ(settings_.getInt("player_level", -1), -1) << c.name;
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
        settings_.setInt("count", i);
        ASSERT_TRUE(settings_.flush());
    }
    EXPECT_EQ(writable_.entries(), std::vector<std::string>{"settings.plist"});
}

TEST_F(SettingsTest, FailedWriteIsLoggedAndKeepsTheOldFile) {
    settings_.setInt("gold", 100);
    ASSERT_TRUE(settings_.flush());
    const std::string before = fileText("settings.plist");

    // The folder vanishes under the store: no temporary file can be made.
    TempFolder gone("settings-gone");
    Files::instance().setWritablePath(gone.path() + "sub");
    std::filesystem::remove_all(gone.path() + "sub");
    engine::LogCapture log;
    settings_.setInt("gold", 200);
    EXPECT_FALSE(settings_.flush());
    EXPECT_TRUE(log.contains("Failed to save settings to '" + gone.path() + "sub/settings.plist'"));
    EXPECT_EQ(settings_.getInt("gold"), 200); // the memory keeps the change

    // A folder where the file should be: the rename fails and the folder stays.
    Files::instance().setWritablePath(writable_.path());
    std::filesystem::remove(writable_.path() + "settings.plist");
    std::filesystem::create_directory(writable_.path() + "settings.plist");
    log.clear();
    EXPECT_FALSE(settings_.flush());
    EXPECT_TRUE(log.contains("Failed to save settings"));
    EXPECT_EQ(writable_.entries(), std::vector<std::string>{"settings.plist"});
    EXPECT_FALSE(before.empty());
}

TEST_F(SettingsTest, ClearAllForgetsMemoryAndFile) {
    settings_.setInt("player_level", 3);
    ASSERT_TRUE(settings_.flush());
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
    EXPECT_FALSE(settings_.getBool("KEY_FIRST_INSTALL", true));
    EXPECT_EQ(settings_.getInt("gold"), 35);
}

} // namespace
