// The seed page through its shipped layouts and a copy of the packaged game
// database: pages of eight, the level locks, selecting a seed, the count,
// buying with gold or diamonds, a refused payment, and the paging arrows.
#include "ScreensTest.h"

#include "GameData/SeedInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/SeedPurchaseLayer.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/ZVAlertView.h"
#include "VimbaFramework/LayerBase/AmountPopup.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PagePanel.h"

using screens_test::ScreensTest;

namespace {

// Shipped seeds in display order: 2001001-012 rarity 1, 013-024 rarity 2,
// 025-035 rarity 3, 036-061 rarity 4 (sold for diamonds only). 2001001 costs 30 gold.
constexpr long kFirstSeed = 2001001;

// Each lookup goes from the stage to an item by seed id and then to a child of that item, because
// every item carries children of the same names. The stage lookup takes the first match, so a test
// that opens the store twice has to remove the first store before the second opens.
class SeedShopTest : public ScreensTest {
protected:
    // Opens the store on the seed page, the player at the level.
    ShopLayer::SeedPurchaseLayer* openPage(int level = 1) {
        // The level must be in the settings before the store is built, since the locks of the
        // items follow it.
        engine::Settings::instance().setInt("player_level", level);
        ShopLayer* store = ShopLayer::show(STORE_SEED, 100);
        EXPECT_NE(store, nullptr);
        playToEnd(ShopLayer::kLayoutFile, "in");
        // The cast gives null both for a missing store and for a page of another type. The
        // expectation below reports this but does not stop the test, so the caller still receives
        // the null.
        auto* page = dynamic_cast<ShopLayer::SeedPurchaseLayer*>(store ? store->currentPage() : nullptr);
        EXPECT_NE(page, nullptr);
        return page;
    }
    engine::Node* item(long seedId) const { return onStage("shop_seed_" + std::to_string(seedId)); }
    engine::Node* control(long seedId, const char* name) const { return find(item(seedId), name); }
    // A missing node counts as not shown, so a false result does not prove that the node exists.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    void select(long seedId) {
        tapNode(control(seedId, "seed_icon"));
        // The item's animation runs to its end before a test looks at the controls it reveals or
        // taps them.
        playToEnd(ShopLayer::SeedPurchaseLayer::kItemLayoutFile, "click"); // "out" is no longer
    }
    // Asks the manager for the stock itself, independent of the number the description panel
    // displays.
    static int owned(long seedId) { return SeedInfoManager::getInstance()->getSeedCount(seedId); }
};

// One catalogue size and the paging it must give. The last page holds what the full pages before
// it leave over: 61 shipped seeds less 7 x 8 make 5.
struct PagesCase {
    const char* what;
    const char* sql;
    std::size_t pages;
    std::size_t lastPageItems;
};

class SeedPagesTest : public SeedShopTest, public testing::WithParamInterface<PagesCase> {};

TEST_P(SeedPagesTest, SeedsFillPagesOfEight) {
    // The catalogue has to be cut down before the page opens, because it is read only once a run.
    sql(GetParam().sql);
    ShopLayer::SeedPurchaseLayer* page = openPage();
    // Fatal on a mismatch, as the page index below is taken from the expected count.
    ASSERT_EQ(page->pageView()->pageCount(), GetParam().pages);
    std::size_t items = 0;
    // Only children whose name begins with the item prefix count; rfind from position 0 can match
    // nowhere but at the start.
    for (engine::Node* child : page->pageView()->pageAt(GetParam().pages - 1)->children())
        items += child->name().rfind("shop_seed_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(items, GetParam().lastPageItems);
}

// The sizes sit around the page limit: eight seeds fill one page without an empty second one, and
// a ninth starts a new page.
INSTANTIATE_TEST_SUITE_P(Catalogues, SeedPagesTest,
                         testing::Values(PagesCase{"shipped", "", 8, 5},
                                         PagesCase{"eight", "DELETE FROM SeedInfo WHERE id > 2001008;", 1, 8},
                                         PagesCase{"nine", "DELETE FROM SeedInfo WHERE id > 2001009;", 2, 1}),
                         [](const testing::TestParamInfo<PagesCase>& info) {
                             // The label becomes part of the test name, so it has to be unique and
                             // made of letters, digits or underscores.
                             return std::string(info.param.what);
                         });

TEST_F(SeedShopTest, NineSeedsPutTheNinthAloneOnTheUpperRowOfPageTwo) {
    sql("DELETE FROM SeedInfo WHERE id > 2001009;");
    ShopLayer::SeedPurchaseLayer* page = openPage();
    ASSERT_EQ(page->pageView()->pageCount(), 2u);
    engine::Panel* second = page->pageView()->pageAt(1);
    engine::Node* ninth = item(2001009);
    ASSERT_NE(ninth, nullptr);
    // The item hangs directly on the page panel, so the positions below are in that page's
    // coordinates. Slots start again on each page: the ninth seed has index 8 and lands in slot 8
    // - 8 = 0.
    EXPECT_EQ(ninth->parent(), second);
    // Slot 0 of a 560 x 560 page: x = 520 / 8 + 20, y = 3 x 560 / 4 + 40.
    EXPECT_EQ(ninth->position(), engine::Vec2(85, 460));
    EXPECT_EQ(item(2001005)->position(), engine::Vec2(85, 195));  // slot 4, lower row
    // Columns are 520 / 4 = 130 apart, so the fourth one lies at 85 + 3 x 130 = 475.
    EXPECT_EQ(item(2001004)->position(), engine::Vec2(475, 460)); // slot 3
}

TEST_F(SeedShopTest, AnItemShowsItsPictureItsPriceACountOfOneAndTheNewMark) {
    ShopLayer::SeedPurchaseLayer* page = openPage();
    // -1 stands for no selection; opening the page selects nothing by itself.
    EXPECT_EQ(page->selectedIndex(), -1);
    EXPECT_TRUE(shown(control(kFirstSeed, "new_icon")));
    // This item is on the same first page, so the mark depends on the seed and not on the page.
    EXPECT_FALSE(shown(control(2001007, "new_icon")));
    EXPECT_EQ(textOf(item(kFirstSeed), "Text_1"), "30");
    EXPECT_EQ(textOf(item(kFirstSeed), "count"), "1");
    EXPECT_EQ(find<engine::Button>(item(kFirstSeed), "seed_icon")->normalPicture(), "seed/2001001.png");
}

struct LockCase {
    long seed;
    bool locked;
    const char* letter; // when locked
    const char* title;
};

class SeedLockTest : public SeedShopTest, public testing::WithParamInterface<int> {};

TEST_P(SeedLockTest, RarerSeedsAreLockedBelowTheirLevel) {
    const int level = GetParam();
    // Rarity 2 opens at level 10 and rarity 3 at level 20, while rarities 1 and 4 are open at
    // every tested level. At level 10, for example, 2001013 is open and 2001025 is still locked.
    const LockCase cases[] = {
        {2001001, false, "", ""},                                               // rarity 1
        {2001013, level < 10, "ui/store/B.png", "ui/public/grade/title_b.png"}, // rarity 2
        {2001025, level < 20, "ui/store/A.png", "ui/public/grade/title_a.png"}, // rarity 3
        {2001036, false, "", ""},                                               // rarity 4
    };
    openPage(level);
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.seed);
        // The four seeds lie on different pages, 2001036 with index 35 on the fifth. Finding them
        // without turning a page needs all pages to be filled on opening.
        engine::Node* seed = item(c.seed);
        ASSERT_NE(seed, nullptr);
        EXPECT_EQ(shown(find(seed, "grade_lock")), c.locked);
        // The lock and this plate exclude each other: an item shows exactly one of them.
        EXPECT_EQ(shown(find(seed, "gold_bg")), !c.locked);
        if (c.locked) {
            EXPECT_EQ(find<engine::Sprite>(seed, "A")->picturePath(), c.letter);
            EXPECT_EQ(find<engine::Sprite>(seed, "title_icon")->picturePath(), c.title);
        }
    }
}

// 9 and 10 as well as 19 and 20 stand on either side of the two limits, so a comparison that is
// off by one fails.
INSTANTIATE_TEST_SUITE_P(Levels, SeedLockTest, testing::Values(1, 9, 10, 19, 20, 35));

TEST_F(SeedShopTest, SelectingASeedMarksItRevealsItsControlsAndShowsItsDescription) {
    ShopLayer::SeedPurchaseLayer* page = openPage();
    // The description panel does not exist until the first selection creates it.
    EXPECT_EQ(page->infoPanel(), nullptr);
    select(kFirstSeed);
    EXPECT_EQ(page->selectedIndex(), 0);
    EXPECT_TRUE(shown(control(kFirstSeed, "icon_select")));
    EXPECT_TRUE(shown(control(kFirstSeed, "btn_buy")));
    // The selected item's panel is raised over its siblings, and it has to drop back to 0 when
    // another seed is chosen, as checked further down.
    EXPECT_EQ(control(kFirstSeed, "Panel")->localZOrder(), 100);
    ASSERT_NE(page->infoPanel(), nullptr);
    EXPECT_TRUE(page->infoPanel()->isVisible());
    // The texts are compared with the catalogue entry and not with literals, so the check does not
    // depend on the wording.
    SeedInfo* seed = SeedInfoManager::getInstance()->getSeedInfoByID(kFirstSeed);
    EXPECT_EQ(textOf(page->infoPanel(), "name_0"), seed->get_name());
    EXPECT_EQ(textOf(page->infoPanel(), "intro_0"), seed->get_description());
    EXPECT_EQ(textOf(page->infoPanel(), "count_0"), "0");

    select(2001002);
    EXPECT_EQ(page->selectedIndex(), 1);
    EXPECT_FALSE(shown(control(kFirstSeed, "icon_select")));
    EXPECT_FALSE(shown(control(kFirstSeed, "btn_buy")));
    EXPECT_EQ(control(kFirstSeed, "Panel")->localZOrder(), 0);
    EXPECT_TRUE(shown(control(2001002, "btn_buy")));

    select(2001002); // again: nothing changes
    EXPECT_EQ(page->selectedIndex(), 1);
    EXPECT_TRUE(shown(control(2001002, "icon_select")));
}

TEST_F(SeedShopTest, ALockedSeedIsMarkedAndDescribedButShowsNoControls) {
    // Normally this seed is the thirteenth and sits on page two. Moved to the front it can be
    // tapped without paging, and its index becomes 0. Level 5 is below the 10 it needs.
    sql("UPDATE SeedInfo SET \"index\" = 0 WHERE id = 2001013;"); // rarity 2 first on page one
    ShopLayer::SeedPurchaseLayer* page = openPage(5);
    select(2001013);
    EXPECT_EQ(page->selectedIndex(), 0);
    EXPECT_TRUE(shown(control(2001013, "icon_select")));
    EXPECT_FALSE(shown(control(2001013, "btn_buy")));
    EXPECT_TRUE(page->infoPanel()->isVisible());
}

TEST_F(SeedShopTest, TheCountStaysBetweenOneAndNinetyNine) {
    openPage();
    select(kFirstSeed);
    engine::Node* minus = control(kFirstSeed, "btn_minus");
    engine::Node* plus = control(kFirstSeed, "btn_plus");
    // The count starts at 1, so this press has to leave it there.
    tapNode(minus);
    EXPECT_EQ(textOf(item(kFirstSeed), "count"), "1");
    tapNode(plus);
    tapNode(plus);
    EXPECT_EQ(textOf(item(kFirstSeed), "count"), "3");
    // Writing the label replaces 96 further taps. It works because the buttons count on from the
    // label's text: the minus press below gives 98.
    find<engine::TextWidget>(item(kFirstSeed), "count")->setString("99");
    tapNode(plus);
    EXPECT_EQ(textOf(item(kFirstSeed), "count"), "99");
    tapNode(minus);
    EXPECT_EQ(textOf(item(kFirstSeed), "count"), "98");
}

// The expected balances are the start less count x unit price: 1000 - 5 x 30 = 850 gold, and 100 -
// 3 x 4 = 88 diamonds. The other currency keeps its amount.
struct BuyCase {
    const char* what;
    long seed;
    int count;
    int goldAfter;    // from 1000 gold
    int diamondAfter; // and 100 diamonds
    const char* shownPrice;
};

TEST_F(SeedShopTest, BuyingPaysTheTotalInGoldOrDiamondsAndAddsTheSeeds) {
    const BuyCase cases[] = {
        {"5 at 30 gold", kFirstSeed, 5, 850, 100, "30"},
        {"a diamond price wins over gold", 2001002, 3, 1000, 88, "4"},
    };
    // The catalogue is read once a run: both prices are in place before it.
    sql("UPDATE SeedInfo SET diamond = 4 WHERE id = 2001002;");
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both balances are set again in each round, so the second case does not start from what
        // the first one left.
        VirtualCurrencyManager::getInstance()->setGoldValue(1000);
        VirtualCurrencyManager::getInstance()->setDiamondValue(100);
        openPage();
        // The label shows the price of one seed and not the total.
        EXPECT_EQ(textOf(item(c.seed), "Text_1"), c.shownPrice);
        select(c.seed);
        // The count begins at 1, so a count of 5 takes four presses.
        for (int i = 1; i < c.count; ++i) tapNode(control(c.seed, "btn_plus"));
        const int before = owned(c.seed);
        tapNode(control(c.seed, "btn_buy"));

        EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), c.goldAfter);
        EXPECT_EQ(VirtualCurrencyManager::getInstance()->getDiamondValue(), c.diamondAfter);
        EXPECT_EQ(owned(c.seed), before + c.count);
        // Buying leaves the chosen count as it was and does not return it to 1.
        EXPECT_EQ(textOf(item(c.seed), "count"), std::to_string(c.count));
        // Index 0 is the store just opened, because every round removes its own at the end.
        auto* page =
            dynamic_cast<ShopLayer::SeedPurchaseLayer*>(childrenOfScene<ShopLayer>()[0]->currentPage());
        EXPECT_EQ(textOf(page->infoPanel(), "count_0"), std::to_string(before + c.count));
        engine::Node* popup = amountPopup();
        ASSERT_NE(popup, nullptr);
        // The popup lies over the store, which was opened at 100.
        EXPECT_EQ(popup->localZOrder(), 200);
        EXPECT_EQ(textOf(popup, "quantity"), std::to_string(c.count));
        EXPECT_EQ(find<engine::Sprite>(popup, "seed_icon")->picturePath(),
                  "seed/" + std::to_string(c.seed) + ".png");
        EXPECT_FALSE(shown(find(popup, "gold")));
        // The popup removes itself when this animation ends. Left on stage it would be the first
        // one found in the next round.
        playToEnd(AmountPopup::kLayoutFile, "in");
        EXPECT_EQ(amountPopup(), nullptr);
        // The list is a separate vector, so removing stores does not disturb the loop over it. The
        // next round must find its items in a new store.
        for (ShopLayer* store : childrenOfScene<ShopLayer>()) store->removeFromParent();
    }
}

TEST_F(SeedShopTest, ARefusedPaymentChangesNothingAndShowsTheShortage) {
    // One gold short of two seeds at 30. A single seed would still be affordable, so the refusal
    // shows that the total is checked and not the unit price.
    VirtualCurrencyManager::getInstance()->setGoldValue(59);
    openPage();
    select(kFirstSeed);
    tapNode(control(kFirstSeed, "btn_plus"));
    tapNode(control(kFirstSeed, "btn_buy"));
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 59);
    EXPECT_EQ(owned(kFirstSeed), 0);
    EXPECT_EQ(amountPopup(), nullptr);
    EXPECT_EQ(childrenOfScene<ZVAlertView>().size(), 1u);
}

// Only the selected seed is sold: a buy button of another item, or one
// pressed while nothing is selected, buys nothing.
TEST_F(SeedShopTest, OnlyTheSelectedSeedIsSold) {
    VirtualCurrencyManager::getInstance()->setGoldValue(1000);
    ShopLayer::SeedPurchaseLayer* page = openPage();
    // The handler is called directly, since the button of an unselected item is hidden. This first
    // call comes with nothing selected, the second with another seed selected.
    page->onSeedItemMenuClicked(control(2001002, "btn_buy"));
    select(kFirstSeed);
    page->onSeedItemMenuClicked(control(2001002, "btn_buy"));
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 1000);
    EXPECT_EQ(owned(kFirstSeed), 0);
    EXPECT_EQ(owned(2001002), 0);
    EXPECT_EQ(amountPopup(), nullptr);
}

TEST_F(SeedShopTest, TheArrowsTurnPagesAndStopAtTheEnds) {
    ShopLayer::SeedPurchaseLayer* page = openPage();
    engine::Node* back = onStage("btn_back");
    engine::Node* next = onStage("btn_next");
    EXPECT_FALSE(back->isVisible());
    tapNode(back);
    // The frames let the page turn finish before the index is read.
    frames(30);
    EXPECT_EQ(page->pageView()->currentPageIndex(), 0);

    tapNode(next);
    frames(30);
    EXPECT_EQ(page->pageView()->currentPageIndex(), 1);
    EXPECT_TRUE(back->isVisible());
    // From page index 1 to the last one, 7, takes six turns, so eight rounds leave two spare. The
    // visibility check ends the tapping once the arrow disappears.
    for (int i = 0; i < 8; ++i) {
        if (next->isVisible()) tapNode(next);
        frames(30);
    }
    EXPECT_EQ(page->pageView()->currentPageIndex(), 7);
    EXPECT_FALSE(next->isVisible());
    // The arrow is hidden by now, so the handler is called directly to show that it stops at the
    // end by itself.
    page->onButtonClick(next, engine::kTouchEnded); // also when pressed on the last page
    frames(30);
    EXPECT_EQ(page->pageView()->currentPageIndex(), 7);
    tapNode(back);
    frames(30);
    EXPECT_EQ(page->pageView()->currentPageIndex(), 6);
}

TEST_F(SeedShopTest, ASinglePageStaysOnNext) {
    sql("DELETE FROM SeedInfo WHERE id > 2001008;");
    ShopLayer::SeedPurchaseLayer* page = openPage();
    // With eight seeds the first page is also the last, so there is nowhere to turn to.
    tapNode(onStage("btn_next"));
    frames(30);
    EXPECT_EQ(page->pageView()->currentPageIndex(), 0);
}

} // namespace
