// Catalogue records filled from the fixture tables and database: unlock and
// viewed flags in the settings store, list cells, texts by localization id.
#include <gtest/gtest.h>

#include "GameData/FlowerInfo.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/GirlInfoManager.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameDataTest.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/platform/Settings.h"

namespace gamedata_test {
namespace {

using Ints = std::vector<int>;

// Adds nothing to the shared fixture but a test group of its own. The tests ask the singleton
// managers for records by id, read them through their getters, and in places compare them with the
// settings store directly. Where persistence matters, the settings are restarted between the write
// and the read.
class RecordsTest : public GameDataTest {};

TEST_F(RecordsTest, FreeBackgroundsAreUnlockedAndStoredWhenTheTableIsRead) {
    struct Case {
        long id;
        bool unlocked;
        bool garden;
    };
    const Case cases[] = {
        {4001004, true, true},   // 0 + 0
        {4001001, true, false},  // 0 + 0, dressing room
        {4001002, false, true},  // 10 diamonds; "garden" 2 is a garden
        {4001003, true, false},  // 100 + -100 adds up to 0; empty "garden"
        {4001005, false, false}, // 1 gold
    };
    // Must come before the restart: the free backgrounds get their flag when the manager reads its
    // table, and the restart then shows whether that flag was flushed. With the two lines swapped,
    // a flag that was set but not flushed would still pass.
    SceneInfoManager* scenes = SceneInfoManager::getInstance();
    restartSettings(); // only what was flushed survives
    for (const Case& c : cases) {
        SceneInfo* scene = scenes->getSceneInfoByID(c.id);
        ASSERT_NE(scene, nullptr) << c.id;
        EXPECT_EQ(scene->isUnlock(), c.unlocked) << c.id;
        // The flag is read from the store as well, under the prefix plus the id, such as
        // KEY_UNLOCKED_PREFIX_4001004, so the record's answer and the stored one have to agree.
        EXPECT_EQ(engine::Settings::instance().getBool("KEY_UNLOCKED_PREFIX_" + std::to_string(c.id)),
                  c.unlocked)
            << c.id;
        EXPECT_EQ(scene->getIsGarden(), c.garden) << c.id;
    }
    EXPECT_EQ(scenes->getSceneInfoByID(4001004)->getName(), "Morning garden");
    EXPECT_EQ(scenes->getSceneInfoByID(4001002)->getGetWay(), "Buy it");
    EXPECT_EQ(scenes->getSceneInfoByID(4001002)->getDiamondCost(), 10);
}

TEST_F(RecordsTest, BackgroundAndGirlOfOneIdShareTheirUnlockFlag) {
    SceneInfo* scene = SceneInfoManager::getInstance()->getSceneInfoByID(4001005);
    GirlInfo* girl = GirlInfoManager::getInstance()->getGirlInfoByID(4001005);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(girl, nullptr);
    // The scene record is fetched before the girl is unlocked and is not fetched again. Its answer
    // changes all the same, so isUnlock has to look at the shared flag each time and may not keep
    // a copy from loading.
    EXPECT_FALSE(scene->isUnlock());
    girl->unlock();
    EXPECT_TRUE(scene->isUnlock());
}

TEST_F(RecordsTest, FlowerListCellsAndTexts) {
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    FlowerInfo* rose = flowers->getInfo(11);
    ASSERT_NE(rose, nullptr);
    EXPECT_EQ(rose->getChangeIds(), (Ints{11, 12, 13})); // three ids, two weights: not matched
    EXPECT_EQ(rose->getWeights(), (Ints{90, 10}));
    EXPECT_EQ(rose->getName(), "Rose"); // the first of two rows with id 11
    // The remaining cells have to come from the same row as the name, the first one with id 11.
    EXPECT_EQ(rose->getSpineId(), 1);
    EXPECT_EQ(rose->getSummonProbMagic(), 80);
    EXPECT_EQ(rose->getCostCoin(), 50);
    EXPECT_EQ(rose->getCostDiamond(), 3);

    FlowerInfo* tulip = flowers->getInfo(12);
    ASSERT_NE(tulip, nullptr);
    EXPECT_EQ(tulip->getChangeIds(), (Ints{0})); // an empty cell is one entry 0
    EXPECT_EQ(tulip->getWeights(), (Ints{0}));

    FlowerInfo* odd = flowers->getInfo(13);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getName(), ""); // "rose" is id 0, which the table lacks

    EXPECT_EQ(FlowerInfo().getId(), -1);
    FlowerInfo unfilled;
    // A null table is refused with false, and the record keeps the id -1 it was constructed with,
    // which marks it as unfilled.
    EXPECT_FALSE(unfilled.initFromCSV(nullptr, 1));
    EXPECT_EQ(unfilled.getId(), -1);
}

TEST_F(RecordsTest, DatabaseRecordsReadTheirColumnsByName) {
    SeedInfo* seed = SeedInfoManager::getInstance()->getSeedInfoByID(12);
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->get_name(), "Tulip seed");
    EXPECT_EQ(seed->get_description(), "Sow it");
    EXPECT_EQ(seed->get_diamond(), 5);
    EXPECT_EQ(seed->get_index(), 1);

    SuitInfo* suit = SuitDataManager::getInstance()->getSuitInfoByID(11);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->get_name(), "Spring suit");
    // The suit refers to its items by id; 1109 is the handbag that the wardrobe tests unlock to
    // complete suit 11.
    EXPECT_EQ(suit->get_handbag(), 1109);
    EXPECT_EQ(suit->get_reference_girl_id(), 9001);

    SuitComponent* item = SuitDataManager::getInstance()->getComponentByID(1107);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->get_type(), "dress"); // a category key, not a text id
    EXPECT_EQ(item->get_name(), "Dress");
    EXPECT_EQ(item->get_suit_id(), 11);
    EXPECT_EQ(item->get_gold(), 500);
    EXPECT_TRUE(item->get_unlock());
}

TEST_F(RecordsTest, RecordTextsFollowALanguageSwitchAndSetTextsStayAsSet) {
    FlowerInfo* rose = FlowerInfoManager::getInstance()->getInfo(11);
    SceneInfo* garden = SceneInfoManager::getInstance()->getSceneInfoByID(4001004);
    GirlInfo* ava = GirlInfoManager::getInstance()->getGirlInfoByID(9002);
    SeedInfo* seed = SeedInfoManager::getInstance()->getSeedInfoByID(12);
    SeedInfo* renamed = SeedInfoManager::getInstance()->getSeedInfoByID(13);
    SuitInfo* suit = SuitDataManager::getInstance()->getSuitInfoByID(11);
    SuitComponent* item = SuitDataManager::getInstance()->getComponentByID(1107);
    // All seven records are fetched before the language changes, so the texts below come from
    // records that already exist, not from ones loaded in Chinese.
    ASSERT_TRUE(rose && garden && ava && seed && renamed && suit && item);
    // A text set by hand replaces the localized one for good: the switch below must leave "My
    // seed" alone.
    renamed->set_name("My seed");
    // Reading the English name first matters: a getter that kept its first result would still
    // return "Tulip seed" after the switch and fail below.
    ASSERT_EQ(seed->get_name(), "Tulip seed"); // read before the switch, in English

    vimbaFramework::Localization::getInstance()->setLanguage("zh");
    // The getters run while this array is built, so it has to stay below setLanguage; above it,
    // the pairs would hold English texts.
    const std::pair<std::string, std::string> texts[] = {
        {rose->getName(), "玫瑰"},
        {garden->getName(), "早晨花园"},
        {ava->getName(), "艾娃"},
        {seed->get_name(), "郁金香种子"},
        {seed->get_description(), "种下它"},
        {suit->get_name(), "春装"},
        {suit->get_way_to_get(), "种出来"},
        {item->get_name(), "连衣裙"},
        {renamed->get_name(), "My seed"},
        {rose->getDescription(), ""}, // the Chinese table lacks it
    };
    for (const auto& [shown, expected] : texts) EXPECT_EQ(shown, expected);
}

TEST_F(RecordsTest, ViewedFlagOfAWardrobeItemSurvivesARestart) {
    SuitComponent* item = SuitDataManager::getInstance()->getComponentByID(1201);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsViewed());
    // Only the setter is called before the restart, with no explicit flush, so setting the flag
    // has to be enough to make it last.
    item->setIsViewed(true);
    restartSettings();
    EXPECT_TRUE(item->IsViewed());
    // Reads the key itself, prefix plus item id, so the check does not rest on the record's word
    // alone.
    EXPECT_TRUE(engine::Settings::instance().getBool("Suit_Component_View_Status_Prefix_1201"));
}

} // namespace
} // namespace gamedata_test
