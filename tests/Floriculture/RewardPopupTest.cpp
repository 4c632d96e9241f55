// The shared reward popup through its shipped layout: the group of its reward
// with the amount, the tip held back for 3 s, the closing touch outside the
// panel (never on it), gold and diamonds through the counter strip or straight
// into the balance without one, seeds into the stock with the gain animation
// and into a garden's tray, and the rewards it refuses to show.
#include "Floriculture/GainRewardPopup.h"
#include "Floriculture/SeedNode.h"
#include "Floriculture/SeedPageContrler.h"
#include "GameData/SeedInfoManager.h"
#include "GardenStage.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/DBUtil.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

using garden_test::GardenStage;

namespace {

// The tests need a seed record with this id, and expect the tray to hold no item while none of it
// has been given.
constexpr int kSeed = 2001005;

class RewardPopupTest : public GardenStage {
protected:
    void TearDown() override {
        TQAdsManager::getInstance()->rewardedAdsCallback = nullptr;
        GardenStage::TearDown();
    }
    // Runs one frame after show, so the popup has been updated once before a test looks at it. The
    // result may be null, and callers that go on to use it have to check. The default seed id of
    // -1 stands for no seed, which suits gold and diamonds.
    GainRewardPopup* open(RewardType type, int amount, int seedId = -1) {
        GainRewardPopup* popup = GainRewardPopup::show(type, amount, seedId);
        frames(1);
        return popup;
    }
    // A tap at the screen's lower left corner, outside the panel.
    static void tapOutside() { engine::inject::tap(engine::Vec2(20, 20)); }
    void closed() { playToEnd(GainRewardPopup::kLayoutFile, "out"); }
    // Reads the count from the database instead of asking SeedInfoManager, so a test can tell that
    // a gain was also saved. Row 0 holds the column names and row 1 the record, so fewer than two
    // rows mean the seed has no record. That case, a database that does not open and a missing
    // column all give -1.
    static int storedSeedCount(int seedId) {
        DBUtil* db = DBUtil::getInstance();
        if (!db->openDefaultDatabase()) return -1;
        const DBTable rows = db->findData("SeedInfo", ("id = " + std::to_string(seedId)).c_str());
        db->closeDatabase();
        if (rows.size() < 2) return -1;
        for (std::size_t column = 0; column < rows[0].size(); ++column)
            if (rows[0][column] == "seedcount") return std::stoi(rows[1][column]);
        return -1;
    }
    static bool shown(engine::Node* popup, const char* name) { return find(popup, name)->isVisible(); }
};

TEST_F(RewardPopupTest, ShowsTheGroupOfItsRewardWithTheAmount) {
    struct Case {
        RewardType type;
        int amount;
        int seedId;
        const char* group;
    };
    const Case cases[] = {{REWARD_TYPE_GOLD, 200, -1, "award_gold"},
                          {REWARD_TYPE_DIAMOND, 30, -1, "award_diamond"},
                          {REWARD_TYPE_SEED, 3, kSeed, "award_seed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        GainRewardPopup* popup = open(c.type, c.amount, c.seedId);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->parent(), scene_);
        // The largest 32-bit int, so no sibling can have a higher z-order than the popup.
        EXPECT_EQ(popup->localZOrder(), 2147483647);
        // All three groups are checked for each reward, which also catches one left visible by
        // mistake: for gold, "award_gold" must show and the other two must not.
        for (const char* group : {"award_gold", "award_diamond", "award_seed"})
            EXPECT_EQ(shown(popup, group), std::string(group) == c.group) << group;
        EXPECT_EQ(textOf(find(popup, c.group), "quantity"), std::to_string(c.amount));
        EXPECT_FALSE(shown(popup, "btn_double")) << "no doubling video in this process";
        popup->removeFromParent();
    }
    GainRewardPopup* seed = open(REWARD_TYPE_SEED, 3, kSeed);
    EXPECT_EQ(find<engine::Sprite>(seed, "seed_random")->picturePath(), "seed/2001005.png");
    EXPECT_EQ(textOf(seed, "Text_1"), SeedInfoManager::getInstance()->getSeedInfoByID(kSeed)->get_name());
    // The comparison above would also pass if both the label and the record's name were empty;
    // this rules that out.
    EXPECT_FALSE(textOf(seed, "Text_1").empty());
}

TEST_F(RewardPopupTest, TheTipShowsAfterThreeSecondsAndATouchOutsideThePanelClosesAlsoBefore) {
    buildGarden();
    const int before = gold();
    GainRewardPopup* popup = open(REWARD_TYPE_GOLD, 200);
    engine::RefPtr<GainRewardPopup> keep(popup);
    // At 60 frames a second the tip is due at frame 180. With the frame run by open this makes
    // 171, or 2.85 s; the 12 frames further down bring it to 183, or 3.05 s.
    frames(170);
    EXPECT_FALSE(shown(popup, "txt_tip"));
    // On the panel and on its edge nothing closes.
    tapNode(find(popup, "Panel_2"));
    tapNode(find(popup, "award_gold"));
    frames(12);
    EXPECT_TRUE(shown(popup, "txt_tip")) << "3 s after the popup was built";
    EXPECT_EQ(popup->parent(), scene_);
    EXPECT_EQ(gold(), before);

    GainRewardPopup* early = open(REWARD_TYPE_DIAMOND, 30);
    engine::RefPtr<GainRewardPopup> keepEarly(early);
    // Both popups are on the stage at this point. The first is taken off without a closing touch,
    // so the tap outside concerns the second alone.
    popup->removeFromParent();
    const int diamondsBefore = diamonds();
    frames(10);
    EXPECT_FALSE(shown(early, "txt_tip"));
    // The credit is checked right after this touch and before "out" has played, so it belongs to
    // the touch and not to the end of the animation. The second tap below falls into "out" and
    // must not add another 30.
    tapOutside();
    // Credited through the strip: its icons fly.
    EXPECT_EQ(diamonds(), diamondsBefore + 30);
    EXPECT_EQ(icons(strip_).size(), 5u);
    tapOutside();
    closed();
    EXPECT_EQ(early->parent(), nullptr) << "removed at the end of \"out\"";
    EXPECT_EQ(diamonds(), diamondsBefore + 30) << "credited once";
    EXPECT_FALSE(static_cast<bool>(TQAdsManager::getInstance()->rewardedAdsCallback));
}

TEST_F(RewardPopupTest, GoldAndDiamondsAreCreditedAlsoWithoutAStripOnStage) {
    struct Case {
        RewardType type;
        int amount;
    };
    for (const Case c : {Case{REWARD_TYPE_GOLD, 200}, Case{REWARD_TYPE_DIAMOND, 30}}) {
        // Without buildGarden there is no counter strip on the stage. The balances are compared by
        // difference, since the gold from the first round remains.
        const int goldBefore = gold();
        const int diamondsBefore = diamonds();
        ASSERT_NE(open(c.type, c.amount), nullptr);
        tapOutside();
        closed();
        EXPECT_EQ(gold() - goldBefore, c.type == REWARD_TYPE_GOLD ? c.amount : 0);
        EXPECT_EQ(diamonds() - diamondsBefore, c.type == REWARD_TYPE_DIAMOND ? c.amount : 0);
    }
}

TEST_F(RewardPopupTest, ASeedRewardAddsToTheStockPlaysTheGainAnimationAndReachesTheTray) {
    buildGarden(true);
    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    const int before = seeds->getSeedCount(kSeed);
    ASSERT_EQ(tray_->getItemNode(1), nullptr) << "no seeds to start with";
    ASSERT_NE(open(REWARD_TYPE_SEED, 3, kSeed), nullptr);
    tapOutside();
    // The stock is checked twice, in the manager's memory and in the database, because a gain that
    // was not saved would be lost with the process.
    EXPECT_EQ(seeds->getSeedCount(kSeed), before + 3);
    EXPECT_EQ(storedSeedCount(kSeed), before + 3);
    engine::Node* gain = amountPopup();
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->localZOrder(), 2147483647);
    EXPECT_EQ(find<engine::Sprite>(gain, "seed_icon")->picturePath(), "seed/2001005.png");
    EXPECT_FALSE(find(gain, "gold")->isVisible());
    EXPECT_FALSE(find(gain, "exp_icon")->isVisible());
    EXPECT_EQ(textOf(gain, "quantity"), "3");
    // The tray takes up a changed count on the next frame, so its new item is looked for after one
    // has run.
    frames(1);
    ASSERT_NE(tray_->getItemNode(1), nullptr);
    EXPECT_EQ(tray_->getItemNode(1)->name(), std::to_string(kSeed));
    // The tray's label shows the whole stock, while the gain animation above shows just the 3
    // seeds added.
    EXPECT_EQ(textOf(tray_->getItemNode(1), "Text_2"), std::to_string(before + 3));
}

TEST_F(RewardPopupTest, ASeedRewardWithoutASeedShowsNothing) {
    engine::LogCapture log;
    // -1 names no seed at all, and 1999999 is an id without a record. Both give null, and the
    // frame run below shows that no popup turns up in the scene later either.
    EXPECT_EQ(GainRewardPopup::show(REWARD_TYPE_SEED, 3, -1), nullptr);
    EXPECT_EQ(GainRewardPopup::show(REWARD_TYPE_SEED, 3, 1999999), nullptr);
    EXPECT_TRUE(log.contains("GainRewardPopup: no seed record for the seed id 1999999"));
    frames(1);
    EXPECT_TRUE(childrenOfScene<GainRewardPopup>().empty());
}

} // namespace
