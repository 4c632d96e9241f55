// The shipped tutorial played through the real garden as a first install
// has it (the gift seeds in the tray): every row to the end with plot 4
// reporting the drop, a restart after each row, a seed sown while the tray
// step shows, the overlay following the player to the dressing room and back,
// and the garden's buttons that open the help, the settings and the grade.
#include "ScreensTest.h"

#include "AppShell/SceneManager.h"
#include "DressUp/DressUpScene.h"
#include "DressUp/Layer/FoldMenu.h"
#include "Floriculture/FarmLandsController.h"
#include "Floriculture/FloricultureScene.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/SeedNode.h"
#include "Floriculture/SeedPageContrler.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/SeedInfoManager.h"
#include "MetaScreens/BandNameLayer.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/GuidanceLayer.h"
#include "MetaScreens/GuideLayer.h"
#include "MetaScreens/LevelDetailPopup.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

// Ends the tutorial the way the end of the process would, by deleting the controller that
// otherwise lives on between tests. The overlay is taken off its scene first, while the
// controller's pointer to it can still be used. When there is no controller nothing happens.
struct GuidanceControllerTestAccess {
    static void endProcess() {
        // A reference to the static pointer itself, so setting it to null at the end lets the next
        // getInstance() start with a new controller.
        GuidanceController*& c = GuidanceController::m_pInstance;
        if (!c) return;
        if (c->m_pGuidanceLayer) c->m_pGuidanceLayer->removeFromParent();
        delete c;
        c = nullptr;
    }
};

namespace {

// Plays the tutorial with real scenes, the real controller and saved settings. Time is stepped
// until the overlay reaches a row, and the row is then completed by the touch it asks for or by
// waiting. Rows count from 1 as in the tutorial's table, the overlay's step index from 0.
class GardenTutorialTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // A first install: the gift seeds.
        SeedInfoManager* seeds = SeedInfoManager::getInstance();
        // The call takes a change and not a new total, so the difference to the present count is
        // passed: with 3 seeds in the tray it adds 5, with 10 it takes 2, and 8 remain either way.
        seeds->syncSeedCountByID(2001001, 8 - seeds->getSeedCount(2001001));
        seeds->syncSeedCountByID(2001003, 4 - seeds->getSeedCount(2001003));
    }
    // The overlay goes while the scene it hangs on still exists, then the scenes, then the plots'
    // controller that the garden uses, and the base fixture last.
    void TearDown() override {
        GuidanceControllerTestAccess::endProcess();
        engine::Director::instance().reset();
        FarmLandsController::releaseInstance();
        ScreensTest::TearDown();
    }

    static engine::Scene* running() { return engine::Director::instance().runningScene(); }
    // Asked for anew at each use, because a restart replaces the controller and its overlay. It
    // can be null once the tutorial is over.
    static GuidanceLayer* overlay() { return GuidanceController::getInstance()->getGuidanceLayer(); }
    static bool done() { return engine::Settings::instance().getBool(KEY_INIT_GUIDANCE, false); }

    // A garden through the loading screen, on stage.
    FloricultureScene* arrive() {
        // The loading screen comes first, so the garden is on stage only some steps later; the
        // loop gives it up to 100 steps of 0.1 s, which is 10 s.
        SceneManager::getInstance()->replaceLoaing(FloricultureScene::scene());
        for (int i = 0; i < 100 && !garden(); ++i) advance(0.1);
        EXPECT_NE(garden(), nullptr);
        return garden();
    }
    // Null while another scene, such as the loading screen, is running; arrive() polls on that.
    static FloricultureScene* garden() {
        engine::Scene* scene = running();
        if (!scene) return nullptr;
        std::vector<FloricultureScene*> found = childrenOf<FloricultureScene>(scene);
        return found.empty() ? nullptr : found[0];
    }
    // The process ends and a new one arrives in the garden.
    FloricultureScene* restart() {
        // The order matters. The controller ends while its overlay's scene is alive, an empty
        // scene then replaces the garden, and two frames let that change take place before the
        // plots' controller is released. The settings are written out and read back, so the new
        // garden starts from what was saved, and the flower data is loaded anew.
        GuidanceControllerTestAccess::endProcess();
        engine::Director::instance().replaceScene(engine::Scene::create());
        frames(2);
        FarmLandsController::releaseInstance();
        engine::Settings::instance().flush();
        engine::Settings::instance().reload();
        FlowerInfoManager::releaseInstance();
        return arrive();
    }
    // Steps time until the overlay shows the row (1-based), waiting for its
    // target when it has one; fails after 20 s.
    engine::Node* waitForRow(int row, bool withTarget) {
        // Row 8 is step index 7. If the overlay has already passed the row, null is returned
        // without a failure, which lets callers wait for rows that may go by on their own.
        for (int i = 0; i < 200; ++i) {
            GuidanceLayer* o = overlay();
            if (o && o->getStepIndex() == row - 1 && (!withTarget || o->getTargetNode()))
                return o->getTargetNode();
            if (o && o->getStepIndex() > row - 1) return nullptr;
            advance(0.1);
        }
        ADD_FAILURE() << "row " << row << " never showed";
        return nullptr;
    }
    GroundNode* plot4() const { return FarmLandsController::getInstance()->getFarmLand(4); }
    // A finger down on the seed, lifted by two steep moves, over plot 4, up.
    void dragSeedToPlot4(engine::Node* seed) {
        engine::Vec2 at = centreOf(seed);
        engine::inject::touchBegan(at);
        // The finger goes up 6 units twice, from y to y + 6 and y + 12, before it moves sideways;
        // going straight to the plot would leave out the steep start that lifts the seed.
        for (int i = 0; i < 2; ++i) {
            at = at + engine::Vec2(0, 6);
            engine::inject::touchMoved(at);
        }
        const engine::Vec2 over = centreOf(plot4());
        engine::inject::touchMoved(over);
        engine::inject::touchEnded(over);
        frames(1);
    }
    // Completes the row as a player would.
    void completeRow(int row) {
        // There are three kinds of rows: 3, 4, 5 and 10 end with a tap on their target, 8 ends
        // with the seed dropped on plot 4, and the others pass with time.
        switch (row) {
        case 3:
        case 4:
        case 5:
        case 10: {
            engine::Node* target = waitForRow(row, true);
            ASSERT_NE(target, nullptr) << row;
            // Indexed by the row number, so the entries of rows that don't come through here are
            // left empty.
            const char* names[] = {"", "", "", "btn_back", "btn_sow", "2001001", "", "", "", "", "btn_task"};
            EXPECT_EQ(target->name(), names[row]);
            tapNode(target);
            break;
        }
        case 8: {
            engine::Node* seed = waitForRow(8, true);
            ASSERT_NE(seed, nullptr);
            EXPECT_EQ(overlay()->getDropNode(), plot4());
            dragSeedToPlot4(seed);
            EXPECT_TRUE(plot4()->isSowing());
            break;
        }
        // The wait for the next row is what finishes this one. For row 6 that means reaching index
        // 5 and then index 6; if the overlay has moved further meanwhile, both waits return at
        // once.
        default: waitForRow(row, false); waitForRow(row + 1, false);
        }
        // After row n the index is at least n, as it counts from 0. No overlay at all also counts
        // as completed, since the tutorial ends by taking it away.
        EXPECT_TRUE(!overlay() || overlay()->getStepIndex() >= row) << "row " << row << " not completed";
    }
    // Looks on the running scene and doesn't ask the controller, because only an overlay on stage
    // can hold the player's taps.
    static bool shadeOnStage() { return !childrenOf<GuidanceLayer>(running()).empty(); }
};

TEST_F(GardenTutorialTest, TheShippedTutorialPlaysThroughTheGardenToItsEnd) {
    ASSERT_NE(arrive(), nullptr);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->parent(), running());
    EXPECT_EQ(overlay()->localZOrder(), 65555);
    for (int row = 1; row <= 10; ++row) {
        completeRow(row);
        // The tutorial is saved as done with row 5, halfway through, and stays so while the other
        // five rows are played.
        EXPECT_EQ(done(), row >= 5) << row;
    }
    EXPECT_FALSE(GuidanceController::getInstance()->isProgramGuiding());
    EXPECT_FALSE(shadeOnStage());
}

class GardenTutorialRestartTest : public GardenTutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(GardenTutorialRestartTest, ARestartAfterAnyRowNeverLocksTheGame) {
    const int rows = GetParam();
    ASSERT_NE(arrive(), nullptr);
    for (int row = 1; row <= rows; ++row) completeRow(row);
    // What happens next depends on the saved flag alone. With fewer than five rows completed the
    // tutorial begins anew and has to play through all ten; the row reached isn't resumed.
    ASSERT_NE(restart(), nullptr);
    if (rows >= 5) {
        EXPECT_FALSE(shadeOnStage()) << "done from row 5 on";
        EXPECT_FALSE(GuidanceController::getInstance()->isInitialGuidance());
        return;
    }
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getStepIndex(), 0) << "from step 1 again";
    for (int row = 1; row <= 10; ++row) completeRow(row);
    EXPECT_FALSE(shadeOnStage());
}

// The range leaves out its end, so the parameter runs from 0, a restart before any row is
// completed, to 10, one after the last.
INSTANTIATE_TEST_SUITE_P(AfterRow, GardenTutorialRestartTest, ::testing::Range(0, 11));

TEST_F(GardenTutorialTest, ASeedSownWhileTheTrayStepShowsLetsTheDragSkipItself) {
    ASSERT_NE(arrive(), nullptr);
    for (int row = 1; row <= 4; ++row) completeRow(row);
    engine::Node* seed = waitForRow(5, true);
    ASSERT_NE(seed, nullptr);
    dragSeedToPlot4(seed); // a touch starting on the target reaches the tray
    EXPECT_TRUE(plot4()->isSowing());
    // Sowing doesn't complete row 5, which waits for a tap on the seed; index 4 is still row 5.
    EXPECT_EQ(overlay()->getStepIndex(), 4);
    completeRow(5);
    // Capturing starts after row 5, and the wait for row 9 then covers the time in which row 8
    // comes up. Its drag would end on plot 4, which is already sown, so it is skipped with this
    // message.
    engine::LogCapture log;
    waitForRow(9, false);
    EXPECT_TRUE(log.contains("step 8 ('2001001' to 'farmland_4') skipped"));
    completeRow(9);
    completeRow(10);
    EXPECT_FALSE(shadeOnStage());
}

TEST_F(GardenTutorialTest, TheOverlayFollowsThePlayerToTheDressingRoomAndBack) {
    ASSERT_NE(arrive(), nullptr);
    for (int row = 1; row <= 3; ++row) completeRow(row);
    ASSERT_NE(waitForRow(4, true), nullptr);
    // Holds the overlay through both scene changes, so its parent, target and step can be read
    // safely and compared with the controller's overlay afterwards.
    engine::RefPtr<GuidanceLayer> o(overlay());
    SceneManager::getInstance()->replaceLoaing(DressUpScene::scene(0));
    for (int i = 0; i < 100 && (!running() || childrenOf<DressUpScene>(running()).empty()); ++i) advance(0.1);
    ASSERT_FALSE(childrenOf<DressUpScene>(running()).empty());
    EXPECT_EQ(garden(), nullptr);
    EXPECT_EQ(o->parent(), running()) << "on the dressing room";
    EXPECT_EQ(o->localZOrder(), 65555);
    // The target belonged to the garden that was destroyed, so the pointer has to be cleared,
    // while the step index is kept for the return.
    EXPECT_EQ(o->getTargetNode(), nullptr) << "nothing of the garden that went is kept";
    EXPECT_EQ(o->getStepIndex(), 3);
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(o->parent(), running());
    EXPECT_EQ(o.get(), overlay());
    EXPECT_EQ(o->getStepIndex(), 3) << "shown again on the garden";
    // The new garden opens its sow panel on arrival: the sow button is then
    // hidden, and its step goes by once it has been looked for long enough.
    for (int i = 0; i < 80 && o->getStepIndex() == 3 && !o->getTargetNode(); ++i) advance(0.1);
    // Both outcomes of the wait of up to 8 s are accepted: either the sow button was found and is
    // tapped, or the step has gone by and row 5 follows.
    if (o->getStepIndex() == 3) {
        ASSERT_NE(o->getTargetNode(), nullptr);
        // Having the running scene as its root shows that the node was looked up again in the new
        // garden.
        EXPECT_EQ(o->getTargetNode()->root(), running()) << "a node of the garden on stage";
        tapNode(o->getTargetNode());
    }
    completeRow(5);
    EXPECT_EQ(overlay()->getTargetNode(), nullptr);
    EXPECT_TRUE(done());
}

TEST_F(GardenTutorialTest, AGardenStepCannotLockTheDressingRoom) {
    ASSERT_NE(arrive(), nullptr);
    for (int row = 1; row <= 3; ++row) completeRow(row);
    ASSERT_NE(waitForRow(4, true), nullptr);
    SceneManager::getInstance()->replaceLoaing(DressUpScene::scene(0));
    engine::LogCapture log;
    // The 15 s cover the loading screen and the time for which a missing target is looked for
    // before its step is given up.
    advance(15);
    EXPECT_FALSE(childrenOf<DressUpScene>(running()).empty());
    EXPECT_TRUE(log.contains("step 4 ('btn_sow' to '') skipped: no node of its path is on screen"));
    EXPECT_NE(overlay()->getStepIndex(), 3);
}

TEST_F(GardenTutorialTest, TheGardensButtonsOpenTheHelpTheSettingsAndTheGrade) {
    engine::Settings::instance().setBool(KEY_INIT_GUIDANCE, true); // the overlay would hold the taps
    FloricultureScene* g = arrive();
    ASSERT_NE(g, nullptr);
    advance(1);
    tapNode(find(g->getFoldMenu(), "btn_help"));
    std::vector<GuideLayer*> help = childrenOf<GuideLayer>(running());
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0]->localZOrder(), 100);
    // Each screen is removed before the next button is tapped, so it doesn't lie over the garden
    // and take that tap. The help hangs on the scene, the settings on the garden itself, and the
    // grade again on the scene.
    help[0]->removeFromParent();

    tapNode(find(g->getFoldMenu(), "btn_setting"));
    std::vector<BandNameLayer*> settings = childrenOf<BandNameLayer>(g);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]->localZOrder(), 200);
    settings[0]->removeFromParent();

    tapNode(find(g->getRootNode(), "btn_grade"));
    std::vector<LevelDetailPopup*> grade = childrenOf<LevelDetailPopup>(running());
    ASSERT_EQ(grade.size(), 1u);
    // The largest 32-bit signed integer, so no sibling can have a higher z-order.
    EXPECT_EQ(grade[0]->localZOrder(), 2147483647);
}

} // namespace
