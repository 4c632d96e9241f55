// The counter strip through its shipped layout: balances, redraws on the
// change notification and on entering the stage, the reward fly-in with its
// amount popup and coin sounds, and the gold plus button opening the store.
#include "ScreensTest.h"

#include <cmath>

#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/GoldExchangeLayer.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;
using screens_test::ScreensTest;

namespace {

// Puts counter strips on the stage, changes balances through the currency manager or a fly-in, and
// reads the result from the strip's own nodes. Time moves only when a test advances it, so launch,
// landing and clean-up can be checked apart. Touches are injected at the centres of the buttons,
// and the stores they open are found as children of the scene.
class CurrencyStripTest : public ScreensTest {
protected:
    // Goes through the panel first, because the gold and the diamond panel each have a node named
    // "quantity".
    static std::string balance(VirtualCurrencyLayer* strip, const char* panel) {
        return textOf(find(strip, panel), "quantity");
    }
};

TEST_F(CurrencyStripTest, ShowsBothBalancesAndRedrawsEveryStripOnStageOnAChange) {
    VirtualCurrencyManager::getInstance()->setGoldValue(1500);
    VirtualCurrencyManager::getInstance()->setDiamondValue(42);
    VirtualCurrencyLayer* garden = addStrip();
    EXPECT_EQ(garden->name(), "VirtualCurrencyLayerCommonName");
    EXPECT_EQ(balance(garden, "gold"), "1500");
    EXPECT_EQ(balance(garden, "diamond"), "42");

    // The store brings a strip of its own, so two are on stage when the balances change.
    ShopLayer* store = ShopLayer::show(STORE_SEED, 100);
    ASSERT_NE(store, nullptr);
    frames(1);
    VirtualCurrencyLayer* own = store->currencyLayer();
    ASSERT_NE(own, nullptr);

    // 1500 - 500 leaves 1000 gold and 42 + 8 makes 50 diamonds. Neither strip is told directly;
    // both have to follow the manager's notification.
    VirtualCurrencyManager::getInstance()->addGold(-500);
    VirtualCurrencyManager::getInstance()->addDiamond(8);
    for (VirtualCurrencyLayer* strip : {garden, own}) {
        EXPECT_EQ(balance(strip, "gold"), "1000");
        EXPECT_EQ(balance(strip, "diamond"), "50");
    }
}

TEST_F(CurrencyStripTest, AStripRedrawsOnEnteringTheStageAndStopsListeningWhenItLeaves) {
    VirtualCurrencyLayer* strip = VirtualCurrencyLayer::create();
    // The test's own reference keeps the strip alive between its removal from the scene and its
    // return; the release at the end gives it back.
    strip->retain();
    VirtualCurrencyManager::getInstance()->setGoldValue(300); // while off stage
    scene_->addChild(strip);
    EXPECT_EQ(balance(strip, "gold"), "300");

    strip->removeFromParent(false);
    VirtualCurrencyManager::getInstance()->setGoldValue(700);
    // The balance is 700 by now, but a strip off stage keeps its old text. It catches up on
    // entering, without another change.
    EXPECT_EQ(balance(strip, "gold"), "300");
    scene_->addChild(strip);
    EXPECT_EQ(balance(strip, "gold"), "700");
    strip->release();
}

// One fly-in and what it must leave behind. The picture is expected both in the popup and on every
// flying icon.
struct FlyCase {
    const char* what;
    int amount;
    CurrencyType type;
    // True when the caller has already credited the reward: the animation still plays, but the
    // balance must not change a second time.
    bool alreadyAdded;
    int goldAfter;    // starting from 100 gold
    int diamondAfter; // and 10 diamonds
    const char* shown;
    const char* picture;
};

TEST_F(CurrencyStripTest, AFlyInCreditsUnlessAlreadyAddedAndShowsTheAmountWithFiveIcons) {
    const FlyCase cases[] = {
        {"gold", 50, CURRENCY_GOLD, false, 150, 10, "50", "ui/plant/currency/gold.png"},
        {"diamonds", 5, CURRENCY_DIAMOND, false, 100, 15, "5", "ui/plant/currency/diamond.png"},
        {"already credited", 50, CURRENCY_GOLD, true, 100, 10, "50", "ui/plant/currency/gold.png"},
        {"negative, held at 0", -130, CURRENCY_GOLD, false, 0, 10, "-130", "ui/plant/currency/gold.png"},
        {"another type pays diamonds", 3, static_cast<CurrencyType>(7), false, 100, 13, "3",
         "ui/plant/currency/diamond.png"},
    };
    for (const FlyCase& c : cases) {
        // Both balances are set anew for each row, so no case builds on the one before. In the
        // negative row 100 - 130 would be -30 and is held at 0, while the popup still shows the
        // full "-130".
        VirtualCurrencyManager::getInstance()->setGoldValue(100);
        VirtualCurrencyManager::getInstance()->setDiamondValue(10);
        VirtualCurrencyLayer* strip = addStrip();
        // Drops sounds of the previous row, so the five counted at the end belong to this one.
        clearEffects();
        strip->addVirtualCurrencyWithAction(c.amount, c.type, Vec2(320, 200), c.alreadyAdded);

        // Checked before any time passes: the credit happens at the call, not when the icons land.
        EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), c.goldAfter) << c.what;
        EXPECT_EQ(VirtualCurrencyManager::getInstance()->getDiamondValue(), c.diamondAfter) << c.what;
        const std::vector<engine::Node*> popups = amountPopups();
        ASSERT_EQ(popups.size(), 1u) << c.what;
        // The largest 32-bit int, so no sibling can have a higher order.
        EXPECT_EQ(popups[0]->localZOrder(), 2147483647) << c.what;
        EXPECT_EQ(textOf(popups[0], "quantity"), c.shown) << c.what;
        EXPECT_FALSE(find(popups[0], "seed_icon")->isVisible()) << c.what;
        EXPECT_FALSE(find(popups[0], "exp_icon")->isVisible()) << c.what;
        EXPECT_EQ(find<engine::Sprite>(popups[0], "gold")->picturePath(), c.picture) << c.what;
        const std::vector<engine::Sprite*> flying = icons(strip);
        ASSERT_EQ(flying.size(), 5u) << c.what;
        for (engine::Sprite* icon : flying) {
            EXPECT_EQ(icon->picturePath(), c.picture) << c.what;
            EXPECT_EQ(icon->localZOrder(), 65534) << c.what;
            // The icons start out invisible; this holds only because the clock has not moved since
            // the launch.
            EXPECT_EQ(icon->opacity(), 0) << c.what;
        }

        advance(2.0); // the last icon lands after 1.9 s
        EXPECT_TRUE(icons(strip).empty()) << c.what;
        EXPECT_TRUE(amountPopups().empty()) << c.what;
        // One coin sound for each of the five icons.
        const std::vector<std::string> coins(5, "sound/ui/coin_in_bag.mp3");
        EXPECT_EQ(effectsPlayed(), coins) << c.what;
        strip->removeFromParent();
    }
}

TEST_F(CurrencyStripTest, AnAmountOfZeroDoesNothing) {
    VirtualCurrencyManager::getInstance()->setGoldValue(100);
    VirtualCurrencyLayer* strip = addStrip();
    strip->addVirtualCurrencyWithAction(0, CURRENCY_GOLD, Vec2(320, 200), false);
    EXPECT_TRUE(icons(strip).empty());
    EXPECT_TRUE(amountPopups().empty());
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 100);
}

// The store moves its strip down on tall screens: the world points handed in
// must still be where the icons start and land.
TEST_F(CurrencyStripTest, IconsFlyBetweenTheWorldPointsAlsoWhenTheStripIsMoved) {
    for (const Vec2 offset : {Vec2(0, 0), Vec2(0, -50), Vec2(35, -120)}) {
        VirtualCurrencyLayer* strip = addStrip();
        strip->setPosition(offset);
        for (CurrencyType type : {CURRENCY_GOLD, CURRENCY_DIAMOND}) {
            engine::Node* icon = find(find(strip, type == CURRENCY_GOLD ? "gold" : "diamond"), "icon");
            // Measured after the strip has been moved, since the target is a world point and
            // shifts with it.
            const Vec2 target = centreOf(icon);
            const Vec2 start(300, 180);
            // Marked as already added: only the flight matters here, and the balance stays
            // untouched.
            strip->addVirtualCurrencyWithAction(10, type, start, true);
            EXPECT_NEAR(strip->targetPoint().x, target.x, 0.01f);
            EXPECT_NEAR(strip->targetPoint().y, target.y, 0.01f);
            engine::Sprite* first = icons(strip).front();
            // The icon's position is relative to the strip. With the strip moved by (0, -50) and
            // nothing else transformed, the icon has to sit at (300, 230) in the strip to appear
            // at (300, 180) in the world.
            const Vec2 launched = strip->convertToWorldSpace(first->position());
            EXPECT_NEAR(launched.x, start.x, 0.01f) << offset.y;
            EXPECT_NEAR(launched.y, start.y, 0.01f) << offset.y;
            advance(0.9); // the first icon has arrived and is fading
            const Vec2 landed = strip->convertToWorldSpace(first->position());
            EXPECT_NEAR(landed.x, target.x, 0.01f) << offset.y;
            EXPECT_NEAR(landed.y, target.y, 0.01f) << offset.y;
            // Together with the 0.9 s above this passes the 1.9 s of the last landing, so the next
            // currency starts without leftover icons and front() is its own first one.
            advance(1.5);
        }
        strip->removeFromParent();
    }
}

TEST_F(CurrencyStripTest, TheGoldPlusButtonOpensTheGoldPageOnTouchEndOnly) {
    VirtualCurrencyLayer* strip = addStrip();
    engine::Node* goldPlus = find(find(strip, "gold"), "btn_plus");
    engine::Node* diamondPlus = find(find(strip, "diamond"), "btn_plus");

    engine::inject::touchBegan(centreOf(goldPlus));
    // The press alone must open nothing; the store appears when the touch ends.
    EXPECT_TRUE(childrenOfScene<ShopLayer>().empty());
    engine::inject::touchEnded(centreOf(goldPlus));
    std::vector<ShopLayer*> stores = childrenOfScene<ShopLayer>();
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0]->localZOrder(), 100);
    EXPECT_EQ(stores[0]->storeType(), STORE_GOLD);
    EXPECT_NE(dynamic_cast<ShopLayer::GoldExchangeLayer*>(stores[0]->currentPage()), nullptr);
    // Clears the scene of stores, so the empty list expected below speaks for the diamond button
    // alone.
    stores[0]->removeFromParent();

    tapNode(diamondPlus);
    EXPECT_TRUE(childrenOfScene<ShopLayer>().empty());
}

TEST_F(CurrencyStripTest, TheStoresOwnStripIgnoresItsPlusButtons) {
    ShopLayer* store = ShopLayer::show(STORE_SEED, 100);
    frames(1);
    tapNode(find(find(store->currencyLayer(), "gold"), "btn_plus"));
    // Still the one store, on the page it was opened with: the tap neither stacks a second store
    // nor switches this one to gold.
    EXPECT_EQ(childrenOfScene<ShopLayer>().size(), 1u);
    EXPECT_EQ(store->storeType(), STORE_SEED);
}

} // namespace
