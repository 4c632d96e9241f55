/*
 * Gives the screen tests a common starting state and the helpers they use to tap nodes and read
 * back what happened. SetUp prepares the settings, database, language and running scene, and the
 * other methods work on that scene or on the copied database. Taps go in as engine input at a
 * node's world position, while sounds are read from the audio player's recorded calls.
 */
#include "ScreensTest.h"

#include <filesystem>

#include "AppShell/GameSeams.h"
#include "GameDataTest.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace screens_test {

void ScreensTest::SetUp() {
    EngineTest::SetUp();
    engine::Settings::instance().clearAll();
    // Each test gets a fresh copy, so changes made through sql never reach the source database.
    // Without overwrite_existing the copy would fail on a file that is already there.
    std::filesystem::copy_file(GARDENROBE_DATABASE, writable_ + "ZorvikDB.db",
                               std::filesystem::copy_options::overwrite_existing);
    vimbaFramework::SCREEN_SIZE = engine::Size(640, 960);
    vimbaFramework::IPHONE_X = false;
    useLanguage("zh");
    GameSeams::install();
    scene_ = engine::Scene::create();
    engine::Director::instance().runWithScene(scene_);
    // The first frame brings the scene up; the recorded calls are cleared after it so that
    // effectsPlayed reports only what the test itself causes.
    frames(1);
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

// A node of 100 by 40 gives the local point (50, 20), which is then converted through its parents'
// transforms.
engine::Vec2 ScreensTest::centreOf(engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void ScreensTest::tapNode(engine::Node* node) {
    // A null node records a failure and leaves this helper only; the calling test carries on.
    ASSERT_NE(node, nullptr);
    engine::inject::tap(centreOf(node));
}

std::string ScreensTest::textOf(engine::Node* root, const std::string& name) {
    auto* text = find<engine::TextWidget>(root, name);
    // The marker keeps a missing widget apart from one whose text is empty.
    return text ? text->string() : "<none>";
}

VirtualCurrencyLayer* ScreensTest::addStrip(engine::Node* parent) {
    VirtualCurrencyLayer* strip = VirtualCurrencyLayer::create();
    EXPECT_NE(strip, nullptr);
    (parent ? parent : scene_)->addChild(strip, 101);
    return strip;
}

// Looks at the scene's direct children only, so a node named "get" deeper in the tree is not
// counted.
std::vector<engine::Node*> ScreensTest::amountPopups() const {
    std::vector<engine::Node*> found;
    for (engine::Node* child : scene_->children())
        if (child->name() == "get") found.push_back(child);
    return found;
}

engine::Node* ScreensTest::amountPopup() const {
    const std::vector<engine::Node*> popups = amountPopups();
    return popups.empty() ? nullptr : popups.front();
}

std::vector<std::string> ScreensTest::effectsPlayed() {
    std::vector<std::string> paths;
    const std::string prefix = "playEffect ";
    for (const std::string& call : engine::AudioPlayer::instance().calls()) {
        if (call.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = call.substr(prefix.size());
        // From "playEffect a.mp3 loop=0" this keeps "a.mp3"; without a " loop=" part, find returns
        // npos and the whole rest is kept.
        paths.push_back(rest.substr(0, rest.find(" loop=")));
    }
    return paths;
}

void ScreensTest::clearEffects() { engine::AudioPlayer::instance().clearCalls(); }

} // namespace screens_test
