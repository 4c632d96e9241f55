// The handbook's lists over the game-data fixture (three suits, four girls,
// the flower table, seven backgrounds) and saved outfits in the real outfit file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Collection/CollectionDataManager.h"
#include "DressUp/DressDataManager.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/GirlInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameDataTest.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace {

// A plain copy of what a list entry showed at one moment, so whole lists can be compared by value
// and stay unchanged when the manager's entries do not.
struct Entry {
    long long id;
    std::string icon;
    int collected;
    bool owned;
    bool grey;
    bool operator==(const Entry& o) const {
        return id == o.id && icon == o.icon && collected == o.collected && owned == o.owned && grey == o.grey;
    }
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Entry; with it a
// failed list comparison prints readable fields.
void PrintTo(const Entry& e, std::ostream* out) {
    *out << "{" << e.id << ", " << e.icon << ", " << e.collected << ", " << e.owned << ", " << e.grey << "}";
}

class CollectionDataTest : public gamedata_test::GameDataTest {
protected:
    static CollectionDataManager* data() { return CollectionDataManager::getInstance(); }
    // Asking for a list also makes it the one that getUnlockedCollectionCount reports on, so tests
    // call this for its side effect too, and the order of calls matters.
    static std::vector<Entry> entries(CollectionType type) {
        std::vector<Entry> out;
        for (CollectionInfo* info : data()->getCollectionDataByType(type)) {
            EXPECT_EQ(info->getType(), type);
            // Grey is read from the entry's colour. In the cases below it marks only backgrounds
            // that are not owned; suits and girls that are not owned keep their colour.
            out.push_back({info->getID(), info->getIconPath(), info->getCollectedNumber(), info->getIsOwend(),
                           info->getColor() == engine::Color3B::gray()});
        }
        return out;
    }
};

// Checks each type's entries, unlocked count and total against one table. The unlocked count is
// not simply the number of owned entries: all flowers are owned and yet their count is 0.
TEST_F(CollectionDataTest, EachListFollowsItsRules) {
    // Added twice, so flower 12 is expected with a collected number of 2 and every other flower
    // with 0.
    FlowerInfoManager::getInstance()->addFullGrowedFlower(12);
    FlowerInfoManager::getInstance()->addFullGrowedFlower(12);
    // The unlock flags are keyed by id. This one makes girl 9002 owned and gives her own picture
    // in place of the default icon; the next does the same for the ownership of background
    // 4001003.
    engine::Settings::instance().setBool("KEY_UNLOCKED_PREFIX_9002", true);
    engine::Settings::instance().setBool("KEY_UNLOCKED_PREFIX_4001003", true);

    std::vector<Entry> flowers;
    for (FlowerInfo* flower : FlowerInfoManager::getInstance()->getAllFlowerInfo())
        flowers.push_back({flower->getId(), "handbook/flower/" + std::to_string(flower->getId()) + ".png",
                           flower->getId() == 12 ? 2 : 0, true, false});
    const struct {
        CollectionType type;
        std::vector<Entry> expected;
        int unlocked;
    } cases[] = {
        {COLLECTION_FLOWER, flowers, 0},
        // 11: eight of nine items; 12: one; 13: no items at all (complete, default icon).
        {COLLECTION_SUIT,
         {{11, "handbook/suit/11.png", 8, false, false},
          {12, "handbook/suit/12.png", 1, false, false},
          {13, "handbook/icon/default_suit.png", 0, true, false}},
         1},
        {COLLECTION_GIRL,
         {{9001, "handbook/icon/default_girl.png", 0, false, false},
          {9002, "handbook/girl/9002.png", 0, true, false},
          {9003, "handbook/icon/default_girl.png", 0, false, false},
          {4001005, "handbook/icon/default_girl.png", 0, false, false}},
         1},
        // Garden flags in table order: true, false, true, false, false, false, false. The free
        // backgrounds 4001004 and 4001001 are the player's from the start; 4001003 was unlocked.
        {COLLECTION_SCENE,
         {{4001001, "handbook/scene/4001001.png", 0, true, false},
          {4001003, "handbook/scene/4001003.png", 0, true, false},
          {4001005, "handbook/scene/4001005.png", 0, false, true},
          {4001006, "handbook/scene/4001006.png", 0, false, true},
          {4001006, "handbook/scene/4001006.png", 0, false, true},
          {4001004, "handbook/scene/4001004.png", 0, true, false},
          {4001002, "handbook/scene/4001002.png", 0, false, true}},
         3},
        {static_cast<CollectionType>(0), {}, 0},
        {static_cast<CollectionType>(7), {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<Entry> expected = c.expected;
        // The table above is written in a handy order, so the girls' entries are put in the
        // manager's order before comparing.
        if (c.type == COLLECTION_GIRL) {
            // In the manager's order (ascending id).
            expected.clear();
            for (GirlInfo* girl : GirlInfoManager::getInstance()->getAllGirlInfo())
                for (const Entry& e : c.expected)
                    if (e.id == girl->getId()) expected.push_back(e);
        }
        EXPECT_EQ(entries(c.type), expected);
        // Has to follow the entries call for this type, since the count belongs to the list asked
        // for last. For the backgrounds it is 3: 4001001, 4001003 and 4001004.
        EXPECT_EQ(data()->getUnlockedCollectionCount(), c.unlocked);
        EXPECT_EQ(data()->getCollectionTotalCount(c.type), static_cast<int>(expected.size()));
    }
}

TEST_F(CollectionDataTest, SavedOutfitsListNewestFirstAndAllCount) {
    DressDataManager* outfits = DressDataManager::getInstance();
    // Saved out of time order, so a list in plain saving order, forward or backward, could not
    // pass as newest first.
    for (long t : {100L, 300L, 200L}) {
        outfits->saveUserLatestDressData("dress", 1000000 + t);
        // Set before the save, because the second of the clock becomes the outfit's id: the look
        // saved at 300 is listed with id 300.
        engine::Clock::setFixedSeconds(t);
        outfits->saveCustomSuit(("look " + std::to_string(t)).c_str());
    }
    std::vector<std::pair<long long, std::string>> listed;
    for (CollectionInfo* info : data()->getCollectionDataByType(COLLECTION_CUSTOM_SUIT)) {
        listed.emplace_back(info->getID(), info->getName());
        EXPECT_EQ(info->getIconPath(), "handbook/looks/bg.png");
        EXPECT_FALSE(info->getIsOwend());
    }
    EXPECT_EQ(listed, (std::vector<std::pair<long long, std::string>>{
                          {300, "look 300"}, {200, "look 200"}, {100, "look 100"}}));
    // All three count as unlocked although none of the entries reports itself as owned.
    EXPECT_EQ(data()->getUnlockedCollectionCount(), 3);
}

// Follows the suits' and girls' lists through building, reuse and dropping. Game data changed in
// between shows up only in a list that was dropped and asked for again.
TEST_F(CollectionDataTest, CachedListsServeUntilDropped) {
    // Asking for the total does not build the list, so it stays 0 until the entries themselves are
    // requested.
    EXPECT_EQ(data()->getCollectionTotalCount(COLLECTION_SUIT), 0); // never asked for
    entries(COLLECTION_SUIT);
    entries(COLLECTION_GIRL);
    const std::vector<CollectionInfo*> girls = data()->getCollectionDataByType(COLLECTION_GIRL);
    entries(COLLECTION_SUIT); // from the cache: the suits' count, not the girls'
    // Suit 13 is the one complete suit at this point.
    EXPECT_EQ(data()->getUnlockedCollectionCount(), 1);

    // Completing suit 11 (which unlocks girl 9001): only a dropped list shows it.
    SuitDataManager::getInstance()->unlockSuitComponentByID(1109);
    // The cached entry still carries the state from before the unlock.
    EXPECT_EQ(entries(COLLECTION_SUIT)[0].owned, false);
    data()->clearCachedData(COLLECTION_SUIT);
    EXPECT_EQ(data()->getCollectionTotalCount(COLLECTION_SUIT), 0);
    // The rebuilt entry has gone from 8 to 9 items, which completes the suit.
    EXPECT_EQ(entries(COLLECTION_SUIT)[0], (Entry{11, "handbook/suit/11.png", 9, true, false}));
    // Suits 11 and 13 are now complete.
    EXPECT_EQ(data()->getUnlockedCollectionCount(), 2);
    // Compares pointers, so it holds only if the very same entries are handed out again; dropping
    // the suits left the girls' list alone.
    EXPECT_EQ(data()->getCollectionDataByType(COLLECTION_GIRL), girls); // still cached: girl 9001 not shown
    EXPECT_EQ(data()->getUnlockedCollectionCount(), 0);
    // Type 0 names no list of its own and drops the cached lists, the girls' among them.
    data()->clearCachedData(static_cast<CollectionType>(0));
    EXPECT_EQ(data()->getCollectionTotalCount(COLLECTION_GIRL), 0);
    entries(COLLECTION_GIRL);
    // Built anew, the list now counts girl 9001, whom completing suit 11 unlocked.
    EXPECT_EQ(data()->getUnlockedCollectionCount(), 1);
}

// A page keeps reading the entries it was handed after the cache dropped
// them and the lists were built again with other content.
TEST_F(CollectionDataTest, HandedOutEntriesOutliveTheirDroppedList) {
    // Holds the bare pointers as a page would, without retaining the entries.
    std::vector<std::vector<CollectionInfo*>> held;
    for (int type = 1; type <= 5; ++type)
        held.push_back(data()->getCollectionDataByType(CollectionType(type)));
    // This and the setting below change the data behind the lists, so the rebuilt ones differ from
    // those held.
    SuitDataManager::getInstance()->unlockSuitComponentByID(1109);
    engine::Settings::instance().setBool("KEY_UNLOCKED_PREFIX_4001001", true);
    // Several rounds of dropping and rebuilding make it likelier that the memory of a freed entry
    // would be used again and so be noticed when the held ones are read.
    for (int round = 0; round < 3; ++round) {
        data()->clearCachedData(static_cast<CollectionType>(0));
        for (int type = 1; type <= 5; ++type) data()->getCollectionDataByType(CollectionType(type));
    }
    std::size_t named = 0;
    // Reading both strings of every held entry is the point here; the sum only has to be above
    // zero.
    for (const auto& list : held)
        for (CollectionInfo* info : list) named += info->getName().size() + info->getIconPath().size();
    EXPECT_GT(named, 0u);
    EXPECT_FALSE(held[1][0]->getIsOwend()); // as it was when handed out
}

} // namespace
