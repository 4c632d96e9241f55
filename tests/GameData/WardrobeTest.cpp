// Wardrobe items and suits in the database: unlocking with the suit and girl
// events, the per-category cache, the locked list, viewed checks, and what
// happens when the database cannot be opened or updated.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameData/CollectionDelegateManager.h"
#include "GameData/GirlInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameDataTest.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace gamedata_test {
namespace {

using Ids = std::vector<int>;
using Events = std::vector<CollectionEvent>;

// Runs the suit manager against the fixture database and adds a way to read that database
// directly. The tests unlock items through the manager, record the events it announces, and
// compare three places that can differ: the stored row, the manager's cached lists, and the
// records already handed out. Several of them break the database or make one update fail, and
// where they do so decides what is cached by then.
class WardrobeTest : public GameDataTest {
protected:
    // Asks the table itself, past the manager and its cache, so a test can tell a stored unlock
    // from one that is only remembered.
    long long storedUnlock(int id) {
        return queryNumber("select unlock from SuitComponent where id = " + std::to_string(id));
    }
};

// Keeps the order of the list, so a comparison with expected ids checks the order too. The items
// must not be null.
Ids idsOf(const std::vector<SuitComponent*>& items) {
    Ids ids;
    for (SuitComponent* item : items) ids.push_back(item->get_id());
    return ids;
}

TEST_F(WardrobeTest, CompletingASuitAnnouncesItAndUnlocksItsGirl) {
    CollectionRecorder recorder;
    SuitDataManager* suits = SuitDataManager::getInstance();
    EXPECT_FALSE(suits->isSuitUnlocked(11));
    // Eight of the nine items are unlocked from the start; only 1109 is missing, which is why a
    // single unlock completes suit 11.
    EXPECT_EQ(suits->getSuitUnlockedComponentsCount(11), 8);

    EXPECT_TRUE(suits->unlockSuitComponentByID(1201)); // suit 12 still has locked items
    // An event holds an id, a type and a flag. Type 2 carries the suit's id and tells whether the
    // suit is now complete; type 3 carries the girl's id and follows only when it is.
    EXPECT_EQ(recorder.events, (Events{{12, 2, false}}));
    EXPECT_FALSE(GirlInfoManager::getInstance()->isGirlUnlocked(9002));

    recorder.events.clear();
    EXPECT_TRUE(suits->unlockSuitComponentByID(1109)); // the last locked item of suit 11
    EXPECT_EQ(recorder.events, (Events{{11, 2, true}, {9001, 3, true}}));
    EXPECT_EQ(storedUnlock(1109), 1);
    EXPECT_TRUE(suits->isSuitUnlocked(11));
    // The girl's unlock is kept in the settings, not in the item table, so it needs a restart
    // check of its own.
    restartSettings();
    EXPECT_TRUE(GirlInfoManager::getInstance()->isGirlUnlocked(9001));

    recorder.events.clear();
    EXPECT_TRUE(suits->unlockSuitComponentByID(1109)); // again: the events repeat
    EXPECT_EQ(recorder.events, (Events{{11, 2, true}, {9001, 3, true}}));
    EXPECT_FALSE(suits->unlockSuitComponentByID(4242)); // no such item
    // Still the two events of the repeated unlock: an unknown id announces nothing.
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(WardrobeTest, TheCollectedItemListenerHearsTheChannelAndIsLoggedOnceWhileMissing) {
    CollectionRecorder recorder;
    // Has to start before the first unlock, since the missing listener is logged only once.
    engine::LogCapture log;
    SuitDataManager::getInstance()->unlockSuitComponentByID(1109);
    SuitDataManager::getInstance()->unlockSuitComponentByID(1201);
    EXPECT_EQ(recorder.events, (Events{{11, 2, true}, {9001, 3, true}, {12, 2, false}})); // all reach it
    const std::string missing = "CollectionDelegateManager: no collected-item listener installed; the event "
                                "reaches the other listeners only";
    // Counts lines equal to the whole message, so a second copy would raise the count; a plain
    // contains check could not see it.
    const auto missingLines = [&] {
        const std::vector<std::string> lines = log.lines();
        return std::count(lines.begin(), lines.end(), missing);
    };
    EXPECT_EQ(missingLines(), 1);

    struct Listener : CollectionDelegate {
        void onCollectionItemStatusChanged(long id, int type, bool flag) override {
            events.push_back({id, type, flag});
        }
        Events events;
    };
    Listener first;
    Listener second;
    CollectionDelegateManager* channel = CollectionDelegateManager::getInstance();
    channel->setCollectedItemListener(&first);
    channel->setCollectedItemListener(&second); // replaces the first
    EXPECT_EQ(channel->collectedItemListener(), &second);
    recorder.events.clear();
    // Item 1201 is already unlocked, but a repeated unlock announces again, which gives the new
    // listener something to hear.
    SuitDataManager::getInstance()->unlockSuitComponentByID(1201);
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(second.events, (Events{{12, 2, false}}));
    EXPECT_EQ(recorder.events, (Events{{12, 2, false}}));
    EXPECT_EQ(missingLines(), 1);
    // Both listeners are locals while the channel is a singleton. It must let go of the pointer
    // before they leave scope, or a later event would reach a dead object.
    channel->setCollectedItemListener(nullptr);
}

TEST_F(WardrobeTest, OwnershipSurvivesARestart) {
    SuitDataManager::getInstance()->unlockSuitComponentByID(1204);
    restartSettings();
    // A second manager starts with no cache, so its answers come from what was stored. Suit 12
    // began with 1207 alone and now has two unlocked items; the locked list shrinks from 9 to 8.
    SuitDataManager restarted; // reopens the database
    EXPECT_EQ(idsOf(restarted.getUnlockedComponentsByType("earring")), (Ids{1204, 1104}));
    EXPECT_EQ(restarted.getSuitUnlockedComponentsCount(12), 2);
    EXPECT_EQ(restarted.getLockedComponents().size(), 8u);
}

TEST_F(WardrobeTest, AFailedUpdateAnnouncesNothingAndUnlocksNoGirl) {
    SuitDataManager* suits = SuitDataManager::getInstance();
    // Makes sure the item exists and can be read, so that the refusal below can only come from the
    // update.
    ASSERT_NE(suits->getComponentByID(1109), nullptr);
    // Aborts any update of row 1109 before it takes effect, while reading that row and updating
    // others still work.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON SuitComponent WHEN NEW.id = 1109 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    CollectionRecorder recorder;
    engine::LogCapture log;
    EXPECT_FALSE(suits->unlockSuitComponentByID(1109));
    EXPECT_TRUE(log.contains("DBUtil update data failed!"));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(storedUnlock(1109), 0);
    EXPECT_FALSE(GirlInfoManager::getInstance()->isGirlUnlocked(9001));
}

TEST_F(WardrobeTest, AnUnlockOfACachedItemWithoutADatabaseAnnouncesNothing) {
    SuitDataManager* suits = SuitDataManager::getInstance();
    // Fills the cache for this category while the database still opens. Without this read the
    // unlock below would not find the item at all, and the test would miss the case of an item
    // that is found but cannot be stored.
    ASSERT_EQ(idsOf(suits->getUnlockedComponentsByType("shoes")), (Ids{1108}));
    breakDatabase();
    CollectionRecorder recorder;
    EXPECT_FALSE(suits->unlockSuitComponentByID(1108)); // found in the cache
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(GirlInfoManager::getInstance()->isGirlUnlocked(9001));
    // The failed unlock must not drop the category: a reread would now come back empty.
    EXPECT_EQ(idsOf(suits->getUnlockedComponentsByType("shoes")), (Ids{1108})); // still cached
}

TEST_F(WardrobeTest, UnlockingAWholeSuitTriesAllNineItemsInCategoryOrder) {
    CollectionRecorder recorder;
    SuitDataManager* suits = SuitDataManager::getInstance();
    EXPECT_TRUE(suits->unlockSuitByID(12));
    Events expected;
    // Each of the nine items announces the suit, including 1207, which was unlocked already. The
    // suit is complete only at the ninth, so eight events carry false, the last carries true, and
    // the girl follows.
    for (int i = 0; i < 8; ++i) expected.push_back({12, 2, false});
    expected.push_back({12, 2, true});
    expected.push_back({9002, 3, true});
    EXPECT_EQ(recorder.events, expected);
    EXPECT_TRUE(suits->isSuitUnlocked(12));
    EXPECT_FALSE(suits->unlockSuitByID(77));

    // Suit 13 names items that do not exist: every one fails.
    EXPECT_FALSE(suits->unlockSuitByID(13));
}

TEST_F(WardrobeTest, CategoriesComeInTableOrderFirstThenFromTheCacheByIdAndAnUnlockRereadsThem) {
    SuitDataManager* suits = SuitDataManager::getInstance();
    // The first call returns rows as the table has them, 1207 before 1107; the second is served
    // from the cache, sorted by id. The order therefore tells which way a list came.
    EXPECT_EQ(idsOf(suits->getUnlockedComponentsByType("dress")), (Ids{1207, 1107}));
    EXPECT_EQ(idsOf(suits->getUnlockedComponentsByType("dress")), (Ids{1107, 1207}));
    EXPECT_TRUE(suits->getUnlockedComponentsByType("handbag").empty());

    const Ids locked = idsOf(suits->getLockedComponents());
    EXPECT_EQ(locked.size(), 9u);
    suits->unlockSuitComponentByID(1109);
    EXPECT_EQ(idsOf(suits->getUnlockedComponentsByType("handbag")), (Ids{1109}));
    // The locked list is a snapshot: 1109 stays in it after its unlock until
    // cleanLockedComponentsData drops it, and the next read then gives 9 - 1 = 8 items.
    EXPECT_EQ(idsOf(suits->getLockedComponents()), locked); // kept as first read
    EXPECT_FALSE(suits->isAllSuitUnlocked());
    suits->cleanLockedComponentsData();
    EXPECT_EQ(suits->getLockedComponents().size(), 8u);
}

TEST_F(WardrobeTest, OnlyTheNineCategoryKeysReachTheDatabase) {
    SuitDataManager* suits = SuitDataManager::getInstance();
    // Quotes that would end the SQL string early, a key in the wrong case and the name of a
    // column: none is a category key, so no select may be logged for them.
    const char* const bad[] = {
        "dress' or '1'='1", "dress' --", "Dress", "", "type",
    };
    for (const char* category : bad) {
        // A new capture for each key, so a logged select is blamed on the key that caused it.
        engine::LogCapture log;
        EXPECT_TRUE(suits->getUnlockedComponentsByType(category).empty()) << category;
        EXPECT_FALSE(log.contains("select")) << category;
        // A refused category has no items, and with nothing left unviewed the check answers true.
        EXPECT_TRUE(suits->isAllComponentsViewed(std::string(category))) << category;
    }
    EXPECT_TRUE(suits->getUnlockedComponentsByType(nullptr).empty());
    for (const std::string& key : SuitDataManager::categoryKeys())
        suits->getUnlockedComponentsByType(key.c_str());
    EXPECT_EQ(idsOf(suits->getUnlockedComponentsByType("hair_style")), (Ids{1101}));
}

TEST_F(WardrobeTest, AFailedOpenDoesNotCacheACategoryAsEmpty) {
    SuitDataManager* suits = SuitDataManager::getInstance();
    breakDatabase();
    EXPECT_TRUE(suits->getUnlockedComponentsByType("dress").empty());
    EXPECT_TRUE(suits->isAllComponentsViewed()); // nothing cached
    restoreDatabase();
    // Table order again, 1207 first: the category was read anew, not taken from a list cached
    // during the failure.
    EXPECT_EQ(idsOf(suits->getUnlockedComponentsByType("dress")), (Ids{1207, 1107}));
}

TEST_F(WardrobeTest, ViewedChecksFollowTheCache) {
    SuitDataManager* suits = SuitDataManager::getInstance();
    EXPECT_TRUE(suits->isAllComponentsViewed()); // empty cache
    // Asking for one category loads it into the cache, and neither dress has been viewed. That is
    // why the check over the whole cache, true a line earlier, is false on the next one.
    EXPECT_FALSE(suits->isAllComponentsViewed(std::string("dress")));
    EXPECT_FALSE(suits->isAllComponentsViewed());
    suits->setComponentViewed(1107, true);
    suits->setComponentViewed(1207, true);
    EXPECT_TRUE(suits->isComponentViewed(1207));
    EXPECT_TRUE(suits->isAllComponentsViewed(std::string("dress")));
    EXPECT_TRUE(suits->isAllComponentsViewed());

    EXPECT_TRUE(suits->isAllComponentsViewed(std::string("handbag"))); // none unlocked yet
    suits->unlockSuitComponentByID(1109);                              // drops "handbag" from the cache again
    EXPECT_TRUE(suits->isAllComponentsViewed());
    // Asking by name reads the category again and finds 1109, unlocked but not viewed. The check
    // before it stays true because it looks only at cached categories and loads none.
    EXPECT_FALSE(suits->isAllComponentsViewed(std::string("handbag")));
}

TEST_F(WardrobeTest, RecordsReadOutsideTheCacheStayValidAndAreReusedWhileUnchanged) {
    SuitDataManager* suits = SuitDataManager::getInstance();
    SuitComponent* first = suits->getComponentByID(1109);
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(suits->getComponentByID(1109), first);
        // Item 1109 is the last of suit 11, so both ways of reading it must return the very same
        // record, however often they are called.
        EXPECT_EQ(suits->getSuitComponentsByID(11).back(), first);
    }
    EXPECT_FALSE(first->get_unlock());
    suits->unlockSuitComponentByID(1109);
    EXPECT_FALSE(first->get_unlock()); // a record handed out keeps its values
    // The row has changed, so this read makes a new record instead of altering the old one. Code
    // that holds a record across an unlock has to fetch it again to see the new state.
    SuitComponent* now = suits->getSuitComponentsByID(11).back();
    EXPECT_NE(now, first);
    EXPECT_TRUE(now->get_unlock());
    EXPECT_EQ(suits->getComponentByID(4242), nullptr);
}

TEST_F(WardrobeTest, SuitsAreListedBySuitId) {
    SuitDataManager* suits = SuitDataManager::getInstance();
    std::vector<long> ids;
    for (SuitInfo* suit : suits->getAllSuitInfo()) ids.push_back(suit->get_suit_id());
    EXPECT_EQ(ids, (std::vector<long>{11, 12, 13}));
    EXPECT_EQ(suits->getSuitInfoByID(99), nullptr);
    EXPECT_TRUE(suits->isSuitUnlocked(13)); // no items
    EXPECT_EQ(suits->getAllSuitCount(), 3);
    // Only suit 13 counts, because a suit without items has nothing locked. Suit 11 still lacks
    // 1109, and suit 12 has just one unlocked item.
    EXPECT_EQ(suits->getUnlockedSuitCount(), 1);
    EXPECT_EQ(idsOf(suits->getSuitComponentsByID(12)).front(), 1207); // table order
}

TEST_F(WardrobeTest, WithoutADatabaseTheWardrobeIsEmpty) {
    breakDatabase();
    SuitDataManager* suits = SuitDataManager::getInstance();
    EXPECT_TRUE(suits->getAllSuitInfo().empty());
    // Item 1107 is in the fixture and unlocked, so the null can only come from the database that
    // does not open.
    EXPECT_EQ(suits->getComponentByID(1107), nullptr);
    EXPECT_TRUE(suits->getSuitComponentsByID(11).empty());
    EXPECT_TRUE(suits->getLockedComponents().empty());
    EXPECT_FALSE(suits->unlockSuitComponentByID(1107));
}

} // namespace
} // namespace gamedata_test
