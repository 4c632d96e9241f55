// Level and experience by the fixture level table (needs 10, 20, 30 for
// levels 1 to 3, diamonds 5, 7, 9).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameData/PlayerController.h"
#include "GameDataTest.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextWidget.h"

namespace gamedata_test {
namespace {

// Works on the shared controller, which keeps its level in memory; store() is what brings it to a
// known state.
class PlayerControllerTest : public GameDataTest {
protected:
    void store(int level, int exp) {
        engine::Settings::instance().setInt("player_level", level);
        engine::Settings::instance().setInt("player_exp", exp);
        engine::Settings::instance().flush();
        // The controller has already read its values, so init() is needed to make it take the ones
        // just stored.
        PlayerController::getInstance()->init();
    }
};

TEST_F(PlayerControllerTest, ExperienceAndLevelUps) {
    struct Case {
        int level, exp; // before
        std::vector<int> gains;
        int levelAfter, expAfter;
        std::vector<int> levelUps;
    };
    // A level-up needs more than the row's need and takes the need off. From 5, a gain of 40 makes
    // 45, which leaves 35 at level 2; a gain of 0 then takes off 20 and leaves 15 at level 3. In
    // the last case the sum is first held at 2147483647, and taking off 20 gives 2147483627.
    const Case cases[] = {
        {1, 9, {1}, 1, 10, {}}, // equal to the need: no level-up
        {1, 9, {1, 1}, 2, 1, {2}},
        {1, 5, {40}, 2, 35, {2}},         // one level-up a call
        {1, 5, {40, 0}, 3, 15, {2, 3}},   // the rest levels up on the next call
        {3, 25, {10}, 3, 30, {}},         // the last row: stays, full
        {3, 30, {2147483647}, 3, 30, {}}, // no wrap at the top either
        {2, 2147483000, {1000}, 3, 2147483627, {3}},
    };
    for (const Case& c : cases) {
        store(c.level, c.exp);
        PlayerController* player = PlayerController::getInstance();
        std::vector<int> levelUps;
        int expChanges = 0;
        player->levelUpCallback = [&](int level) { levelUps.push_back(level); };
        player->expChangedCallback = [&] { ++expChanges; };
        for (int gain : c.gains) player->addExp(gain);
        EXPECT_EQ(player->getLevel(), c.levelAfter) << c.level << "/" << c.exp;
        EXPECT_EQ(player->getCurrentExp(), c.expAfter) << c.level << "/" << c.exp;
        EXPECT_EQ(levelUps, c.levelUps) << c.level << "/" << c.exp;
        // The change callback runs once for each addExp, including a gain of 0 and a gain at the
        // full last level.
        EXPECT_EQ(expChanges, static_cast<int>(c.gains.size()));
        // The controller outlives this loop round, and the callbacks refer to locals of it, so
        // they are cleared before those go out of scope.
        player->levelUpCallback = nullptr;
        player->expChangedCallback = nullptr;
    }
}

TEST_F(PlayerControllerTest, NoLevelUpPassesTheLastRowOfTheTable) {
    store(3, 0);
    PlayerController* player = PlayerController::getInstance();
    int levelUps = 0;
    player->levelUpCallback = [&](int) { ++levelUps; };
    // Called directly, without experience to justify it, to show that the end of the table is
    // checked in levelUp as well.
    player->levelUp();
    EXPECT_EQ(player->getLevel(), 3);
    EXPECT_EQ(levelUps, 0);
    EXPECT_EQ(player->getUpdateExp(), 30);
    restartSettings();
    EXPECT_EQ(engine::Settings::instance().getInt("player_level"), 3);
    player->levelUpCallback = nullptr;
}

TEST_F(PlayerControllerTest, TheLevelUpCallbackStillSeesTheFinishedLevelsRow) {
    PlayerController* player = PlayerController::getInstance();
    EXPECT_EQ(player->getUpdateExp(), 10);
    EXPECT_EQ(player->getDiamonds(), 5);
    // Starting at -1 makes a callback that did not run visible in the checks below.
    int diamonds = -1, need = -1, storedExp = -1;
    player->levelUpCallback = [&](int) {
        diamonds = player->getDiamonds();
        need = player->getUpdateExp();
        storedExp = engine::Settings::instance().getInt("player_exp", 0);
    };
    // 12 is over the need of 10, so the callback runs during this call. It still reads 5 diamonds
    // and a need of 10, the row of level 1; the row of level 2 is loaded after it returns.
    player->addExp(12);
    EXPECT_EQ(diamonds, 5);
    EXPECT_EQ(need, 10);
    EXPECT_EQ(storedExp, 0); // the new experience is stored after the callback
    EXPECT_EQ(player->getDiamonds(), 7);
    EXPECT_EQ(player->getUpdateExp(), 20);
}

TEST_F(PlayerControllerTest, EachLevelUpReadsTheLevelTableFromItsFileAgain) {
    // The tables are served from a copy whose level table changes after the
    // controller has read it.
    const std::string root = writable_ + "resources/";
    std::filesystem::create_directories(root + "config");
    std::ofstream(root + "config/playInfo.csv", std::ios::binary)
        << "level,experience,diamond\r\n1,10,5\r\n2,20,7\r\n3,30,9\r\n";
    useResources(root);
    PlayerController* player = PlayerController::getInstance();
    // Confirms that the first version of the table has been read before the file is overwritten.
    ASSERT_EQ(player->getUpdateExp(), 10);
    // Just the row of level 2 changes. A controller working from its first reading would report 20
    // and 7 after the level-up, not 99 and 42.
    std::ofstream(root + "config/playInfo.csv", std::ios::binary | std::ios::trunc)
        << "level,experience,diamond\r\n1,10,5\r\n2,99,42\r\n3,30,9\r\n";
    player->addExp(11);
    EXPECT_EQ(player->getLevel(), 2);
    EXPECT_EQ(player->getUpdateExp(), 99);
    EXPECT_EQ(player->getDiamonds(), 42);
}

TEST_F(PlayerControllerTest, ProgressSurvivesARestartWithoutAnyCallbackSet) {
    // No callback is set, so the level-up must cope with empty ones. 14 less the need of 10 leaves
    // 4 at level 2.
    PlayerController::getInstance()->addExp(14);
    restartSettings();
    PlayerController restarted;
    EXPECT_EQ(restarted.getLevel(), 2);
    EXPECT_EQ(restarted.getCurrentExp(), 4);
    EXPECT_EQ(restarted.getUpdateExp(), 20);
}

TEST_F(PlayerControllerTest, TheGainAnimationIsSkippedWithoutARunningScene) {
    // Without a scene there is nowhere to show the animation, but the experience must still be
    // added.
    PlayerController::getInstance()->addExpWithAnimation(3, engine::Vec2(10, 10));
    EXPECT_EQ(PlayerController::getInstance()->getCurrentExp(), 3);
}

TEST_F(PlayerControllerTest, TheGainAnimationShowsTheAmountAndGoesAfterItsInAnimation) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    frames(1);
    int levelAtAnimation = 0;
    PlayerController* player = PlayerController::getInstance();
    player->levelUpCallback = [&](int level) {
        // Gives -1 if the animation is not in the scene yet, so the 2 expected later proves both
        // the new level and the order.
        levelAtAnimation = scene->findByName("get") ? level : -1; // the animation came first
    };
    player->addExpWithAnimation(12, engine::Vec2(100, 100));
    engine::Node* gain = scene->findByName("get");
    ASSERT_NE(gain, nullptr);
    // The highest possible order, so that no sibling is drawn over the gain.
    EXPECT_EQ(gain->localZOrder(), 2147483647);
    // The layout also holds icons for other kinds of gain; these must be hidden so that the amount
    // is shown as experience.
    EXPECT_FALSE(gain->findByName("seed_icon")->isVisible());
    EXPECT_FALSE(gain->findByName("gold")->isVisible());
    EXPECT_TRUE(gain->findByName("exp")->isVisible());
    auto* quantity = dynamic_cast<engine::TextWidget*>(gain->findByName("quantity"));
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->string(), "12");
    EXPECT_EQ(levelAtAnimation, 2);
    // Enough frames for the animation to end, after which the node must have removed itself from
    // the scene.
    frames(25);
    EXPECT_EQ(scene->findByName("get"), nullptr);
    player->levelUpCallback = nullptr;
}

} // namespace
} // namespace gamedata_test
