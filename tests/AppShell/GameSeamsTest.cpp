// The seams the screens' layer installs into the layers below, over the
// game-data fixtures with the screens' own layouts: the shortage dialog, the
// award popup, the collected-item notices and the ads gate's tutorial answer.
#include <gtest/gtest.h>

#include <vector>

#include "AppShell/GameSeams.h"
#include "Collection/CollectionTipUtil.h"
#include "Floriculture/AchivementPopup.h"
#include "GameData/AchivementManager.h"
#include "GameData/CollectionDelegateManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GameDataTest.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/ZVAlertView.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// Writes the singleton's flag directly, so the ads test can play the part of a running tutorial
// without starting one. The flag lives on the shared instance, so whoever sets it has to clear it
// again.
struct GuidanceControllerTestAccess {
    static void setRunning(bool running) { GuidanceController::getInstance()->m_bRunning = running; }
};

namespace {

class GameSeamsTest : public gamedata_test::BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        // The popups' layouts, found before the game-data fixtures; the text
        // table sets its search paths first.
        vimbaFramework::Localization::getInstance();
        engine::Files::instance().addSearchPath(std::string(TEST_SOURCE_DIR) + "/fixtures/", true);
        // Installed anew for each test, so a seam that one test clears, as the install test does
        // with the award popup, does not make the others depend on their order.
        GameSeams::install();
    }
};

// Looks at direct children only, in child order, and matches by dynamic_cast, so subclasses of T
// count too. The pointers are borrowed: one that is removed from the scene must not be used
// afterwards.
template <typename T>
std::vector<T*> childrenOf(engine::Node* scene) {
    std::vector<T*> found;
    for (engine::Node* child : scene->children()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

TEST_F(GameSeamsTest, AShortageOpensTheStoreDialogWithItsCurrencysText) {
    VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
    money->costGold(1); // no scene running: nothing opens, nothing changes
    EXPECT_EQ(money->getGoldValue(), 0);

    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    // runWithScene() only hands the scene over; it becomes the running one with the next frame,
    // and the dialog needs a running scene to open on.
    frames(1);
    struct Case {
        CurrencyType type;
        const char* text;
    };
    const Case cases[] = {{CURRENCY_GOLD, "Not enough gold"}, {CURRENCY_DIAMOND, "Not enough diamonds"}};
    for (const Case& c : cases) {
        // Both balances hold 100 and the price is 101, the smallest possible shortage. The refusal
        // has to leave the 100 as it was and post nothing.
        balances(100, 100);
        EXPECT_FALSE(money->costVitrualCurrency(c.type, 101));
        EXPECT_EQ(money->getVitrualCurrencyValue(c.type), 100);
        EXPECT_TRUE(posts.empty());
        const std::vector<ZVAlertView*> dialogs = childrenOf<ZVAlertView>(scene);
        ASSERT_EQ(dialogs.size(), 1u) << c.text;
        EXPECT_EQ(dialogs[0]->message(), c.text);
        // The largest 32-bit signed integer, so no sibling can have a higher order than the
        // dialog.
        EXPECT_EQ(dialogs[0]->localZOrder(), 2147483647);
        // Cleared away so that the next currency again finds exactly one dialog, its own.
        dialogs[0]->removeFromParent(true);
    }
    // The edge on the other side: a price equal to the balance, 100 of 100, is paid and opens
    // nothing.
    EXPECT_TRUE(money->costGold(100));
    EXPECT_TRUE(childrenOf<ZVAlertView>(scene).empty());
}

TEST_F(GameSeamsTest, AnAwardIsOfferedForTheLevelReachedUntilItIsTaken) {
    AchivementManager* achievements = AchivementManager::getInstance();
    achievements->updateAchivement(ACHI_DIAMOND, 400); // no scene: the counter still moves
    EXPECT_EQ(achievements->getAchivementCounts(ACHI_DIAMOND), 400);

    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    frames(1);
    achievements->updateAchivement(ACHI_FLOWER, 10); // below level 1: nothing to offer
    EXPECT_TRUE(childrenOf<AchivementPopup>(scene).empty());
    // The call adds to the counter instead of setting it. The level is judged on the new total of
    // 1100, which reaches B but not C.
    achievements->updateAchivement(ACHI_DIAMOND, 700); // 400 -> 1100: one popup, for B only
    std::vector<AchivementPopup*> popups = childrenOf<AchivementPopup>(scene);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->diamonds(), 100); // the B award
    // Already true while the popup is still on the scene and no button was pressed: offering the
    // award is what marks it as gained.
    EXPECT_TRUE(achievements->isAwardsGained(ACHI_DIAMOND, ACHI_FLAG_B));
    EXPECT_FALSE(achievements->isAwardsGained(ACHI_DIAMOND, ACHI_FLAG_C));
    popups[0]->removeFromParent(true);

    // The total of 1101 is still at level B. With the first popup removed above, an empty list
    // proves that none was opened a second time.
    achievements->updateAchivement(ACHI_DIAMOND, 1); // taken once: not offered again
    EXPECT_TRUE(childrenOf<AchivementPopup>(scene).empty());
}

TEST_F(GameSeamsTest, TheCollectedNoticesListenFromTheFirstUseOfTheChannel) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    frames(1);
    SuitDataManager::getInstance()->unlockSuitComponentByID(1109);
    // Asked for only after the unlock, so the notices must have been reached through the installed
    // listener. pendingCount() leaves out the notice on show: two notices give one popup and a
    // count of 1.
    CollectionTipUtil* notices = SingleTon<CollectionTipUtil>::getInstance();
    EXPECT_NE(notices->popup(), nullptr);   // the completed suit
    EXPECT_EQ(notices->pendingCount(), 1u); // its girl, behind it
}

TEST_F(GameSeamsTest, InstallPutsEveryScreenBehindItsSeamOnce) {
    EXPECT_TRUE(GameSeams::installed());
    GameSeams::install(); // again: still one notice listener, one popup at a time
    EXPECT_TRUE(GameSeams::installed());
    EXPECT_EQ(CollectionDelegateManager::getInstance()->collectedItemListener(),
              SingleTon<CollectionTipUtil>::getInstance());
    // Clearing a single seam is enough to turn installed() false, since it answers for the whole
    // set.
    AchivementManager::awardPopup().install(nullptr);
    EXPECT_FALSE(GameSeams::installed());

    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    frames(1);
    engine::LogCapture log;
    SuitDataManager::getInstance()->unlockSuitComponentByID(1109);
    EXPECT_NE(SingleTon<CollectionTipUtil>::getInstance()->popup(), nullptr);
    // Two installs have run by now. A listener registered twice would queue its notices twice and
    // leave more than one waiting.
    EXPECT_EQ(SingleTon<CollectionTipUtil>::getInstance()->pendingCount(), 1u);
    EXPECT_FALSE(log.contains("no collected-item listener installed"));
}

TEST_F(GameSeamsTest, TheAdsGateHoldsBackWhileTheTutorialRunsOrWasNeverFinished) {
    struct Case {
        bool running;
        bool done; // "key_init_guidance"
        bool heldBack;
    };
    // Held back is "running or not done". Only the first row, idle and finished, lets the banner
    // through; the last shows that a replayed tutorial blocks it even after an earlier finish.
    const Case cases[] = {
        {false, true, false}, {false, false, true}, {true, false, true}, {true, true, true}};
    TQAdsManager* ads = TQAdsManager::getInstance();
    engine::LogCapture log;
    for (const Case& c : cases) {
        engine::Settings::instance().setBool("key_init_guidance", c.done);
        GuidanceControllerTestAccess::setRunning(c.running);
        ads->showBannerAds();
        EXPECT_EQ(ads->bannerCount, c.heldBack ? 0 : 1) << "running " << c.running << ", done " << c.done;
        // Brings the count back to 0, so that each row's 0 or 1 comes from its own
        // showBannerAds().
        ads->hideBannerAds();
        EXPECT_EQ(ads->bannerCount, 0);
    }
    GuidanceControllerTestAccess::setRunning(false);
    EXPECT_FALSE(log.contains("no tutorial gate installed"));
}

} // namespace
