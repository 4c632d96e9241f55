// The daily missions popup through its shipped layout, with the ads stand-in
// recording the interstitials: rows by state, the 100 gold owed until the
// reward popup credits it, the extra award once a day, the go-now table by
// mission id and caller kind with one "closeTask", and a press after a new
// day's missions were drawn paying nothing.
#include "AndroidSide.h"
#include "Floriculture/GainRewardPopup.h"
#include "GameData/MissionManager.h"
#include "GameData/OwedRewards.h"
#include "GameData/VirtualCurrencyManager.h"
#include "JvmSupport.h"
#include "MetaScreens/FortuneWheel.h"
#include "MetaScreens/MissionPopup.h"
#include "MetaScreens/ShopLayer.h"
#include "ScreensTest.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace {

// Opens the missions popup over a chosen set of daily missions, then follows a press through the
// popup to the managers behind it. today() fixes the picks, complete() fills a mission's counter,
// and open() shows the popup and plays "in" before anything is pressed. Gold goes from the popup
// to OwedRewards and reaches the balance when the GainRewardPopup is dismissed, while the diamonds
// are credited on the press. The missions, balances and settings are held by singletons, so
// amounts are compared with values read earlier in the same test.
class MissionPopupJniTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::setFixedSeconds(1800000000);
        android_ = std::make_unique<bridge_test::AndroidSide>();
        TQAdsManager::getInstance()->setVimbaPrepared(true);
    }
    void TearDown() override {
        android_.reset();
        ScreensTest::TearDown();
    }
    // Today's missions are the picks given (1 sow, 2 summon, 3 gold, 4 wheel).
    static std::vector<MissionDailyInfo*>& today(const char* picks) {
        // The day is reset before the picks are written, so the reset cannot touch them, and the
        // list is asked for once both are in place.
        VXHelper::getInstance()->resetNewDay();
        engine::Settings::instance().setString(KEY_DAILY_MISSION, picks);
        return MissionManager::getInstance()->getMissionDaily();
    }
    // Adds the whole target at once, which completes the mission whatever its count was.
    static void complete(MissionDailyInfo* mission) {
        MissionManager::getInstance()->increaseMission(static_cast<MISSION_ID>(mission->getMissionId()),
                                                       mission->getMissionTarget());
    }
    MissionPopup* open(int kind = 0) {
        MissionPopup* popup = MissionPopup::show(kind);
        EXPECT_NE(popup, nullptr);
        playToEnd("csb/task.csb", "in");
        return popup;
    }
    // Rows count from 1 and the missions list from 0: row 2 shows missions[1].
    static engine::Node* row(MissionPopup* popup, int number) {
        return find(popup, "task_" + std::to_string(number));
    }
    int closeTasks() {
        int count = 0;
        for (const std::string& call : android_->adRequests())
            if (call == "showInterstitialAds(closeTask)") ++count;
        return count;
    }
    std::unique_ptr<bridge_test::AndroidSide> android_;
};

TEST_F(MissionPopupJniTest, RowsShowTheirStateAndACompleteMissionsGoldIsOwedUntilTheRewardPopupCredits) {
    std::vector<MissionDailyInfo*>& missions = today("1,2,3");
    // Only the second of three missions is complete, hence "1/3" and the first bar alone further
    // down.
    complete(missions[1]);
    MissionPopup* popup = open();
    EXPECT_EQ(textOf(row(popup, 2), "name"), "任务 2");
    EXPECT_EQ(textOf(row(popup, 1), "plan"), "0/5");
    EXPECT_TRUE(find(row(popup, 1), "btn_gonow")->isVisible());
    EXPECT_FALSE(find(row(popup, 1), "btn_get")->isVisible());
    EXPECT_TRUE(find(row(popup, 2), "btn_get")->isVisible());
    EXPECT_FALSE(find(row(popup, 2), "btn_gonow")->isVisible());
    EXPECT_EQ(textOf(find(popup, "award_extra"), "plan"), "1/3");
    EXPECT_TRUE(find(popup, "bar_1")->isVisible());
    EXPECT_FALSE(find(popup, "bar_2")->isVisible());

    const int gold = VirtualCurrencyManager::getInstance()->getGoldValue();
    tapNode(find(row(popup, 2), "btn_get"));
    const std::string source = "mission_" + std::to_string(missions[1]->getMissionId());
    // Reads back from storage, so the checks below show that the debt is saved while the reward
    // popup is still open.
    engine::Settings::instance().reload();
    EXPECT_TRUE(OwedRewards::isOwed(source)) << "the reward flag and the owed gold in one flush";
    EXPECT_TRUE(missions[1]->getMissionRewarded());
    EXPECT_TRUE(find(row(popup, 2), "done")->isVisible());
    EXPECT_FALSE(find(row(popup, 2), "btn_get")->isVisible());
    std::vector<GainRewardPopup*> rewards = childrenOfScene<GainRewardPopup>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->getAmount(), 100);
    // The dismissal is what pays: the balance rises by 100 and the debt is cleared with it.
    rewards[0]->dismiss();
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), gold + 100);
    EXPECT_FALSE(OwedRewards::isOwed(source));
    // The button is hidden by now, and a further press must not pay a second 100.
    tapNode(find(row(popup, 2), "btn_get"));
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), gold + 100);
}

TEST_F(MissionPopupJniTest, TheExtraAwardPaysThirtyDiamondsOnceADay) {
    std::vector<MissionDailyInfo*>& missions = today("1,2,3");
    complete(missions[0]);
    complete(missions[1]);
    MissionPopup* popup = open();
    const int diamonds = VirtualCurrencyManager::getInstance()->getDiamondValue();
    EXPECT_FALSE(find<engine::Button>(popup, "btn_diamond")->isTouchEnabled()) << "two of three";
    popup->removeFromParent();
    // Completed with no popup open, so the next one draws all three missions as done from the
    // start.
    complete(missions[2]);
    popup = open();
    EXPECT_EQ(textOf(find(popup, "award_extra"), "plan"), "3/3");
    tapNode(find(popup, "btn_diamond"));
    // The second press must add nothing: the total is 30 more, not 60.
    tapNode(find(popup, "btn_diamond"));
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getDiamondValue(), diamonds + 30);
    EXPECT_TRUE(find(find(popup, "award_extra"), "done")->isVisible());
    // The once-a-day flag has to be in storage, because a popup opened later draws the award as
    // taken from saved state.
    engine::Settings::instance().reload();
    EXPECT_TRUE(engine::Settings::instance().getBool(KEY_ALL_MISSION));
    popup->removeFromParent();
    popup = open();
    EXPECT_TRUE(find(find(popup, "award_extra"), "done")->isVisible());
    EXPECT_FALSE(find(popup, "currency_icon")->isVisible());
}

// Today's missions are kept for the whole process: one pick list a test.
struct GoNowCase {
    // The place among the picks, not the mission id: with picks "4,1,2", row 3 is mission 2.
    int row;
    int kind;
    const char* opens; // "store", "wheel", "scene" (a scene change, last) or ""
};

class GoNowTest : public MissionPopupJniTest {
protected:
    // Sets the picks once and then opens a new popup for each case. A case that changes the scene
    // has to be the last, since scene_ is no longer the running one after it.
    void run(const char* picks, const std::vector<GoNowCase>& cases) {
        today(picks);
        for (const GoNowCase c : cases) {
            SCOPED_TRACE(std::string(picks) + " row " + std::to_string(c.row) + " kind " +
                         std::to_string(c.kind));
            // Starts the ad count at zero for this case.
            android_->clear();
            MissionPopup* popup = open(c.kind);
            engine::Node* go = find(row(popup, c.row), "btn_gonow");
            tapNode(go);
            // A second press while the popup closes must neither ask for another interstitial nor
            // open the target twice.
            tapNode(go);
            playToEnd("csb/task.csb", "out");
            EXPECT_TRUE(childrenOfScene<MissionPopup>().empty());
            EXPECT_EQ(closeTasks(), 1);
            const std::string opens = c.opens;
            EXPECT_EQ(childrenOfScene<ShopLayer>().size(), opens == "store" ? 1u : 0u);
            EXPECT_EQ(childrenOfScene<FortuneWheel>().size(), opens == "wheel" ? 1u : 0u);
            for (ShopLayer* shop : childrenOfScene<ShopLayer>()) {
                EXPECT_EQ(shop->localZOrder(), 100);
                // Opened screens are removed, so that the next case counts from an empty scene.
                shop->removeFromParent();
            }
            for (FortuneWheel* wheel : childrenOfScene<FortuneWheel>()) wheel->removeFromParent();
            // A scene change needs some frames to take effect. The check after it works both ways:
            // the other cases must still be on scene_.
            frames(5);
            EXPECT_EQ(engine::Director::instance().runningScene() != scene_, opens == "scene");
        }
    }
};

// Gold leads to the store for both kinds, and summon only closes the popup for kind 1.
TEST_F(GoNowTest, SowSummonAndGoldMissionsByCallerKind) {
    // Sow only closes for kind 0 and loads the garden for kind 1.
    run("1,2,3", {{1, 0, ""}, {2, 1, ""}, {3, 0, "store"}, {3, 1, "store"}, {1, 1, "scene"}});
}

TEST_F(GoNowTest, WheelMissionOpensTheWheelAndSummonLoadsTheDressingRoomForKindZero) {
    // The wheel opens for either kind; row 3 is the summon mission, whose scene change ends the
    // list.
    run("4,1,2", {{1, 0, "wheel"}, {1, 1, "wheel"}, {3, 0, "scene"}});
}

TEST_F(MissionPopupJniTest, APressAfterANewDaysMissionsWereDrawnPaysNothingAndRedraws) {
    // Copied, where the other tests keep a reference, so that a new draw does not change this
    // list. Its entries are used only before the day changes.
    std::vector<MissionDailyInfo*> missions = today("1,2,3");
    complete(missions[1]);
    MissionPopup* popup = open();
    // Exactly one day later, with the popup still showing the rows of the day before.
    engine::Clock::setFixedSeconds(1800000000 + 86400);
    const int gold = VirtualCurrencyManager::getInstance()->getGoldValue();
    tapNode(find(row(popup, 2), "btn_get"));
    EXPECT_TRUE(childrenOfScene<GainRewardPopup>().empty());
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), gold);
    std::vector<MissionDailyInfo*>& fresh = MissionManager::getInstance()->getMissionDaily();
    // The press came from an old row, so it must not mark a mission of the new day as rewarded.
    for (MissionDailyInfo* mission : fresh) EXPECT_FALSE(mission->getMissionRewarded());
    EXPECT_FALSE(find(row(popup, 2), "btn_get")->isVisible()) << "the new day's rows are shown";
}

} // namespace
