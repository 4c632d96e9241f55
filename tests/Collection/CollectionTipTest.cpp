// The collected-item notices through the shipped popup layout, fed by the
// real collection channel (the wardrobe, model-girl and background managers
// over a copy of the packaged database): one popup at a time, the queue, the
// fashion achievement after a run with a suit, and closing once per popup.
#include "ScreensTest.h"

#include "Collection/CollectionTipUtil.h"
#include "Floriculture/AchivementPopup.h"
#include "GameData/AchivementManager.h"
#include "GameData/CollectionDelegateManager.h"
#include "GameData/GirlInfoManager.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using screens_test::ScreensTest;

namespace {

// Suit 2001001: items 1000001 (hair_style) to 1000009 (handbag), girl 3001001.
constexpr long kSuit = 2001001;
constexpr long kGirl = 3001001;

struct Shown {
    std::string title;
    std::string picture;
    bool operator==(const Shown& o) const { return title == o.title && picture == o.picture; }
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "(" << shown.title << ", " << shown.picture << ")";
}

class CollectionTipTest : public ScreensTest {
protected:
    static CollectionTipUtil* tips() { return SingleTon<CollectionTipUtil>::getInstance(); }
    void arrive() { playToEnd(CollectionTipUtil::kLayoutFile, "in"); }
    void leave() { playToEnd(CollectionTipUtil::kLayoutFile, "out"); }
    engine::Node* popup() const { return scene_->childByTag(13345); }
    static std::string text(int id) { return vimbaFramework::Localization::getInstance()->getString(id); }
    Shown current() const {
        engine::Node* shown = popup();
        if (!shown) return {"<none>", ""};
        auto* icon = find<engine::Sprite>(shown, "suit_icon");
        return {textOf(shown, "Text_1"), icon ? icon->picturePath() : ""};
    }
    // Confirms every popup in turn and lists what was shown.
    std::vector<Shown> confirmAll() {
        std::vector<Shown> seen;
        for (int guard = 0; popup() && guard < 20; ++guard) {
            arrive();
            seen.push_back(current());
            tapNode(find(popup(), "btn_ok"));
            leave();
        }
        return seen;
    }
    static Shown suit(long id) { return {text(900101016), "handbook/suit/" + std::to_string(id) + ".png"}; }
    static Shown girl(long id) { return {text(900101015), "handbook/girl/" + std::to_string(id) + ".png"}; }
    static Shown scene(long id) { return {text(900101014), "handbook/scene/" + std::to_string(id) + ".png"}; }
    static int suitsCompleted() {
        return AchivementManager::getInstance()->getAchivementCounts(ACHI_FASHION);
    }
};

TEST_F(CollectionTipTest, FlowersOutfitsAndIncompleteSuitsShowNothing) {
    struct Event {
        long id;
        int type;
        bool flag;
    } const events[] = {{2001001, 1, true}, {kSuit, 2, false}, {7, 5, true}, {kGirl, 3, false}};
    for (const Event& e : events) tips()->onCollectionItemStatusChanged(e.id, e.type, e.flag);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(tips()->pendingCount(), 0u);

    SuitDataManager::getInstance()->unlockSuitComponentByID(1000001); // one item of nine
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(CollectionTipTest, CompletingASuitShowsItThenItsGirlAndCountsOneCompletedSuit) {
    sql("UPDATE SuitComponent SET unlock = 1 WHERE suit_id = 2001001 AND id <> 1000009;");
    clearEffects();
    EXPECT_TRUE(SuitDataManager::getInstance()->unlockSuitComponentByID(1000009));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->localZOrder(), 2147483647);
    EXPECT_EQ(current(), suit(kSuit));
    EXPECT_EQ(tips()->pendingCount(), 1u); // the girl
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui/pay_to_unlock.mp3"});

    arrive();
    clearEffects();
    tapNode(find(popup(), "btn_ok"));
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui/bt_pop.mp3"});
    EXPECT_EQ(current(), suit(kSuit)); // "out" is playing
    leave();
    EXPECT_EQ(current(), girl(kGirl));
    EXPECT_EQ(suitsCompleted(), 0);

    EXPECT_EQ(confirmAll(), std::vector<Shown>{girl(kGirl)});
    EXPECT_EQ(suitsCompleted(), 1);
    // The first completed suit reaches the first fashion award.
    EXPECT_EQ(childrenOfScene<AchivementPopup>().size(), 1u);
}

// Buying the whole suit unlocks its items in category order: the suit is
// complete from the second one on and every later unlock announces it again.
TEST_F(CollectionTipTest, BuyingAWholeSuitShowsSuitGirlSuitAndCountsOnce) {
    sql("UPDATE SuitComponent SET unlock = 1 WHERE suit_id = 2001001 AND id <> 1000002;");
    EXPECT_TRUE(SuitDataManager::getInstance()->unlockSuitByID(kSuit));
    EXPECT_EQ(confirmAll(), (std::vector<Shown>{suit(kSuit), girl(kGirl), suit(kSuit)}));
    EXPECT_EQ(suitsCompleted(), 1);
    EXPECT_EQ(tips()->pendingCount(), 0u);
}

TEST_F(CollectionTipTest, ABackgroundBoughtWithNothingOnScreenShowsAtOnce) {
    SceneInfoManager::getInstance()->unlockScene(4001002);
    EXPECT_EQ(current(), scene(4001002));
    EXPECT_EQ(confirmAll(), std::vector<Shown>{scene(4001002)});
    EXPECT_EQ(suitsCompleted(), 0); // no suit in the run
}

TEST_F(CollectionTipTest, RequestsWaitInArrivalOrderAndAPendingIdIsQueuedOnce) {
    SceneInfoManager::getInstance()->unlockScene(4001002);
    GirlInfoManager* girls = GirlInfoManager::getInstance();
    girls->unlockGirl(3001003); // A
    girls->unlockGirl(3001004); // B
    girls->unlockGirl(3001005); // C
    girls->unlockGirl(3001004); // B again, still pending
    EXPECT_EQ(tips()->pendingCount(), 3u);
    EXPECT_EQ(confirmAll(),
              (std::vector<Shown>{scene(4001002), girl(3001003), girl(3001004), girl(3001005)}));
}

TEST_F(CollectionTipTest, TwoQuickTapsCloseOnePopupOnly) {
    GirlInfoManager::getInstance()->unlockGirl(3001003);
    GirlInfoManager::getInstance()->unlockGirl(3001004);
    arrive();
    engine::Node* ok = find(popup(), "btn_ok");
    tapNode(ok);
    tapNode(ok);
    leave();
    EXPECT_EQ(current(), girl(3001004));
    arrive();
    frames(2 * framesOf(CollectionTipUtil::kLayoutFile, "standby")); // loops; only its button closes it
    EXPECT_EQ(current(), girl(3001004));
}

TEST_F(CollectionTipTest, AScenesReplacementKeepsThePendingOnesForTheNextPopup) {
    sql("UPDATE SuitComponent SET unlock = 1 WHERE suit_id = 2001001 AND id <> 1000009;");
    SuitDataManager::getInstance()->unlockSuitComponentByID(1000009); // suit shown, girl pending
    arrive();
    engine::Scene* next = engine::Scene::create();
    engine::Director::instance().replaceScene(next);
    frames(2);
    scene_ = next;
    EXPECT_EQ(popup(), nullptr);

    SceneInfoManager::getInstance()->unlockScene(4001003);
    EXPECT_EQ(current(), scene(4001003));
    EXPECT_EQ(confirmAll(), (std::vector<Shown>{scene(4001003), girl(kGirl)}));
    EXPECT_EQ(suitsCompleted(), 1); // the suit shown before the replacement counts
}

TEST_F(CollectionTipTest, WithoutARunningSceneNothingIsShownButTheUnlockHappens) {
    engine::Director::instance().reset();
    SceneInfoManager::getInstance()->unlockScene(4001002);
    EXPECT_EQ(tips()->pendingCount(), 0u);
    EXPECT_EQ(tips()->popup(), nullptr);
    EXPECT_TRUE(SceneInfoManager::getInstance()->getSceneInfoByID(4001002)->isUnlock());
}

} // namespace
