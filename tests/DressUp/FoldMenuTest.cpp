// The side menu through its real layouts over a copy of the built database:
// folding, the handbook column, red dots from real collection events and
// their buttons, the owner's callback, the hints, and where the column sits.
#include "ScreensTest.h"

#include "BackKeyWitness.h"

#include "DressUp/DressDataManager.h"
#include "DressUp/Layer/FoldMenu.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetKinds.h"

namespace {

// The tag of the child node that makes up a red dot. It has to equal the tag the menu gives its
// dots, or dotted() finds none.
constexpr int kMarkerTag = 33333;
// Suit 2001001: items 1000001 (hair_style) to 1000009 (handbag), girl 3001001.
constexpr long kSuit = 2001001;

// The owner's callback appends to one list for the whole test, so presses on a second menu follow
// those on the first. Tests compare that list exactly, which also catches presses that should not
// have arrived.
class FoldMenuTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        useLanguage("en");
    }
    // Pass true for the dressing room's menu. On return the arrival animation is over, the menu is
    // unfolded and taps are accepted.
    FoldMenu* addMenu(bool dressingRoom = false) {
        FoldMenu* menu =
            FoldMenu::create([this](const std::string& name) { pressed.push_back(name); }, dressingRoom);
        EXPECT_NE(menu, nullptr);
        scene_->addChild(menu);
        frames(60); // arrival: "in" and the unfold it starts
        return menu;
    }
    // A node that is not found counts as having no dot.
    static bool dotted(engine::Node* root, const std::string& name) {
        engine::Node* node = find(root, name);
        return node && node->childByTag(kMarkerTag) != nullptr;
    }
    // The buttons of the handbook column that show a red dot.
    static std::vector<std::string> dots(FoldMenu* menu) {
        // The result follows this order, not the order in which the dots appeared, so expected
        // lists are written the same way with "handbook" last.
        std::vector<std::string> shown;
        for (const char* name : {"btn_flower", "btn_suit", "btn_girl", "btn_scene", "btn_looks", "handbook"})
            if (dotted(menu->handbookColumn(), name)) shown.push_back(name);
        return shown;
    }
    std::vector<std::string> pressed;
};

using Names = std::vector<std::string>;

TEST_F(FoldMenuTest, RedDotsFollowCollectionEventsAndTheirButtons) {
    FoldMenu* garden = addMenu();
    EXPECT_EQ(dots(garden), Names{});

    FlowerInfoManager::getInstance()->addFullGrowedFlower(kSuit);
    // One event lights two dots: the button's own and the one on the handbook, which stands for
    // the whole column.
    EXPECT_EQ(dots(garden), (Names{"btn_flower", "handbook"}));

    SuitDataManager::getInstance()->unlockSuitComponentByID(1000001); // the suit is not complete
    EXPECT_EQ(dots(garden), (Names{"btn_flower", "handbook"}));
    SuitDataManager::getInstance()->unlockSuitByID(kSuit); // complete: the suit, then its girl
    EXPECT_EQ(dots(garden), (Names{"btn_flower", "btn_suit", "btn_girl", "handbook"}));

    SceneInfoManager::getInstance()->unlockScene(4001002);
    // Saving takes the worn outfit, so something is put on first. The save itself then raises the
    // event behind the btn_looks dot.
    DressDataManager::getInstance()->saveUserLatestDressData("dress", 1000007);
    DressDataManager::getInstance()->saveCustomSuit("mine");
    EXPECT_EQ(dots(garden),
              (Names{"btn_flower", "btn_suit", "btn_girl", "btn_scene", "btn_looks", "handbook"}));

    // A menu that enters later (the dressing room's) shows what was stored, also after a reload.
    engine::Settings::instance().reload();
    garden->removeFromParent();
    FoldMenu* room = addMenu(true);
    // Five tab buttons and the handbook itself.
    EXPECT_EQ(dots(room).size(), 6u);

    // Each tab button clears its own dot; the handbook's goes with the last one.
    const char* order[] = {"btn_suit", "btn_flower", "btn_girl", "btn_scene", "btn_looks"};
    // The column starts folded. The tap opens it, and the frames after it let the tabs slide in
    // before they are tapped.
    tapNode(find(room->handbookColumn(), "btn_handbook"));
    frames(20);
    for (const char* button : order) {
        tapNode(find(room->handbookColumn(), button));
        EXPECT_FALSE(dotted(room->handbookColumn(), button)) << button;
        // The handbook's dot has to outlast the first four taps and go with btn_looks, the last in
        // the list. After btn_suit, for example, four tabs are still dotted, so it stays.
        EXPECT_EQ(dotted(room->handbookColumn(), "handbook"), std::string(button) != "btn_looks") << button;
    }
    EXPECT_EQ(pressed, Names(std::begin(order), std::end(order)));
    engine::Settings::instance().reload();
    // The default passed is true, so a false result proves that the cleared flag was stored and is
    // not just missing.
    EXPECT_FALSE(engine::Settings::instance().getBool("KEY_SHOW_GUIDANCE_SUIT", true));
}

TEST_F(FoldMenuTest, AMenuOffStageHearsNothing) {
    // Created and kept alive but never added to the scene. The event below therefore reaches no
    // menu that would store the flower's flag, which shows that listening starts on entering the
    // stage.
    FoldMenu* menu = FoldMenu::create(nullptr, false);
    menu->retain();
    FlowerInfoManager::getInstance()->addFullGrowedFlower(kSuit);
    EXPECT_FALSE(engine::Settings::instance().getBool("KEY_SHOW_GUIDANCE_FLOWER"));
    menu->release();
}

TEST_F(FoldMenuTest, TheMenuUnfoldsOnArrivalAndTheHandbookButtonFoldsIt) {
    FoldMenu* menu = addMenu();
    auto* fold = onStage<engine::CheckBox>("btn_fold");
    EXPECT_FALSE(menu->isFolded());
    EXPECT_TRUE(fold->isSelected());
    // Exactly one sound for the whole arrival, so the unfold it starts plays its effect once.
    EXPECT_EQ(effectsPlayed(), Names{"sound/ui/bt_folder.mp3"});
    engine::Node* menuColumn = onStage("menu");
    EXPECT_EQ(menuColumn->position(), engine::Vec2(50, 150));

    // Opening the handbook folds the menu, so the two columns swap places. The state changes at
    // once, as the next three checks show, while the positions need the frames that follow.
    tapNode(find(menu->handbookColumn(), "btn_handbook"));
    EXPECT_TRUE(menu->isFolded());
    EXPECT_FALSE(fold->isSelected());
    EXPECT_FALSE(menu->isHandbookFolded());
    frames(20);
    // The tabs rest at x = 575 when open and 800 when folded, and the menu column at 50 when out
    // and -60 when away.
    EXPECT_EQ(find(menu->handbookColumn(), "tabs")->position(), engine::Vec2(575, 150));
    EXPECT_EQ(menuColumn->position(), engine::Vec2(-60, 150));
    tapNode(find(menu->handbookColumn(), "btn_handbook"));
    frames(20);
    EXPECT_TRUE(menu->isHandbookFolded());
    EXPECT_EQ(find(menu->handbookColumn(), "tabs")->position(), engine::Vec2(800, 150));
    // The menu handles btn_handbook itself and does not pass it on to the owner's callback.
    EXPECT_TRUE(pressed.empty()) << "btn_handbook reached the owner";
}

TEST_F(FoldMenuTest, WhileAFoldRunsTapsAreUndoneAndPressesIgnored) {
    FoldMenu* menu = addMenu();
    auto* fold = onStage<engine::CheckBox>("btn_fold");
    tapNode(fold); // folds: busy until the animation's last frame
    EXPECT_TRUE(menu->isBusy());
    EXPECT_FALSE(fold->isSelected());
    // A check box flips itself when tapped, so the menu has to set it back while busy. Otherwise
    // the box would read selected while the menu goes on folding.
    tapNode(fold);
    EXPECT_FALSE(fold->isSelected()) << "the tap during the fold was kept";
    // This press is dropped, not queued: the list at the end of the test holds btn_help once, from
    // the later tap.
    tapNode(onStage("btn_help"));
    EXPECT_TRUE(pressed.empty());
    frames(20);
    EXPECT_FALSE(menu->isBusy());
    // Unfolds the menu again, so that its buttons can be pressed once the animation has ended.
    tapNode(fold);
    frames(20);
    tapNode(onStage("btn_help"));
    tapNode(onStage("btn_store"));
    EXPECT_EQ(pressed, (Names{"btn_help", "btn_store"}));
}

TEST_F(FoldMenuTest, HintsShowOnEveryNewMenuUntilTheirButtonIsPressed) {
    FoldMenu* first = addMenu();
    // The hints need no collection event: a menu created with cleared settings shows both.
    EXPECT_TRUE(dotted(first, "btn_scenario"));
    EXPECT_TRUE(dotted(first, "btn_camera"));
    tapNode(find(first, "btn_scenario"));
    EXPECT_FALSE(dotted(first, "btn_scenario"));
    EXPECT_EQ(pressed, Names{"btn_scenario"});
    first->removeFromParent();
    FoldMenu* second = addMenu();
    // The press on the first menu is remembered for later ones, one button at a time: btn_camera
    // was not pressed and keeps its hint.
    EXPECT_FALSE(dotted(second, "btn_scenario"));
    EXPECT_TRUE(dotted(second, "btn_camera"));
}

TEST_F(FoldMenuTest, HidingTheHandbookFoldsAnOpenColumnFirst) {
    FoldMenu* menu = addMenu();
    engine::Node* column = find(menu->handbookColumn(), "column");
    // With the tabs already folded there is nothing to wait for, and the column slides down 260
    // within 15 frames.
    menu->hideHandbook(); // folded: only "sow_in"
    frames(15);
    EXPECT_EQ(column->position(), engine::Vec2(0, -260));
    menu->showHandbook();
    frames(15);
    EXPECT_EQ(column->position(), engine::Vec2(0, 0));

    tapNode(find(menu->handbookColumn(), "btn_handbook"));
    frames(20);
    menu->hideHandbook();
    // Five frames fall inside the folding of the tabs, so the column must not have moved yet. The
    // 30 frames after that cover the rest of the fold and then the slide.
    frames(5);
    EXPECT_EQ(column->position(), engine::Vec2(0, 0)) << "sow_in before the column folded";
    frames(30);
    EXPECT_TRUE(menu->isHandbookFolded());
    EXPECT_EQ(column->position(), engine::Vec2(0, -260));
    EXPECT_EQ(find(menu->handbookColumn(), "tabs")->position(), engine::Vec2(800, 150));
}

TEST_F(FoldMenuTest, TheBackKeyPassesAndTheSaveButtonFollowsTheRoom) {
    // Added before the menu and so beneath it. A count of 1 means that the menu let the key
    // through and that it arrived once.
    testing_support::BackKeyWitness* beneath = testing_support::BackKeyWitness::addTo(scene_);
    FoldMenu* menu = addMenu(true);
    engine::inject::backKey();
    EXPECT_EQ(beneath->backs, 1);
    menu->setCustomSuitBtnVisiable(false);
    EXPECT_FALSE(find(menu->handbookColumn(), "btn_savelooks")->isVisible());
    menu->setCustomSuitBtnVisiable(true);
    EXPECT_TRUE(find(menu->handbookColumn(), "btn_savelooks")->isVisible());
}

// Supplies just the design size and turns HD off, so that start() can work out the screen flags
// from the frame size set in the test.
class TallScreenApp : public vimbaFramework::LaunchDelegate {
public:
    engine::Size initDesignSize() override { return {640, 960}; }
    bool isEnableHDDisplay() override { return false; }
};

TEST_F(FoldMenuTest, TheColumnSitsByPlaySpaceAndScreen) {
    // These menus are never put on the stage, so the column already gets its position during
    // creation.
    EXPECT_EQ(FoldMenu::create(nullptr, false)->handbookColumn()->position(), engine::Vec2(0, 0));
    EXPECT_EQ(FoldMenu::create(nullptr, true)->handbookColumn()->position(), engine::Vec2(0, 125));
    // Set before start(), which reads it: 2436 / 1125 is about 2.17, much taller than the 1.5 of
    // the design size.
    engine::Director::instance().view()->setFrameSize(engine::Size(1125, 2436));
    TallScreenApp app;
    ASSERT_TRUE(app.start());
    // Stops the test here if the flag is missing, as both positions below depend on it.
    ASSERT_TRUE(vimbaFramework::IPHONE_X);
    EXPECT_EQ(FoldMenu::create(nullptr, false)->handbookColumn()->position(), engine::Vec2(0, 72));
    // The two offsets add up: 125 for the dressing room and 72 for the tall screen make 197.
    EXPECT_EQ(FoldMenu::create(nullptr, true)->handbookColumn()->position(), engine::Vec2(0, 197));
}

} // namespace
