// The dressing room through its real layout over the shipped catalogue: the
// opening category, item taps, the worn mark in the grid's order, leaving
// once, the experience bar, the naming popup and the photo screen's share
// reward, with injected touches and stepped frames.
#include "ScreensTest.h"

#include <cmath>

#include "Collection/CollectionItemPage.h"
#include "Collection/CollectionPage.h"
#include "DressUp/CustomSuitDelegateManager.h"
#include "DressUp/DressAdapter.h"
#include "DressUp/DressDataManager.h"
#include "DressUp/DressUpScene.h"
#include "DressUp/Layer/CustomSuitSaveLayer.h"
#include "DressUp/Layer/FoldMenu.h"
#include "DressUp/Layer/PhotoLayer.h"
#include "DressUp/Layer/SceneChooseLayer.h"
#include "Floriculture/FloricultureScene.h"
#include "Floriculture/GainRewardPopup.h"
#include "GameData/MissionDailyInfo.h"
#include "GameData/MissionManager.h"
#include "GameData/PlayerController.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "MetaScreens/BandNameLayer.h"
#include "MetaScreens/DailyBonusLayer.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/GuidanceLayer.h"
#include "MetaScreens/GuideLayer.h"
#include "MetaScreens/LevelDetailPopup.h"
#include "MetaScreens/MissionPopup.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"
#include "VimbaFramework/LayerBase/View/GridView.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/PropertyValue.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/ParticleEmitter.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Timeline.h"

namespace {

// A test builds a room with create, hands it to enter or arrived, and then drives it with injected
// taps, direct calls to its handlers and stepped frames. enter stops two frames in, while arrived
// plays the opening to its end, which the tests of tabs, animations and resting positions start
// from.
class DressUpSceneTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Some tests compare visible texts such as "My Wears 1", so the language is fixed after
        // the base set-up.
        useLanguage("en");
    }
    DressUpScene* enter(DressUpScene* room) {
        EXPECT_NE(room, nullptr);
        scene_->addChild(room);
        frames(2);
        return room;
    }
    // A tab missing from the layout also gives false, so a false result does not prove that the
    // tab exists.
    static bool selected(DressUpScene* room, const std::string& tab) {
        auto* box = find<engine::CheckBox>(room->getRootNode(), tab);
        return box && box->isSelected();
    }
    // The first node of type T anywhere under root (root first, depth first).
    template <class T>
    static T* firstOf(engine::Node* root) {
        // dynamic_cast accepts subclasses of T too, and root itself can be the match.
        if (auto* typed = dynamic_cast<T*>(root)) return typed;
        for (engine::Node* child : root->children())
            if (T* found = firstOf<T>(child)) return found;
        return nullptr;
    }
    // The animation of the room's layout whose range holds the frame shown.
    static std::string playing(DressUpScene* room) {
        engine::Timeline* timeline = room->getTimeline();
        // A stopped timeline can still rest on a frame inside one of the ranges, so it is ruled
        // out first. The rows of the panel table that expect "" depend on this.
        if (!timeline->isPlaying()) return "";
        for (const char* name : {"dress_popup_in", "dress_popup_standby_in", "dress_popup_standby_out",
                                 "dress_popup_standby_out_sub"}) {
            // Both ends of a range count as inside it, and on a shared frame the earlier name in
            // the list wins. A name the layout lacks is skipped.
            const engine::TimelineAnimation* range = timeline->animation(name);
            if (range && timeline->currentFrame() >= range->start && timeline->currentFrame() <= range->end)
                return name;
        }
        return "";
    }
    // Joins the names of all selected tabs. None gives "", and two at once give both names run
    // together, which equals no single tab name, so one comparison checks both which tab is
    // selected and that no other is.
    static std::string selectedTab(DressUpScene* room) {
        std::string found;
        for (const char* key : DressUpScene::kCategories)
            if (selected(room, key)) found += key;
        return found;
    }
    DressUpScene* arrived(DressUpScene* room) {
        enter(room);
        // The opening has to run out first, or a later call to playing would still report
        // dress_popup_in.
        playToEnd(DressUpScene::kLayoutFile, "dress_popup_in");
        frames(2);
        return room;
    }
    // The worn outfit as the file holds it, read back from disk.
    std::map<std::string, long> wornInFile() const {
        // Reading the file instead of asking the manager exposes a change that was kept in memory
        // but not written. A file without the worn key gives an empty map.
        std::map<std::string, long> worn;
        const engine::PropertyValue root =
            engine::PropertyList::read(writable_ + DressDataManager::kFileName);
        const auto found = root.asDictionary().find(DressDataManager::kWornKey);
        if (found == root.asDictionary().end()) return worn;
        for (const auto& entry : found->second.asDictionary()) worn[entry.first] = entry.second.asInt();
        return worn;
    }
    // Whether the running scene holds a garden.
    static bool gardenRunning() {
        engine::Scene* running = engine::Director::instance().runningScene();
        return running && running->childByName(FloricultureScene::kNodeName);
    }
};

TEST_F(DressUpSceneTest, OpensOnDressOrOnTheGivenItemsCategoryWithTheWornItemMarked) {
    // The long overload takes an item id, and 0 names no item, so the room falls back to the dress
    // category. The string overload, used further down, takes the id of a saved outfit.
    DressUpScene* plain = enter(DressUpScene::create(0L));
    EXPECT_EQ(plain->getCurrentType(), "dress");
    EXPECT_TRUE(selected(plain, "dress"));
    EXPECT_EQ(plain->getModel()->position(), engine::Vec2(270, 110));
    plain->removeFromParent();

    sql("UPDATE SuitComponent SET unlock = 1 WHERE type = 'shoes';");
    // The rows were changed directly in the database, so components the manager has already loaded
    // are dropped before the room reads them.
    SuitDataManager::getInstance()->clearComponentsCacheData();
    // The shoe is worn before the room is built, because the mark is expected as soon as the grid
    // appears.
    DressDataManager::getInstance()->saveUserLatestDressData("shoes", 1000017);
    DressUpScene* room = enter(DressUpScene::create(1000017L));
    EXPECT_EQ(room->getCurrentType(), "shoes");
    EXPECT_TRUE(selected(room, "shoes"));
    DressAdapter* adapter = room->getAdapter();
    const long marked = adapter->getCurrentChooseIndex();
    // Grid indices run from 1 to getCount(), so 0 cannot be an item and would mean that nothing is
    // marked.
    ASSERT_GT(marked, 0);
    EXPECT_EQ(adapter->getComponentByIndex(static_cast<int>(marked))->get_id(), 1000017);
    engine::Node* node = room->getGridView()->getItemNode(marked);
    EXPECT_EQ(node->name(), "shoes_1000017");
    EXPECT_TRUE(node->childByTag(DressAdapter::kFrameTag)->isVisible());
}

TEST_F(DressUpSceneTest, GridListsItemsInAscendingIdWhateverTheDatabaseRowOrder) {
    // Rows written out of id order: icons, items and the mark must agree.
    sql("UPDATE SuitComponent SET unlock = 1 WHERE type = 'dress';");
    SuitDataManager::getInstance()->clearComponentsCacheData();
    DressUpScene* room = enter(DressUpScene::create(0L));
    DressAdapter* adapter = room->getAdapter();
    // With at least three items the order check below compares two or more pairs.
    ASSERT_GT(adapter->getCount(), 2);
    for (long i = 1; i <= adapter->getCount(); ++i) {
        SuitComponent* item = adapter->getComponentByIndex(static_cast<int>(i));
        // The icon's node name carries the category and the id, for example "dress_1000007", so
        // this ties the picture in a cell to the item the adapter reports for the same index.
        EXPECT_EQ(room->getGridView()->getItemNode(i)->name(), "dress_" + std::to_string(item->get_id()));
        if (i > 1) {
            // A strict comparison rejects a repeated id as well as a wrong order.
            EXPECT_LT(adapter->getComponentByIndex(static_cast<int>(i - 1))->get_id(), item->get_id());
        }
    }
}

TEST_F(DressUpSceneTest, AnItemTapWearsStoresViewsAndReacts) {
    sql("UPDATE SuitComponent SET unlock = 1 WHERE type = 'dress';");
    SuitDataManager::getInstance()->clearComponentsCacheData();
    DressUpScene* room = enter(DressUpScene::create(0L));
    DressAdapter* adapter = room->getAdapter();
    // The count is itself the last valid index, as the indices start at 1.
    const long index = adapter->getCount();
    SuitComponent* item = adapter->getComponentByIndex(static_cast<int>(index));
    // The handler is called directly, so the item need not be scrolled into view to be hit by a
    // touch.
    room->itemClick(room->getGridView(), index);
    EXPECT_EQ(DressDataManager::getInstance()->getLatestDressData().at("dress"), item->get_id());
    EXPECT_TRUE(SuitDataManager::getInstance()->isComponentViewed(item->get_id()));
    EXPECT_EQ(adapter->getCurrentChooseIndex(), index);
    EXPECT_EQ(room->getGridView()->getItemNode(index)->childByTag(DressAdapter::kBadgeTag), nullptr);
    const std::string reaction = room->getModel()->tracks().currentName(DressUpScene::kReactionTrack);
    // rfind with position 0 tests the start of the name. The reaction must begin with "animation"
    // but have something after it: "animation2" would pass, the bare name would not.
    EXPECT_EQ(reaction.rfind("animation", 0), 0u);
    EXPECT_NE(reaction, "animation");
}

TEST_F(DressUpSceneTest, LeavingTwiceBuildsOneGarden) {
    DressUpScene* room = enter(DressUpScene::create(0L));
    // Both keys arrive before a frame is stepped, so the second one meets a room that is already
    // leaving.
    engine::inject::backKey();
    engine::inject::backKey();
    EXPECT_TRUE(room->isLeaving());
    advance(5);
    EXPECT_TRUE(gardenRunning());
}

TEST_F(DressUpSceneTest, ALevelThatNeedsNothingShowsAnEmptyBar) {
    // Level 1 needs 0 experience in this table: 0 %, not 0 / 0.
    engine::Files::instance().addSearchPath(
        std::string(testing_support::testSourceDir()) + "/fixtures/free_level/", true);
    // Proves that the fixture's level table is the one in use; with another table the checks below
    // would not exercise a zero requirement.
    ASSERT_EQ(PlayerController::getInstance()->getUpdateExp(), 0);
    DressUpScene* room = enter(DressUpScene::create(0L));
    auto* bar = find<engine::ProgressBar>(room->getTopBar(), "btn_grade_bar");
    ASSERT_NE(bar, nullptr);
    // A floating-point 0 / 0 gives NaN, which is unequal to everything. Checking it separately
    // tells that case apart from a merely wrong percentage.
    EXPECT_FALSE(std::isnan(bar->percent()));
    EXPECT_EQ(bar->percent(), 0);
    EXPECT_EQ(textOf(room->getTopBar(), "class"), "1");
}

TEST_F(DressUpSceneTest, TheNamingPopupSavesOnceUnderFifteenCharacters) {
    DressDataManager::getInstance()->saveUserLatestDressData("dress", 1000007);
    int saved = 0;
    // No parent node is given and a popup must still come back. The callback counts the completed
    // saves.
    CustomSuitSaveLayer* popup = CustomSuitSaveLayer::showInNode(nullptr, [&saved] { ++saved; });
    ASSERT_NE(popup, nullptr);
    frames(2);
    engine::EditBox* box = popup->getNameBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "My Wears 1");
    // Seventeen characters go in and the first fifteen stay. Each takes three bytes in UTF-8, so
    // the 51 bytes are cut to 45; a limit counted in bytes would have stopped after five
    // characters.
    box->setText("一二三四五六七八九十一二三四五六七");
    EXPECT_EQ(box->text(), "一二三四五六七八九十一二三四五");
    engine::Node* confirm = find(popup, "btn_examine");
    tapNode(confirm);
    // The second tap follows with no frame between, while the popup may still be there. Both the
    // callback count and the list of stored outfits must show a single save.
    tapNode(confirm);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(DressDataManager::getInstance()->getAllCustomSuit().size(), 1u);
    engine::inject::backKey(); // swallowed, nothing breaks
}

TEST_F(DressUpSceneTest, TheShareRewardIsGrantedOnceAndOnlyAfterTheWindow) {
    DressUpScene* room = enter(DressUpScene::create(0L));
    (void)room;
    PhotoLayer* photo = PhotoLayer::getInstance();
    engine::Clock::setFixedSeconds(1000000);
    // The last reward lies at 913600. At 1000000 exactly 86400 seconds have passed and the reward
    // is still refused; one second later, at 86401, it is allowed. The limit itself therefore
    // belongs to the waiting time.
    engine::Settings::instance().setString(PhotoLayer::kLastRewardKey, std::to_string(1000000 - 86400));
    EXPECT_FALSE(photo->canGetCoinByShare());
    engine::Clock::setFixedSeconds(1000001);
    EXPECT_TRUE(photo->canGetCoinByShare());

    photo->show();
    frames(2);
    ASSERT_TRUE(photo->isRunning());
    engine::Node* share = find(photo, "btn_share");
    tapNode(share);
    // The tap on the share button arms the screen, and a result pays while it is armed.
    EXPECT_TRUE(photo->isArmed());
    // Result 0 arrives three times, twice through the network's callback and once by a direct
    // call. The first disarms the screen, so the other two must add no second reward popup.
    TQSocialNetwork::getInstance()->networkResultCallback.call(0);
    TQSocialNetwork::getInstance()->networkResultCallback.call(0);
    photo->onSocialNeworkResult(0);
    frames(2);
    EXPECT_FALSE(photo->isArmed());
    // The time of the grant is stored and starts the next wait: with 1000001 on record, 1086401
    // would still be refused and 1086402 allowed.
    EXPECT_EQ(engine::Settings::instance().getString(PhotoLayer::kLastRewardKey), "1000001");
    // The result also closes the screen, which leaves its parent once the closing animation has
    // run.
    playToEnd(PhotoLayer::kLayoutFile, "photos_out");
    frames(2);
    EXPECT_EQ(photo->parent(), nullptr);
    std::vector<GainRewardPopup*> rewards = childrenOfScene<GainRewardPopup>();
    EXPECT_EQ(rewards.size(), 1u);
    for (GainRewardPopup* reward : rewards) reward->removeFromParent();
    frames(2);
}

TEST_F(DressUpSceneTest, ThePanelFollowsItsTableOfStatesAndEvents) {
    // A row is one starting state, one event and the state expected afterwards. open and animation
    // are checked one frame after the event, the other fields once the movement has ended.
    struct Row {
        const char* setup; // "" open, "away" put away by the open tab
        const char* event; // "openTab", "otherTab", "content", "pre", "done"
        bool open;
        // The name that playing returns, or "" when none of its four ranges is running.
        const char* animation;
        // Where the model stands 62 frames after the event.
        engine::Vec2 rest;
        // Compared with the joined names from selectedTab, so "" means that no tab is selected.
        const char* tab;
        bool listener;
    };
    // The model arrives at x 270, moves to 320 when the panel is put away, and comes back to 250
    // when a tab reopens it. A reopened panel thus leaves it 20 to the left of where it first
    // stood.
    const engine::Vec2 open(270, 110), reopened(250, 110), centred(320, 110);
    const Row rows[] = {
        {"", "openTab", false, "dress_popup_standby_out", centred, "", false},
        {"", "otherTab", true, "", open, "shoes", true},
        {"", "content", false, "dress_popup_standby_out", centred, "", false},
        {"", "done", true, "", centred, "dress", true},
        {"away", "otherTab", true, "dress_popup_standby_in", reopened, "shoes", true},
        {"away", "openTab", true, "dress_popup_standby_in", reopened, "dress", true},
        {"away", "content", false, "", centred, "", false},
        {"away", "pre", true, "", open, "dress", false},
        {"away", "done", false, "dress_popup_standby_out_sub", centred, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.setup) + " / " + row.event);
        // A fresh room for each row keeps the tab, panel and model position of one row from
        // reaching the next.
        DressUpScene* room = arrived(DressUpScene::create(0L));
        if (std::string(row.setup) == "away") {
            // The room opens on dress, so tapping that tab puts the panel away. The 90 frames let
            // the closing animation finish; otherwise playing would still report it for the row
            // where a content touch starts nothing.
            tapNode(find(room->getRootNode(), "dress"));
            frames(90);
        }
        const std::string event = row.event;
        if (event == "openTab") tapNode(find<engine::CheckBox>(room->getRootNode(), "dress"));
        if (event == "otherTab") tapNode(find<engine::CheckBox>(room->getRootNode(), "shoes"));
        // The other events press a named control; this one touches a bare point of the room.
        if (event == "content") engine::inject::tap(engine::Vec2(200, 500));
        if (event == "pre") tapNode(find(room->getRootNode(), "btn_pre"));
        if (event == "done") tapNode(find(room->getRootNode(), "btn_done"));
        // One frame is enough for the event to start its animation, which must be read before it
        // ends. The 61 frames further down then bring the model to rest.
        frames(1);
        EXPECT_EQ(room->isPanelOpen(), row.open);
        EXPECT_EQ(playing(room), row.animation);
        frames(61);
        EXPECT_EQ(room->getModel()->position(), row.rest);
        EXPECT_EQ(selectedTab(room), row.tab);
        EXPECT_EQ(room->getTouchListener()->isEnabled(), row.listener);
        room->removeFromParent();
        // A frame passes after the removal so that the old room can be let go before the next one
        // is built.
        frames(1);
    }
}

TEST_F(DressUpSceneTest, AnotherTabSlidesTheGridAndSwitchesHalfwayOrAtOnceDuringTheSlide) {
    // Both target categories get unlocked items, so the grid has something to show after each
    // switch.
    sql("UPDATE SuitComponent SET unlock = 1 WHERE type IN ('shoes', 'handbag');");
    SuitDataManager::getInstance()->clearComponentsCacheData();
    DressUpScene* room = arrived(DressUpScene::create(0L));
    GridView* grid = room->getGridView();
    // Taken before the first tap, because the slide moves the grid and has to bring it back to
    // exactly this point.
    const engine::Vec2 home = grid->position();
    tapNode(find<engine::CheckBox>(room->getRootNode(), "shoes"));
    EXPECT_TRUE(room->isGridSwitching());
    // After 12 frames the grid has moved more than 100 to the right with the old list still in it.
    // The list changes within the next 4 frames, so the swap falls between frames 12 and 16 of the
    // slide.
    frames(12);
    EXPECT_EQ(room->getAdapter()->getType(), "dress") << "still the old list before halfway";
    EXPECT_GT(grid->position().x, home.x + 100);
    frames(4);
    EXPECT_EQ(room->getAdapter()->getType(), "shoes");
    // The first slide is still running here. The new type is checked without stepping a frame, so
    // the switch has to happen inside the tap.
    tapNode(find<engine::CheckBox>(room->getRootNode(), "handbag"));
    EXPECT_EQ(room->getAdapter()->getType(), "handbag") << "a tab during the slide switches at once";
    frames(30);
    EXPECT_FALSE(room->isGridSwitching());
    EXPECT_EQ(grid->position(), home);
}

TEST_F(DressUpSceneTest, TheWornItemOfACompleteSuitPutsTheWholeSuitOn) {
    constexpr long kSuit = 2001001; // items 1000001 to 1000009, 1000007 the dress
    SuitDataManager::getInstance()->unlockSuitByID(kSuit);
    DressUpScene* room = arrived(DressUpScene::create(0L));
    DressAdapter* adapter = room->getAdapter();
    // 0 stands for "not found", which is possible because real indices start at 1.
    long index = 0;
    for (long i = 1; i <= adapter->getCount(); ++i)
        if (adapter->getComponentByIndex(static_cast<int>(i))->get_id() == 1000007) index = i;
    ASSERT_GT(index, 0);
    // The first tap puts the dress on. The second, after the sounds are cleared, hits an item
    // already worn and brings on the rest of its suit.
    room->itemClick(room->getGridView(), index);
    clearEffects();
    room->itemClick(room->getGridView(), index);
    const std::map<std::string, long> worn = DressDataManager::getInstance()->getLatestDressData();
    // The map is keyed by category, so nine entries mean nine different categories are filled.
    EXPECT_EQ(worn.size(), 9u);
    EXPECT_EQ(wornInFile(), worn) << "one rewrite leaves the whole suit in the file";
    for (SuitComponent* part : SuitDataManager::getInstance()->getSuitComponentsByID(kSuit)) {
        // at throws when a category is missing, so a part that was not put on fails the test here.
        EXPECT_EQ(worn.at(part->get_type()), part->get_id());
        EXPECT_TRUE(SuitDataManager::getInstance()->isComponentViewed(part->get_id()));
    }
    const std::vector<std::string> played = effectsPlayed();
    // The entries at 1 and 2 are read next, so the test stops here if the list is shorter. The
    // suit's sound must be second and a voice third; the voice is checked by its prefix, which
    // leaves open which one was chosen.
    ASSERT_GE(played.size(), 3u);
    EXPECT_EQ(played[1], DressLayer::kSuitSound);
    EXPECT_EQ(played[2].rfind("sound/voice/VO_0", 0), 0u) << played[2];
    EXPECT_EQ(adapter->getCurrentChooseIndex(), index);
}

TEST_F(DressUpSceneTest, TheWornItemOfAnIncompleteSuitOpensItsPageAndIsMarkedAgainAfter) {
    sql("UPDATE SuitComponent SET unlock = 1 WHERE id = 1000016;"); // the dress of suit 2001002 only
    SuitDataManager::getInstance()->clearComponentsCacheData();
    DressUpScene* room = arrived(DressUpScene::create(0L));
    DressAdapter* adapter = room->getAdapter();
    long index = 0;
    for (long i = 1; i <= adapter->getCount(); ++i)
        if (adapter->getComponentByIndex(static_cast<int>(i))->get_id() == 1000016) index = i;
    ASSERT_GT(index, 0);
    room->itemClick(room->getGridView(), index);
    // The second tap must open the page and leave the outfit as it was, so the outfit is copied
    // before it.
    const std::map<std::string, long> before = DressDataManager::getInstance()->getLatestDressData();
    room->itemClick(room->getGridView(), index);
    EXPECT_EQ(DressDataManager::getInstance()->getLatestDressData(), before);
    CollectionItemPage* page = firstOf<CollectionItemPage>(room);
    ASSERT_NE(page, nullptr);
    // The z order is set on the page's parent, not on the page itself.
    EXPECT_EQ(page->parent()->localZOrder(), DressLayer::kDetailPageZOrder);
    engine::Node* oldNode = room->getGridView()->getItemNode(index);
    // Holding the old node keeps its memory from being reused. Without this, a rebuilt node could
    // get the same address and the comparison below would mistake it for the old one. The release
    // at the end balances this call.
    oldNode->retain();
    tapNode(find(page, "btn_back"));
    advance(2);
    EXPECT_EQ(firstOf<CollectionItemPage>(room), nullptr);
    engine::Node* fresh = room->getGridView()->getItemNode(index);
    EXPECT_NE(fresh, oldNode) << "the grid was rebuilt";
    EXPECT_TRUE(fresh->childByTag(DressAdapter::kFrameTag)->isVisible());
    oldNode->release();
}

TEST_F(DressUpSceneTest, ALongPressShowsTheCardAtTheItemsLeftEdgeUntilTheLift) {
    DressUpScene* room = arrived(DressUpScene::create(0L));
    engine::Node* item = room->getGridView()->getItemNode(1);
    ASSERT_NE(item, nullptr);
    const engine::Vec2 point = centreOf(item);
    engine::inject::touchBegan(point);
    // Ten frames with the finger down are enough for the press to count as long.
    frames(10);
    engine::Node* card = room->getIntroCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parent(), scene_);
    // Anchor (1, 0) is the card's lower right corner. It is placed halfway up the item's left
    // edge, so the card extends to the left and upwards from there.
    EXPECT_EQ(card->anchorPoint(), engine::Vec2(1, 0));
    const engine::Vec2 edge = item->convertToWorldSpace(engine::Vec2(0, item->contentSize().height / 2));
    EXPECT_EQ(card->position(), edge);
    EXPECT_EQ(textOf(card, "name"), room->getAdapter()->getComponentByIndex(1)->get_name());
    // This reference keeps the card alive after the room lets go of it, so its parent can still be
    // read below.
    engine::RefPtr<engine::Node> held(card);
    engine::inject::touchEnded(point);
    frames(1);
    EXPECT_EQ(room->getIntroCard(), nullptr);
    EXPECT_EQ(held->parent(), nullptr);
    // An index with no item shows no card.
    room->onItemLongPress(room->getGridView(), 99, false);
    EXPECT_EQ(room->getIntroCard(), nullptr);
}

TEST_F(DressUpSceneTest, TheFirstRoomOfAProcessGreetsWith003ThenWith005) {
    // Whether a room has been opened is remembered for the whole process, and an earlier test may
    // have opened one.
    DressUpScene::resetFirstArrival();
    // Searches the whole list, since the greeting need not be the only sound of an arrival.
    auto greeted = [this](const char* voice) {
        const std::vector<std::string> played = effectsPlayed();
        return std::find(played.begin(), played.end(), voice) != played.end();
    };
    clearEffects();
    DressUpScene* first = arrived(DressUpScene::create(0L));
    EXPECT_TRUE(greeted(DressUpScene::kFirstGreeting));
    first->removeFromParent();
    // Without this the first room's greeting would still be in the list and the last check would
    // fail.
    clearEffects();
    arrived(DressUpScene::create(0L));
    EXPECT_TRUE(greeted(DressUpScene::kGreeting));
    EXPECT_FALSE(greeted(DressUpScene::kFirstGreeting));
}

TEST_F(DressUpSceneTest, ASavedOutfitIsWornOnArrivalAndFromTheHandbookWithoutAReset) {
    DressDataManager* outfits = DressDataManager::getInstance();
    outfits->saveUserLatestDressData("shoes", 1000008);
    outfits->saveUserLatestDressData("dress", 1000007);
    const long id = outfits->saveCustomSuit("mine");
    // Put on after the outfit was saved, so it is not part of "mine". That it is still worn later
    // shows that the outfit is laid over what is worn instead of replacing it.
    outfits->saveUserLatestDressData("hair_style", 1000001);
    DressUpScene* room = arrived(DressUpScene::create(std::to_string(id)));
    EXPECT_EQ(outfits->getLatestDressData().at("hair_style"), 1000001) << "no reset";
    EXPECT_EQ(wornInFile(), outfits->getLatestDressData());
    engine::ParticleEmitter* burst = firstOf<engine::ParticleEmitter>(room->getContentLayer());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->position(), engine::Vec2(320, 560));
    // Removed so that the burst found after the handbook's choice must be a new one.
    burst->removeFromParent();

    room->onFoldMenuClicked("btn_looks");
    ASSERT_NE(find(room, CollectionPage::kNodeName), nullptr);
    clearEffects();
    // The choice is sent through the shared channel, where the room listens, so no tap inside the
    // handbook is needed.
    CustomSuitDelegateManager::getInstance()->dispatchDelegateEvent(
        &CustomSuitDelegate::onCustomSuitChooseAction, id);
    EXPECT_EQ(find(room, CollectionPage::kNodeName), nullptr) << "the handbook goes at once";
    EXPECT_NE(firstOf<engine::ParticleEmitter>(room->getContentLayer()), nullptr);
    // The sounds were cleared before the choice, so the outfit's sound must be the first one it
    // causes.
    EXPECT_EQ(effectsPlayed().front(), DressUpScene::kOutfitSound);
}

TEST_F(DressUpSceneTest, SideMenuAndBarOpenTheirScreens) {
    DressUpScene* room = arrived(DressUpScene::create(0L));
    struct Case {
        bool bar; // the top bar's button, else the side menu's entry
        const char* name;
        // A function, because the screen does not exist until the entry has been pressed and has
        // to be looked up afterwards.
        std::function<engine::Node*()> opened;
        int zOrder; // -1: not checked
    };
    // Five menu entries open this same type of page, as a descendant of the room.
    auto page = [room] { return firstOf<CollectionPage>(room); };
    const Case cases[] = {
        {false, "btn_scenario", [this] { return firstOf<SceneChooseLayer>(scene_); }, 100},
        {false, "btn_help", [this] { return firstOf<GuideLayer>(scene_); }, 100},
        {false, "btn_store", [this] { return firstOf<ShopLayer>(scene_); }, 100},
        {false, "btn_camera", [this] { return firstOf<PhotoLayer>(scene_); }, 0},
        {false, "btn_setting", [room] { return firstOf<BandNameLayer>(room); }, -1},
        {false, "btn_flower", page, 2147483647},
        {false, "btn_suit", page, 2147483647},
        {false, "btn_girl", page, 2147483647},
        {false, "btn_scene", page, 2147483647},
        {false, "btn_looks", page, 2147483647},
        {false, "btn_savelooks", [this] { return firstOf<CustomSuitSaveLayer>(scene_); }, 0},
        {true, "btn_store", [this] { return firstOf<ShopLayer>(scene_); }, 100},
        {true, "btn_grade", [this] { return firstOf<LevelDetailPopup>(scene_); }, -1},
        {true, "btn_daliy", [this] { return firstOf<DailyBonusLayer>(scene_); }, -1},
        {true, "btn_task", [this] { return firstOf<MissionPopup>(scene_); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bar ? "bar " : "menu ") + c.name);
        if (c.bar)
            tapNode(find(room->getTopBar(), c.name));
        else
            room->onFoldMenuClicked(c.name);
        frames(1);
        engine::Node* opened = c.opened();
        ASSERT_NE(opened, nullptr);
        if (c.zOrder >= 0) {
            EXPECT_EQ(opened->localZOrder(), c.zOrder);
        }
        // Some entries open the same type of screen, such as the store in the menu and in the bar.
        // One left on stage would be found again and hide a later entry that opens nothing.
        opened->removeFromParent();
        frames(1);
    }
    EXPECT_FALSE(find(room->getTopBar(), "btn_dress")->isVisible());
}

TEST_F(DressUpSceneTest, AMissionCompletedInTheRoomMarksTheTaskButtonAndNeverReachesAGoneRoom) {
    DressUpScene* room = arrived(DressUpScene::create(0L));
    engine::Node* task = find(room->getTopBar(), "btn_task");
    // The room sets this callback on arrival, and the test calls it in place of a real completed
    // mission.
    ASSERT_TRUE(static_cast<bool>(MissionManager::getInstance()->missionCompleteCallback));
    MissionManager::getInstance()->missionCompleteCallback();
    EXPECT_NE(task->childByTag(33333), nullptr);
    tapNode(task);
    EXPECT_EQ(task->childByTag(33333), nullptr);
    // Walks a copy, because removing a child changes the scene's own list during the loop.
    for (engine::Node* child : std::vector<engine::Node*>(scene_->children()))
        if (dynamic_cast<MissionPopup*>(child)) child->removeFromParent();
    room->removeFromParent();
    frames(2); // the room is gone
    // The callback outlives the room. It must still be callable and must not reach into the
    // destroyed room.
    MissionManager::getInstance()->missionCompleteCallback();
    // This callback is static as well, so it is cleared before the next test.
    SceneChooseLayer::setSceneBackGroundChangedCallback(nullptr);
}

TEST_F(DressUpSceneTest, TheSaveButtonShowsExactlyWhileTheOutfitMayBeSaved) {
    DressUpScene* room = arrived(DressUpScene::create(0L));
    engine::Node* save = find(room->getFoldMenu(), "btn_savelooks");
    ASSERT_NE(save, nullptr);
    // Compared with the manager's own answer, so the check holds whether or not the starting
    // outfit may be saved.
    EXPECT_EQ(save->isVisible(), DressDataManager::getInstance()->canSaveCustomSuit());
    room->itemClick(room->getGridView(), 1);
    EXPECT_TRUE(DressDataManager::getInstance()->canSaveCustomSuit());
    EXPECT_TRUE(save->isVisible());
    room->onFoldMenuClicked("btn_savelooks");
    frames(2);
    CustomSuitSaveLayer* popup = firstOf<CustomSuitSaveLayer>(scene_);
    ASSERT_NE(popup, nullptr);
    tapNode(find(popup, "btn_examine"));
    // No frame is stepped after the tap: the button has to hide as part of the save itself.
    EXPECT_FALSE(save->isVisible());
}

// Supplies the 640 by 960 design size, so the narrow frame set in the test comes out as a tall
// screen.
class TallScreenApp : public vimbaFramework::LaunchDelegate {
public:
    engine::Size initDesignSize() override { return {640, 960}; }
    bool isEnableHDDisplay() override { return false; }
};

TEST_F(DressUpSceneTest, OnATallScreenTheBarStripAndMenuMoveDownAndTheBackButtonIsMade) {
    // The frame size is set before start, which works out the screen values from it. Its ratio of
    // about 2.17 is well above the design's 1.5.
    engine::Director::instance().view()->setFrameSize(engine::Size(1125, 2436));
    TallScreenApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(vimbaFramework::IPHONE_X);
    DressUpScene* room = arrived(DressUpScene::create(0L));
    // y grows upwards, so a negative offset moves the bar, strip and menu down.
    const engine::Vec2 down(0, -65);
    EXPECT_EQ(room->getTopBar()->position(), down);
    EXPECT_EQ(room->getCurrencyLayer()->position(), down);
    EXPECT_EQ(room->getFoldMenu()->position(), down);
    EXPECT_FALSE(find(room->getRootNode(), "btn_in")->isVisible());
    engine::Node* back = find(room->getUILayer(), "btn_in");
    // The layout's hidden button has the name btn_in too, so the new one is looked for among the
    // children of the UI layer.
    std::vector<engine::Node*> made = childrenOf<engine::Node>(room->getUILayer());
    back = nullptr;
    for (engine::Node* node : made)
        if (node->name() == "btn_in") back = node;
    ASSERT_NE(back, nullptr);
    const engine::Size& screen = vimbaFramework::SCREEN_SIZE;
    // With its anchor at the upper right corner, the button ends 7 from the right edge and 65
    // below the top, the same 65 by which the bar moved.
    EXPECT_EQ(back->position(), engine::Vec2(screen.width - 7, screen.height - 65));
    EXPECT_EQ(back->anchorPoint(), engine::Vec2(1, 1));
    tapNode(back);
    EXPECT_TRUE(room->isLeaving());
}

// The background chooser opened from the room's side menu, used for real.
TEST_F(DressUpSceneTest, TheBackgroundChooserRedrawsTheRoomOrTellsOfTheGarden) {
    // The unlock flags are written before the room is built, so the chooser has entries that can
    // be used.
    engine::Settings::instance().setBool("KEY_UNLOCKED_PREFIX_4001002", true);
    engine::Settings::instance().setBool("KEY_UNLOCKED_PREFIX_4001007", true);
    DressUpScene* room = arrived(DressUpScene::create(0L));
    // Looks the sprite up again on each call, so a redraw that replaces the sprite is seen too. No
    // sprite gives an empty string.
    auto background = [room]() {
        engine::Sprite* sprite = firstOf<engine::Sprite>(room->getBgLayer());
        return sprite ? sprite->picturePath() : std::string();
    };
    // Taps the first visible btn_use and returns at once, so no panel is touched after a tap that
    // may change the list. False means that no entry could be used.
    auto useEntry = [this](SceneChooseLayer* chooser) {
        std::vector<engine::Node*> panels;
        for (engine::Node* child : chooser->scrollList()->innerContainer()->children())
            if (child->name() == "Panel_1") panels.push_back(child);
        for (engine::Node* panel : panels) {
            engine::Node* use = find(panel, "btn_use");
            if (use && use->isVisible()) {
                tapNode(use);
                return true;
            }
        }
        return false;
    };
    EXPECT_EQ(background(), "scene/4001001.png");
    room->onFoldMenuClicked("btn_scenario");
    frames(30);
    SceneChooseLayer* chooser = firstOf<SceneChooseLayer>(scene_);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->localZOrder(), 100);
    ASSERT_TRUE(useEntry(chooser));
    // The path is built from the id the manager now holds, so the test need not know which entry
    // came first in the list.
    EXPECT_EQ(background(),
              "scene/" +
                  std::to_string(SceneInfoManager::getInstance()->getCurrentSceneInfoID(SCENE_TYPE_DRESS)) +
                  ".png");
    EXPECT_NE(background(), "scene/4001001.png") << "redrawn at once";
    frames(20);
    EXPECT_EQ(onStage("affirm_1"), nullptr) << "no text for the room's own background";

    // Same chooser, now on the garden's list: using an entry there changes nothing visible in the
    // room, so a text has to tell of it.
    tapNode(find(chooser, "btn_flowerbg"));
    frames(30);
    ASSERT_TRUE(useEntry(chooser));
    frames(20);
    engine::Node* alert = onStage("affirm_1");
    ASSERT_NE(alert, nullptr);
    bool told = false;
    // The label may have any of three names, and one match is enough.
    for (const char* name : {"Text_1", "text", "message"})
        told |= textOf(alert, name) == "set background of garden success!";
    EXPECT_TRUE(told);
}

TEST_F(DressUpSceneTest, EveryOpeningOfThePhotoScreenAdvancesThePhotoMission) {
    // A mission table that offers only the photo mission (the shipped one never does).
    engine::Files::instance().addSearchPath(
        std::string(testing_support::testSourceDir()) + "/fixtures/photo_mission/", true);
    MissionManager* missions = MissionManager::getInstance();
    MissionDailyInfo* first = missions->getMissionDaily().front();
    // Makes sure that the fixture's table was read; with another first mission the progress below
    // would mean nothing.
    ASSERT_EQ(first->getMissionId(), MISSION_PHOTO);
    enter(DressUpScene::create(0L));
    PhotoLayer* photo = PhotoLayer::getInstance();
    // The same photo screen is opened twice. Progress must be 1 and then 2, so a count made just
    // once per instance would fail on the second round.
    for (int opening = 1; opening <= 2; ++opening) {
        photo->show();
        frames(2);
        EXPECT_EQ(first->getMissionProgress(), opening);
        engine::inject::tap(engine::Vec2(20, 940)); // the backdrop, outside the photo
        playToEnd(PhotoLayer::kLayoutFile, "photos_out");
        frames(1);
        // The screen must have left the stage before show is called on it again.
        ASSERT_EQ(photo->parent(), nullptr);
    }
}

TEST_F(DressUpSceneTest, ThePhotoScreenWithoutLayersTakesNoWatermarkAndHoldsTheLayersItIsGiven) {
    PhotoLayer* photo = PhotoLayer::getInstance();
    photo->setCaptureLayers({});
    photo->show();
    frames(2);
    EXPECT_TRUE(photo->isRunning());
    photo->removeFromParent();

    // Layers whose scene is gone stay alive until replaced.
    engine::Layer* layer = engine::Layer::create();
    photo->setCaptureLayers({layer});
    // create gives the layer no lasting owner. Once the pool has let go, the photo screen's own
    // list is what keeps it alive for the capture.
    frames(2); // the autorelease pool lets go of it
    photo->show();
    frames(2);
    ASSERT_NE(photo->getCapture(), nullptr);
    EXPECT_TRUE(layer->children().empty()) << "the watermark left the layer again";
    // Left on stage: the process exits cleanly with it there.
}

TEST_F(DressUpSceneTest, AHandbookClosedFromTheSideMenuRefreshesTheDotsAndTheGrid) {
    DressUpScene* room = arrived(DressUpScene::create(0L));
    // Counted before the purchase, with the dress category open.
    const long before = room->getAdapter()->getCount();
    engine::Node* tab = find(room->getRootNode(), "handbag");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->childByTag(DressUpScene::kTabDotTag), nullptr);
    room->onFoldMenuClicked("btn_suit");
    frames(2);
    CollectionPage* page = firstOf<CollectionPage>(room);
    ASSERT_NE(page, nullptr);
    // Bought meanwhile: a new dress and a new handbag, neither viewed.
    SuitDataManager::getInstance()->unlockSuitComponentByID(1000016);
    // The handbag is not in the open category, so it adds nothing to the grid's count and shows as
    // a dot on its tab instead. The dress accounts for the one extra item.
    SuitDataManager::getInstance()->unlockSuitComponentByID(1000018);
    tapNode(find(page, "btn_close"));
    advance(2);
    EXPECT_EQ(firstOf<CollectionPage>(room), nullptr);
    EXPECT_EQ(room->getAdapter()->getCount(), before + 1) << "the grid rebuilt";
    EXPECT_NE(tab->childByTag(DressUpScene::kTabDotTag), nullptr) << "the tab's dot";
}

TEST_F(DressUpSceneTest, TheTutorialIsResumedOnArrivalAndPausedOnExit) {
    GuidanceController* tutorial = GuidanceController::getInstance();
    tutorial->startGuidance();
    // Starting and pausing leaves an overlay that exists but has no parent, the state in which the
    // room finds it on arrival.
    tutorial->pauseGuidance(); // the garden left
    GuidanceLayer* overlay = tutorial->getGuidanceLayer();
    ASSERT_NE(overlay, nullptr) << "a first run starts the tutorial";
    EXPECT_EQ(overlay->parent(), nullptr);
    DressUpScene* room = arrived(DressUpScene::create(0L));
    EXPECT_EQ(overlay->parent(), scene_);
    EXPECT_EQ(overlay->localZOrder(), GuidanceController::kZOrder);
    room->removeFromParent();
    // Checked without stepping a frame, so the overlay must be taken off while the room is being
    // removed.
    EXPECT_EQ(overlay->parent(), nullptr);
}

} // namespace
