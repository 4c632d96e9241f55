// The handbook's detail page through its real layouts over a copy of the
// built database: the suit's price and buy button, buying through the real
// price dialog (and what is given back when the unlock fails), the girl's
// picture saved and shared through the Android side's stand-ins, the flower
// page's marks, and the close: callback first, then the page turn, then gone.
#include "ScreensTest.h"

#include "BackKeyWitness.h"

#include <algorithm>
#include <filesystem>

#include "AndroidSide.h"
#include "Collection/CollectionItemPage.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/PurchaseEnsureLayer.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetKinds.h"

namespace {

using bridge_test::StandIn;
using Names = std::vector<std::string>;

// Suit 2001001: items 1000001 (hair_style) to 1000009 (handbag), girl 3001001.
constexpr long kSuit = 2001001;
// Listed in the order of the item ids, so index i belongs to item 1000001 + i. The same strings
// name the check boxes in the layout, which lets selectedBoxes() look them up directly.
const char* const kCategories[] = {"hair_style", "makeup", "headwear", "earring", "necklace",
                                   "bracelet",   "dress",  "shoes",    "handbag"};

class CollectionItemPageTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        useLanguage("en");
    }
    // The callback writes into the fixture's events, so a test can tell whether and how often the
    // page reported its close. What comes back is the page itself. Its parent is the grid node
    // that sits in the scene, which is why tests remove page->parent(). Clearing the effects means
    // effectsPlayed() later holds just the sounds made after opening.
    CollectionItemPage* open(CollectionType type, long id, bool background = false) {
        CollectionItemPage* page = CollectionItemPage::showCollectionItemPage(
            scene_, type, id, [this] { events.push_back("closed"); }, 100, background);
        frames(1);
        clearEffects();
        return page;
    }
    // Every item of the suit: (gold, diamond, unlocked), in the category order.
    void priceSuit(const std::vector<std::tuple<int, int, int>>& items) {
        std::string statements;
        // Builds one UPDATE per tuple and runs them as a single batch. The position gives the id:
        // items[4] writes to item 1000005.
        for (std::size_t i = 0; i < items.size(); ++i)
            statements += "UPDATE SuitComponent SET gold = " + std::to_string(std::get<0>(items[i])) +
                          ", diamond = " + std::to_string(std::get<1>(items[i])) +
                          ", unlock = " + std::to_string(std::get<2>(items[i])) +
                          " WHERE id = " + std::to_string(1000001 + i) + ";";
        sql(statements);
    }
    static std::vector<std::tuple<int, int, int>> suitOf(int gold, int unlocked) {
        // Nine equal items without a diamond price: suitOf(300, 0) is a fully locked suit worth 9
        // * 300 = 2700 gold.
        return std::vector<std::tuple<int, int, int>>(9, {gold, 0, unlocked});
    }
    Names selectedBoxes(engine::Node* page) {
        Names selected;
        for (const char* category : kCategories) {
            auto* box = find<engine::CheckBox>(page, category);
            // A category counts when its box is ticked and the hint_complete inside it shows, so a
            // page that sets one without the other fails the size checks. A box that is not found
            // is skipped.
            if (box && box->isSelected() && find(box, "hint_complete")->isVisible())
                selected.push_back(category);
        }
        return selected;
    }
    std::vector<std::string> events;
};

// Each row reprices the same nine items, opens a new page and compares it. Owned items add nothing
// to the price: in the first row 100 + 50 = 150, with the owned 80 and the six 10s left out. In
// the second 100 + 20 + 7 = 127, gold and diamonds simply added up. In the last row 9 * 1000000000
// = 9000000000 does not fit an int, so 2147483647 is expected.
TEST_F(CollectionItemPageTest, TheSuitPageShowsItsPriceAndButton) {
    const struct Case {
        const char* name;
        // Nine entries in the order (gold, diamond, unlocked), as priceSuit() reads them.
        std::vector<std::tuple<int, int, int>> items;
        bool grown;
        // gold is the expected paysInGold(). It and price are compared when buyShown is true, so
        // in the row of the complete suit their values have no effect.
        bool buyShown, buyEnabled, gold, complete;
        int price;
    } cases[] = {
        {"two locked gold items, the rest owned",
         {{100, 0, 0},
          {50, 0, 0},
          {80, 0, 1},
          {10, 0, 1},
          {10, 0, 1},
          {10, 0, 1},
          {10, 0, 1},
          {10, 0, 1},
          {10, 0, 1}},
         true,
         true,
         true,
         true,
         false,
         150},
        {"the last item is priced in diamonds: the diamond button, both currencies summed",
         {{100, 0, 0},
          {0, 20, 0},
          {10, 0, 1},
          {10, 0, 1},
          {10, 0, 1},
          {10, 0, 1},
          {10, 0, 1},
          {10, 0, 1},
          {0, 7, 0}},
         true,
         true,
         true,
         false,
         false,
         127},
        {"a flower never grown fully: disabled with its price", suitOf(300, 0), false, true, false, true,
         false, 2700},
        {"a complete suit hides the button", suitOf(300, 1), true, false, false, true, true, 0},
        {"prices beyond an int are held to the int range", suitOf(1000000000, 0), true, true, true, true,
         false, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        priceSuit(c.items);
        // Written as 0 or 1 for each row, because the rows share one Settings instance and the 1
        // from an earlier row would otherwise still count for the flower that was not grown.
        engine::Settings::instance().setInt("full_growed_" + std::to_string(kSuit), c.grown ? 1 : 0);
        CollectionItemPage* page = open(COLLECTION_SUIT, kSuit);
        ASSERT_NE(page, nullptr);
        auto* buy = find<engine::Button>(page, "btn_buy_d");
        EXPECT_EQ(buy->isVisible(), c.buyShown);
        EXPECT_EQ(find(page, "collect_all")->isVisible(), c.complete);
        if (c.buyShown) {
            EXPECT_EQ(buy->isEnabled(), c.buyEnabled);
            EXPECT_EQ(textOf(page, "price"), std::to_string(c.price));
            EXPECT_EQ(page->price(), c.price);
            EXPECT_EQ(page->paysInGold(), c.gold);
        }
        // open() was called without a background here; the buying test below passes true and
        // expects the same node to show.
        EXPECT_FALSE(find(page, "bg")->isVisible());
        // Takes out the grid node together with the page, so the next row starts without the old
        // page in the scene.
        page->parent()->removeFromParent();
    }
}

TEST_F(CollectionItemPageTest, BuyingTheSuitThroughThePriceDialog) {
    // Two locked items at 100 and 50 gold make the price 150; the seven owned ones account for the
    // seven ticked boxes expected before the purchase.
    priceSuit({{100, 0, 0},
               {50, 0, 0},
               {80, 0, 1},
               {10, 0, 1},
               {10, 0, 1},
               {10, 0, 1},
               {10, 0, 1},
               {10, 0, 1},
               {10, 0, 1}});
    engine::Settings::instance().setInt("full_growed_" + std::to_string(kSuit), 1);
    VirtualCurrencyManager::getInstance()->setGoldValue(1000);
    CollectionItemPage* page = open(COLLECTION_SUIT, kSuit, true);
    EXPECT_TRUE(find(page, "bg")->isVisible());
    EXPECT_EQ(selectedBoxes(page).size(), 7u);

    // Cancelled: nothing changes and the page stays.
    tapNode(find(page, "btn_buy_d"));
    // The dialog needs some frames before its buttons are on stage. The ASSERT after this stops
    // the test if it has not come, since the next tap needs the node.
    frames(12);
    ASSERT_NE(onStage("btn_cancel"), nullptr);
    tapNode(onStage("btn_cancel"));
    frames(30);
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 1000);
    EXPECT_TRUE(find(page, "btn_buy_d")->isVisible());

    tapNode(find(page, "btn_buy_d"));
    frames(12);
    tapNode(onStage("btn_confirm"));
    frames(30);
    // 1000 - 150 = 850: the price is taken once, and the attempt cancelled before has cost
    // nothing.
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 850);
    EXPECT_TRUE(SuitDataManager::getInstance()->isSuitUnlocked(kSuit));
    EXPECT_FALSE(find(page, "btn_buy_d")->isVisible());
    EXPECT_TRUE(find(page, "collect_all")->isVisible());
    // The open page refreshes itself after the purchase: the two bought items join the seven,
    // without the page being opened again.
    EXPECT_EQ(selectedBoxes(page).size(), 9u);
    EXPECT_EQ(page->parent()->parent(), scene_) << "the page closed after buying";
}

// Three items are locked, for 100 + 50 + 30 = 180 gold. Paying leaves 820; the unlock of item
// 1000005 is refused, so its 30 comes back and the balance ends at 850. The first two items stay
// bought, and the page goes on offering the remaining one for 30.
TEST_F(CollectionItemPageTest, AFailedUnlockAfterPaymentGivesTheLockedItemsPriceBack) {
    priceSuit({{100, 0, 0},
               {50, 0, 0},
               {80, 0, 1},
               {10, 0, 1},
               {30, 0, 0},
               {10, 0, 1},
               {10, 0, 1},
               {10, 0, 1},
               {10, 0, 1}});
    // Has to come after priceSuit(), whose own UPDATE of item 1000005 would be aborted by the
    // trigger too. Updates of the other rows pass, which makes the unlock fail in part instead of
    // as a whole.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON SuitComponent WHEN NEW.id = 1000005 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    engine::Settings::instance().setInt("full_growed_" + std::to_string(kSuit), 1);
    VirtualCurrencyManager::getInstance()->setGoldValue(1000);
    CollectionItemPage* page = open(COLLECTION_SUIT, kSuit);
    EXPECT_EQ(page->price(), 180);
    engine::LogCapture log;
    tapNode(find(page, "btn_buy_d"));
    frames(12);
    tapNode(onStage("btn_confirm"));
    frames(30);
    EXPECT_TRUE(log.contains("could not be unlocked whole; 30 given back"));
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 850);
    EXPECT_EQ(page->price(), 30);
    EXPECT_TRUE(find(page, "btn_buy_d")->isVisible());
}

TEST_F(CollectionItemPageTest, ASuitWithoutItsRecordIsLoggedAndLeftEmpty) {
    // The capture is in place before open(), because the message is written while the page is
    // being built.
    engine::LogCapture log;
    CollectionItemPage* page = open(COLLECTION_SUIT, 42);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(log.contains("no suit 42"));
    EXPECT_EQ(textOf(page, "Text_5"), "");
    EXPECT_EQ(find<engine::Sprite>(page, "flower_icon")->picturePath(), "handbook/icon/default_suit.png");
}

// For a type that has no page the result is null, and the scene must stay without children: a grid
// node left behind empty would fail the last check.
TEST_F(CollectionItemPageTest, TypesWithoutAPageAddNothing) {
    for (int type : {0, 5, 6}) {
        EXPECT_EQ(
            CollectionItemPage::showCollectionItemPage(scene_, CollectionType(type), 1, nullptr, 100, false),
            nullptr);
    }
    EXPECT_TRUE(scene_->children().empty());
}

TEST_F(CollectionItemPageTest, TheFlowerPageMarksRarityAndSpeedAndGreysAFlowerNeverGrown) {
    FlowerInfo* flower = nullptr;
    // Takes the first flower of rarity 3. A value in the middle of 1 to 5 tests both sides: boxes
    // 1 to 3 must be ticked, 4 and 5 must not.
    for (FlowerInfo* candidate : FlowerInfoManager::getInstance()->getAllFlowerInfo())
        if (candidate->getRarity() == 3 && !flower) flower = candidate;
    ASSERT_NE(flower, nullptr);
    CollectionItemPage* page = open(COLLECTION_FLOWER, flower->getId());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(find<engine::CheckBox>(page, "rarity_" + std::to_string(i))->isSelected(), i <= 3) << i;
    EXPECT_TRUE(find<engine::CheckBox>(page, "speed_" + std::to_string(flower->getSpeed()))->isSelected());
    auto* icon = find<engine::Sprite>(page, "flower_icon");
    EXPECT_EQ(icon->picturePath(), "handbook/flower/" + std::to_string(flower->getId()) + ".png");
    EXPECT_EQ(icon->color(), engine::Color3B::gray());
    EXPECT_EQ(textOf(page, "name"), flower->getName());
    page->parent()->removeFromParent();
    // The first page is gone by now, so the white icon comes from a page built after the flower
    // was recorded as grown, not from a refresh of the old one.
    FlowerInfoManager::getInstance()->addFullGrowedFlower(flower->getId());
    page = open(COLLECTION_FLOWER, flower->getId());
    EXPECT_EQ(find<engine::Sprite>(page, "flower_icon")->color(), engine::Color3B::white());
}

TEST_F(CollectionItemPageTest, TheCallbackRunsFirstThenThePageTurnsAwayAndGoes) {
    CollectionItemPage* page = open(COLLECTION_SCENE, 4001001);
    // The entrance animation has to be over before the reference picture is taken; otherwise its
    // movement could change the pixels compared later and pass for the page turn.
    playToEnd("csb/handbook_ui5.csb", "in");
    engine::Node* grid = page->parent();
    ASSERT_NE(dynamic_cast<engine::GridNode*>(grid), nullptr);
    engine::Image* before = engine::ScreenCapture::captureRunningScene();
    // 959 - y turns a y coordinate into an image row: 20 gives row 939 and 940 gives row 19. The
    // two points lie near opposite corners, one where the turn starts and one it reaches late.
    const engine::Color4B pageCorner = before->pixel(620, 959 - 20), pageFar = before->pixel(20, 959 - 940);

    auto* back = find<engine::Button>(page, "btn_back");
    tapNode(back);
    // Checked with no further frames() call after the tap: the callback has run while the page is
    // still attached. The back button is disabled at once, so a second tap during the turn cannot
    // close the page again.
    EXPECT_EQ(events, Names{"closed"});
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(effectsPlayed(), Names{"sound/ui/bt_folder.mp3"});
    // At 60 frames a second 24 frames are 0.4 s. The 25 frames further down bring the total to 49,
    // about 0.82 s, just past the end of the turn at 0.8 s.
    frames(24); // 0.4 s into the turn
    engine::Image* mid = engine::ScreenCapture::captureRunningScene();
    EXPECT_NE(mid->pixel(620, 959 - 20), pageCorner) << "the corner where the turn starts is still drawn";
    EXPECT_EQ(mid->pixel(20, 959 - 940), pageFar) << "the far corner is no longer drawn";
    EXPECT_EQ(grid->parent(), scene_);
    frames(25);                              // past 0.8 s
    EXPECT_TRUE(scene_->children().empty()); // the grid node and the page with it
    // Still a single entry: the end of the turn does not run the callback a second time.
    EXPECT_EQ(events, Names{"closed"});
}

TEST_F(CollectionItemPageTest, TheBackKeyGoesOnToTheLayersBeneath) {
    // Added before the page, so it lies beneath it. One back press counted there means the page
    // let the key through.
    testing_support::BackKeyWitness* beneath = testing_support::BackKeyWitness::addTo(scene_);
    open(COLLECTION_GIRL, 3001001);
    engine::inject::backKey();
    EXPECT_EQ(beneath->backs, 1);
}

class CollectionItemPageJvmTest : public CollectionItemPageTest {
protected:
    void SetUp() override {
        CollectionItemPageTest::SetUp();
        ASSERT_TRUE(system.registerSelf());
        ASSERT_TRUE(share.registerSelf());
        card = writable_ + "card";
        std::filesystem::create_directories(card);
        system.answerString("getSdCardPath", card.c_str());
    }
    std::vector<std::string> saved() const {
        std::vector<std::string> files;
        // The folders are checked first because directory_iterator throws for a missing one, and
        // nothing here creates them before a picture is written. Entries keep their folder, such
        // as "/default/" and the file name, so a saved picture can be told from a shared one.
        for (const char* folder : {"/default", "/share"})
            if (std::filesystem::exists(card + folder))
                for (const auto& entry : std::filesystem::directory_iterator(card + folder))
                    files.push_back(std::string(folder) + "/" + entry.path().filename().string());
        return files;
    }
    bridge_test::AndroidSide android;
    StandIn system{"com.common.android.systemfunction.TQSystemFunction"};
    StandIn share{"com.common.android.social_network.SocialNetworkCenter"};
    std::string card;
};

TEST_F(CollectionItemPageJvmTest, AnUnlockedGirlsPictureIsSavedAndShared) {
    CollectionItemPage* page = open(COLLECTION_GIRL, 3001002);
    // Girl 3001002 starts locked: the page shows the default picture and hides both buttons with
    // their labels. After the setting below is written, a newly opened page shows her own picture.
    EXPECT_EQ(find<engine::Sprite>(page, "flower_icon")->picturePath(), "handbook/icon/default_girl.png");
    for (const char* name : {"btn_save", "btn_share", "Text_11", "Text_11_0"})
        EXPECT_FALSE(find(page, name)->isVisible()) << name;
    page->parent()->removeFromParent();

    engine::Settings::instance().setBool("KEY_UNLOCKED_PREFIX_3001002", true);
    page = open(COLLECTION_GIRL, 3001002);
    EXPECT_EQ(find<engine::Sprite>(page, "flower_icon")->picturePath(), "handbook/girl/3001002.png");
    playToEnd("csb/handbook_ui3.csb", "in");
    // Drops the calls made while the pages were opened, so the alert found below belongs to the
    // save.
    system.clearCalls();
    tapNode(find(page, "btn_save"));
    // The file is named after the clock's milliseconds. Reading the clock after the tap gives the
    // same name only as long as time has not moved on since the save.
    const std::string stamp = std::to_string(engine::Clock::nowMillis()) + ".png";
    EXPECT_EQ(saved(), Names{"/default/" + stamp});
    bool alerted = false;
    for (const std::string& call : system.calls())
        if (call.find("popAlertDialog(Save Successfully!, )") == 0) alerted = true;
    EXPECT_TRUE(alerted);
    // Moves the clock so that a name taken from it for the share differs from that of the saved
    // file.
    engine::Clock::advanceSeconds(1);
    tapNode(find(page, "btn_share"));
    ASSERT_EQ(share.calls().size(), 1u);
    EXPECT_NE(share.calls()[0].find("shareWithImage(" + card + "/share/"), std::string::npos);
    // Reads the saved file back, which shows that a whole image was written and not just a file
    // with the right name.
    engine::RefPtr<engine::Image> picture(engine::Image::createFromFile(card + "/default/" + stamp));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 640);
}

TEST_F(CollectionItemPageJvmTest, AGirlPictureThatCannotLoadSavesAndSharesNothing) {
    engine::LogCapture log;
    CollectionItemPage* page = open(COLLECTION_GIRL, 42);
    EXPECT_TRUE(log.contains("no model girl 42"));
    tapNode(find(page, "btn_save"));
    tapNode(find(page, "btn_share"));
    EXPECT_TRUE(log.contains("the picture 'ui/loading/bg/42.jpg' cannot be made; nothing saved or shared"));
    EXPECT_TRUE(saved().empty());
    EXPECT_TRUE(share.calls().empty());
}

} // namespace
