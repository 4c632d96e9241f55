// Seeds with their counts in the database, backgrounds with the chosen one of
// each play space, and model girls.
#include <gtest/gtest.h>

#include "GameData/GirlInfoManager.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SeedInfoManager.h"
#include "GameDataTest.h"
#include "engine/platform/Settings.h"

namespace gamedata_test {
namespace {

using Longs = std::vector<long>;

// Adds a direct read of the seed table to the shared fixture, so a test can compare the manager's
// answer with the stored row.
class CatalogueManagersTest : public GameDataTest {
protected:
    long long storedCount(long id) {
        return queryNumber("select seedcount from SeedInfo where id = " + std::to_string(id));
    }
};

// The ids keep the list's order and its repeats, so comparing them with a literal also checks
// sorting and doubled rows. The record needs a getId(); seeds have get_id() instead and are
// collected by hand in their own test.
template <typename Record>
Longs idsOf(const std::vector<Record*>& records) {
    Longs ids;
    for (Record* record : records) ids.push_back(record->getId());
    return ids;
}

TEST_F(CatalogueManagersTest, SeedCountChangesAreFlooredStoredAndMarkTheSeed) {
    struct Case {
        long id;
        int delta;
        int count;   // afterwards, in memory and in the table
        int dirtyId; // -1: unchanged from before the call
    };
    // Seed 11 starts at 2, seed 12 at 0.
    const Case cases[] = {
        {11, 3, 5, 11},          {11, 0, 5, -1}, // written back unchanged, the mark stays
        {12, -1, 0, 12},                         // floored at 0, still marked
        {11, -9, 0, 11},         {11, 2147483647, 2147483647, 11},
        {11, 1, 2147483647, 11}, // held at the top, never wrapped to 0
    };
    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    for (const Case& c : cases) {
        // Puts the mark back to -1, so an id read below can only come from this one call.
        seeds->cleanDirty();
        seeds->syncSeedCountByID(c.id, c.delta);
        EXPECT_EQ(seeds->getSeedCount(c.id), c.count) << c.id << " " << c.delta;
        EXPECT_EQ(storedCount(c.id), c.count) << c.id << " " << c.delta;
        EXPECT_EQ(seeds->getDataDirtyId(), c.dirtyId) << c.id << " " << c.delta;
    }
}

TEST_F(CatalogueManagersTest, SeedCountsSurviveARestartAndTheLaterChangeIsMarked) {
    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    seeds->syncSeedCountByID(11, 5);
    seeds->syncSeedCountByID(13, 1);
    // Two seeds have changed, but the mark holds a single id, that of the later change.
    EXPECT_EQ(seeds->getDataDirtyId(), 13);
    seeds->syncSeedCountByID(99, 1); // no such seed: nothing
    EXPECT_EQ(seeds->getDataDirtyId(), 13);
    EXPECT_EQ(seeds->getSeedCount(99), 0);
    // Seed 11 has 2 + 5, seed 12 has none, and seed 13 has the 4 it started with plus 1.
    EXPECT_EQ(seeds->getAllSeedCount(), 7 + 0 + 5);

    // A second object beside the shared instance: its counts can only come from what the first one
    // wrote to the table. The mark is not stored, so it starts at -1 again.
    SeedInfoManager restarted; // reads the database again
    EXPECT_EQ(restarted.getSeedCount(11), 7);
    EXPECT_EQ(restarted.getSeedCount(13), 5);
    EXPECT_EQ(restarted.getDataDirtyId(), -1);
}

TEST_F(CatalogueManagersTest, SeedsInShopOrderAndInIdOrder) {
    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    Longs byIndex;
    for (SeedInfo* seed : seeds->getAllSeedInfo()) byIndex.push_back(seed->get_id());
    Longs byId;
    for (SeedInfo* seed : seeds->getAllSeedInfoOrderById()) byId.push_back(seed->get_id());
    EXPECT_EQ(byIndex, (Longs{12, 13, 11})); // index 1, 2, 3
    EXPECT_EQ(byId, (Longs{11, 12, 13}));
}

TEST_F(CatalogueManagersTest, WithoutADatabaseThereAreNoSeeds) {
    // Has to come before the manager is fetched, which must then find nothing to load.
    breakDatabase();
    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    EXPECT_TRUE(seeds->getAllSeedInfo().empty());
    EXPECT_EQ(seeds->getSeedInfoByID(11), nullptr);
    EXPECT_EQ(seeds->getAllSeedCount(), 0);
    // With no record for the id the change is dropped and the mark stays clear.
    seeds->syncSeedCountByID(11, 1);
    EXPECT_EQ(seeds->getDataDirtyId(), -1);
}

TEST_F(CatalogueManagersTest, ChosenBackgroundsStartAtTheDefaultsAndAreStored) {
    SceneInfoManager* scenes = SceneInfoManager::getInstance();
    EXPECT_EQ(scenes->getFloricultureBackground(), "scene/4001004.png");
    EXPECT_EQ(scenes->getDressRoomBackground(), "scene/4001001.png");
    EXPECT_EQ(scenes->getCurrentSceneInfoID(SCENE_TYPE_GARDEN), 4001004);
    EXPECT_EQ(scenes->getCurrentSceneInfoID(SCENE_TYPE_DRESS), 4001001);

    // Choosing what is already chosen returns false and writes no key, so the default goes on
    // applying through the key's absence.
    EXPECT_FALSE(scenes->setCurrentBackground(4001004)); // already the default
    EXPECT_FALSE(engine::Settings::instance().has("KEY_GARDEN_CHOOSE"));
    EXPECT_FALSE(scenes->setCurrentBackground(1234)); // no such background

    // One setter serves both rooms: the background's own type picks the key, so the garden choice
    // below leaves this one in place.
    EXPECT_TRUE(scenes->setCurrentBackground(4001003)); // a dressing-room one
    EXPECT_FALSE(scenes->setCurrentBackground(4001003));
    EXPECT_TRUE(scenes->setCurrentBackground(4001002)); // a garden one
    restartSettings();
    EXPECT_EQ(engine::Settings::instance().getString("KEY_DRESS_CHOOSE"), "scene/4001003.png");
    EXPECT_EQ(scenes->getDressRoomBackground(), "scene/4001003.png");
    EXPECT_EQ(scenes->getCurrentSceneInfoID(SCENE_TYPE_GARDEN), 4001002);

    // A stored text that matches no background is not handed on; the garden falls back to its
    // default.
    engine::Settings::instance().setString("KEY_GARDEN_CHOOSE", "none");
    EXPECT_EQ(scenes->getFloricultureBackground(), "scene/4001004.png");
    // Any type but the garden is the dressing room here.
    EXPECT_EQ(scenes->getCurrentBackground(static_cast<SceneType>(7)), "scene/4001003.png");
}

TEST_F(CatalogueManagersTest, BackgroundsByType) {
    SceneInfoManager* scenes = SceneInfoManager::getInstance();
    EXPECT_EQ(idsOf(scenes->getSceneInfoByType(SCENE_TYPE_GARDEN)), (Longs{4001004, 4001002}));
    // 4001006 stands twice because two rows share the id, and both count towards the 2 + 5 = 7
    // below.
    EXPECT_EQ(idsOf(scenes->getSceneInfoByType(SCENE_TYPE_DRESS)),
              (Longs{4001001, 4001003, 4001005, 4001006, 4001006}));
    EXPECT_TRUE(scenes->getSceneInfoByType(static_cast<SceneType>(3)).empty());
    EXPECT_EQ(scenes->getAllSceneCount(), 7);
}

TEST_F(CatalogueManagersTest, UnlockingSendsOneEventPerBackgroundRowAndOnePerGirl) {
    CollectionRecorder recorder;
    SceneInfoManager::getInstance()->unlockScene(4001006); // two rows
    EXPECT_EQ(recorder.events, (std::vector<CollectionEvent>{{4001006, 4, true}, {4001006, 4, true}}));
    EXPECT_TRUE(SceneInfoManager::getInstance()->isSceneUnlocked(4001006));
    SceneInfoManager::getInstance()->unlockScene(42);
    EXPECT_EQ(recorder.events.size(), 2u);

    recorder.events.clear();
    GirlInfoManager* girls = GirlInfoManager::getInstance();
    EXPECT_FALSE(girls->isGirlUnlocked(9002));
    girls->unlockGirl(9002);
    girls->unlockGirl(77); // no such girl
    EXPECT_EQ(recorder.events, (std::vector<CollectionEvent>{{9002, 3, true}}));
    // The girl's unlock has to be in the settings store to outlast this.
    restartSettings();
    EXPECT_TRUE(girls->isGirlUnlocked(9002));
    EXPECT_TRUE(girls->isGirlUnlocked(77)); // no record: nothing to lock
}

TEST_F(CatalogueManagersTest, GirlsAreListedByIdWithTheirTexts) {
    GirlInfoManager* girls = GirlInfoManager::getInstance();
    // 4001005 is also the id of a dressing-room background, so an id alone does not tell a girl
    // from a background.
    EXPECT_EQ(idsOf(girls->getAllGirlInfo()), (Longs{9001, 9002, 9003, 4001005}));
    // Ends the test on null, before the next lines would dereference it.
    ASSERT_NE(girls->getGirlInfoByID(9002), nullptr);
    EXPECT_EQ(girls->getGirlInfoByID(9002)->getName(), "Ava");
    EXPECT_EQ(girls->getGirlInfoByID(9002)->getGetWay(), "Grow it");
    EXPECT_EQ(girls->getGirlInfoByID(5), nullptr);
    EXPECT_EQ(girls->getAllGirlCount(), 4);
}

} // namespace
} // namespace gamedata_test
