// The background chooser through its real layouts, over the shipped
// backgrounds plus one priced in both currencies (fixtures/chooser): the
// entries and their buttons, buying through the real price dialog, putting a
// background to use in the garden and in the dressing room (a layer named
// "kDressUpSceneCommonName"), tabs, selection marks, scrolling, closing, and
// what the Android side's stand-ins receive.
#include "ScreensTest.h"

#include "BackKeyWitness.h"

#include <algorithm>

#include "AndroidSide.h"
#include "DressUp/Layer/SceneChooseLayer.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/WidgetKinds.h"

namespace {

using Names = std::vector<std::string>;

// Most steps here have to wait for an animation, and a purchase or a change of background can
// rebuild the list. Tests therefore call entries() again after each step instead of keeping entry
// pointers, and offers() turns the list into short strings that compare in one line.
class SceneChooserTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        useLanguage("en");
        engine::Files::instance().addSearchPath(std::string(TEST_SOURCE_DIR) + "/fixtures/chooser/", true);
    }
    SceneChooseLayer* open(SceneType type = SCENE_TYPE_DRESS) {
        SceneChooseLayer* chooser = SceneChooseLayer::show(type, 100);
        EXPECT_NE(chooser, nullptr);
        playToEnd("csb/scene.csb", "in");
        frames(20); // the scroll to the top
        // Cleared last, so each test hears only the sounds of its own taps and not those of
        // opening.
        clearEffects();
        return chooser;
    }
    // The entry panels of the list, in list order.
    static std::vector<engine::Node*> entries(SceneChooseLayer* chooser) {
        // The container's children are filtered by name and then sorted by tag, so the result does
        // not depend on the order in which they were added.
        std::vector<engine::Node*> panels;
        for (engine::Node* child : chooser->scrollList()->innerContainer()->children())
            if (child->name() == "Panel_1") panels.push_back(child);
        std::sort(panels.begin(), panels.end(),
                  [](engine::Node* a, engine::Node* b) { return a->tag() < b->tag(); });
        return panels;
    }
    // What an entry offers: "d<price>", "g<price>", "use", or "-" for nothing.
    static std::string offer(engine::Node* entry) {
        std::string shown;
        // Diamonds are tried before gold, so an entry with both prices reads "d5g300". A buy
        // button that is missing or hidden adds nothing.
        for (const char* name : {"btn_buy_d", "btn_buy_g"})
            if (engine::Node* button = find(entry, name); button && button->isVisible())
                shown += std::string(name == std::string("btn_buy_d") ? "d" : "g") + textOf(button, "price");
        // Unlike the buy buttons, this one is used without a null check, so every entry's layout
        // must contain it.
        if (find(entry, "btn_use")->isVisible()) shown += "use";
        return shown.empty() ? "-" : shown;
    }
    static Names offers(SceneChooseLayer* chooser) {
        Names all;
        for (engine::Node* entry : entries(chooser)) all.push_back(offer(entry));
        return all;
    }
    void buy(engine::Node* button) {
        tapNode(button);
        // The price dialog needs these frames to come in before its button can be tapped, and the
        // longer wait after confirming lets it go out again.
        frames(12);
        tapNode(onStage("btn_confirm"));
        frames(30);
    }
};

TEST_F(SceneChooserTest, EntriesOfferWhatTheirPricesAndOwnershipAllow) {
    SceneChooseLayer* chooser = open();
    // Dressing-room backgrounds 4001001 (free, in use), 4001002, 4001003, 4001005, 4001006, 4001009.
    EXPECT_EQ(offers(chooser), (Names{"-", "g2000", "g5000", "d50", "d100", "d5g300"}));
    // The panel's picture follows the tab: bg_2.png for the dressing room, bg_1.png for the
    // garden.
    EXPECT_EQ(find<engine::Sprite>(onStage("bg_1"), "bg_1")->picturePath(), "ui/scene/bg_2.png");
    EXPECT_TRUE(onStage<engine::CheckBox>("btn_dressbg")->isSelected());
    const engine::Size inner = chooser->scrollList()->innerSize();
    // Six entries of 180 take 1080, and the list keeps one more entry's height, which makes 1260.
    // The first entry's centre lies half an entry below the top, at 1260 - 90 = 1170.
    EXPECT_FLOAT_EQ(inner.height, 7 * 180);
    EXPECT_EQ(entries(chooser)[0]->position(), engine::Vec2(inner.width / 2, inner.height - 90));
    EXPECT_FALSE(chooser->scrollList()->isScrollBarEnabled());

    tapNode(onStage("btn_flowerbg"));
    EXPECT_EQ(effectsPlayed(), Names{"sound/ui/bt_common.mp3"});
    EXPECT_EQ(offers(chooser), (Names{"-", "g3000", "d80"}));
    EXPECT_EQ(find<engine::Sprite>(chooser, "bg_1")->picturePath(), "ui/scene/bg_1.png");
    clearEffects();
    tapNode(onStage("btn_flowerbg")); // the tab on show: nothing, no sound
    EXPECT_TRUE(effectsPlayed().empty());
    // The tabs are check boxes, so a second tap must not leave the tab on show unticked.
    EXPECT_TRUE(onStage<engine::CheckBox>("btn_flowerbg")->isSelected());
    EXPECT_FALSE(onStage<engine::CheckBox>("btn_dressbg")->isSelected());
}

TEST_F(SceneChooserTest, TappingEntriesMovesTheSelectionMark) {
    SceneChooseLayer* chooser = open();
    // Two entries are tapped in turn, because the mark must be taken off the first as well as put
    // on the second.
    tapNode(find(entries(chooser)[0], "scene_icon"));
    tapNode(find(entries(chooser)[1], "scene_icon"));
    EXPECT_FALSE(find(entries(chooser)[0], "scene_icon_d")->isVisible());
    EXPECT_TRUE(find(entries(chooser)[1], "scene_icon_d")->isVisible());
}

TEST_F(SceneChooserTest, ADragThatStartsOnAnEntryScrollsTheList) {
    SceneChooseLayer* chooser = open();
    const engine::Vec2 before = chooser->scrollList()->innerPosition();
    // The drag begins on the icon, which reacts to taps itself, and ends 300 above the entry's
    // centre in 10 steps. The list must take it over as a scroll, and the check asks for only 100
    // of the 300.
    dragNode(find(entries(chooser)[1], "scene_icon"), centreOf(entries(chooser)[1]) + engine::Vec2(0, 300),
             10);
    frames(30);
    EXPECT_GT(chooser->scrollList()->innerPosition().y, before.y + 100);
    EXPECT_FALSE(find(entries(chooser)[1], "scene_icon_d")->isVisible()) << "the drag also selected";
}

TEST_F(SceneChooserTest, BuyingDeepDownTheListKeepsItWhereItWas) {
    VirtualCurrencyManager::getInstance()->setDiamondValue(500);
    SceneChooseLayer* chooser = open();
    // Entry 5 is the last one and open() leaves the list at the top, so the list is moved down
    // before its position is noted.
    chooser->scrollList()->jumpToBottom();
    const engine::Vec2 where = chooser->scrollList()->innerPosition();
    // Created after the chooser opened, so its records cover only the three purchase attempts
    // below.
    bridge_test::AndroidSide android;
    // Cancelled or refused: nothing changes.
    tapNode(find(entries(chooser)[5], "btn_buy_d"));
    frames(12);
    tapNode(onStage("btn_cancel"));
    frames(30);
    // One diamond against a price of 5. Confirming brings up the shortage dialog, whose button has
    // the same name as the price dialog's.
    VirtualCurrencyManager::getInstance()->setDiamondValue(1);
    buy(find(entries(chooser)[5], "btn_buy_d"));
    EXPECT_EQ(offer(entries(chooser)[5]), "d5g300");
    tapNode(onStage("btn_confirm")); // the shortage dialog
    frames(30);

    VirtualCurrencyManager::getInstance()->setDiamondValue(500);
    clearEffects();
    buy(find(entries(chooser)[5], "btn_buy_d"));
    // 500 - 5 = 495, so the price is taken once and in diamonds, although the entry also has a
    // gold price.
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getDiamondValue(), 495);
    EXPECT_TRUE(SceneInfoManager::getInstance()->getSceneInfoByID(4001009)->isUnlock());
    // "use" and not "-": buying unlocks the background but leaves 4001001 in use, as the last
    // check confirms.
    EXPECT_EQ(offer(entries(chooser)[5]), "use");
    EXPECT_EQ(chooser->scrollList()->innerPosition(), where);
    const Names heard = effectsPlayed();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "sound/voice/Narrator_009.mp3"), heard.end());
    // The whole list is compared, so the cancelled and the refused attempt must not have reported
    // a purchase.
    EXPECT_EQ(android.analyticsEvents(), (Names{"sendEvent(Purchase_Scene_Success, 4001009, )"}));
    EXPECT_EQ(SceneInfoManager::getInstance()->getCurrentSceneInfoID(SCENE_TYPE_DRESS), 4001001)
        << "put to use";
}

TEST_F(SceneChooserTest, PuttingABackgroundToUseInTheGardenAndInTheRoom) {
    int redrawn = 0;
    SceneChooseLayer::setSceneBackGroundChangedCallback([&] { ++redrawn; });
    // Unlocks the two backgrounds that the first two cases put to use. The order of the cases
    // matters: 4001004 and 4001001 start out in use and so offer nothing. They become choosable in
    // the last two cases only because the first two have moved each tab to another background.
    engine::Settings::instance().setBool("KEY_UNLOCKED_PREFIX_4001002", true);
    engine::Settings::instance().setBool("KEY_UNLOCKED_PREFIX_4001007", true);
    const struct {
        const char* name;
        bool inRoom;
        SceneType tab;
        int entry;
        long id;
        const char* text; // "" for no dialog
    } cases[] = {
        {"a dressing-room background in the garden", false, SCENE_TYPE_DRESS, 1, 4001002,
         "set background success, check it in dress scene!"},
        {"a garden background in the garden", false, SCENE_TYPE_GARDEN, 1, 4001007, ""},
        {"a garden background in the room", true, SCENE_TYPE_GARDEN, 0, 4001004,
         "set background of garden success!"},
        {"a dressing-room background in the room", true, SCENE_TYPE_DRESS, 0, 4001001, ""},
    };
    int expectedRedraws = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* room = nullptr;
        if (c.inRoom) {
            room = engine::Layer::create();
            // A bare layer with this name is enough to count as being in the room, and it is added
            // before the chooser opens.
            room->setName("kDressUpSceneCommonName");
            scene_->addChild(room);
        }
        SceneChooseLayer* chooser = open(c.tab);
        engine::Node* entry = entries(chooser)[static_cast<std::size_t>(c.entry)];
        ASSERT_EQ(offer(entry), "use");
        tapNode(find(entry, "btn_use"));
        // The count runs on over all the cases, so each use must call back exactly once, with or
        // without a dialog.
        EXPECT_EQ(redrawn, ++expectedRedraws);
        EXPECT_EQ(SceneInfoManager::getInstance()->getCurrentSceneInfoID(c.tab), c.id);
        frames(20);
        engine::Node* alert = onStage("affirm_1");
        // The dialog appears only when the background belongs to the other place, where the player
        // cannot see the change.
        EXPECT_EQ(alert != nullptr, std::string(c.text) != "");
        if (alert) {
            bool shown = false;
            for (engine::Node* node : {alert})
                for (const char* name : {"Text_1", "text", "message"})
                    if (textOf(node, name) == c.text) shown = true;
            EXPECT_TRUE(shown);
            tapNode(find(alert, "btn_confirm"));
            frames(30);
        }
        // Rebuilt and scrolled to the top: its button gone, the one in use before shows again.
        EXPECT_NE(offer(entries(chooser)[static_cast<std::size_t>(c.entry)]), "use");
        const Names now = offers(chooser);
        // A "-" marks the background in use, so exactly one per tab means the previous one was
        // released when the new one was taken.
        EXPECT_EQ(std::count(now.begin(), now.end(), "-"), 1);
        // The chooser and the room go before the next case, so that onStage() finds only the new
        // chooser.
        chooser->removeFromParent();
        if (room) room->removeFromParent();
    }
}

TEST_F(SceneChooserTest, ClosingPlaysOutAndTheBackKeyPasses) {
    testing_support::BackKeyWitness* beneath = testing_support::BackKeyWitness::addTo(scene_);
    // Must exist before the chooser opens, or the request for its banner would not be counted.
    bridge_test::AndroidSide android;
    SceneChooseLayer* chooser = open();
    EXPECT_EQ(android.bannerCount(), 1);
    // The chooser lets the back key through to the layer beneath and stays open itself. Only its
    // close button ends it.
    engine::inject::backKey();
    EXPECT_EQ(beneath->backs, 1);
    tapNode(onStage("btn_cloes"));
    EXPECT_EQ(effectsPlayed(), Names{"sound/ui/button_previous.mp3"});
    // Still on the scene after the tap: the chooser leaves only when its "out" animation has
    // ended, and its banner goes with it.
    EXPECT_EQ(chooser->parent(), scene_);
    playToEnd("csb/scene.csb", "out");
    frames(1);
    EXPECT_TRUE(childrenOfScene<SceneChooseLayer>().empty());
    EXPECT_EQ(android.bannerCount(), 0);
}

} // namespace
