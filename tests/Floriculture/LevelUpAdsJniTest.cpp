// The level-up popup's interstitial, seen by the ads stand-in in a Java VM:
// "grade" after the closing animation when the level reached is even, never
// held back by the tutorial, and none for an odd level.
#include "AndroidSide.h"
#include "BridgeTestSupport.h"
#include "ScreensTest.h"

#include <memory>

#include "Floriculture/PlayerLevelUpPopup.h"
#include "GameData/PlayerController.h"
#include "engine/platform/Settings.h"

using bridge_test::AndroidSide;
using screens_test::ScreensTest;
using Calls = std::vector<std::string>;

namespace {

class LevelUpAdsJniTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        android = std::make_unique<AndroidSide>();
    }
    // A new player record at the level, raised one level with the garden's popup.
    PlayerLevelUpPopup* reach(int level) {
        engine::Settings::instance().setInt("player_level", level - 1);
        PlayerController* player = PlayerController::getInstance();
        player->init();
        PlayerLevelUpPopup* popup = nullptr;
        player->levelUpCallback = [&popup](int) { popup = PlayerLevelUpPopup::show(); };
        player->addExp(player->getUpdateExp() - player->getCurrentExp() + 1);
        EXPECT_EQ(player->getLevel(), level);
        EXPECT_NE(popup, nullptr) << level;
        return popup;
    }

    std::unique_ptr<AndroidSide> android;
};

TEST_F(LevelUpAdsJniTest, AnEvenLevelRequestsTheGradeInterstitialAfterTheClosingAnimation) {
    struct Case {
        int level;
        bool tutorialRunning;
        Calls afterOut;
    } const cases[] = {
        {11, false, {}},
        {12, false, {"showFullScreenVideoAd(grade)"}},
        {12, true, {"showFullScreenVideoAd(grade)"}}, // the tutorial holds back no "grade"
        {13, true, {}},
        {14, false, {"showFullScreenVideoAd(grade)"}},
    };
    for (const Case& c : cases) {
        bridge_test::setTutorial(c.tutorialRunning, !c.tutorialRunning);
        engine::RefPtr<PlayerLevelUpPopup> popup(reach(c.level));
        playToEnd(PlayerLevelUpPopup::kLayoutFile, "upgrade_in");
        android->clear();
        tapNode(find(popup.get(), "btn_ok"));
        tapNode(find(popup.get(), "btn_ok"));
        EXPECT_EQ(android->adRequests(), Calls{}) << c.level;
        playToEnd(PlayerLevelUpPopup::kLayoutFile, "out");
        EXPECT_EQ(popup->parent(), nullptr) << c.level;
        EXPECT_EQ(android->adRequests(), c.afterOut)
            << c.level << (c.tutorialRunning ? " in the tutorial" : "");
        frames(30);
        EXPECT_EQ(android->adRequests(), c.afterOut) << c.level;
    }
}

} // namespace
