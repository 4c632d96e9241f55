// The garden's flows that store several things cut after every write that
// reaches a file (the settings file renamed into place, a database statement
// committed): a child process builds the garden from the files, runs the flow
// up to the cut and ends there (as a kill does); a second one starts over from
// the files, runs the launch's credit of owed rewards and reads what is
// stored. Whatever the cut, the flow is stored whole or not at all: a seed is
// spent only with its flower planted and its mission counted, a level reached
// only with its reward waiting, a reward paid only with the plot collected, a
// summon paid only with its item won.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "CutPoints.h"
#include "Floriculture/Flower.h"
#include "Floriculture/FlowerAccomplishPopup.h"
#include "Floriculture/GroundNode.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/MissionManager.h"
#include "GameData/OwedRewards.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GameData/Weight.h"
#include "GardenStage.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

namespace {

using cut_points::inChild;

constexpr long long kNow = 1800000000;
constexpr int kFlower = 2001001;
constexpr int kPlot = 1;
const std::string kGrowth = std::to_string(kFlower) + std::to_string(kPlot);

// What is stored after the restart.
struct Stored {
    long long seeds = 0, planted = 0, level = 0, watered = 0, upgraded = 0, gold = 0, sown = 0, owed = 0;
    long long items = 0; // unlocked items of the flower's suit
};

class GardenCutTest : public garden_test::GardenStage {
protected:
    using Step = std::function<void()>;

    void SetUp() override {
        GardenStage::SetUp();
        engine::Clock::setFixedSeconds(kNow);
        cut_points::watchDatabase();
        engine::Settings& settings = engine::Settings::instance();
        settings.setBool("key_init_guidance", true);
        settings.setBool(Flower::kFirstPlantKey, false);
        VXHelper::getInstance()->resetNewDay();
        settings.setString(KEY_DAILY_MISSION, "1,2,3"); // the sow mission among today's
        settings.flush();
    }
    std::string file(const char* name) const { return writable_ + name; }
    // Everything runs in children (cut_points::inChild), so that this process
    // builds no manager from the files: each child builds its own, as a launch does.
    void saveBaseline(const Step& prepare) {
        ASSERT_TRUE(inChild([&] {
            prepare();
            engine::Settings::instance().flush();
        }));
        cut_points::saveBaseline(writable_);
    }
    void restoreBaseline() { cut_points::restoreBaseline(writable_); }
    // The restart: the launch's credit, then what is stored.
    Stored restart() {
        const std::string out = file("stored.txt");
        EXPECT_TRUE(inChild([out] {
            OwedRewards::creditAll();
            const engine::Settings& settings = engine::Settings::instance();
            Stored s;
            s.seeds = SeedInfoManager::getInstance()->getSeedCount(kFlower);
            s.planted = settings.getInt("KEY_PLANTED_FLOWER_" + std::to_string(kPlot), -1);
            s.level = settings.getInt("LEVEL_KEY_" + kGrowth, 1);
            s.watered = settings.getBool("WATERED_KEY_" + kGrowth, false);
            s.upgraded = settings.getBool("isUpgraded_" + std::to_string(kPlot), false);
            s.gold = VirtualCurrencyManager::getInstance()->getGoldValue();
            s.sown = settings.getInt("KEY_MISSION_PROGRESSsow", 0);
            s.owed = static_cast<long long>(OwedRewards::sources().size());
            s.items = SuitDataManager::getInstance()->getSuitUnlockedComponentsCount(kFlower);
            std::ofstream(out) << s.seeds << " " << s.planted << " " << s.level << " " << s.watered << " "
                               << s.upgraded << " " << s.gold << " " << s.sown << " " << s.owed << " "
                               << s.items;
        }));
        Stored s;
        std::ifstream(file("stored.txt")) >> s.seeds >> s.planted >> s.level >> s.watered >> s.upgraded >>
            s.gold >> s.sown >> s.owed >> s.items;
        return s;
    }
    // Builds the garden from the files and runs the steps, cut after that
    // many writes (0: none); answers how many writes the whole flow made.
    int runFlow(const std::vector<Step>& steps, int cutAt) {
        const std::string out = file("writes.txt");
        EXPECT_TRUE(inChild([&] {
            // The garden's build is part of the flow: a level-up runs in its first frame.
            cut_points::written = 0;
            cut_points::cutAt = cutAt;
            buildGarden(true);
            for (const Step& step : steps) step();
            std::ofstream(out) << cut_points::written;
            if (cutAt > 0) _exit(2); // the flow wrote less than when it was counted
        }));
        int writes = 0;
        std::ifstream(out) >> writes;
        return writes;
    }
    // The flow whole, then cut after each of its writes; each restart checked.
    void cutAfterEveryWrite(const std::vector<Step>& steps, const std::function<void(const Stored&)>& check) {
        restoreBaseline();
        const Stored before = restart();
        restoreBaseline();
        const int writes = runFlow(steps, 0);
        {
            SCOPED_TRACE("the flow whole");
            const Stored whole = restart();
            EXPECT_NE(whole.planted + whole.level * 10 + whole.gold,
                      before.planted + before.level * 10 + before.gold)
                << "the whole flow stores what it does";
            check(whole);
        }
        EXPECT_GT(writes, 0);
        for (int write = 1; write <= writes; ++write) {
            SCOPED_TRACE("cut after write " + std::to_string(write) + " of " + std::to_string(writes));
            restoreBaseline();
            runFlow(steps, write);
            const Stored after = restart();
            EXPECT_EQ(after.owed, 0) << "the launch leaves nothing owed";
            check(after);
        }
        restoreBaseline();
        EXPECT_EQ(restart().gold, before.gold);
    }
};

TEST_F(GardenCutTest, ASeedIsSpentOnlyWithItsFlowerPlantedAndItsMissionCounted) {
    saveBaseline([this] { giveSeeds(kFlower, 3); });
    cutAfterEveryWrite({[this] { dragSeedOnto(1, plot(kPlot)); }, [this] { frames(120); }},
                       [](const Stored& after) {
                           const bool sown = after.planted == kFlower;
                           EXPECT_EQ(after.seeds, sown ? 2 : 3);
                           EXPECT_EQ(after.sown, sown ? 1 : 0);
                           EXPECT_TRUE(sown || after.planted == -1) << after.planted;
                       });
}

TEST_F(GardenCutTest, ALevelIsReachedOnlyWithItsRewardWaiting) {
    saveBaseline([this] {
        engine::Settings& settings = engine::Settings::instance();
        settings.setInt("KEY_PLANTED_FLOWER_" + std::to_string(kPlot), kFlower);
        settings.setInt("LEVEL_KEY_" + kGrowth, 3);
        settings.setBool("WATERED_KEY_" + kGrowth, true);
        // The level's 300 s ran out while the game was closed.
        settings.setString("ACTIVE_KEY_" + kGrowth, std::to_string(kNow - 400));
    });
    cutAfterEveryWrite({[this] { frames(3); }}, [](const Stored& after) {
        EXPECT_EQ(after.planted, kFlower);
        if (after.level == 3) {
            EXPECT_TRUE(after.watered);
            EXPECT_FALSE(after.upgraded);
        } else {
            EXPECT_EQ(after.level, 4);
            EXPECT_FALSE(after.watered);
            EXPECT_TRUE(after.upgraded) << "the level's reward waits";
        }
    });
}

TEST_F(GardenCutTest, ALevelsRewardIsPaidOnlyWithThePlotCollected) {
    saveBaseline([this] {
        engine::Settings& settings = engine::Settings::instance();
        settings.setInt("KEY_PLANTED_FLOWER_" + std::to_string(kPlot), kFlower);
        settings.setInt("LEVEL_KEY_" + kGrowth, 4); // pays 25 gold
        settings.setBool("isUpgraded_" + std::to_string(kPlot), true);
        VirtualCurrencyManager::getInstance()->setGoldValue(100);
    });
    cutAfterEveryWrite({[this] { tapPlot(kPlot); }, [this] { frames(90); }}, [](const Stored& after) {
        EXPECT_EQ(after.level, 4);
        EXPECT_EQ(after.gold, after.upgraded ? 100 : 125);
    });
}

TEST_F(GardenCutTest, ASummonIsPaidOnlyWithTheItemItWon) {
    // None of the suit's items owned yet: whichever is drawn is won, not offered for sale.
    sql("UPDATE SuitComponent SET unlock = 0 WHERE suit_id = " + std::to_string(kFlower));
    saveBaseline([this] {
        engine::Settings& settings = engine::Settings::instance();
        settings.setInt("KEY_PLANTED_FLOWER_" + std::to_string(kPlot), kFlower);
        settings.setInt("LEVEL_KEY_" + kGrowth, 5);
        VirtualCurrencyManager::getInstance()->setGoldValue(1000);
    });
    // A draw that wins with gold.
    const int chance = FlowerInfoManager::getInstance()->getInfo(kFlower)->getSummonProbNormal();
    const int price = FlowerInfoManager::getInstance()->getInfo(kFlower)->getCostCoin();
    unsigned seed = 1;
    for (;; ++seed) {
        std::srand(seed);
        if (Weight::GetWeightIndex({100 - chance, chance}) == 1) break;
    }
    restoreBaseline();
    const long long owned = restart().items;
    cutAfterEveryWrite({[this] {
                            FlowerAccomplishPopup::show(kPlot);
                            playToEnd("csb/flower_accomplish.csb", "in");
                        },
                        [this, seed] {
                            std::srand(seed);
                            tapNode(onStage("btn_buy_g"));
                        },
                        [this] { frames(60); }},
                       [price, owned](const Stored& after) {
                           const bool paid = after.gold == 1000 - price;
                           EXPECT_TRUE(paid || after.gold == 1000) << after.gold;
                           EXPECT_EQ(after.items - owned, paid ? 1 : 0)
                               << "the item won comes with the payment";
                       });
}

TEST_F(GardenCutTest, AFreedPlotIsEmptyOrKeepsItsGrownFlower) {
    saveBaseline([] {
        engine::Settings& settings = engine::Settings::instance();
        settings.setInt("KEY_PLANTED_FLOWER_" + std::to_string(kPlot), kFlower);
        settings.setInt("LEVEL_KEY_" + kGrowth, 5);
    });
    cutAfterEveryWrite({[this] { EXPECT_TRUE(plot(kPlot)->removeFlower()); }}, [](const Stored& after) {
        EXPECT_TRUE(after.planted == -1 || after.level == 5)
            << "flower " << after.planted << " at level " << after.level;
    });
}

} // namespace
