// The price dialog through its shipped layout: the currency picture and the
// price, paying on confirm (once), cancel without a report, the shortage
// dialog on a refused payment, and removal after "out".
#include "ScreensTest.h"

#include <optional>

#include "GameData/AchivementManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/PurchaseEnsureLayer.h"
#include "MetaScreens/ZVAlertView.h"
#include "engine/scene/Sprite.h"

using screens_test::ScreensTest;

namespace {

// Opens the price dialog on the fixture's scene with a callback that appends every result to
// reports, so a test sees both what was reported and how often. Balances are set directly on the
// currency manager before the dialog opens. open() plays "in" to the end before a press, and
// leave() plays "out", after which the dialog must be off the scene.
class PriceDialogTest : public ScreensTest {
protected:
    PurchaseEnsureLayer* open(PurchaseType type, int price) {
        PurchaseEnsureLayer* dialog = PurchaseEnsureLayer::show(
            scene_, type, price, [this](bool paid) { reports.push_back(paid); }, 100);
        EXPECT_NE(dialog, nullptr);
        playToEnd(PurchaseEnsureLayer::kLayoutFile, "in");
        return dialog;
    }
    void leave() { playToEnd(PurchaseEnsureLayer::kLayoutFile, "out"); }
    // Empty means that the callback never ran, as after a cancel; a single false means a refused
    // payment.
    std::vector<bool> reports;
};

struct PayCase {
    const char* what;
    PurchaseType type;
    // The balance of the currency that pays; the other one is set to 1000.
    int balance;
    int price;
    bool paid;
    int balanceAfter;
};

TEST_F(PriceDialogTest, ConfirmPaysInTheDialogsCurrencyAndReportsTheResultOnce) {
    // Each currency is tried on both sides of its limit. A price of 300 against 300 gold pays and
    // leaves 0, while 301 is refused and leaves all 300.
    const PayCase cases[] = {
        {"gold, exactly the balance", PURCHASE_GOLD, 300, 300, true, 0},
        {"gold, one above", PURCHASE_GOLD, 300, 301, false, 300},
        {"diamonds", PURCHASE_DIAMOND, 50, 20, true, 30},
        {"diamonds, one above", PURCHASE_DIAMOND, 19, 20, false, 19},
        {"another type pays diamonds", static_cast<PurchaseType>(4), 50, 20, true, 30},
    };
    for (const PayCase& c : cases) {
        // Every type but PURCHASE_GOLD is expected to pay in diamonds, the unnamed value 4
        // included.
        const bool gold = c.type == PURCHASE_GOLD;
        VirtualCurrencyManager* manager = VirtualCurrencyManager::getInstance();
        // The other currency could cover any price in the table, so paying from the wrong one
        // would succeed and show in the check for 1000 below.
        manager->setGoldValue(gold ? c.balance : 1000);
        manager->setDiamondValue(gold ? 1000 : c.balance);
        reports.clear();
        // Held by reference, since the dialog's parent is read after it has left the scene.
        engine::RefPtr<PurchaseEnsureLayer> dialog(open(c.type, c.price));
        EXPECT_EQ(dialog->parent(), scene_) << c.what;
        EXPECT_EQ(dialog->localZOrder(), 100) << c.what;
        EXPECT_EQ(textOf(dialog.get(), "price"), std::to_string(c.price)) << c.what;
        EXPECT_EQ(find<engine::Sprite>(dialog.get(), "currency")->picturePath(),
                  gold ? "ui/plant/currency/gold.png" : "ui/plant/currency/diamond.png")
            << c.what;

        engine::Node* confirm = find(dialog.get(), "btn_confirm");
        tapNode(confirm);
        // Only the first press may count: neither the second confirm nor the cancel after it adds
        // a report or a payment.
        tapNode(confirm);
        tapNode(find(dialog.get(), "btn_cancel"));
        EXPECT_EQ(reports, std::vector<bool>{c.paid}) << c.what;
        EXPECT_EQ(gold ? manager->getGoldValue() : manager->getDiamondValue(), c.balanceAfter) << c.what;
        EXPECT_EQ(gold ? manager->getDiamondValue() : manager->getGoldValue(), 1000) << c.what;
        EXPECT_EQ(childrenOfScene<ZVAlertView>().size(), c.paid ? 0u : 1u) << c.what;

        leave();
        EXPECT_EQ(dialog->parent(), nullptr) << c.what;
        // Clears the shortage dialog of a refused case, so the next case counts from none.
        for (ZVAlertView* view : childrenOfScene<ZVAlertView>()) view->removeFromParent();
    }
}

TEST_F(PriceDialogTest, ADiamondPaymentAdvancesTheDiamondsSpentCounter) {
    VirtualCurrencyManager::getInstance()->setDiamondValue(100);
    tapNode(find(open(PURCHASE_DIAMOND, 60), "btn_confirm"));
    // The counter is compared with the price itself, so it has to stand at 0 when the test starts.
    EXPECT_EQ(AchivementManager::getInstance()->getAchivementCounts(ACHI_DIAMOND), 60);
}

// Callers hear nothing on a cancel, so code that waits for the callback must not count on one.
TEST_F(PriceDialogTest, CancelClosesWithoutAReportOrAPayment) {
    VirtualCurrencyManager::getInstance()->setGoldValue(500);
    engine::RefPtr<PurchaseEnsureLayer> dialog(open(PURCHASE_GOLD, 100));
    tapNode(find(dialog.get(), "btn_cancel"));
    tapNode(find(dialog.get(), "btn_confirm")); // already closing
    leave();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 500);
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(PriceDialogTest, NoParentNoDialog) {
    // The null parent is answered with a null dialog, so callers have to check the result before
    // using it.
    EXPECT_EQ(PurchaseEnsureLayer::show(nullptr, PURCHASE_GOLD, 10, nullptr, 100), nullptr);
}

} // namespace
