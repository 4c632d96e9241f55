// The rating prompt with the remote-switch and system stand-ins in a Java VM:
// its four conditions, shown inside the real summon popup, the rating result
// from the stand-in's own thread paying 200 gold once (through the strip or
// straight into the balance) and closing the prompt only while it is on stage.
#include "AndroidSide.h"
#include "Floriculture/SummonAniPopup.h"
#include "GameData/VirtualCurrencyManager.h"
#include "JvmSupport.h"
#include "MetaScreens/RatingGuideLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "ScreensTest.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

namespace {

// The fixed time in milliseconds, multiplied by 1000 in SetUp for the microsecond clock. Install
// times are counted back from the same constant, so an age given to installedAgo is exact to the
// millisecond.
constexpr long long kNowMillis = 1800000000000LL;

// Every test starts with a prompt that may be shown, and then changes just the condition it is
// about.
class RatingPromptJniTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::setFixedMicros(kNowMillis * 1000);
        // 86400000 ms is one day, the youngest install at which the prompt shows; the case table
        // below checks that 86399999 is still too young. This has to follow the base SetUp, which
        // clears the settings.
        installedAgo(86400000);
        android_ = std::make_unique<bridge_test::AndroidSide>();
        ASSERT_TRUE(tolm_.registerSelf());
        ASSERT_TRUE(system_.registerSelf());
        tolm_.answerBool("showRatingentrance", true);
        // The closed mark is reset on its own because clearing the settings is not what undoes it;
        // a prompt closed by an earlier test in the same process must not count here.
        RatingGuideLayer::resetClosedThisRun();
    }
    void TearDown() override {
        android_.reset();
        ScreensTest::TearDown();
    }
    static void installedAgo(long long millis) {
        engine::Settings::instance().setString(RatingGuideLayer::kInstallTimeKey,
                                               std::to_string(kNowMillis - millis));
    }
    // The Android side reports the store visit from its own thread.
    void rated() {
        // The result comes in on another thread, so one frame is run afterwards to let the
        // engine's loop handle it before a test reads the gold or the flag.
        system_.deliver("sendRatingResult", "()V");
        frames(1);
    }
    static int gold() { return VirtualCurrencyManager::getInstance()->getGoldValue(); }
    std::unique_ptr<bridge_test::AndroidSide> android_;
    bridge_test::StandIn tolm_{"com.zorvik.library.tolm.ZVTolm"};
    bridge_test::StandIn system_{"com.common.android.systemfunction.TQSystemFunction"};
};

// The first row is the case that shows the prompt, and each later row breaks exactly one
// condition, so a failure points at that condition.
TEST_F(RatingPromptJniTest, ThePromptShowsOnlyWhenAllFourConditionsHold) {
    struct Case {
        const char* name;
        // True means the reward is still to be earned; a paid rating stores false.
        bool flag;
        bool closed;
        long long ago;
        bool remote;
        bool shown;
    };
    for (const Case c : {Case{"all hold", true, false, 86400000, true, true},
                         Case{"installed 86399999 ms ago", true, false, 86399999, true, false},
                         Case{"already rewarded", false, false, 86400000, true, false},
                         Case{"closed this run", true, true, 86400000, true, false},
                         Case{"remote switch off", true, false, 86400000, false, false}}) {
        SCOPED_TRACE(c.name);
        engine::Settings::instance().setBool(RatingGuideLayer::kRatedFlagKey, c.flag);
        RatingGuideLayer::resetClosedThisRun();
        if (c.closed) {
            // A prompt has to open before it can be closed, and it opens under the install time
            // and remote answer left by the row before, since this row's are set further down. The
            // "already rewarded" row leaves 86400000 and true, which lets it through; a closed row
            // placed after the 86399999 one would stop at the assertion.
            RatingGuideLayer* first = RatingGuideLayer::showInNode(scene_, 0);
            ASSERT_NE(first, nullptr);
            tapNode(find(first, "btn_close"));
            playToEnd("csb/reputation.csb", "out");
        }
        installedAgo(c.ago);
        tolm_.answerBool("showRatingentrance", c.remote);
        RatingGuideLayer* prompt = RatingGuideLayer::showInNode(scene_, 0);
        EXPECT_EQ(prompt != nullptr, c.shown);
        // Removed directly and not through its close button, so that no prompt stays on the scene
        // for the next row.
        if (prompt) prompt->removeFromParent();
    }
    engine::Settings::instance().remove(RatingGuideLayer::kRatedFlagKey);
    engine::Settings::instance().remove(RatingGuideLayer::kInstallTimeKey);
    EXPECT_EQ(RatingGuideLayer::showInNode(scene_, 0), nullptr) << "no install time: the wait starts now";
}

TEST_F(RatingPromptJniTest, TheSummonPopupShowsThePromptWhenItHasArrived) {
    SummonAniPopup* summon = SummonAniPopup::show(1, 0, 0, nullptr);
    ASSERT_NE(summon, nullptr);
    EXPECT_TRUE(childrenOf<RatingGuideLayer>(summon).empty());
    // The prompt is not there when the popup is created, as the check above shows; these frames
    // carry the summon past its arrival.
    frames(240);
    std::vector<RatingGuideLayer*> prompts = childrenOf<RatingGuideLayer>(summon);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->localZOrder(), 100);
    engine::inject::backKey();
    EXPECT_EQ(childrenOf<RatingGuideLayer>(summon).size(), 1u) << "the back key passes the prompt";
}

TEST_F(RatingPromptJniTest, TheRatingResultPaysTwoHundredGoldOnceThroughTheStripAndClosesThePrompt) {
    // With a strip on the scene the gold is paid through it; the next test leaves the strip out to
    // take the other route.
    addStrip();
    RatingGuideLayer* prompt = RatingGuideLayer::showInNode(scene_, 0);
    ASSERT_NE(prompt, nullptr);
    playToEnd("csb/reputation.csb", "in");
    // Read before the tap, so gold paid merely for opening the store would also upset the 200
    // expected below.
    const int before = gold();
    tapNode(find(prompt, "btn_reputation"));
    EXPECT_EQ(system_.calls(), std::vector<std::string>{"go2MarketDetail()@main"});
    EXPECT_EQ(childrenOfScene<RatingGuideLayer>().size(), 1u) << "the prompt stays open";
    rated();
    EXPECT_EQ(gold(), before + 200);
    // Reading the settings back from their file proves that the flag was stored and not just
    // changed in memory. The default of true in the next check makes a missing key fail too.
    engine::Settings::instance().reload();
    EXPECT_FALSE(engine::Settings::instance().getBool(RatingGuideLayer::kRatedFlagKey, true));
    playToEnd("csb/reputation.csb", "out");
    EXPECT_TRUE(childrenOfScene<RatingGuideLayer>().empty());
    // The second result finds the flag already false and the prompt gone, so the balance has to
    // stay at before + 200.
    rated();
    EXPECT_EQ(gold(), before + 200) << "paid once";
    EXPECT_EQ(RatingGuideLayer::showInNode(scene_, 0), nullptr) << "never again";
}

TEST_F(RatingPromptJniTest, AResultWithoutAStripOrAfterThePromptLeftStillPaysOnce) {
    RatingGuideLayer* prompt = RatingGuideLayer::showInNode(scene_, 0);
    ASSERT_NE(prompt, nullptr);
    tapNode(find(prompt, "btn_reputation"));
    // The prompt leaves between the store visit and its result, so the payment cannot depend on
    // the layer that started it.
    prompt->removeFromParent();
    frames(1);
    const int before = gold();
    rated();
    EXPECT_EQ(gold(), before + 200);
    EXPECT_FALSE(engine::Settings::instance().getBool(RatingGuideLayer::kRatedFlagKey, true));
}

} // namespace
