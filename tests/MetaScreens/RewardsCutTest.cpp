// Each reward flow cut after every one of its steps and after every write that
// reaches a file (the settings file renamed into place, a database statement
// committed): a child process runs the flow up to the cut and ends there
// without another write (as a kill does); a second one starts over from the
// files (settings reloaded, database reopened, singletons rebuilt), runs the
// launch's credit of owed rewards and counts what the player paid and
// received. Every reward paid for or claimed is received exactly once,
// wherever the cut came.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "CutPoints.h"
#include "DressUp/Layer/PhotoLayer.h"
#include "Floriculture/GainRewardPopup.h"
#include "GameData/MissionManager.h"
#include "GameData/OwedRewards.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GameData/Weight.h"
#include "MetaScreens/AdsRewardDataManager.h"
#include "MetaScreens/AdsRewardItemData.h"
#include "MetaScreens/AdsRewardLayer.h"
#include "MetaScreens/DailyBonusLayer.h"
#include "MetaScreens/DailyBonusManager.h"
#include "MetaScreens/FortuneWheel.h"
#include "MetaScreens/MissionPopup.h"
#include "MetaScreens/RatingGuideLayer.h"
#include "ScreensTest.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"

namespace {

namespace fs = std::filesystem;

constexpr long long kNow = 1800000000;
const long kSeeds[] = {2001001, 2001002, 2001004, 2001006, 2001013, 2001016, 2001025};
constexpr const char* kSeedOffer = "free_seed";
constexpr const char* kGoldOffer = "free_gold";

// What the player holds after the restart.
struct Holdings {
    long long gold = 0, diamonds = 0, seeds = 0, claims = 0, rewarded = 0, owed = 0;
    long long seedOfferVideos = 0, goldOfferVideos = 0, shareRewarded = 0, extraAwarded = 0, ratingPaid = 0;
    // Every field, in one order for writing and reading.
    std::vector<long long*> fields() {
        return {&gold,          &diamonds,     &seeds,           &claims,
                &rewarded,      &owed,         &seedOfferVideos, &goldOfferVideos,
                &shareRewarded, &extraAwarded, &ratingPaid};
    }
};

// The videos counted for a free-store offer.
long long offerVideos(const char* name) {
    AdsRewardItemData* offer = AdsRewardDataManager::getInstance()->getRewardItem(name);
    return offer
               ? engine::Settings::instance().getInt(offer->getKey() + AdsRewardDataManager::kCountSuffix, 0)
               : -1;
}

class RewardsCutTest : public screens_test::ScreensTest {
protected:
    using Step = std::function<void()>;

    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::setFixedSeconds(kNow);
        cut_points::watchDatabase();
    }
    std::string file(const char* name) const { return writable_ + name; }
    void saveBaseline() {
        engine::Settings::instance().flush();
        cut_points::saveBaseline(writable_);
    }
    void restoreBaseline() { cut_points::restoreBaseline(writable_); }
    // Runs fn in a child process that then ends at once; true when it ran to its end.
    static bool inChild(const std::function<void()>& fn) { return cut_points::inChild(fn); }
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
            h.seedOfferVideos = offerVideos(kSeedOffer);
            h.goldOfferVideos = offerVideos(kGoldOffer);
            engine::Settings& settings = engine::Settings::instance();
            h.shareRewarded = settings.getString(PhotoLayer::kLastRewardKey, "0") != "0";
            h.extraAwarded = settings.getBool(KEY_ALL_MISSION, false);
            h.ratingPaid = !settings.getBool(RatingGuideLayer::kRatedFlagKey, true);
            std::ofstream stream(out);
            for (long long* field : h.fields()) stream << *field << " ";
        }));
        Holdings h;
        std::ifstream stream(out);
        for (long long* field : h.fields()) stream >> *field;
        return h;
    }
    // Numbers read in a child, so that this process builds no manager (a
    // restart must build its own from the files).
    std::vector<long long> readInChild(const std::function<std::vector<long long>()>& read) {
        const std::string out = file("read.txt");
        EXPECT_TRUE(inChild([&] {
            std::ofstream stream(out);
            for (long long value : read()) stream << value << " ";
        }));
        std::vector<long long> values;
        std::ifstream stream(out);
        for (long long value = 0; stream >> value;) values.push_back(value);
        return values;
    }
    // How many writes reach a file when the whole flow runs.
    int writesOf(const std::vector<Step>& steps) {
        const std::vector<long long> total = readInChild([&] {
            cut_points::written = 0;
            for (const Step& step : steps) step();
            // Taken before the answer's own file is written.
            return std::vector<long long>{cut_points::written};
        });
        return total.empty() ? 0 : static_cast<int>(total[0]);
    }
    // Cuts the flow after each step (and once after all of them) and after
    // each write that reaches a file, checking each restart.
    void cutAfterEveryStep(const std::vector<Step>& steps,
                           const std::function<void(size_t, const Holdings&)>& check) {
        saveBaseline();
        const int writes = writesOf(steps);
        restoreBaseline();
        EXPECT_GT(writes, 0);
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
        for (int write = 1; write <= writes; ++write) {
            SCOPED_TRACE("cut after write " + std::to_string(write) + " of " + std::to_string(writes));
            restoreBaseline();
            ASSERT_TRUE(inChild([&] {
                cut_points::written = 0;
                cut_points::cutAt = write;
                for (const Step& step : steps) step();
                _exit(2); // the flow wrote less than when it was counted
            }));
            const Holdings after = restart();
            EXPECT_EQ(after.owed, 0) << "the launch leaves nothing owed";
            check(steps.size(), after);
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

    // Too few diamonds: the refused spin writes nothing, so no cut leaves a prize owed.
    restoreBaseline();
    VirtualCurrencyManager::getInstance()->setDiamondValue(5);
    EXPECT_EQ(writesOf(steps), 0);
    const Holdings refused = restart();
    EXPECT_EQ(refused.gold, before.gold);
    EXPECT_EQ(refused.owed, 0);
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
    // The table's first six boxes.
    const std::vector<long long> rows = readInChild([] {
        long long total = 0;
        for (int i = 0; i < 6; ++i)
            total += DailyBonusManager::getInstance()->getBonusCfgByDay(i)->getBonusQTY();
        return std::vector<long long>{total};
    });
    ASSERT_EQ(rows.size(), 1u);
    const long long sixRows = rows[0];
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

// A free-store offer with every video watched and its reward collected: the
// seed offer's seeds (owed until their database update) and the gold offer's
// gold, each received once for its count reset.
struct OfferCase {
    const char* offer;
    long long Holdings::*videos;
    long long Holdings::*received;
};

class RewardsCutOfferTest : public RewardsCutTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(RewardsCutOfferTest, GivesItsRewardOnceForItsCountReset) {
    const OfferCase c = GetParam();
    engine::Settings::instance().flush();
    const std::vector<long long> read = readInChild([&c] {
        AdsRewardItemData* offer = AdsRewardDataManager::getInstance()->getRewardItem(c.offer);
        if (!offer) return std::vector<long long>{};
        engine::Settings& settings = engine::Settings::instance();
        settings.setInt(offer->getKey() + AdsRewardDataManager::kCountSuffix, offer->getTarget());
        // A seed of those counted.
        settings.setString(offer->getKey() + AdsRewardDataManager::kRewardIdSuffix,
                           std::to_string(kSeeds[0]));
        settings.flush();
        return std::vector<long long>{offer->getTarget(), offer->getCount()};
    });
    ASSERT_EQ(read.size(), 2u);
    engine::Settings::instance().reload();
    const long long videos = read[0], grant = read[1];
    const Holdings before = restart();
    ASSERT_EQ(before.*c.videos, videos);
    std::vector<Step> steps = {
        [this] {
            AdsRewardLayer::show(nullptr);
            playToEnd(AdsRewardLayer::kLayoutFile, "in");
        },
        [this, &c] { tapNode(find(find(onStage("bg_1"), c.offer), "btn_get")); },
        [this] { frames(60); },
    };
    cutAfterEveryStep(steps, [&](size_t, const Holdings& after) {
        EXPECT_TRUE(after.*c.videos == videos || after.*c.videos == 0) << after.*c.videos;
        EXPECT_EQ(after.*c.received - before.*c.received, after.*c.videos == 0 ? grant : 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Offers, RewardsCutOfferTest,
                         testing::Values(OfferCase{kSeedOffer, &Holdings::seedOfferVideos, &Holdings::seeds},
                                         OfferCase{kGoldOffer, &Holdings::goldOfferVideos, &Holdings::gold}),
                         [](const testing::TestParamInfo<OfferCase>& info) {
                             return std::string(info.param.offer);
                         });

TEST_F(RewardsCutTest, TheMissionsExtraAwardIsReceivedOnceForItsFlag) {
    VXHelper::getInstance()->resetNewDay();
    engine::Settings::instance().setString(KEY_DAILY_MISSION, "1,2,3");
    engine::Settings::instance().flush();
    const Holdings before = restart();
    std::vector<Step> steps = {
        [this] {
            MissionManager* missions = MissionManager::getInstance();
            for (MissionDailyInfo* mission : missions->getMissionDaily())
                missions->increaseMission(static_cast<MISSION_ID>(mission->getMissionId()),
                                          mission->getMissionTarget());
            MissionPopup::show(0);
            playToEnd("csb/task.csb", "in");
        },
        [this] { tapNode(onStage("btn_diamond")); },
        [this] { tapNode(onStage("btn_diamond")); },
    };
    cutAfterEveryStep(steps, [&](size_t, const Holdings& after) {
        EXPECT_EQ(after.diamonds - before.diamonds, 30 * after.extraAwarded);
    });
}

TEST_F(RewardsCutTest, TheRatingsGoldIsReceivedOnceForItsFlag) {
    const Holdings before = restart();
    ASSERT_EQ(before.ratingPaid, 0);
    // The store visit's result, reported twice.
    const Step result = [this] {
        RatingGuideLayer::postRatingReward(1);
        frames(1);
    };
    cutAfterEveryStep({result, result}, [&](size_t, const Holdings& after) {
        EXPECT_EQ(after.gold - before.gold, RatingGuideLayer::kRatingGold * after.ratingPaid);
    });
}

TEST_F(RewardsCutTest, ThePhotoSharesGoldIsReceivedOnceForTheRewardsTime) {
    const Holdings before = restart();
    ASSERT_EQ(before.shareRewarded, 0);
    std::vector<Step> steps = {
        [this] {
            // A play space names its layer, as the garden and the room do when built.
            engine::Layer* space = engine::Layer::create();
            scene_->addChild(space);
            PhotoLayer::getInstance()->setCaptureLayers({space});
            PhotoLayer::getInstance()->show();
            frames(2);
        },
        [this] { tapNode(onStage("btn_share")); },
        [this] {
            // The share result, as the Android side delivers it.
            TQSocialNetwork::getInstance()->networkResultCallback.call(0);
            frames(1);
        },
        [this] { playToEnd(PhotoLayer::kLayoutFile, "photos_out"); },
        [this] {
            for (GainRewardPopup* popup : childrenOfScene<GainRewardPopup>()) popup->dismiss();
        },
        [this] { frames(60); },
    };
    cutAfterEveryStep(steps, [&](size_t, const Holdings& after) {
        EXPECT_EQ(after.gold - before.gold, PhotoLayer::kShareReward * after.shareRewarded);
    });
}

// A spin's mission goes with its payment and prize: a paid spin and a free one
// (no video) each store all three in one save.
TEST_F(RewardsCutTest, ASpinsMissionIsStoredInTheSaveOfItsPaymentAndPrize) {
    VXHelper::getInstance()->resetNewDay();
    engine::Settings::instance().setString(KEY_DAILY_MISSION, "4,1,2"); // the wheel's mission first
    VirtualCurrencyManager::getInstance()->setDiamondValue(30);
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "a free spin" : "a paid spin");
        engine::Settings::instance().setString(FortuneWheel::kTimerKey, free ? "0" : std::to_string(kNow));
        engine::Settings::instance().setInt("KEY_MISSION_PROGRESSwheel", 0);
        engine::Settings::instance().setBool("KEY_MISSION_DONEwheel", false);
        engine::Settings::instance().flush();
        ASSERT_TRUE(inChild([this] {
            FortuneWheel::show();
            playToEnd("csb/raffle.csb", "in");
            cut_points::written = 0;
            tapNode(onStage("btn_start"));
            EXPECT_EQ(cut_points::written, 1);
        }));
        const std::vector<long long> stored = readInChild([] {
            const engine::Settings& settings = engine::Settings::instance();
            return std::vector<long long>{settings.getInt("KEY_MISSION_PROGRESSwheel", 0),
                                          settings.getBool("KEY_MISSION_DONEwheel", false),
                                          OwedRewards::isOwed("wheel")};
        });
        EXPECT_EQ(stored, (std::vector<long long>{1, 1, 1}));
    }
}

} // namespace
