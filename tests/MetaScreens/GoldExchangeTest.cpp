// The gold exchange page through its shipped layout and exchange table: a
// package paid in diamonds and credited in gold with the fly-in, a shortage
// with the diamond text, and the press feedback of a package button.
#include "ScreensTest.h"

#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/GoldExchangeLayer.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "MetaScreens/ZVAlertView.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;
using screens_test::ScreensTest;

namespace {

// Package 1 of config/GoldExchange.csv: 10 diamonds for 100 gold plus 20.
class GoldExchangeTest : public ScreensTest {
protected:
    // Opens the shop at its gold page and plays the entrance to the end, so the package buttons
    // rest in their final places when tapped. Its z-order of 100 also decides which currency strip
    // is found first.
    ShopLayer* openStore() {
        ShopLayer* store = ShopLayer::show(STORE_GOLD, 100);
        EXPECT_NE(store, nullptr);
        playToEnd(ShopLayer::kLayoutFile, "in");
        return store;
    }
};

TEST_F(GoldExchangeTest, APackagePaysItsDiamondsAndFliesItsGoldIntoTheFirstStripFound) {
    VirtualCurrencyManager::getInstance()->setGoldValue(500);
    // Exactly the price of package 1, so the purchase must also work when it leaves 0 diamonds.
    // The gold becomes 500 + 100 + 20 = 620, and the popup shows the 120 gained.
    VirtualCurrencyManager::getInstance()->setDiamondValue(10);
    VirtualCurrencyLayer* garden = addStrip();
    ShopLayer* store = openStore();

    tapNode(onStage("btn_package_1"));

    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getDiamondValue(), 0);
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 620);
    // Both strips on stage have to show the new balances, although the coins fly into just one of
    // them.
    for (VirtualCurrencyLayer* strip : {garden, store->currencyLayer()}) {
        EXPECT_EQ(textOf(find(strip, "gold"), "quantity"), "620");
        EXPECT_EQ(textOf(find(strip, "diamond"), "quantity"), "0");
    }
    ASSERT_NE(amountPopup(), nullptr);
    EXPECT_EQ(textOf(amountPopup(), "quantity"), "120");
    // The store (z-order 100) comes before the garden's strip (101) in the
    // depth-first search from the scene, so its own strip takes the coins.
    const std::vector<engine::Sprite*> flying = icons(store->currencyLayer());
    ASSERT_EQ(flying.size(), 5u);
    EXPECT_TRUE(icons(garden).empty());
    // A coin's position is relative to the strip that holds it, so it is converted to world space
    // before it is compared with the starting point of the flight.
    EXPECT_EQ(store->currencyLayer()->convertToWorldSpace(flying[0]->position()), Vec2(320, 480));
    EXPECT_TRUE(childrenOfScene<ZVAlertView>().empty());
}

TEST_F(GoldExchangeTest, TooFewDiamondsChangeNothingAndShowTheDiamondShortage) {
    VirtualCurrencyManager::getInstance()->setGoldValue(500);
    // One less than the price, the closest case that must be refused.
    VirtualCurrencyManager::getInstance()->setDiamondValue(9);
    openStore();
    tapNode(onStage("btn_package_1"));
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getDiamondValue(), 9);
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 500);
    EXPECT_EQ(amountPopup(), nullptr);
    const std::vector<ZVAlertView*> views = childrenOfScene<ZVAlertView>();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->message(), vimbaFramework::Localization::getInstance()->getString(500100102));
}

TEST_F(GoldExchangeTest, EveryPackageButtonNamesAPackageOfTheTable) {
    VirtualCurrencyManager* manager = VirtualCurrencyManager::getInstance();
    // Enough for all six packages in a row, so no purchase fails for want of diamonds.
    manager->setDiamondValue(100000);
    openStore();
    for (int id = 1; id <= 6; ++id) {
        const VirtualCurrencyManager::ExchangeData data = manager->getExchangeData(id);
        // The balances are read again before each tap, as every purchase starts from what the last
        // one left. The expected change comes from the table, which ties each button's number to
        // the package with that id.
        const int gold = manager->getGoldValue();
        const int diamonds = manager->getDiamondValue();
        tapNode(onStage("btn_package_" + std::to_string(id)));
        EXPECT_EQ(manager->getGoldValue(), gold + data.coin + data.present) << id;
        EXPECT_EQ(manager->getDiamondValue(), diamonds - data.diamond) << id;
    }
}

TEST_F(GoldExchangeTest, APressGrowsTheButtonAndACancelledTouchExchangesNothing) {
    // The diamonds would pay for the package, so the unchanged balance at the end is due to the
    // cancelled touch and not to a shortage.
    VirtualCurrencyManager::getInstance()->setDiamondValue(10);
    openStore();
    engine::Node* button = onStage("btn_package_1");
    engine::inject::touchBegan(centreOf(button));
    EXPECT_FLOAT_EQ(button->scale(), 1.1f);
    // The finger leaves the button before it is lifted, so the release doesn't count as a click,
    // but the button still has to shrink back to its normal size.
    engine::inject::touchMoved(Vec2(630, 20));
    engine::inject::touchEnded(Vec2(630, 20));
    EXPECT_FLOAT_EQ(button->scale(), 1.0f);
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getDiamondValue(), 10);
}

} // namespace
