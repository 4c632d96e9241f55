// Each reward flow cut after every one of its steps: a child process runs the
// first steps and ends without another write (as a kill does); a second one
// starts over from the files (settings reloaded, database reopened,
// singletons rebuilt), runs the launch's credit of owed rewards and counts
// what the player paid and received. Every reward paid for or claimed is
// received exactly once, whatever step the cut came after.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Floriculture/GainRewardPopup.h"
#include "GameData/MissionManager.h"
#include "GameData/OwedRewards.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GameData/Weight.h"
#include "MetaScreens/DailyBonusLayer.h"
#include "MetaScreens/DailyBonusManager.h"
#include "MetaScreens/FortuneWheel.h"
#include "MetaScreens/MissionPopup.h"
#include "ScreensTest.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

namespace {

namespace fs = std::filesystem;

constexpr long long kNow = 1800000000;
const long kSeeds[] = {2001001, 2001002, 2001004, 2001006, 2001013, 2001016, 2001025};

// What the player holds after the restart.
struct Holdings {
    long long gold = 0, diamonds = 0, seeds = 0, claims = 0, rewarded = 0, owed = 0;
};

class RewardsCutTest : public screens_test::ScreensTest {
protected:
    using Step = std::function<void()>;

    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::setFixedSeconds(kNow);
    }
    std::string file(const char* name) const { return writable_ + name; }
    void saveBaseline() {
        engine::Settings::instance().flush();
        fs::copy_file(file("settings.plist"), file("baseline.plist"), fs::copy_options::overwrite_existing);
        fs::copy_file(file("ZorvikDB.db"), file("baseline.db"), fs::copy_options::overwrite_existing);
    }
    void restoreBaseline() {
        fs::copy_file(file("baseline.plist"), file("settings.plist"), fs::copy_options::overwrite_existing);
        fs::copy_file(file("baseline.db"), file("ZorvikDB.db"), fs::copy_options::overwrite_existing);
    }
    // Runs fn in a child process that then ends at once; true when it ran to its end.
    static bool inChild(const std::function<void()>& fn) {
        const pid_t child = fork();
        if (child == 0) {
            engine::Settings::instance().reload();
            fn();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // The restart: the launch's credit, then what the player holds.
    Holdings restart() {
        const std::string out = file("holdings.txt");
        EXPECT_TRUE(inChild([out] {
            OwedRewards::creditAll();
            Holdings h;
            VirtualCurrencyManager* currency = VirtualCurrencyManager::getInstance();
            h.gold = currency->getGoldValue();
            h.diamonds = currency->getDiamondValue();
            for (long id : kSeeds) h.seeds += SeedInfoManager::getInstance()->getSeedCount(id);
            h.claims =
                std::atol(engine::Settings::instance().getString(DailyBonusManager::kClaimsKey, "0").c_str());
            for (MissionDailyInfo* mission : MissionManager::getInstance()->getMissionDaily())
                h.rewarded += mission->getMissionRewarded() ? 1 : 0;
            h.owed = static_cast<long long>(OwedRewards::sources().size());
            std::ofstream(out) << h.gold << " " << h.diamonds << " " << h.seeds << " " << h.claims << " "
                               << h.rewarded << " " << h.owed;
        }));
        Holdings h;
        std::ifstream(out) >> h.gold >> h.diamonds >> h.seeds >> h.claims >> h.rewarded >> h.owed;
        return h;
    }
    // Cuts the flow after each step (and once after all of them), checking each restart.
    void cutAfterEveryStep(const std::vector<Step>& steps,
                           const std::function<void(size_t, const Holdings&)>& check) {
        saveBaseline();
        for (size_t cut = 0; cut <= steps.size(); ++cut) {
            SCOPED_TRACE("cut after step " + std::to_string(cut));
            restoreBaseline();
            ASSERT_TRUE(inChild([&] {
                for (size_t i = 0; i < cut; ++i) steps[i]();
            }));
            const Holdings after = restart();
            EXPECT_EQ(after.owed, 0) << "the launch leaves nothing owed";
            check(cut, after);
        }
    }
};

TEST_F(RewardsCutTest, APaidWheelSpinGivesItsPrizeOnceWhereverItIsCut) {
    VirtualCurrencyManager::getInstance()->setDiamondValue(30);
    engine::Settings::instance().setString(FortuneWheel::kTimerKey, std::to_string(kNow));
    engine::Settings::instance().flush();
    const Holdings before = restart();
    unsigned seed = 1;
    for (;; ++seed) {
        std::srand(seed);
        if (Weight::GetWeightIndex(FortuneWheel::weights()) == 3) break; // 500 gold
    }
    std::vector<Step> steps = {
        [this] {
            FortuneWheel::show();
            playToEnd("csb/raffle.csb", "in");
        },
        [this, seed] {
            std::srand(seed);
            tapNode(onStage("btn_start"));
        },
        [this] { advance(3); },
        [this] { advance(3.2); }, // the reward popup is up
        [this] {
            for (GainRewardPopup* popup : childrenOfScene<GainRewardPopup>()) popup->dismiss();
        },
        [this] { frames(60); },
    };
    cutAfterEveryStep(steps, [&](size_t, const Holdings& after) {
        const long long spent = before.diamonds - after.diamonds;
        EXPECT_TRUE(spent == 0 || spent == 10) << spent;
        EXPECT_EQ(after.gold - before.gold, spent == 10 ? 500 : 0);
    });
}

TEST_F(RewardsCutTest, AMissionsGoldIsReceivedOnceForItsRewardFlag) {
    VXHelper::getInstance()->resetNewDay();
    engine::Settings::instance().setString(KEY_DAILY_MISSION, "1,2,3");
    engine::Settings::instance().setInt("MISSION_PROGRESS_summon", 1);
    engine::Settings::instance().flush();
    const Holdings before = restart();
    std::vector<Step> steps = {
        [this] {
            std::vector<MissionDailyInfo*>& missions = MissionManager::getInstance()->getMissionDaily();
            MissionManager::getInstance()->increaseMission(MISSION_FLOWER, missions[1]->getMissionTarget());
            MissionPopup::show(0);
            playToEnd("csb/task.csb", "in");
        },
        [this] { tapNode(find(onStage("task_2"), "btn_get")); },
        [this] {
            for (GainRewardPopup* popup : childrenOfScene<GainRewardPopup>()) popup->dismiss();
        },
        [this] { frames(60); },
    };
    cutAfterEveryStep(steps, [&](size_t, const Holdings& after) {
        EXPECT_EQ(after.gold - before.gold, 100 * (after.rewarded - before.rewarded));
    });
}

TEST_F(RewardsCutTest, DaySevensSixGrantsAreReceivedOnceForTheClaim) {
    engine::Settings::instance().setString(DailyBonusManager::kClaimsKey, "6");
    engine::Settings::instance().setString(DailyBonusManager::kLastDayKey, std::to_string(kNow / 86400 - 1));
    engine::Settings::instance().flush();
    const Holdings before = restart();
    int sixRows = 0;
    {
        // The table's first six boxes, read in a child so that this process builds no manager.
        const std::string out = file("rows.txt");
        inChild([out] {
            int total = 0;
            for (int i = 0; i < 6; ++i)
                total += DailyBonusManager::getInstance()->getBonusCfgByDay(i)->getBonusQTY();
            std::ofstream(out) << total;
        });
        std::ifstream(out) >> sixRows;
    }
    ASSERT_GT(sixRows, 0);
    std::vector<Step> steps = {
        [this] {
            DailyBonusLayer::show(BONUS_SHOW_AUTO);
            playToEnd("csb/daliy.csb", "in");
        },
        [this] { tapNode(onStage("day_7")); },
        [this] { frames(1); },
        [this] { advance(0.8); },
        [this] { advance(0.8); },
        [this] { advance(1.6); },
        [this] { advance(1.0); },
        [this] { frames(60); },
    };
    cutAfterEveryStep(steps, [&](size_t, const Holdings& after) {
        EXPECT_EQ(after.seeds - before.seeds, sixRows * (after.claims - before.claims))
            << before.claims << " -> " << after.claims;
    });
}

} // namespace
