/*
 * Checks how the text table settles on a language, derives the resource search paths from it,
 * finds strings by numeric id and triggers the garden reload. The tests set the device language,
 * stored settings or resource directory before the first getInstance() call, since start-up picks
 * its language and table from them. Later calls such as setLanguage and setSearchPaths are judged
 * by their traces in shared services: the Files search paths, the Settings store, the log and the
 * fixture's reload counter.
 */
#include "VimbaFramework/Util/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

using vimbaFramework::Localization;

namespace {

using Paths = std::vector<std::string>;

class LocalizationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/");
        // The hook captures the fixture, so TearDown has to clear it; a later language switch
        // would otherwise count into a destroyed object.
        Localization::setReloadGardenHook([this] { ++reloads; });
    }
    void TearDown() override {
        Localization::setReloadGardenHook(nullptr);
        EngineTest::TearDown();
    }

    int reloads = 0;
};

TEST_F(LocalizationTest, UnknownDeviceLanguageLaunchesInEnglish) {
    // The stored "zh" does not win over the device language: "fr" falls back to "en", and "en"
    // then replaces the stored code.
    engine::Settings::instance().setString("languageCode", "zh"); // last run's choice
    engine::Application::setDeviceLanguage("fr");
    engine::LogCapture log;
    Localization* text = Localization::getInstance();
    EXPECT_EQ(text->getLanguageCode(), "en");
    EXPECT_EQ(engine::Files::instance().searchPaths(), (Paths{"res-normal-en", "res-normal", "fonts"}));
    EXPECT_TRUE(log.contains("Localization::_initSearchPath() pLanuageCode =  en"));
    EXPECT_TRUE(log.contains("Localization::_initSearchPath() searchPath =  res-normal-en"));
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getString("languageCode"), "en"); // flushed
    EXPECT_EQ(text->getString(1001), "Garden"); // the first of two rows with this id
}

TEST_F(LocalizationTest, SwitchingLanguageRebuildsPathsAndTableAndReloadsTheGarden) {
    engine::Application::setDeviceLanguage("zh");
    Localization* text = Localization::getInstance();
    EXPECT_EQ(engine::Files::instance().searchPaths(), (Paths{"res-normal-zh", "res-normal", "fonts"}));
    EXPECT_EQ(text->getString(1001), "花园");
    EXPECT_EQ(reloads, 0);

    text->setLanguage("en");
    EXPECT_EQ(text->getLanguageCode(), "en");
    EXPECT_EQ(engine::Files::instance().searchPaths(), (Paths{"res-normal-en", "res-normal", "fonts"}));
    EXPECT_EQ(text->getString(1001), "Garden");
    EXPECT_EQ(text->getString(1002), "Water");
    EXPECT_EQ(reloads, 1);
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getString("languageCode"), "en");
}

TEST_F(LocalizationTest, SameLanguageChangesNothing) {
    engine::Application::setDeviceLanguage("en");
    Localization* text = Localization::getInstance();
    // The address is kept, not the text, because a rebuilt table would hold equal text and a
    // comparison of values would miss the reload.
    const std::string* before = &text->getString(1001);
    // "fr" comes out as the stored "en".
    for (const char* code : {"en", "fr", ""}) {
        // No language yields the path "marker", so a rebuild of the search paths would show at
        // once. The empty code also has to leave it alone.
        engine::Files::instance().setSearchPaths({"marker"});
        text->setLanguage(code);
        EXPECT_EQ(engine::Files::instance().searchPaths(), (Paths{"marker"})) << code;
    }
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(&text->getString(1001), before); // the table was not reloaded
}

TEST_F(LocalizationTest, WithoutAHookTheSwitchStillHolds) {
    // With no hook set, setLanguage still has to finish the switch and load the new table.
    Localization::setReloadGardenHook(nullptr);
    engine::Application::setDeviceLanguage("en");
    Localization* text = Localization::getInstance();
    text->setLanguage("zh");
    EXPECT_EQ(text->getString(1002), "浇水");
}

TEST_F(LocalizationTest, MissingIdIsLoggedAndEmpty) {
    Localization* text = Localization::getInstance();
    engine::LogCapture log;
    EXPECT_EQ(text->getString(42), "");
    EXPECT_TRUE(log.contains("Localization--> can't find string by id : 42, please check config table."));
    // Taking the address works because getString returns a reference; equal addresses show that
    // repeated lookups reach one stored string.
    EXPECT_EQ(&text->getString(1002), &text->getString(1002));
}

TEST_F(LocalizationTest, MissingTableLeavesEveryLookupEmpty) {
    // The resource directory has to change before getInstance(), so that the table load finds
    // nothing there.
    useResources(testing_support::makeTempDir("no-tables"));
    Localization* text = Localization::getInstance();
    engine::LogCapture log;
    EXPECT_EQ(text->getString(1001), "");
    EXPECT_TRUE(log.contains("can't find string by id : 1001"));
}

TEST_F(LocalizationTest, ExtraPathsJoinEveryLanguagePath) {
    engine::Application::setDeviceLanguage("en");
    Localization* text = Localization::getInstance();
    engine::LogCapture log;
    // An empty list of extras gives the bare base paths, not an empty result.
    text->setSearchPaths({});
    EXPECT_EQ(engine::Files::instance().searchPaths(), (Paths{"res-normal-en", "res-normal", "fonts"}));
    text->setSearchPaths({"/a", "/b"});
    // Base directories form the outer loop and extras the inner one: 3 bases times 2 extras make 6
    // paths, and the bare bases drop out.
    EXPECT_EQ(
        engine::Files::instance().searchPaths(),
        (Paths{"res-normal-en/a", "res-normal-en/b", "res-normal/a", "res-normal/b", "fonts/a", "fonts/b"}));
    EXPECT_TRUE(log.contains("Localization::_initSearchPath() paths = fonts/b"));
    text->addSearchPath("/c");
    text->addSearchPath("/c"); // already there
    text->addSearchPath("/a");
    const Paths& paths = engine::Files::instance().searchPaths();
    // Six paths plus three for "/c" make 9. The repeated "/c" and the known "/a" add none, and new
    // entries go to the end, at indexes 6 to 8.
    ASSERT_EQ(paths.size(), 9u);
    EXPECT_EQ(paths[6], "res-normal-en/c");
    EXPECT_EQ(paths[8], "fonts/c");
}

} // namespace
