// The eight plots on the garden's stage: their places and hit polygons, what
// a tap opens by the plot's state, the flower's level clock and payouts, the
// level-3 variation, the one-time unlock of plots 5 to 8 and the restarts
// that bring every plot back from its keys.
#include <cstdio>

#include "Floriculture/FarmLandsController.h"
#include "Floriculture/Flower.h"
#include "Floriculture/FlowerAccomplishPopup.h"
#include "Floriculture/FlowerDetailPopup.h"
#include "Floriculture/FlowerVariationPopup.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/MagicUnlockLandsPopup.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/PlayerController.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GardenStage.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextWidget.h"

using garden_test::GardenStage;

namespace {

// Runs the plots through their whole life: planting, watering, the timed level-up, collecting,
// variation, removal, unlocking and restarts. Time moves only when a test moves it, and a level-up
// needs a watering, a frame that starts the clock and then more seconds than the level's period.
// Each plot's state is written to settings keys as it changes, and a restart builds the garden
// again from those keys, so many tests compare the plot, its key and the plot after a restart.
constexpr int kRose = 2001001; // level table: 60, 120, 300, 600 s; 0, 10, 15, 25, 40 coins

engine::Settings& settings() { return engine::Settings::instance(); }

// The fixture does not build the garden: several tests must write settings or load tables before
// the first build, which reads them, so each test calls buildGarden itself.
class PlotTest : public GardenStage {
protected:
    void SetUp() override {
        GardenStage::SetUp();
        // Makes level-ups go one step at a time; the test about the first level-up turns the flag
        // back on.
        settings().setBool("first_plant", false);
    }
    LevelInfo* state(int plotId) { return plot(plotId)->getLevelInfo(); }
    // Waters the plot's flower and lets its level run out.
    void growOneLevel(int plotId) {
        // Repeatable for each further level, because a level-up clears the watered state. The
        // extra second is needed since nothing happens at exactly 0 seconds left: level 1 with its
        // 60 seconds needs 61.
        plot(plotId)->waterGround();
        frames(1); // the clock starts
        passSeconds(state(plotId)->getFlowerPeriod() + 1);
    }
};

TEST_F(PlotTest, PlotSetPlacesAndNamesTheEightPlotsAndHandsThemOutById) {
    buildGarden();
    const engine::Vec2 places[8] = {{241, 684.5f}, {451, 684.5f}, {151, 545.5f}, {366, 545.5f},
                                    {278, 405.5f}, {482, 405.5f}, {184, 264.5f}, {397, 264.5f}};
    for (int id = 1; id <= 8; ++id) {
        GroundNode* p = plot(id);
        ASSERT_NE(p, nullptr) << id;
        EXPECT_EQ(p->getId(), id);
        EXPECT_EQ(p->name(), "farmland_" + std::to_string(id));
        // The table holds places in the layout's own coordinates, so the expected value goes
        // through the same conversion to the screen as the plots do.
        EXPECT_EQ(p->position(), vimbaFramework::CFVec2(places[id - 1], false, true)) << id;
        EXPECT_EQ(p->parent(), garden_->getContentLayer());
    }
    // Ids run from 1 to 8, and one outside that range gives null instead of a neighbouring plot.
    EXPECT_EQ(plot(0), nullptr);
    EXPECT_EQ(plot(9), nullptr);
    FarmLandsController::releaseInstance();
    EXPECT_EQ(plot(1), nullptr) << "a new set has no plots until initFarmLands";
}

TEST_F(PlotTest, HitPolygonIsTheSlantedStripOfThePlotInWorldSpace) {
    buildGarden();
    GroundNode* p = plot(1);
    const engine::Size size = p->contentSize();
    const float w = size.width - 15, h = size.height - 15;
    // The strip is inset by 15 and leans to the right: its top edge starts 70 further right than
    // the bottom edge and ends 65 further right. For a picture of 200 x 100, w is 185 and h is 85,
    // which gives (15, 15), (120, 15), (185, 85) and (85, 85).
    EXPECT_EQ(p->polygonCorners(), (std::vector<engine::Vec2>{{15, 15}, {w - 65, 15}, {w, h}, {85, h}}));
    int emptyTaps = 0;
    FarmLandsController::getInstance()->emptyFieldCallback = [&](int id) {
        EXPECT_EQ(id, 1);
        ++emptyTaps;
    };
    // Inside the plot's rectangle, outside the polygon: the lower right corner.
    const engine::Vec2 corner = p->convertToWorldSpace(engine::Vec2(size.width - 5, 5));
    // The point lies within the picture but right of the polygon's lower edge, so neither the
    // highlight nor the callback may react to it.
    engine::inject::touchBegan(corner);
    EXPECT_FALSE(p->getHighlight()->isVisible());
    engine::inject::touchEnded(corner);
    EXPECT_EQ(emptyTaps, 0);
    // Inside: lit while touched, the empty-plot callback on release.
    const engine::Vec2 inside = centreOf(p);
    engine::inject::touchBegan(inside);
    EXPECT_TRUE(p->getHighlight()->isVisible());
    engine::inject::touchEnded(inside);
    EXPECT_FALSE(p->getHighlight()->isVisible());
    EXPECT_EQ(emptyTaps, 1);
    // Begun inside, ended outside: only the highlight came and went.
    engine::inject::touchBegan(inside);
    // The release is tested against the polygon again, so sliding off the plot cancels the tap.
    engine::inject::touchEnded(corner);
    EXPECT_FALSE(p->getHighlight()->isVisible());
    EXPECT_EQ(emptyTaps, 1);
}

TEST_F(PlotTest, ShippedPlotPicturesKeepEveryTwoPolygonsApart) {
    buildGarden();
    // Samples a 640 x 960 screen every 2 points. The plots' rectangles may overlap, but a point
    // held by two polygons would let one tap reach two plots. The assertion stops at the first
    // such point instead of reporting thousands.
    for (float x = 0; x < 640; x += 2) {
        for (float y = 0; y < 960; y += 2) {
            int holders = 0;
            for (int id = 1; id <= 8; ++id)
                holders += plot(id)->containsWorldPoint(engine::Vec2(x, y)) ? 1 : 0;
            ASSERT_LE(holders, 1) << x << "," << y;
        }
    }
}

TEST_F(PlotTest, ATapOpensWhatThePlotsStateOffers) {
    enum Opens { EMPTY_CALLBACK, GROWING_POPUP, GROWN_POPUP, UNLOCK_POPUP, COLLECTS };
    struct Case {
        const char* state;
        std::function<void()> prepare;
        int plotId;
        Opens opens;
    };
    const Case cases[] = {
        {"empty", [] {}, 1, EMPTY_CALLBACK},
        {"thirsty", [this] { plant(1, kRose); }, 1, GROWING_POPUP},
        {"growing",
         [this] {
             plant(1, kRose);
             plot(1)->waterGround();
         },
         1, GROWING_POPUP},
        {"ready",
         [this] {
             plant(1, kRose);
             // Leaves the flower at level 2 with its reward waiting; a tap in that state pays and
             // opens no popup.
             growOneLevel(1);
         },
         1, COLLECTS},
        {"complete",
         [this] {
             plant(1, kRose);
             state(1)->updateLevel(5);
         },
         1, GROWN_POPUP},
        {"locked", [] {}, 5, UNLOCK_POPUP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Wipes the last case's plots from the settings before the rebuild, or the restart would
        // bring its flower back. The wipe takes first_plant with it, so that is written again.
        settings().clearAll();
        settings().setBool("first_plant", false);
        if (garden_)
            restart();
        else
            buildGarden();
        c.prepare();
        int emptyTaps = 0;
        // Installed after the build of each case, so it sits on the controller whose plots the tap
        // reaches.
        FarmLandsController::getInstance()->emptyFieldCallback = [&](int) { ++emptyTaps; };
        const int goldBefore = gold();
        tapPlot(c.plotId);
        // Each possible outcome is checked for each state, so a tap that does the right thing and
        // something else besides also fails.
        EXPECT_EQ(emptyTaps, c.opens == EMPTY_CALLBACK ? 1 : 0);
        EXPECT_EQ(popups<FlowerDetailPopup>().size(), c.opens == GROWING_POPUP ? 1u : 0u);
        EXPECT_EQ(popups<FlowerAccomplishPopup>().size(), c.opens == GROWN_POPUP ? 1u : 0u);
        EXPECT_EQ(popups<MagicUnlockLandsPopup>().size(), c.opens == UNLOCK_POPUP ? 1u : 0u);
        EXPECT_EQ(gold() > goldBefore, c.opens == COLLECTS);
        // The garden and the strip are layers of the same type and must stay, since the next
        // restart takes them down itself.
        for (auto* popup : popups<StudioLayer>())
            if (popup != garden_ && popup != strip_) popup->removeFromParent();
    }
}

TEST_F(PlotTest, TheClockStartsOnTheFirstWateredFrameAndLevelsUpOnceTimeIsBelowZero) {
    buildGarden();
    plant(1, kRose);
    auto* flower = dynamic_cast<Flower*>(plot(1)->childByTag(GroundNode::kFlowerTag));
    ASSERT_NE(flower, nullptr);
    // Far longer than the first level's 60 seconds, so a clock that ran without water would have
    // levelled up.
    passSeconds(1000);
    EXPECT_EQ(state(1)->getLevel(), 1) << "the clock stands still until watered";
    EXPECT_EQ(state(1)->getActivationTime(), 0);
    plot(1)->waterGround();
    frames(1);
    const long long started = engine::Clock::nowSeconds();
    EXPECT_EQ(state(1)->getActivationTime(), started);
    EXPECT_EQ(flower->getLeftUpgradeTime(), 60);
    // Brings the time left to exactly 0, where the bar is full but the level must still hold.
    passSeconds(60);
    EXPECT_EQ(flower->getLeftUpgradeTime(), 0);
    EXPECT_EQ(state(1)->getLevel(), 1) << "no level-up at 0 seconds left";
    EXPECT_FLOAT_EQ(plot(1)->getProgressBar()->percent(), 100);
    passSeconds(1);
    EXPECT_EQ(state(1)->getLevel(), 2);
    EXPECT_TRUE(plot(1)->isUpgraded());
    EXPECT_TRUE(settings().getBool("isUpgraded_1"));
    EXPECT_FALSE(state(1)->getWaterStatus()) << "each level needs a watering";
    // An activation time of 0 means a stopped clock; the next watered frame will set it anew.
    EXPECT_EQ(state(1)->getActivationTime(), 0);
    passSeconds(10000);
    EXPECT_EQ(state(1)->getLevel(), 2) << "unwatered, the next level never comes";
}

TEST_F(PlotTest, TheGamesFirstLevelUpGoesToFiveAndLaterOnesAddOne) {
    // Overrides the fixture's value before the garden exists, as for a player who has never grown
    // a flower.
    settings().setBool("first_plant", true);
    buildGarden();
    plant(1, kRose);
    plant(2, kRose);
    growOneLevel(1);
    EXPECT_EQ(state(1)->getLevel(), 5);
    // The flag belongs to the whole game and not to a plot: the first level-up on plot 1 uses it
    // up, so plot 2 gains a single level.
    EXPECT_FALSE(settings().getBool("first_plant", true));
    growOneLevel(2);
    EXPECT_EQ(state(2)->getLevel(), 2);
}

TEST_F(PlotTest, LevelFiveIsFinalAndItsBarWithoutAPeriodReadsZero) {
    buildGarden();
    plant(1, kRose);
    state(1)->updateLevel(5);
    // The last level has no period, so working out the bar as time gone over period would divide
    // by 0.
    ASSERT_EQ(state(1)->getFlowerPeriod(), 0);
    plot(1)->waterGround();
    passSeconds(100000);
    EXPECT_EQ(state(1)->getLevel(), 5);
    EXPECT_FALSE(plot(1)->isUpgraded());
    const float percent = plot(1)->getProgressBar()->percent();
    // A NaN compares unequal to every number, so this check fails on one as well as on a wrong
    // percentage.
    EXPECT_EQ(percent, 0.0f) << "not NaN";
}

TEST_F(PlotTest, CollectingPaysTheLevelJustReachedAndExperienceASecondLater) {
    buildGarden();
    plant(1, kRose);
    state(1)->updateLevel(2);
    growOneLevel(1); // reaches level 3: 15 coins
    ASSERT_EQ(state(1)->getLevel(), 3);
    // Read after the level-up, so that the differences below come from the tap alone.
    const int goldBefore = gold(), experienceBefore = experience();
    tapPlot(1);
    EXPECT_EQ(gold(), goldBefore + 15);
    EXPECT_FALSE(plot(1)->isUpgraded());
    EXPECT_FALSE(settings().getBool("isUpgraded_1", true));
    // Once the reward is taken the flower is thirsty again, and the button for the next watering
    // appears.
    EXPECT_NE(plot(1)->childByTag(GroundNode::kWaterButtonTag), nullptr);
    EXPECT_EQ(experience(), experienceBefore);
    // Checks just before and just after the second: nothing at 0.9, paid by 1.1.
    advance(0.9);
    EXPECT_EQ(experience(), experienceBefore);
    advance(0.2);
    EXPECT_EQ(experience(), experienceBefore + 2) << "ceil(15 / 10)";
    // The reward is gone, so this tap finds a thirsty flower and must not pay a second time.
    tapPlot(1);
    EXPECT_EQ(gold(), goldBefore + 15) << "paid once";
}

TEST_F(PlotTest, ExperienceIsGivenAtOnceWhenThePlotLeavesBeforeItsSecond) {
    buildGarden();
    plant(1, kRose);
    state(1)->updateLevel(3);
    growOneLevel(1); // level 4: 25 coins, 3 experience
    const int experienceBefore = experience();
    tapPlot(1);
    advance(0.5);
    // Leaves only half a second after the tap. The experience still owed has to be given at that
    // moment, because the plot's own timer goes away with it: ceil(25 / 10) = 3.
    garden_->removeFromParent();
    EXPECT_EQ(experience(), experienceBefore + 3);
    // Runs past the point where the delayed payment would have come, to show that it was not given
    // twice.
    advance(2);
    EXPECT_EQ(experience(), experienceBefore + 3) << "given once";
}

TEST_F(PlotTest, WithoutACounterStripNothingIsPaidAndTheRewardWaits) {
    buildGarden();
    // Collecting depends on the strip. Without it the tap must keep both the flag on the plot and
    // its key, so that the reward can still be collected later.
    strip_->removeFromParent();
    plant(1, kRose);
    growOneLevel(1);
    const int goldBefore = gold();
    tapPlot(1);
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_TRUE(plot(1)->isUpgraded());
    EXPECT_TRUE(settings().getBool("isUpgraded_1"));
}

TEST_F(PlotTest, ARestartWithARunOutClockGainsOneLevelOnly) {
    buildGarden();
    plant(3, kRose);
    plot(3)->waterGround();
    frames(1);
    restart();
    // The long long factor is needed, since 100000 seconds in microseconds are 100000000000, which
    // does not fit 32 bits. The time passes after the rebuild but before its first frames, like a
    // long absence.
    engine::Clock::advanceMicros(100000LL * 1000000);
    // The time would cover the remaining levels' 120, 300 and 600 seconds too. The second frame
    // shows that the first level-up stopped the clock, so no further level follows.
    frames(2);
    EXPECT_EQ(plot(3)->getFlowerId(), kRose);
    EXPECT_EQ(state(3)->getLevel(), 2);
    EXPECT_TRUE(plot(3)->isUpgraded());
    restart();
    EXPECT_EQ(state(3)->getLevel(), 2);
    EXPECT_TRUE(plot(3)->isUpgraded()) << "the waiting reward comes back from its key";
}

TEST_F(PlotTest, PlotsComeBackFromTheirKeysAfterARestart) {
    buildGarden();
    plant(1, kRose);
    plant(2, 2001002);
    // Watered with no frame run before the restart, so the plot has to come back as growing from
    // the saved watering.
    plot(2)->waterGround();
    restart();
    EXPECT_EQ(plot(1)->getFlowerId(), kRose);
    EXPECT_FALSE(plot(1)->isFree());
    EXPECT_NE(plot(1)->childByTag(GroundNode::kWaterButtonTag), nullptr) << "thirsty";
    EXPECT_EQ(plot(2)->getFlowerId(), 2001002);
    ASSERT_NE(plot(2)->getProgressNode(), nullptr) << "growing";
    EXPECT_TRUE(plot(2)->getProgressNode()->isVisible());
    EXPECT_TRUE(plot(4)->isFree());
    EXPECT_TRUE(plot(1)->removeFlower());
    restart();
    EXPECT_TRUE(plot(1)->isFree());
    // Removing a flower deletes the key itself and does not store an empty value, so the plot
    // reads as never planted.
    EXPECT_FALSE(settings().has("KEY_PLANTED_FLOWER_1"));
}

TEST_F(PlotTest, PlotsFiveToEightUnlockAtTheFirstBuildOnlyAndOnlyFromLevelTwo) {
    struct Case {
        int levelAtFirstBuild;
        bool unlocked;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.levelAtFirstBuild);
        // With the settings empty, the next build counts as the garden's first, which is what each
        // case needs.
        settings().clearAll();
        settings().setInt("player_level", c.levelAtFirstBuild);
        PlayerController::getInstance()->init();
        if (garden_)
            restart();
        else
            buildGarden();
        // Plots 1 to 4 are open in both cases; 5 to 8 are locked unless the first build found
        // level 2.
        for (int id = 1; id <= 8; ++id) EXPECT_EQ(plot(id)->isLocked(), id > 4 && !c.unlocked) << id;
        // The first build marks itself as done. The default of true makes a missing mark fail the
        // check.
        EXPECT_FALSE(settings().getBool("key_is_install_state", true));
        // Level 30 would pass the check of the first build, so plots that stay locked show that it
        // is not made again.
        settings().setInt("player_level", 30);
        PlayerController::getInstance()->init();
        restart();
        for (int id = 5; id <= 8; ++id)
            EXPECT_EQ(plot(id)->isLocked(), !c.unlocked) << "later builds keep " << id;
    }
}

TEST_F(PlotTest, ANewWaterButtonReplacesAnEarlierOneAndTheGoldButtonCollects) {
    buildGarden();
    plant(1, kRose);
    // The thirsty flower already has its button from planting, so each of these calls has one to
    // replace.
    plot(1)->showWaterButon();
    plot(1)->showWaterButon();
    int waterButtons = 0;
    for (engine::Node* child : plot(1)->children())
        waterButtons += child->tag() == GroundNode::kWaterButtonTag;
    EXPECT_EQ(waterButtons, 1);
    growOneLevel(1);
    engine::Node* collect = find(plot(1), GroundNode::kGrowButtonName);
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->tag(), GroundNode::kGrowButtonTag);
    EXPECT_EQ(static_cast<engine::Button*>(collect)->normalPicture(), "ui/plant/currency/gold.png");
    const int goldBefore = gold();
    // The button pays through the same collection as a tap on the plot, so the amount is that of
    // the level just reached.
    tapNode(collect);
    EXPECT_EQ(gold(), goldBefore + 10) << "level 2 pays 10";
    EXPECT_FALSE(plot(1)->getProgressNode()->isVisible());
}

TEST_F(PlotTest, AFlowerStaysAliveUntilItsPictureLoadCompletes) {
    buildGarden();
    plant(1, kRose);
    state(1)->updateLevel(3);
    auto* flower = dynamic_cast<Flower*>(plot(1)->childByTag(GroundNode::kFlowerTag));
    flower->updateSpine(); // asks for the level-3 picture
    // Takes the flower away while its load is still under way. The flower has to be kept alive
    // until then, or the completion would run on a destroyed object.
    EXPECT_TRUE(plot(1)->removeFlower());
    finishPictures(); // the load completes on a flower that left the plot
    frames(1);
    EXPECT_TRUE(plot(1)->isFree());
}

TEST_F(PlotTest, RemovingFromAFreePlotLogsAndChangesNothing) {
    buildGarden();
    // Log lines are caught only while this object exists, so it is created before the refused
    // removal.
    engine::LogCapture log;
    EXPECT_FALSE(plot(1)->removeFlower());
    EXPECT_TRUE(log.contains("GroundNode removeFlower this field has not planted any flower"));
    // An id missing from the catalogue is refused before the plot is changed, so no plot ends up
    // holding an unknown flower.
    EXPECT_FALSE(plot(1)->plantFlower(2009999)) << "a flower without a record";
    EXPECT_TRUE(plot(1)->isFree());
}

// Flowers of the variation fixture table: 2001001 always varies into 2001013
// (weights 0, 1); 2001002 has all-zero weights; 2001003 more weights than
// targets; 2001004 a target without a record.
class VariationTest : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        // Loaded after the base set-up and before a test builds its garden, so plants are rolled
        // with these weights.
        useFixtureTables("variation");
    }
};

TEST_F(VariationTest, ALevelThreeRollIntoAnotherFlowerReplacesItsGrowthAndShowsBoth) {
    buildGarden();
    plant(1, kRose);
    // The roll is made on reaching level 3, so the flower starts one level below it.
    state(1)->updateLevel(2);
    growOneLevel(1);
    EXPECT_EQ(plot(1)->getFlowerId(), 2001013);
    EXPECT_EQ(settings().getInt("KEY_PLANTED_FLOWER_1"), 2001013);
    EXPECT_EQ(state(1)->getLevel(), 3);
    // A growth key ends in the flower id followed by the plot id: flower 2001001 on plot 1 gives
    // 20010011. The new flower 2001013 on the same plot gives 20010131 and carries on at level 3.
    EXPECT_FALSE(settings().has("LEVEL_KEY_20010011")) << "the old growth keys are deleted";
    EXPECT_FALSE(settings().has("ACTIVE_KEY_20010011"));
    EXPECT_FALSE(settings().has("WATERED_KEY_20010011"));
    EXPECT_EQ(settings().getInt("LEVEL_KEY_20010131"), 3);
    std::vector<FlowerVariationPopup*> shown = popups<FlowerVariationPopup>();
    ASSERT_EQ(shown.size(), 1u);
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    EXPECT_EQ(textOf(find(shown[0], "seed_namebg_1"), "name"), flowers->getInfo(kRose)->getName());
    EXPECT_EQ(textOf(find(shown[0], "seed_namebg_2"), "name"), flowers->getInfo(2001013)->getName());
    EXPECT_EQ(textOf(shown[0], "Text_1_0"), "[" + flowers->getInfo(kRose)->getName() + "]");
    // The popup shows both flowers in full bloom from the level 5 folder, although the plot has
    // only reached level 3.
    EXPECT_EQ(find<engine::ImageWidget>(shown[0], "flower_1")->picture(), "floriculture/plant/lv5/1.png");
    EXPECT_EQ(find<engine::ImageWidget>(shown[0], "flower_2")->picture(), "floriculture/plant/lv5/13.png");
    EXPECT_TRUE(plot(1)->isUpgraded()) << "the level's reward waits as usual";
}

TEST_F(VariationTest, DisplayFlowersOnlyShowThePictureAndTheGrowingPopupFollowsAVariation) {
    buildGarden();
    plant(1, kRose);
    state(1)->updateLevel(2);
    plot(1)->waterGround();
    frames(1);
    FlowerDetailPopup* popup = FlowerDetailPopup::show(1);
    ASSERT_NE(popup, nullptr);
    Flower* copy = nullptr;
    // The popup's place may hold other nodes, so the copy is picked out by its type.
    for (engine::Node* child : find(popup, "place")->children())
        if (auto* f = dynamic_cast<Flower*>(child)) copy = f;
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isPictureOnly());
    // The copy is there to be looked at. With a growth state of its own it would run a second
    // clock on the same plot's keys.
    EXPECT_EQ(copy->getLevelInfo(), nullptr) << "no growth state kept";
    EXPECT_EQ(copy->position(), engine::Vec2(-90, -170));
    // The plot's flower varies at level 3 while the popup is open.
    passSeconds(state(1)->getFlowerPeriod() + 1);
    ASSERT_EQ(plot(1)->getFlowerId(), 2001013);
    // The popup follows the plot on each frame. If it went on asking for the old flower's state,
    // the keys just deleted would be written again.
    frames(3);
    EXPECT_FALSE(settings().has("LEVEL_KEY_20010011")) << "no phantom state of the old flower";
    EXPECT_EQ(textOf(popup, "text_stage"), "3") << "read through the new flower's state";
    EXPECT_TRUE(find(popup, "watering")->isVisible()) << "thirsty again";
}

TEST_F(VariationTest, AnIndexOutsideTheTargetsOrATargetWithoutARecordMeansNoVariation) {
    buildGarden();
    // One flower for each way to get no variation: weights that are all zero, a weight whose index
    // has no target, and a target that has no record.
    const int flowers[] = {2001002, 2001003, 2001004};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(flowers[i]);
        plant(i + 1, flowers[i]);
        state(i + 1)->updateLevel(2);
        growOneLevel(i + 1);
        EXPECT_EQ(plot(i + 1)->getFlowerId(), flowers[i]);
        // The failed roll costs only the variation; the level-up itself still goes through.
        EXPECT_EQ(state(i + 1)->getLevel(), 3);
    }
    EXPECT_TRUE(popups<FlowerVariationPopup>().empty());
}

TEST_F(PlotTest, FlowerShowsItsLevelsSlotsAndFromLevelThreeItsOwnPicture) {
    buildGarden();
    plant(1, kRose);
    auto* flower = dynamic_cast<Flower*>(plot(1)->childByTag(GroundNode::kFlowerTag));
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->position(), engine::Vec2(25, -58));
    EXPECT_EQ(flower->localZOrder(), 25);
    engine::SkeletonModel* model = flower->getSkeleton();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->position(), engine::Vec2(100, 0));
    const auto shownSlots = [model] {
        std::vector<std::string> names;
        // The skeleton holds the slots of several levels at once, and the ones not in use are
        // hidden by an alpha of 0, so the visible names tell the stage shown.
        for (int i = 0; i < model->skeleton()->slotsCount; ++i)
            if (model->skeleton()->slots[i]->color.a > 0)
                names.push_back(model->skeleton()->slots[i]->data->name);
        return names;
    };
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"flower_lv1"}));
    state(1)->updateLevel(3);
    // Changing the level does not redraw the flower by itself in this step: the update asks for
    // the level 3 picture, and its slot is checked once the load has completed.
    flower->updateSpine();
    finishPictures();
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"flower_lv3"}));
    frames(1);
    EXPECT_EQ(model->tracks().currentName(3), "3") << "level 3 loops its animation";
}

} // namespace
