// A season on the garden's stage, through the real layouts and touches: a
// seed from the tray sown on plot 1, watered and grown to level 5 by the
// game's first level-up, its reward collected through the counter strip, a
// summon that completes a suit, and a second grown flower whose summon gives
// an item already owned, sold.
#include <cstdlib>

#include "Collection/CollectionTipUtil.h"
#include "Floriculture/AchivementPopup.h"
#include "Floriculture/FlowerAccomplishPopup.h"
#include "Floriculture/FlowerTimerController.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/SeedNode.h"
#include "Floriculture/SeedPageContrler.h"
#include "Floriculture/SummonAniPopup.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/LevelInfo.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GardenStage.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/Util/SingleTon.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"

using garden_test::GardenStage;

namespace {

class GardenScenarioTest : public GardenStage {
protected:
    void SetUp() override {
        GardenStage::SetUp();
        useFixtureTables("summon"); // gold and diamond chances of 100 for flowers 2001001 and 2001002
        giveSeeds(2001001, 1);
        VirtualCurrencyManager::getInstance()->setGoldValue(1000);
        buildGarden(true);
    }
};

TEST_F(GardenScenarioTest, ASeedGrowsIntoASuitsLastItemAndASecondFlowerIsSold) {
    engine::Settings& settings = engine::Settings::instance();
    GroundNode* first = plot(1);

    // Sown from the tray.
    dragSeedOnto(1, first);
    EXPECT_EQ(SeedInfoManager::getInstance()->getSeedCount(2001001), 0);
    playToEnd("csb/sow.csb", "in");
    frames(1);
    ASSERT_EQ(first->getFlowerId(), 2001001);
    EXPECT_EQ(settings.getInt("KEY_PLANTED_FLOWER_1"), 2001001);
    EXPECT_EQ(tray_->getItemNode(1), nullptr) << "the last seed's item went on the next frame";

    // Watered through its button, then the clock moves on.
    clearEffects();
    tapNode(find(first, "btn_water"));
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/ui/watering.mp3"}));
    frames(1);
    passSeconds(61);
    LevelInfo* state = first->getLevelInfo();
    EXPECT_EQ(state->getLevel(), 5) << "the game's first level-up";
    EXPECT_TRUE(first->isUpgraded());

    // The reward through the strip; the experience a second later.
    const int goldBefore = gold(), diamondsBefore = diamonds(), experienceBefore = experience();
    tapPlot(1);
    EXPECT_EQ(gold(), goldBefore + state->getCoin());
    EXPECT_EQ(diamonds(), diamondsBefore + state->getCrystal());
    EXPECT_FALSE(icons(strip_).empty()) << "the coins fly into the strip";
    std::vector<FlowerAccomplishPopup*> grown = popups<FlowerAccomplishPopup>();
    ASSERT_EQ(grown.size(), 1u);
    advance(1.05);
    EXPECT_EQ(experience(), experienceBefore + (state->getCoin() + 9) / 10);

    // A summon at chance 100 with the suit's other eight items owned.
    std::srand(20261229);
    std::rand(); // the chance
    const int drawn = 1000001 + std::rand() % 9;
    std::srand(20261229);
    sql("UPDATE SuitComponent SET unlock = 1 WHERE suit_id = 2001001 AND id != " + std::to_string(drawn) +
        ";");
    playToEnd("csb/flower_accomplish.csb", "in");
    const int goldBeforeSummon = gold();
    tapNode(find(grown[0], "btn_buy_g"));
    EXPECT_EQ(gold(), goldBeforeSummon - 50);
    EXPECT_EQ(FlowerInfoManager::getInstance()->getFullGrowedFlowerCount(2001001), 1);
    std::vector<SummonAniPopup*> results = popups<SummonAniPopup>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->getWonItemId(), drawn);
    EXPECT_TRUE(find(results[0], "have")->isVisible());
    EXPECT_FALSE(find(results[0], "not_have")->isVisible());
    EXPECT_TRUE(SuitDataManager::getInstance()->isSuitUnlocked(2001001))
        << "the last item completes the suit";
    CollectionTipUtil* tips = SingleTon<CollectionTipUtil>::getInstance();
    EXPECT_NE(tips->popup(), nullptr) << "the suit's collected popup";
    EXPECT_EQ(tips->pendingCount(), 1u) << "the girl's, queued behind it";

    // The collected popups close first: they lie above everything.
    for (int i = 0; i < 3 && tips->popup(); ++i) {
        playToEnd("csb/gain.csb", "in");
        tapNode(find(tips->popup(), "btn_ok"));
        playToEnd("csb/gain.csb", "out");
        frames(1);
    }
    EXPECT_EQ(tips->popup(), nullptr);

    // The completed suit counts for the fashion award, whose popup comes on top.
    std::vector<AchivementPopup*> award = popups<AchivementPopup>();
    ASSERT_EQ(award.size(), 1u);
    playToEnd("csb/grade_get.csb", "in");
    tapNode(find(award[0], "btn_ok"));
    playToEnd("csb/grade_get.csb", "out");
    frames(1);
    // Closing the result frees the plot.
    tapNode(find(results[0], "btn_close"));
    frames(1);
    EXPECT_TRUE(first->isFree());
    EXPECT_FALSE(settings.has("KEY_PLANTED_FLOWER_1"));
    EXPECT_TRUE(popups<SummonAniPopup>().empty());

    // A second grown flower whose summon gives an item already owned: sold.
    sql("UPDATE SuitComponent SET unlock = 1 WHERE suit_id = 2001002;");
    plant(2, 2001002);
    plot(2)->getLevelInfo()->updateLevel(5);
    tapPlot(2);
    grown = popups<FlowerAccomplishPopup>();
    ASSERT_FALSE(grown.empty());
    playToEnd("csb/flower_accomplish.csb", "in");
    tapNode(find(grown.back(), "btn_buy_g"));
    results = popups<SummonAniPopup>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(find(results[0], "have")->isVisible());
    EXPECT_TRUE(find(results[0], "not_have")->isVisible());
    SuitComponent* owned = SuitDataManager::getInstance()->getComponentByID(results[0]->getWonItemId());
    ASSERT_NE(owned, nullptr);
    const SummonAniPopup::SalePrice sale = SummonAniPopup::salePrice(owned->get_gold(), owned->get_diamond());
    EXPECT_EQ(textOf(results[0], "text_number"), "+" + std::to_string(sale.amount));
    const int goldBeforeSale = gold();
    tapNode(find(results[0], "btn_sell"));
    frames(1);
    EXPECT_EQ(gold(), goldBeforeSale + sale.amount);
    EXPECT_TRUE(plot(2)->isFree());
    EXPECT_TRUE(popups<SummonAniPopup>().empty());
    EXPECT_FALSE(FlowerTimerController::exists()) << "the garden's clocks are the flowers' frames";
}

} // namespace
