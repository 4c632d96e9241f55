// The store shell through its shipped layout: the page and tab of each store
// type, tab changes that rebuild the page, the back key, the closing
// sequence, and a type without a page opening nothing.
#include "ScreensTest.h"

#include "MetaScreens/GoldExchangeLayer.h"
#include "MetaScreens/SeedPurchaseLayer.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/LayerBase/CFLayer.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

using screens_test::ScreensTest;

namespace {

// Opens the store through its public entry and waits for the opening animation, so the tests start
// with a store that is ready for taps.
class StoreTest : public ScreensTest {
protected:
    ShopLayer* open(StoreType type) {
        ShopLayer* store = ShopLayer::show(type, 100);
        EXPECT_NE(store, nullptr);
        playToEnd(ShopLayer::kLayoutFile, "in");
        return store;
    }
    // A missing tab reads as not selected, so only a true result proves that the tab is there.
    static bool selected(ShopLayer* store, const char* tab) {
        auto* box = find<engine::CheckBox>(store, tab);
        return box && box->isSelected();
    }
};

TEST_F(StoreTest, EachTypeOpensItsPageWithItsTabSelected) {
    struct Case {
        StoreType type;
        bool seedPage;
    } const cases[] = {{STORE_SEED, true}, {STORE_GOLD, false}};
    for (const Case& c : cases) {
        ShopLayer* store = open(c.type);
        EXPECT_EQ(store->name(), "ShopLayerName");
        EXPECT_EQ(store->localZOrder(), 100);
        EXPECT_EQ(selected(store, "btn_seed"), c.seedPage);
        EXPECT_EQ(selected(store, "btn_gold"), !c.seedPage);
        ShopLayer::PurchaseContainer* page = store->currentPage();
        ASSERT_NE(page, nullptr);
        // Both the page and the counter strip belong to the store's UI layer and not to the store
        // node itself.
        EXPECT_EQ(page->parent(), store->getUILayer());
        EXPECT_EQ(dynamic_cast<ShopLayer::SeedPurchaseLayer*>(page) != nullptr, c.seedPage);
        EXPECT_EQ(dynamic_cast<ShopLayer::GoldExchangeLayer*>(page) != nullptr, !c.seedPage);
        EXPECT_EQ(store->currencyLayer()->parent(), store->getUILayer());
        // Each round removes its store, so the next type opens on a scene without one.
        store->removeFromParent();
    }
}

TEST_F(StoreTest, ATypeWithoutAPageLogsAndOpensNothing) {
    for (int type : {0, 1, 4, -3}) {
        // A new capture in each round, so the message found belongs to this type and not to an
        // earlier one.
        engine::LogCapture log;
        EXPECT_EQ(ShopLayer::show(static_cast<StoreType>(type), 100), nullptr) << type;
        EXPECT_TRUE(log.contains("no store page of type " + std::to_string(type))) << type;
        EXPECT_TRUE(childrenOfScene<ShopLayer>().empty()) << type;
    }
}

TEST_F(StoreTest, NothingOpensWithoutARunningScene) {
    // After the reset no scene is running, so the store has nothing to attach to and the call
    // returns null.
    engine::Director::instance().reset();
    EXPECT_EQ(ShopLayer::show(STORE_SEED, 100), nullptr);
}

TEST_F(StoreTest, TheOpenTabKeepsItsPageAndTheOtherTabBuildsANewOne) {
    ShopLayer* store = open(STORE_SEED);
    // The reference keeps the first page alive after it is replaced. Its parent can then be read,
    // and its address cannot be reused by a later page, which the last comparison relies on.
    engine::RefPtr<ShopLayer::PurchaseContainer> seeds(store->currentPage());

    // A tap would normally clear a ticked box; the store has to keep the open tab ticked and its
    // page unchanged.
    tapNode(find(store, "btn_seed"));
    EXPECT_TRUE(selected(store, "btn_seed"));
    EXPECT_FALSE(selected(store, "btn_gold"));
    EXPECT_EQ(store->currentPage(), seeds.get());

    tapNode(find(store, "btn_gold"));
    EXPECT_TRUE(selected(store, "btn_gold"));
    EXPECT_FALSE(selected(store, "btn_seed"));
    EXPECT_EQ(seeds->parent(), nullptr);
    EXPECT_NE(dynamic_cast<ShopLayer::GoldExchangeLayer*>(store->currentPage()), nullptr);

    tapNode(find(store, "btn_seed"));
    EXPECT_TRUE(selected(store, "btn_seed"));
    EXPECT_NE(dynamic_cast<ShopLayer::SeedPurchaseLayer*>(store->currentPage()), nullptr);
    // Returning to the seed tab builds another page and does not bring back the first one.
    EXPECT_NE(store->currentPage(), seeds.get());
}

TEST_F(StoreTest, TheBackKeyDoesNotCloseTheStore) {
    ShopLayer* store = open(STORE_GOLD);
    engine::inject::backKey();
    frames(30);
    EXPECT_EQ(store->parent(), scene_);
}

TEST_F(StoreTest, CloseTakesTheStoreAwayAfterItsClosingAnimationOnce) {
    engine::RefPtr<ShopLayer> store(open(STORE_SEED));
    // Sounds from opening the store must not mix with the single closing sound expected below.
    clearEffects();
    engine::Node* close = find(store.get(), "btn_close");
    tapNode(close);
    // The second press comes while the store is already closing and has no effect.
    tapNode(close);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui/button_previous.mp3"});
    EXPECT_EQ(store->parent(), scene_);
    ShopLayer::PurchaseContainer* page = store->currentPage();
    ASSERT_NE(page->getTimeline(), nullptr);
    // The page plays its own closing animation together with the store: its timeline already
    // starts at the first frame of "out", while the store is still on stage.
    EXPECT_EQ(page->getTimeline()->startFrame(), page->getTimeline()->animation("out")->start);
    playToEnd(ShopLayer::kLayoutFile, "out");
    EXPECT_EQ(store->parent(), nullptr);
}

TEST_F(StoreTest, OnATallScreenTheStripAndTheLayoutMoveDown) {
    // The flag has to be set before the store opens, because the offsets are applied during
    // opening.
    vimbaFramework::IPHONE_X = true;
    ShopLayer* store = open(STORE_SEED);
    EXPECT_EQ(store->currencyLayer()->position(), engine::Vec2(0, -50));
    EXPECT_EQ(store->getRootNode()->position(), engine::Vec2(0, -42));
}

} // namespace
