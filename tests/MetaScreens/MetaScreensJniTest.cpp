// What the help pages and the settings panel ask of the Android side, read
// from its stand-ins in a Java VM: the banner shown and hidden once per
// opening, the remote switch "kefu" behind the regard button, rating, the
// official web page and the user centre.
#include "AndroidSide.h"
#include "JvmSupport.h"
#include "ScreensTest.h"

#include "MetaScreens/BandNameLayer.h"
#include "MetaScreens/GuideLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "engine/ui/WidgetKinds.h"

namespace {

// The analytics half that AndroidSide registers comes in with its facade.
[[maybe_unused]] TQAnalysis* (*const analyticsFacade)() = &TQAnalysis::getInstance;

class MetaScreensJniTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        android_ = std::make_unique<bridge_test::AndroidSide>();
        ASSERT_TRUE(tolm_.registerSelf());
        ASSERT_TRUE(system_.registerSelf());
    }
    void TearDown() override {
        // Taken down in the reverse of the SetUp order, before the base fixture.
        android_.reset();
        ScreensTest::TearDown();
    }
    std::unique_ptr<bridge_test::AndroidSide> android_;
    bridge_test::StandIn tolm_{"com.zorvik.library.tolm.ZVTolm"};
    bridge_test::StandIn system_{"com.common.android.systemfunction.TQSystemFunction"};
};

TEST_F(MetaScreensJniTest, HelpShowsTheBannerOnEntryAndHidesItOnceAtTheClose) {
    GuideLayer::show(100);
    playToEnd(GuideLayer::kLayoutFile, "in");
    EXPECT_EQ(android_->adRequests(),
              (std::vector<std::string>{"showBannerAds(main)", "setBannerAdsVisibility(true)"}));
    // Leaves the closing requests alone in the record. The "out" timeline is played through before
    // they are read, so a second hide at the exit would be in the list.
    android_->clear();
    tapNode(onStage("btn_close"));
    playToEnd(GuideLayer::kLayoutFile, "out");
    EXPECT_TRUE(childrenOfScene<GuideLayer>().empty());
    EXPECT_EQ(android_->adRequests(), (std::vector<std::string>{"setBannerAdsVisibility(false)"}));
    EXPECT_EQ(bridge_test::AndroidSide::bannerCount(), 0);
}

TEST_F(MetaScreensJniTest, TheRegardButtonFollowsTheKefuSwitch) {
    // The answer changes between the two openings, so a panel that kept the first one would show
    // the wrong button state. The two recorded questions below confirm that each opening asks
    // anew.
    for (bool on : {false, true}) {
        tolm_.answerBool("getSwitchState:kefu", on);
        BandNameLayer* panel = BandNameLayer::showInNode(scene_, nullptr);
        EXPECT_EQ(find(panel, "btn_regard")->isVisible(), on);
        panel->removeFromParent();
    }
    std::vector<std::string> asked;
    // rfind with position 0 matches only at the start of the string; the panel's other calls are
    // left out.
    for (const std::string& call : tolm_.calls())
        if (call.rfind("getSwitchState", 0) == 0) asked.push_back(call);
    EXPECT_EQ(asked, (std::vector<std::string>{"getSwitchState(kefu)@main", "getSwitchState(kefu)@main"}));
}

TEST_F(MetaScreensJniTest, TheSettingsButtonsReachTheAndroidSideAndTheBannerPairsUp) {
    BandNameLayer* panel = BandNameLayer::showInNode(scene_, nullptr);
    playToEnd("csb/setting.csb", "in");
    // Drops what the opening itself asked, such as the switch state.
    tolm_.clearCalls();
    system_.clearCalls();
    tapNode(find(panel, "btn_rateus"));
    tapNode(find(panel, "btn_visitus"));
    tapNode(find(panel, "user_center"));
    tapNode(find(panel, "btn_regard"));
    EXPECT_EQ(system_.calls(), (std::vector<std::string>{"rating()@main", "showOfficalWebsite()@main"}));
    EXPECT_EQ(tolm_.calls(), (std::vector<std::string>{"showUserCenter()@main"}));
    tapNode(find(panel, "btn_cloes"));
    playToEnd("csb/setting.csb", "out");
    // This record was not cleared after the opening, so it covers the panel's whole life: one show
    // and one hide.
    EXPECT_EQ(android_->adRequests(),
              (std::vector<std::string>{"showBannerAds(main)", "setBannerAdsVisibility(true)",
                                        "setBannerAdsVisibility(false)"}));
}

} // namespace
