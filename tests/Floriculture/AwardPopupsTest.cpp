// The level-up and achievement popups through their shipped layouts: the
// numbers and pictures they show, the diamonds paid through the counter strip
// once however often the button is pressed, and removal after "out".
#include "ScreensTest.h"

#include "Floriculture/AchivementPopup.h"
#include "Floriculture/PlayerLevelUpPopup.h"
#include "GameData/AchivementManager.h"
#include "GameData/PlayerController.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using screens_test::ScreensTest;

namespace {

// Drives the level-up popup and the achievement popup through their layouts and checks what they
// show, pay and leave behind. The tests reach a popup by raising the player's level or by calling
// show, play its arrival, tap the button and play "out". Balances are read back from the currency
// manager rather than from the popup, so a payment counts only once it has arrived there. The
// payment needs the counter strip, so tests that expect diamonds call addStrip before the tap.
class AwardPopupsTest : public ScreensTest {
protected:
    static int diamonds() { return VirtualCurrencyManager::getInstance()->getDiamondValue(); }
    void awardArrives() { playToEnd(AchivementPopup::kLayoutFile, "in"); }
    void awardLeaves() { playToEnd(AchivementPopup::kLayoutFile, "out"); }
    void levelUpLeaves() { playToEnd(PlayerLevelUpPopup::kLayoutFile, "out"); }
};

class LevelUpTest : public AwardPopupsTest {
protected:
    // The base stage comes up first. Starting from level 9, the first levelUp reaches 10, where
    // the table of cases begins.
    void SetUp() override {
        AwardPopupsTest::SetUp();
        engine::Settings::instance().setInt("player_level", 9);
        // What the garden does: a popup for every level-up.
        PlayerController::getInstance()->levelUpCallback = [this](int) {
            // The result is stored even when it is null, which lets a test tell "called without a
            // popup" from "not called".
            popups.push_back(PlayerLevelUpPopup::show());
        };
    }
    void levelUp() {
        PlayerController* player = PlayerController::getInstance();
        // Adds what is missing plus one: with 30 of 100 collected it adds 71, ending just past the
        // threshold.
        player->addExp(player->getUpdateExp() - player->getCurrentExp() + 1);
    }
    // Plain pointers that keep nothing alive. A test that looks at a popup after its removal holds
    // it in a RefPtr.
    std::vector<PlayerLevelUpPopup*> popups;
};

struct LevelCase {
    int level;    // reached
    int diamonds; // of the level just finished (config/playInfo.csv)
    bool title;   // the title picture shows
    // Empty where the title is hidden; it is not compared then.
    const char* picture;
};

TEST_F(LevelUpTest, ShowsTheLevelsAndTheDiamondsOfTheLevelJustFinished) {
    // The order matters: each round raises the same player by one level, from 9 to 10, 11 and 12.
    const LevelCase cases[] = {
        {10, 15, true, "ui/public/grade/title_b.png"},
        {11, 20, false, ""},
        {12, 20, false, ""},
    };
    for (const LevelCase& c : cases) {
        // Drops the pointer to the popup removed in the last round, so that the size below counts
        // this level-up alone.
        popups.clear();
        levelUp();
        ASSERT_EQ(popups.size(), 1u) << c.level;
        PlayerLevelUpPopup* popup = popups[0];
        ASSERT_NE(popup, nullptr) << c.level;
        // The largest 32-bit int, so no sibling can have a higher order.
        EXPECT_EQ(popup->localZOrder(), 2147483647);
        EXPECT_EQ(textOf(popup, "class"), std::to_string(c.level - 1));
        EXPECT_EQ(textOf(popup, "class_0"), std::to_string(c.level));
        EXPECT_EQ(textOf(popup, "quantity"), std::to_string(c.diamonds)) << c.level;
        auto* title = find<engine::Sprite>(popup, "suit_icon");
        EXPECT_EQ(title->isVisible(), c.title) << c.level;
        if (c.title) {
            EXPECT_EQ(title->picturePath(), c.picture);
        }
        popup->removeFromParent();
    }
}

TEST_F(LevelUpTest, LevelTwentyKeepsTheLayoutsTitlePicture) {
    // Ten level-ups take the player from 9 to 19. Their popups are removed and forgotten, so that
    // at(0) below is the one for level 20.
    for (int level = 10; level < 20; ++level) levelUp();
    for (PlayerLevelUpPopup* popup : popups) popup->removeFromParent();
    popups.clear();
    levelUp();
    ASSERT_EQ(PlayerController::getInstance()->getLevel(), 20);
    auto* title = find<engine::Sprite>(popups.at(0), "suit_icon");
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->picturePath(), "ui/public/grade/title_a.png");
}

TEST_F(LevelUpTest, TheButtonPaysTheDiamondsOnceAndThePopupLeavesAfterOut) {
    addStrip();
    levelUp();
    // Keeps the popup alive after it leaves the scene, so that its parent can still be read.
    engine::RefPtr<PlayerLevelUpPopup> popup(popups.at(0));
    playToEnd(PlayerLevelUpPopup::kLayoutFile, "upgrade_in");
    playToEnd(PlayerLevelUpPopup::kLayoutFile, "upgrade_standby"); // loops on
    EXPECT_EQ(popup->parent(), scene_);
    engine::Node* ok = find(popup.get(), "btn_ok");
    // Two taps and a dismiss ask for the same closing three times; the 15 diamonds of level 9 must
    // come once.
    tapNode(ok);
    tapNode(ok);
    popup->dismiss();
    EXPECT_EQ(diamonds(), 15);
    levelUpLeaves();
    EXPECT_EQ(popup->parent(), nullptr);
    // Read again after "out", since a second payment could also come with the removal.
    EXPECT_EQ(diamonds(), 15);
}

TEST_F(LevelUpTest, WithoutAStripNothingIsPaidButThePopupCloses) {
    levelUp();
    engine::RefPtr<PlayerLevelUpPopup> popup(popups.at(0));
    playToEnd(PlayerLevelUpPopup::kLayoutFile, "upgrade_in");
    tapNode(find(popup.get(), "btn_ok"));
    // The closing must not depend on the payment: "out" plays and the popup goes although the
    // balance stays 0.
    levelUpLeaves();
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(LevelUpTest, NoPopupWithoutARunningScene) {
    engine::Director::instance().reset();
    levelUp();
    EXPECT_EQ(PlayerController::getInstance()->getLevel(), 10);
    // One null entry: the level still rose and the callback ran, but show had no scene to put a
    // popup in.
    EXPECT_EQ(popups, std::vector<PlayerLevelUpPopup*>{nullptr});
}

struct AwardCase {
    ACHI_TYPE type;
    ACHI_FLAG flag;
    const char* icon;
    // A localization id; the test looks its string up in place of a fixed text.
    int text;
    int diamonds;
};

TEST_F(AwardPopupsTest, AnAwardShowsItsGradeTextAndDiamondsAndIsTakenAtOnce) {
    const AwardCase cases[] = {
        {ACHI_DIAMOND, ACHI_FLAG_C, "ui/public/grade/achievement/1_c.png", 900101017, 20},
        {ACHI_FLOWER, ACHI_FLAG_B, "ui/public/grade/achievement/2_b.png", 900101021, 100},
        {ACHI_FASHION, ACHI_FLAG_A, "ui/public/grade/achievement/3_a.png", 900101025, 300},
    };
    addStrip();
    // The balance carries over between the awards, so the expected sum runs 20, 120, 420.
    int paid = 0;
    for (const AwardCase& c : cases) {
        engine::RefPtr<AchivementPopup> popup(AchivementPopup::show(c.type, c.flag));
        ASSERT_TRUE(popup) << c.text;
        EXPECT_EQ(popup->localZOrder(), 2147483647);
        // Checked before any tap: showing the popup already marks the award as taken.
        EXPECT_TRUE(AchivementManager::getInstance()->isAwardsGained(c.type, c.flag)) << c.text;
        EXPECT_EQ(find<engine::Sprite>(popup.get(), "achievement_icon")->picturePath(), c.icon);
        EXPECT_EQ(textOf(popup.get(), "Text"),
                  vimbaFramework::Localization::getInstance()->getString(c.text));
        EXPECT_EQ(textOf(popup.get(), "quantity"), std::to_string(c.diamonds));
        awardArrives();
        engine::Node* ok = find(popup.get(), "btn_ok");
        tapNode(ok);
        tapNode(ok);
        paid += c.diamonds;
        EXPECT_EQ(diamonds(), paid) << c.text;
        awardLeaves();
        EXPECT_EQ(popup->parent(), nullptr) << c.text;
    }
}

TEST_F(AwardPopupsTest, NoAwardShowsNothingAndAFlagOutsideTheGradesPaysNothing) {
    EXPECT_EQ(AchivementPopup::show(ACHI_FLOWER, ACHI_FLAG_NONE), nullptr);
    EXPECT_TRUE(childrenOfScene<AchivementPopup>().empty());

    addStrip();
    // A value that is none of the grades still gets a popup, but with quantity 0, and its button
    // leaves the balance at 0.
    AchivementPopup* odd = AchivementPopup::show(ACHI_FLOWER, static_cast<ACHI_FLAG>(1001007));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(textOf(odd, "quantity"), "0");
    awardArrives();
    tapNode(find(odd, "btn_ok"));
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(AwardPopupsTest, WithoutAStripTheAwardStaysTakenAndNothingIsPaid) {
    engine::RefPtr<AchivementPopup> popup(AchivementPopup::show(ACHI_FLOWER, ACHI_FLAG_C));
    awardArrives();
    tapNode(find(popup.get(), "btn_ok"));
    awardLeaves();
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(diamonds(), 0);
    // The award was marked when shown, and closing without a payment does not give it back.
    EXPECT_TRUE(AchivementManager::getInstance()->isAwardsGained(ACHI_FLOWER, ACHI_FLAG_C));
}

} // namespace
