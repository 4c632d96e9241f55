// The garden scene, built by FloricultureScene::scene() and arriving through
// the loading screen, over its shipped layouts, tables and database: what it
// stacks and where, every garden button and side-menu entry with what it
// opens and the sounds, the empty plot's tap, the narrator, the background
// skeleton, the level bar and the player's callbacks, the dress and missions
// hints, the counter strip a collecting plot pays into, the tall screen, the
// back key, the roads to the dressing room and a garden built while another
// runs (a language change).
#include "AppShell/SceneManager.h"
#include "Collection/CollectionPage.h"
#include "DressUp/CustomSuitDelegateManager.h"
#include "DressUp/DressUpScene.h"
#include "DressUp/Layer/FoldMenu.h"
#include "DressUp/Layer/PhotoLayer.h"
#include "DressUp/Layer/SceneChooseLayer.h"
#include "Floriculture/FarmLandsController.h"
#include "Floriculture/FloricultureScene.h"
#include "Floriculture/FlowerDetailPopup.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/PlayerLevelUpPopup.h"
#include "Floriculture/SeedPageContrler.h"
#include "GameData/CollectionDelegateManager.h"
#include "GameData/LevelInfo.h"
#include "GameData/MissionManager.h"
#include "GameData/PlayerController.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "GameData/SuitInfo.h"
#include "GardenStage.h"
#include "MetaScreens/BandNameLayer.h"
#include "MetaScreens/DailyBonusLayer.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/GuidanceLayer.h"
#include "MetaScreens/GuideLayer.h"
#include "MetaScreens/LevelDetailPopup.h"
#include "MetaScreens/MissionPopup.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/LayerBase/KeypadDispatchCenter.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Timeline.h"

using garden_test::GardenStage;

namespace {

using Names = std::vector<std::string>;
// One number serves as both seed and flower: the tests pass it to giveSeeds() and to
// plantFlower(), and compare it with getFlowerId().
constexpr int kRose = 2001001;
constexpr const char* kCommon = "sound/ui/bt_common.mp3";

// Tests here call arrive() to get a live garden, then act on it through taps or direct handler
// calls, and read the result from the running scene. Many of them wait for an animation to end
// before reading a position, since the checks compare exact coordinates.
class GardenSceneTest : public GardenStage {
protected:
    void SetUp() override {
        GardenStage::SetUp();
        // The tutorial was finished earlier; its overlay would hold the taps.
        engine::Settings::instance().setBool(KEY_INIT_GUIDANCE, true);
    }
    void TearDown() override {
        // The hook is static and outlives a test. Left in place, it would build a garden at the
        // next language change in some later test.
        vimbaFramework::Localization::setReloadGardenHook(nullptr);
        GardenStage::TearDown();
    }
    static engine::Scene* running() { return engine::Director::instance().runningScene(); }
    // Finds what the garden stacks on the scene beside itself, such as the shop. The handbook page
    // and the settings go under the garden, so tests search garden_ for those instead.
    template <class T>
    static std::vector<T*> onRunning() {
        return childrenOf<T>(running());
    }
    // A garden through the loading screen, arrived.
    FloricultureScene* arrive() {
        SceneManager::getInstance()->replaceLoaing(FloricultureScene::scene());
        advance(5);
        std::vector<FloricultureScene*> gardens = onRunning<FloricultureScene>();
        EXPECT_EQ(gardens.size(), 1u);
        // A failed arrival gives null rather than a crash here. The EXPECT above doesn't stop the
        // test, as a function that returns a value can't use ASSERT, so callers assert on the
        // result.
        garden_ = gardens.empty() ? nullptr : gardens[0];
        frames(60); // the side menu unfolds
        // Sounds made during loading and arrival are dropped, so a test that compares
        // effectsPlayed() right after a tap sees just the tap's own.
        clearEffects();
        return garden_;
    }
    // Runs an animation of the lower layout to its end. Call it after the tap that starts "sow_in"
    // or "sow_out" and before asking sowPanelOpen().
    void lowerPlays(const char* animation) { playToEnd(FloricultureScene::kLowerLayoutFile, animation); }
    engine::Node* sowPanel() const { return find(garden_->getLowerRoot(), "sow_panel"); }
    // Open means exactly at the origin, so a panel still sliding counts as closed.
    bool sowPanelOpen() const { return sowPanel()->position() == engine::Vec2(0, 0); }
    // The side menu's handbook column sits out of sight while folded away.
    bool handbookShown() const {
        // The column is shown at height 0 exactly; partway through folding it already counts as
        // hidden.
        return find(garden_->getFoldMenu()->handbookColumn(), "column")->position().y == 0;
    }
    // A missing node counts as not hinted, so this never fails on a null button.
    static bool hinted(engine::Node* node) { return node && node->childByTag(VXHelper::kGuidanceTag); }
    engine::Node* upper(const std::string& name) const { return find(garden_->getRootNode(), name); }
    engine::Node* lower(const std::string& name) const { return find(garden_->getLowerRoot(), name); }
    // A button of the garden's own two layouts (the side menu has a "btn_store" too).
    engine::Node* strip(const std::string& name) const {
        // The upper layout wins when both have the name; the side menu isn't searched.
        engine::Node* found = upper(name);
        return found ? found : lower(name);
    }
    // Records a failure unless exactly one such screen is up, but still returns the first of
    // several. With none it returns null, so callers assert before using it. Tests remove the
    // screen afterwards, or the next count would be 2.
    template <class T>
    T* only() {
        std::vector<T*> found = onRunning<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found[0];
    }
    // Not owned, and valid just while that garden is on stage: arrive() replaces it, and a test
    // that leaves the garden mustn't use it again. It hides the stage's own member of the same
    // name, which buildGarden() fills and these tests don't use.
    FloricultureScene* garden_ = nullptr;
};

TEST_F(GardenSceneTest, ArrivalStacksTheScreenAndOpensTheSowPanel) {
    ASSERT_NE(arrive(), nullptr);
    engine::Layer* ui = garden_->getUILayer();
    EXPECT_EQ(garden_->getRootNode()->parent(), ui);
    // Within the UI layer the upper strip (101) lies over the side menu (100), and both lie over
    // the lower layout (80), so the sow panel can't cover them.
    EXPECT_EQ(garden_->getRootNode()->localZOrder(), 101);
    engine::Node* lower = garden_->getLowerRoot();
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->parent(), ui);
    EXPECT_EQ(lower->localZOrder(), 80);
    EXPECT_EQ(lower->tag(), 0);
    EXPECT_EQ(lower->contentSize(), vimbaFramework::SCREEN_SIZE);
    ASSERT_NE(garden_->getFoldMenu(), nullptr);
    EXPECT_EQ(garden_->getFoldMenu()->parent(), ui);
    EXPECT_EQ(garden_->getFoldMenu()->localZOrder(), 100);
    auto* strip =
        dynamic_cast<VirtualCurrencyLayer*>(garden_->childByName(VirtualCurrencyLayer::kCommonName));
    ASSERT_NE(strip, nullptr) << "the strip is a child of the garden layer itself";
    // This 101 ranks the strip among the garden's own children, not against the nodes in the UI
    // layer checked above.
    EXPECT_EQ(strip->localZOrder(), 101);
    for (int id = 1; id <= 8; ++id)
        EXPECT_EQ(FarmLandsController::getInstance()->getFarmLand(id)->parent(), garden_->getContentLayer())
            << id;

    // The tray inside the panel's picture, its size less (70, 50), centred 5 lower.
    engine::Node* panel = find(lower, "sow_bg1");
    SeedPageContrler* tray = garden_->getSeedPage();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->parent(), panel);
    // The expected values come from the picture's own size, so new artwork doesn't break the test.
    // A 630 x 200 picture, for example, would need a 560 x 150 tray centred at (315, 95).
    const engine::Size picture = panel->contentSize();
    EXPECT_EQ(tray->contentSize(), engine::Size(picture.width - 70, picture.height - 50));
    EXPECT_EQ(tray->position(), engine::Vec2(picture.width / 2, picture.height / 2 - 5));
    EXPECT_EQ(tray->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(find(lower, "btn_remove")->isVisible());

    lowerPlays("sow_in");
    EXPECT_TRUE(sowPanelOpen()) << "the panel slides in on arrival";
    // The column folds on its own timing, apart from the lower layout's animation, so it gets some
    // frames to finish.
    frames(20);
    EXPECT_FALSE(handbookShown()) << "with the handbook column folded away";
    // Holds because SetUp() marked the tutorial as finished; GardenTutorialTest covers the other
    // case.
    EXPECT_FALSE(GuidanceController::getInstance()->isProgramGuiding());
}

// The flag must be true before the first build and false one frame after it, well before the voice
// is heard. The second pass therefore gets the later narrator.
TEST_F(GardenSceneTest, TheFirstGardenOfTheRunHasTheFirstNarratorAndEveryLaterOneTheOther) {
    EXPECT_TRUE(FloricultureScene::isFirstGarden());
    for (const char* voice : {FloricultureScene::kFirstNarrator, FloricultureScene::kLaterNarrator}) {
        // Goes straight to the director, not through arrive(), so that frames are counted from the
        // build and the loading screen's time doesn't blur the delay.
        engine::Director::instance().replaceScene(FloricultureScene::scene());
        frames(1);
        EXPECT_FALSE(FloricultureScene::isFirstGarden());
        // Drops whatever the scene change itself played, leaving the narrator as the one sound
        // that may follow.
        clearEffects();
        // Together with the frame above this makes 11 frames of silence; the three below reach 14.
        // The voice must start between those two points, so a delay that is too short fails as
        // surely as one too long.
        frames(10);
        EXPECT_TRUE(effectsPlayed().empty()) << voice;
        frames(3);
        EXPECT_EQ(effectsPlayed(), Names{voice}) << "0.2 s after the build";
    }
}

struct ButtonCase {
    const char* name;
    Names sounds;
};

TEST_F(GardenSceneTest, EveryGardenButtonOpensWhatItNamesWithItsSound) {
    ASSERT_NE(arrive(), nullptr);
    // With a seed in stock "btn_sow" opens the panel; with none it would open the shop, and the
    // last check of this test would fail.
    giveSeeds(kRose, 1);
    // The garden's own sounds, beside those of the screens it opens.
    auto tap = [this](const char* name, Names sounds) {
        // Each tap starts from an empty list of sounds, so the comparison doesn't depend on the
        // buttons tried before it.
        clearEffects();
        tapNode(strip(name));
        Names own;
        // Keeps sounds whose path starts with "sound/ui/" and leaves out the pop, which opened
        // screens may add.
        for (const std::string& sound : effectsPlayed())
            if (sound.rfind("sound/ui/", 0) == 0 && sound != "sound/ui/bt_pop.mp3") own.push_back(sound);
        // These two open no other screen, so nothing is filtered: the full list must match,
        // including the pop that "btn_sow" is expected to make.
        if (std::string(name) == "btn_sow" || std::string(name) == "btn_back") own = effectsPlayed();
        EXPECT_EQ(own, sounds) << name;
    };

    tap("btn_store", {kCommon});
    ShopLayer* store = only<ShopLayer>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->localZOrder(), 100);
    EXPECT_EQ(store->storeType(), STORE_SEED);
    // The shop has to go before the next tap, or it would lie over the garden's buttons.
    store->removeFromParent();

    tap("btn_grade", {kCommon});
    LevelDetailPopup* grade = only<LevelDetailPopup>();
    ASSERT_NE(grade, nullptr);
    // The largest 32-bit signed value, so no sibling can be ordered above the popup.
    EXPECT_EQ(grade->localZOrder(), 2147483647);
    grade->removeFromParent();

    tap("btn_daliy", {"sound/ui/button2.mp3"}); // the board's own arrival sound
    DailyBonusLayer* bonus = only<DailyBonusLayer>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->localZOrder(), 2147483647);
    bonus->removeFromParent();

    // The hint is put on by hand, since a fresh garden has no rewards waiting and so nothing that
    // the tap could take away.
    VXHelper::getInstance()->addGuidanceToNode(upper("btn_task"));
    tap("btn_task", {});
    MissionPopup* missions = only<MissionPopup>();
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->getKind(), 0);
    EXPECT_EQ(missions->localZOrder(), 2147483647);
    EXPECT_FALSE(hinted(upper("btn_task"))) << "the missions hint goes with the tap";
    missions->removeFromParent();

    // The sow panel closes and opens again, the handbook column with it.
    lowerPlays("sow_in");
    frames(20);
    // The panel has to stand open first, which is why the arrival animation is run to its end just
    // above. Closing it brings the handbook column back; the two are never expected in view
    // together.
    tap("btn_back", {"sound/ui/button_previous.mp3"});
    lowerPlays("sow_out");
    frames(20);
    EXPECT_FALSE(sowPanelOpen());
    EXPECT_TRUE(handbookShown());
    tap("btn_sow", {"sound/ui/bt_pop.mp3"});
    lowerPlays("sow_in");
    frames(20);
    EXPECT_TRUE(sowPanelOpen());
    EXPECT_FALSE(handbookShown());
    EXPECT_TRUE(onRunning<ShopLayer>().empty());

    // The same button opened the shop through a full tap earlier, so an empty result here is due
    // to the kind of event alone. The handler is called directly to deliver one kind at a time.
    garden_->onButtonClick(upper("btn_store"), 0);
    garden_->onButtonClick(upper("btn_store"), 3);
    EXPECT_TRUE(onRunning<ShopLayer>().empty()) << "only the end of a touch counts";
}

TEST_F(GardenSceneTest, WithoutSeedsTheSowButtonAndAnEmptyPlotOpenTheSeedPage) {
    ASSERT_NE(arrive(), nullptr);
    lowerPlays("sow_in");
    // Arrival leaves the panel open, so it is closed first; otherwise the check for a closed panel
    // in the loop would prove nothing.
    tapNode(lower("btn_back"));
    lowerPlays("sow_out");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        clearEffects();
        // Round 0 goes through the button and round 1 through plot 1. Both have to end in the same
        // shop page.
        if (round == 0)
            tapNode(lower("btn_sow"));
        else
            tapPlot(1);
        ShopLayer* store = only<ShopLayer>();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->localZOrder(), 100);
        EXPECT_EQ(store->storeType(), STORE_SEED);
        store->removeFromParent();
        // Had the tap started the panel's slide as well, this would bring it to its end and the
        // next check would see it open.
        lowerPlays("sow_in");
        EXPECT_FALSE(sowPanelOpen());
    }
    // With a seed the empty plot opens the panel instead.
    giveSeeds(kRose, 2);
    clearEffects();
    tapPlot(1);
    EXPECT_TRUE(onRunning<ShopLayer>().empty());
    EXPECT_EQ(effectsPlayed(), Names{"sound/ui/bt_pop.mp3"});
    lowerPlays("sow_in");
    EXPECT_TRUE(sowPanelOpen());
}

// Entries are sent by name straight to the garden's handler, so the result doesn't depend on which
// column is folded. One real tap at the end shows that the menu is wired to that handler.
TEST_F(GardenSceneTest, EverySideMenuEntryOpensWhatItNamesAndPlaysTheCommonSoundButTheCamera) {
    ASSERT_NE(arrive(), nullptr);
    struct Case {
        const char* name;
        CollectionType tab; // 0: not a handbook entry
    };
    const Case handbook[] = {{"btn_scene", COLLECTION_SCENE},
                             {"btn_suit", COLLECTION_SUIT},
                             {"btn_girl", COLLECTION_GIRL},
                             {"btn_flower", COLLECTION_FLOWER},
                             {"btn_looks", COLLECTION_CUSTOM_SUIT}};
    for (const Case& c : handbook) {
        SCOPED_TRACE(c.name);
        clearEffects();
        garden_->onFoldMenuClicked(c.name);
        // Handbook pages are children of the garden, not of the scene, so onRunning() isn't used
        // here.
        std::vector<CollectionPage*> pages = childrenOf<CollectionPage>(garden_);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0]->type(), c.tab);
        EXPECT_EQ(pages[0]->localZOrder(), 2147483647);
        EXPECT_EQ(effectsPlayed(), Names{kCommon});
        // Without this the next entry would find two pages and stop the test.
        pages[0]->removeFromParent();
    }

    clearEffects();
    garden_->onFoldMenuClicked("btn_scenario");
    SceneChooseLayer* chooser = only<SceneChooseLayer>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->type(), SCENE_TYPE_DRESS);
    EXPECT_EQ(chooser->localZOrder(), 100);
    chooser->removeFromParent();

    garden_->onFoldMenuClicked("btn_help");
    GuideLayer* help = only<GuideLayer>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->localZOrder(), 100);
    help->removeFromParent();

    garden_->onFoldMenuClicked("btn_setting");
    // Settings also open under the garden, and at 200 they lie over its currency strip at 101.
    std::vector<BandNameLayer*> settings = childrenOf<BandNameLayer>(garden_);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]->localZOrder(), 200);
    settings[0]->removeFromParent();

    garden_->onFoldMenuClicked("btn_nothing");
    // Opened screens may play sounds of their own, so just the common and the camera sound are
    // counted. Four calls since the last clear, for scenario, help, setting and the unknown name,
    // give four common sounds.
    Names common;
    for (const std::string& sound : effectsPlayed())
        if (sound == kCommon || sound == "sound/ui/bt_camera.mp3") common.push_back(sound);
    EXPECT_EQ(common, (Names{kCommon, kCommon, kCommon, kCommon}))
        << "after each entry and after a name that matches none";

    clearEffects();
    garden_->onFoldMenuClicked("btn_camera");
    PhotoLayer* photo = SingleTon<PhotoLayer>::getInstance();
    EXPECT_EQ(photo->parent(), running());
    // The photo takes in the background and then the content layer with the plots. The UI layer
    // isn't in the list, so buttons and strips stay out of the picture.
    EXPECT_EQ(photo->getCaptureLayers(),
              (std::vector<engine::Node*>{garden_->getBgLayer(), garden_->getContentLayer()}));
    Names camera;
    for (const std::string& sound : effectsPlayed())
        if (sound == kCommon || sound == "sound/ui/bt_camera.mp3") camera.push_back(sound);
    EXPECT_EQ(camera, (Names{"sound/ui/bt_camera.mp3", "sound/ui/bt_camera.mp3"}))
        << "the garden's and the photo screen's, and no common sound";
    // The photo screen is a shared instance and was put on the scene, so it is taken off by hand
    // before the menu underneath is tapped.
    photo->removeFromParent();

    // Through the menu itself: it unfolded on arrival.
    tapNode(find(garden_->getFoldMenu(), "btn_help"));
    EXPECT_EQ(onRunning<GuideLayer>().size(), 1u);
}

TEST_F(GardenSceneTest, TheBackgroundSkeletonIsRebuiltOnlyWhenThePathChanges) {
    ASSERT_NE(arrive(), nullptr);
    // Collects by tag and then casts, so a tagged child of another type shows up as null instead
    // of being missed. The null check on the first entry relies on that.
    auto skeletons = [this] {
        std::vector<engine::SkeletonModel*> found;
        for (engine::Node* child : garden_->getBgLayer()->children())
            if (child->tag() == FloricultureScene::kBackgroundSkeletonTag)
                found.push_back(dynamic_cast<engine::SkeletonModel*>(child));
        return found;
    };
    ASSERT_EQ(skeletons().size(), 1u);
    // The reference keeps the first skeleton alive after the garden drops it. Its address can't be
    // reused by the new one, so comparing pointers later is reliable, and its parent can still be
    // read.
    engine::RefPtr<engine::SkeletonModel> first(skeletons()[0]);
    ASSERT_NE(first.get(), nullptr) << "scene/4001004/skeleton.json with its atlas";
    EXPECT_EQ(first->localZOrder(), 10);
    EXPECT_EQ(first->position(),
              engine::Vec2(vimbaFramework::SCREEN_SIZE.width / 2, vimbaFramework::SCREEN_SIZE.height / 2));
    EXPECT_EQ(garden_->getCurrentBackground(), "scene/4001004.png");
    EXPECT_EQ(first->tracks().currentName(0), "animation");
    EXPECT_TRUE(first->tracks().currentLoops(0));

    garden_->updateBackground(0);
    ASSERT_EQ(skeletons().size(), 1u);
    EXPECT_EQ(skeletons()[0], first.get()) << "the same background again rebuilds nothing";

    // Choosing another scene changes the stored path to "scene/4001007.png". The old skeleton must
    // leave the layer when the new one comes.
    ASSERT_TRUE(SceneInfoManager::getInstance()->setCurrentBackground(4001007));
    garden_->updateBackground(0);
    ASSERT_EQ(skeletons().size(), 1u) << "never two";
    EXPECT_NE(skeletons()[0], first.get());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(garden_->getCurrentBackground(), "scene/4001007.png");

    // A stored path under four characters names no folder: no skeleton.
    engine::Settings::instance().setString("KEY_GARDEN_CHOOSE", "bg");
    engine::LogCapture log;
    garden_->updateBackground(0);
    EXPECT_TRUE(skeletons().empty());
    // A path without a four-character extension still loses four characters.
    engine::Settings::instance().setString("KEY_GARDEN_CHOOSE", "scene/4001007.jpeg");
    garden_->updateBackground(0);
    EXPECT_TRUE(log.contains("Failed to load atlas 'scene/4001007./skeleton.atlas'"))
        << "its folder is the path less 4";
}

TEST_F(GardenSceneTest, TheLevelBarFollowsTheExperienceAndALevelUpOpensItsPopup) {
    PlayerController* player = PlayerController::getInstance();
    // Given before the garden exists, so the 30 percent below must come from the build and not
    // from a callback.
    player->addExp(3);
    ASSERT_NE(arrive(), nullptr);
    auto* bar = dynamic_cast<engine::ProgressBar*>(upper("btn_grade_bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->percent(), 30) << "3 of 10";
    EXPECT_EQ(textOf(garden_->getRootNode(), "class"), "1");
    player->addExp(4);
    EXPECT_FLOAT_EQ(bar->percent(), 70) << "the experience-changed callback";

    // The total is now 3 + 4 + 5 = 12, past the 10 that level 1 needs. The bar's new value is
    // worked out from the player's own figures, so the test doesn't fix what level 2 requires.
    player->addExp(5);
    EXPECT_EQ(player->getLevel(), 2);
    EXPECT_EQ(onRunning<PlayerLevelUpPopup>().size(), 1u);
    EXPECT_EQ(textOf(garden_->getRootNode(), "class"), "2");
    EXPECT_FLOAT_EQ(bar->percent(), 100.0f * player->getCurrentExp() / player->getUpdateExp());

    // Leaving empties both callbacks.
    EXPECT_TRUE(static_cast<bool>(player->levelUpCallback));
    // The popup lies over the garden and would take the tap meant for the dress button.
    onRunning<PlayerLevelUpPopup>()[0]->removeFromParent();
    tapNode(upper("btn_dress"));
    advance(5);
    // The player object outlives the garden. A callback left behind would run on a destroyed scene
    // at the next gain of experience.
    EXPECT_FALSE(static_cast<bool>(player->levelUpCallback));
    EXPECT_FALSE(static_cast<bool>(player->expChangedCallback));
}

// Guards the division behind the bar: 0 / 0 in floating point is not a number, which never equals
// 0, so an unguarded bar would fail the last check.
TEST_F(GardenSceneTest, ALevelThatNeedsNoExperienceShowsAnEmptyBar) {
    useFixtureTables("free_level"); // level 1 needs 0 experience
    ASSERT_EQ(PlayerController::getInstance()->getUpdateExp(), 0);
    ASSERT_NE(arrive(), nullptr);
    auto* bar = dynamic_cast<engine::ProgressBar*>(upper("btn_grade_bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->percent(), 0);
}

TEST_F(GardenSceneTest, TheDressHintFollowsTheViewedItemsAndSuitEvents) {
    SuitDataManager* suits = SuitDataManager::getInstance();
    ASSERT_NE(arrive(), nullptr);
    EXPECT_FALSE(hinted(upper("btn_dress"))) << "an empty cache counts as all viewed";

    // An unviewed item in the cache: the next garden pulses its hint.
    ASSERT_FALSE(suits->isAllComponentsViewed("dress"));
    arrive();
    engine::Node* hint = upper("btn_dress")->childByTag(FloricultureScene::kDressHintTag);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->localZOrder(), 100);
    // Button size less hint size, so a 30 x 30 hint on a 100 x 80 button would sit at (70, 50).
    EXPECT_EQ(hint->position(),
              engine::Vec2(upper("btn_dress")->contentSize().width - hint->contentSize().width,
                           upper("btn_dress")->contentSize().height - hint->contentSize().height));
    frames(30);
    EXPECT_GT(hint->scaleX(), 1.0f) << "it pulses";

    // Marking just the items of type "dress" is enough for the question after the loop, which
    // names no type.
    for (SuitInfo* suit : suits->getAllSuitInfo())
        for (SuitComponent* item : suits->getSuitComponentsByID(suit->get_suit_id()))
            if (item->get_type() == "dress") suits->setComponentViewed(item->get_id(), true);
    ASSERT_TRUE(suits->isAllComponentsViewed());
    arrive();
    EXPECT_FALSE(hinted(upper("btn_dress")));

    // Suit events put the marker on once; other types change nothing.
    CollectionDelegateManager* channel = CollectionDelegateManager::getInstance();
    for (int type : {COLLECTION_FLOWER, COLLECTION_GIRL, COLLECTION_SCENE, COLLECTION_CUSTOM_SUIT})
        garden_->onCollectionItemStatusChanged(kRose, type, true);
    EXPECT_FALSE(hinted(upper("btn_dress")));
    // The two events differ in their last argument, and the count below must still be 1: a second
    // suit event may not stack another marker on the first.
    garden_->onCollectionItemStatusChanged(kRose, COLLECTION_SUIT, false);
    garden_->onCollectionItemStatusChanged(kRose, COLLECTION_SUIT, true);
    int markers = 0;
    for (engine::Node* child : upper("btn_dress")->children())
        markers += child->tag() == VXHelper::kGuidanceTag;
    EXPECT_EQ(markers, 1);
    // Through the collection channel it listens to while on stage.
    upper("btn_dress")->removeChildByTag(VXHelper::kGuidanceTag);
    channel->dispatchDelegateEvent(&CollectionDelegate::onCollectionItemStatusChanged, 2001002L, 2, true);
    EXPECT_TRUE(hinted(upper("btn_dress")));
}

TEST_F(GardenSceneTest, TheMissionsHintShowsWithRewardsAndWhenAMissionCompletes) {
    MissionManager* missions = MissionManager::getInstance();
    ASSERT_NE(arrive(), nullptr);
    EXPECT_FALSE(hinted(upper("btn_task")));
    ASSERT_TRUE(static_cast<bool>(missions->missionCompleteCallback));
    // The step is far larger than the missions need, so they complete whatever their targets are;
    // the next check confirms that rewards are waiting.
    for (MISSION_ID kind : {MISSION_SOW, MISSION_FLOWER, MISSION_GOLD, MISSION_WHEEL})
        missions->increaseMission(kind, 100000);
    ASSERT_TRUE(missions->hasRewards());
    EXPECT_TRUE(hinted(upper("btn_task"))) << "the completed mission's callback";
    // A new garden has a new button without a hint, and no mission completes this time. The marker
    // must therefore come from asking for rewards during the build.
    arrive();
    EXPECT_TRUE(hinted(upper("btn_task"))) << "rewards waiting on arrival";
}

TEST_F(GardenSceneTest, ACollectingPlotPaysIntoTheGardensStrip) {
    ASSERT_NE(arrive(), nullptr);
    auto* strip =
        dynamic_cast<VirtualCurrencyLayer*>(garden_->childByName(VirtualCurrencyLayer::kCommonName));
    ASSERT_NE(strip, nullptr);
    GroundNode* first = FarmLandsController::getInstance()->getFarmLand(1);
    ASSERT_TRUE(first->plantFlower(kRose));
    first->waterGround();
    frames(1);
    // Planting and watering come first, and then the time passes in one jump; the check on
    // isUpgraded() confirms that 61 seconds are enough for this flower.
    passSeconds(61);
    ASSERT_TRUE(first->isUpgraded());
    // Gold and coins are read before the tap, because the tap pays out the level that the coin
    // figure belongs to.
    const int before = gold();
    const int coins = first->getLevelInfo()->getCoin();
    ASSERT_GT(coins, 0);
    tapNode(first);
    EXPECT_EQ(gold(), before + coins);
    EXPECT_FALSE(icons(strip).empty()) << "the coins fly into the garden's strip";
}

// Starts the framework with a 640 x 960 design, a ratio of 1.5, and without HD, so that the
// offsets in the test are in known units.
class TallScreenApp : public vimbaFramework::LaunchDelegate {
public:
    engine::Size initDesignSize() override { return {640, 960}; }
    bool isEnableHDDisplay() override { return false; }
};

TEST_F(GardenSceneTest, OnATallScreenTheStripsMoveDownAndTheSowPanelUp) {
    // The frame size has to be set before start(), which decides whether the screen counts as
    // tall, and the garden has to be built after both. 2436 / 1125 is about 2.17, far taller than
    // the design.
    engine::Director::instance().view()->setFrameSize(engine::Size(1125, 2436));
    TallScreenApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(vimbaFramework::IPHONE_X);
    ASSERT_NE(arrive(), nullptr);
    // Three strips share this one offset, while the lower layout moves the other way by 9.
    const engine::Vec2 down(0, -65);
    EXPECT_EQ(garden_->getRootNode()->position(), down);
    EXPECT_EQ(garden_->childByName(VirtualCurrencyLayer::kCommonName)->position(), down);
    EXPECT_EQ(garden_->getFoldMenu()->position(), down);
    EXPECT_EQ(garden_->getLowerRoot()->position(), engine::Vec2(0, 9));
}

TEST_F(GardenSceneTest, TheBackKeyIsAlwaysConsumed) {
    ASSERT_NE(arrive(), nullptr);
    engine::LogCapture log;
    for (int press = 0; press < 2; ++press) {
        // The direct call shows the return value, and the injected key shows that the press
        // reaches the garden through normal dispatch. Two rounds of both give the four log lines
        // expected below.
        EXPECT_TRUE(garden_->onBackKeyDown());
        engine::inject::backKey();
    }
    int lines = 0;
    for (const std::string& line : log.lines())
        lines += line.find("------------>onBackKeyDown") != std::string::npos;
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(onRunning<FloricultureScene>().size(), 1u);
}

TEST_F(GardenSceneTest, TheDressButtonAndASavedOutfitGoToTheDressingRoom) {
    ASSERT_NE(arrive(), nullptr);
    tapNode(upper("btn_dress"));
    // Compared before time moves on, so the sound belongs to the tap and not to the loading screen
    // or the dressing room.
    EXPECT_EQ(effectsPlayed(), Names{"sound/ui/the stars flash.mp3"});
    advance(5);
    DressUpScene* room = only<DressUpScene>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getComponentId(), 0);
    EXPECT_TRUE(onRunning<FloricultureScene>().empty());

    ASSERT_NE(arrive(), nullptr);
    // The handbook's saved-outfits tab announces the pick.
    CustomSuitDelegateManager::getInstance()->dispatchDelegateEvent(
        &CustomSuitDelegate::onCustomSuitChooseAction, 1767225600L);
    EXPECT_EQ(effectsPlayed(), Names{"sound/ui/the stars flash.mp3"});
    advance(5);
    room = only<DressUpScene>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getCustomSuitId(), "1767225600");
    // The garden left both lists: an announcement after it is gone reaches nothing.
    CustomSuitDelegateManager::getInstance()->dispatchDelegateEvent(
        &CustomSuitDelegate::onCustomSuitChooseAction, 1767225601L);
    CollectionDelegateManager::getInstance()->dispatchDelegateEvent(
        &CollectionDelegate::onCollectionItemStatusChanged, 2001002L, 2, true);
    advance(5);
    EXPECT_EQ(only<DressUpScene>(), room);
}

// The plot set is shared, and the new garden fills it while the old one is still on stage. When
// the old garden leaves afterwards it mustn't clear what now belongs to the new one.
TEST_F(GardenSceneTest, AGardenBuiltWhileAnotherRunsKeepsThePlotSet) {
    // Starts in another language, so that the later switch to "en" is a real change.
    useLanguage("zh");
    vimbaFramework::Localization::setReloadGardenHook(
        [] { SceneManager::getInstance()->replaceLoaing(FloricultureScene::scene()); });
    FloricultureScene* old = arrive();
    ASSERT_NE(old, nullptr);
    vimbaFramework::Localization::getInstance()->setLanguage("en");
    advance(5);
    std::vector<FloricultureScene*> gardens = onRunning<FloricultureScene>();
    ASSERT_EQ(gardens.size(), 1u);
    garden_ = gardens[0];
    // The new garden was built while the old one was alive, so the two addresses are sure to
    // differ. The old pointer is just compared here, never followed.
    ASSERT_NE(garden_, old);
    frames(2);

    FarmLandsController* plots = FarmLandsController::getInstance();
    for (int id = 1; id <= 8; ++id) {
        // A null here would mean that the old garden took the shared plots with it when it left.
        ASSERT_NE(plots->getFarmLand(id), nullptr) << id;
        EXPECT_EQ(plots->getFarmLand(id)->parent(), garden_->getContentLayer()) << id;
    }
    EXPECT_EQ(plots->getFarmLand(9), nullptr) << "the new garden's eight only";

    // Sown from the new garden's tray, then the plot's popup finds its plot.
    giveSeeds(kRose, 1);
    frames(1);
    // dragSeedOnto() works on the stage's tray_, which buildGarden() would normally fill, so the
    // running garden's tray is handed over.
    tray_ = garden_->getSeedPage();
    lowerPlays("sow_in");
    dragSeedOnto(1, plots->getFarmLand(4));
    // The sowing animation has to run out before the plot is asked for its flower.
    playToEnd("csb/sow.csb", "in");
    frames(1);
    ASSERT_EQ(plots->getFarmLand(4)->getFlowerId(), kRose);
    tapNode(plots->getFarmLand(4));
    std::vector<FlowerDetailPopup*> popups = onRunning<FlowerDetailPopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_GT(popups[0]->getLeftUpgradeTime(), 0) << "the popup found its plot's flower";

    // The empty plot's callback reaches the new garden.
    popups[0]->removeFromParent();
    lowerPlays("sow_in");
    // The panel is still open from the sowing. It is closed so that the tap on the empty plot has
    // something to open.
    tapNode(lower("btn_back"));
    lowerPlays("sow_out");
    // The second argument is a change, not a total. The one seed was sown above, so this brings
    // the stock back to 1; with none, the empty plot would open the shop.
    SeedInfoManager::getInstance()->syncSeedCountByID(kRose, 1);
    tapNode(plots->getFarmLand(1));
    lowerPlays("sow_in");
    EXPECT_TRUE(sowPanelOpen());
}

} // namespace

namespace {

// Derives from the stage directly, not from GardenSceneTest, whose SetUp() would mark the tutorial
// as finished and keep it from starting.
class GardenTutorialTest : public GardenStage {};

TEST_F(GardenTutorialTest, TheFirstArrivalStartsTheTutorialAndALaterOneResumesIt) {
    engine::Director& director = engine::Director::instance();
    // Asks the director at each call, so it looks at whichever scene is running then, and gives
    // null when no tutorial layer is on it.
    auto overlay = [&director]() -> engine::Node* {
        for (engine::Node* child : director.runningScene()->children())
            if (dynamic_cast<GuidanceLayer*>(child)) return child;
        return nullptr;
    };
    SceneManager::getInstance()->replaceLoaing(FloricultureScene::scene());
    advance(5);
    GuidanceController* tutorial = GuidanceController::getInstance();
    EXPECT_TRUE(tutorial->isProgramGuiding()) << "never finished, and the player at level 1";
    engine::Node* layer = overlay();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->localZOrder(), 65555);
    // Keeps the layer alive while scenes change, so an equal pointer at the end means the same
    // object and not a new one at a reused address.
    engine::RefPtr<engine::Node> keep(layer);

    // Passes through the dressing room, so that the first garden is gone before the second
    // arrives.
    SceneManager::getInstance()->replaceLoaing(DressUpScene::scene(0));
    advance(5);
    SceneManager::getInstance()->replaceLoaing(FloricultureScene::scene());
    advance(5);
    EXPECT_TRUE(tutorial->isProgramGuiding());
    EXPECT_EQ(overlay(), layer) << "the same tutorial, shown again on the new garden";
}

} // namespace

namespace {

TEST_F(GardenSceneTest, AStripWithoutTheMissionsButtonStillTakesTheMissionsCallback) {
    bool earlierScreenHeard = false;
    // Stands for a screen that ran before the garden and left its callback behind. It must be
    // replaced even though this garden has no button to mark.
    MissionManager::getInstance()->missionCompleteCallback = [&earlierScreenHeard] {
        earlierScreenHeard = true;
    };
    useFixtureTables("no_task"); // an upper strip without "btn_task"
    ASSERT_NE(arrive(), nullptr);
    ASSERT_EQ(upper("btn_task"), nullptr);
    ASSERT_TRUE(static_cast<bool>(MissionManager::getInstance()->missionCompleteCallback));
    // Calling an unset std::function throws, so the garden has to install one that can be called
    // and does nothing.
    MissionManager::getInstance()->missionCompleteCallback();
    EXPECT_FALSE(earlierScreenHeard) << "an empty function replaced the earlier screen's";
}

TEST_F(GardenSceneTest, WhatTheGardenLeavesRegisteredDoesNothingOnceItIsGone) {
    ASSERT_NE(arrive(), nullptr);
    FarmLandsController* plots = FarmLandsController::getInstance();
    // A copy, so the callback can still be called whatever happens to the plots when the garden
    // leaves.
    const std::function<void(int)> emptyPlot = plots->emptyFieldCallback;
    // An empty scene registers nothing of its own, so what is called below is what the garden left
    // behind.
    SceneManager::getInstance()->replaceLoaing(engine::Scene::create());
    advance(5);
    frames(2);
    EXPECT_TRUE(onRunning<FloricultureScene>().empty());
    // Called after the garden was destroyed: nothing happens (and nothing is read from it).
    MissionManager::getInstance()->missionCompleteCallback();
    // No seeds were given, so with a live garden this call would open the shop. That makes the
    // missing shop a real sign that nothing happened.
    emptyPlot(1);
    EXPECT_TRUE(onRunning<ShopLayer>().empty());
}

} // namespace
