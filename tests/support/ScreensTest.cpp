/*
 * Builds the state a screen test starts from, in the order the parts need: the base fixture first,
 * then resources, emptied settings, a fresh database copy, screen size, language and seams. After
 * that a test changes the copied database, adds counter strips and looks up popups by name,
 * working on the scene the base class holds.
 */
#include "ScreensTest.h"

#include <filesystem>

#include "AppShell/GameSeams.h"
#include "GameDataTest.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"

namespace screens_test {

void ScreensTest::SetUp() {
    ScreenTest::SetUp();
    // The game's own resources, not the test folder's fixtures.
    useResources(std::string(PROJECT_ROOT_FOR_TESTS) + "/Resources/");
    // The settings are one shared instance, so values left by an earlier test in the same process
    // would otherwise reach this one.
    engine::Settings::instance().clearAll();
    std::filesystem::copy_file(GARDENROBE_DATABASE, writable_ + "ZorvikDB.db",
                               std::filesystem::copy_options::overwrite_existing);
    vimbaFramework::SCREEN_SIZE = engine::Size(640, 960);
    vimbaFramework::IPHONE_X = false;
    useLanguage("zh");
    GameSeams::install();
    clearEffects();
}

void ScreensTest::useLanguage(const std::string& code) {
    engine::Application::setDeviceLanguage(code);
    // The first use builds the table in the device language; later ones switch.
    vimbaFramework::Localization::getInstance()->setLanguage(code);
}

void ScreensTest::sql(const std::string& statements) {
    gamedata_test::runSql(writable_ + "ZorvikDB.db", statements);
}

VirtualCurrencyLayer* ScreensTest::addStrip(engine::Node* parent) {
    VirtualCurrencyLayer* strip = VirtualCurrencyLayer::create();
    EXPECT_NE(strip, nullptr);
    (parent ? parent : scene_)->addChild(strip, 101);
    return strip;
}

std::vector<engine::Node*> ScreensTest::amountPopups() const {
    std::vector<engine::Node*> found;
    // Looks at direct children alone; a node named "get" deeper in the scene is not found.
    for (engine::Node* child : scene_->children())
        if (child->name() == "get") found.push_back(child);
    return found;
}

engine::Node* ScreensTest::amountPopup() const {
    const std::vector<engine::Node*> popups = amountPopups();
    return popups.empty() ? nullptr : popups.front();
}

} // namespace screens_test
