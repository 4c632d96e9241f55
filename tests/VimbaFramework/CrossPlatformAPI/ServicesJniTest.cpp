// The services over their stand-ins in a Java VM: remote switches, system
// functions with the gallery save and the rating result, sharing, analytics,
// privacy and the offer wall; callbacks on the thread that delivers them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <android/log_capture.h>

#include <filesystem>
#include <mutex>

#include "JvmSupport.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/MoreGame/TQMGManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Privacy/ZVPrivacyManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "engine/base/Ref.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"

using bridge_test::StandIn;

namespace {

// What a callback heard, and on which Java thread, across threads.
struct Heard {
    std::mutex mutex;
    std::vector<std::string> lines;
    // The thread name is read on the calling thread, so each line tells where the callback ran, as
    // "what@thread".
    void add(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(what + "@" + bridge_test::currentJavaThreadName());
    }
    // Returns a copy made under the lock, so the caller can compare it while other threads go on
    // adding.
    std::vector<std::string> get() {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
};

class ServicesJniTest : public bridge_test::JvmTest {
protected:
    RemoteConfigManager* remote() { return SingleTon<RemoteConfigManager>::getInstance(); }
};

TEST_F(ServicesJniTest, RemoteSwitchesAreAskedOnEveryCallAndGateTheMoreGamesPage) {
    StandIn tolm("com.zorvik.library.tolm.ZVTolm");
    ASSERT_TRUE(tolm.registerSelf());
    remote()->showOppoMoreGame();
    // With no answer set the switch reads as off: the question is asked, and the page is not
    // opened.
    EXPECT_EQ(tolm.calls(), std::vector<std::string>{"getSwitchState(MutualPush)@main"});

    // The part after the colon ties the answer to one argument, which is why "unknown" below still
    // gets 0 while "interLoading" gets 3.
    tolm.answerBool("getSwitchState:MutualPush", true);
    tolm.answerInt("getRemoteConfigInt:interLoading", 3);
    tolm.answerBool("showRatingentrance", true);
    tolm.clearCalls();
    remote()->showOppoMoreGame();
    EXPECT_EQ(tolm.calls(),
              (std::vector<std::string>{"getSwitchState(MutualPush)@main", "showOppoMoreGame()@main"}));
    EXPECT_EQ(remote()->getRemoteConfig("interLoading"), 3);
    EXPECT_EQ(remote()->getRemoteConfig("unknown"), 0);
    EXPECT_TRUE(remote()->showRatingntrance());
    tolm.answerInt("getRemoteConfigInt:interLoading", 0); // not cached
    EXPECT_EQ(remote()->getRemoteConfig("interLoading"), 0);
}

TEST_F(ServicesJniTest, RatingResultRunsTheStoredCallbackOnceOnTheDeliveringThread) {
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    Heard heard;
    TQSystemFunction().go2MarketDetail([&] { heard.add("ignored"); }); // not registered: not stored
    ASSERT_TRUE(system.registerSelf());
    // The half is registered by now, but the callback passed before registration was dropped, so
    // this result finds nothing to run.
    system.deliver("sendRatingResult", "()V");
    EXPECT_TRUE(heard.get().empty());

    TQSystemFunction().go2MarketDetail([&] { heard.add("rated"); });
    TQSystemFunction().go2MarketDetail(nullptr); // keeps the earlier callback, still opens the page
    EXPECT_EQ(system.calls(), (std::vector<std::string>{"go2MarketDetail()@main", "go2MarketDetail()@main"}));
    system.deliver("sendRatingResult", "()V");
    // The first delivery uses the callback up, so this second one adds no line to what was heard.
    system.deliver("sendRatingResult", "()V");
    EXPECT_EQ(heard.get(), std::vector<std::string>{"rated@" + system.threadName()});
}

TEST_F(ServicesJniTest, DestroyedSystemHalfDoesNothingUntilTheNextRegistration) {
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    ASSERT_TRUE(system.registerSelf());
    Heard heard;
    TQSystemFunction().go2MarketDetail([&] { heard.add("rated"); });
    system.deliver("destroy", "()V");
    // Emptied after the destroy, so the check below sees only calls that reach Java while the half
    // is gone.
    system.clearCalls();
    android_log::Capture log;
    TQSystemFunction().popAlertDialog("Save Successfully!", "");
    EXPECT_EQ(log.count("SystemFunctionManager::popAlertDialog() failed!"), 1);
    system.deliver("sendRatingResult", "()V"); // the stored callback went with the half
    EXPECT_TRUE(heard.get().empty());
    EXPECT_TRUE(system.calls().empty());

    ASSERT_TRUE(system.registerSelf());
    TQSystemFunction().popAlertDialog("Save Successfully!", "");
    // The second argument is empty, so nothing stands between the comma and the closing bracket.
    // Registering again is all it takes for calls to get through.
    EXPECT_EQ(system.calls(), std::vector<std::string>{"popAlertDialog(Save Successfully!, )@main"});
}

TEST_F(ServicesJniTest, GallerySaveWritesTheMillisecondFileAndRefreshesTheGallery) {
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    ASSERT_TRUE(system.registerSelf());
    const std::string card = writable_ + "sdcard";
    std::filesystem::create_directories(card + "/default"); // an existing folder is fine
    // This answer is the root of the path: the folder name passed to saveToAlbum is added to it,
    // and then the file name.
    system.answerString("getSdCardPath", card.c_str());
    // Past 2038 in seconds and far past 32 bits in milliseconds.
    engine::Clock::setFixedMicros(4102444800123456LL);

    engine::RefPtr<engine::Image> image(engine::Image::create(2, 3, engine::Color4B(0, 128, 255, 100)));
    // A list rather than a flag, so that a callback run twice would show. It is read straight
    // after the call, so the callback has to run before saveToAlbum returns.
    std::vector<bool> done;
    TQSystemFunction().saveToAlbum(
        image.get(), [&](bool ok) { done.push_back(ok); }, "default");

    const std::string path = card + "/default/4102444800123.png";
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_EQ(engine::Settings::instance().getString("ShareAndroid"), path);
    engine::RefPtr<engine::Image> written(engine::Image::createFromFile(path));
    // Stops the test here when the file is missing or unreadable, since the next lines go through
    // the pointer.
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width(), 2);
    // The last pixel of the 2 by 3 picture. Its alpha of 100 must come back unchanged from the
    // PNG.
    EXPECT_EQ(written->pixel(1, 2).a, 100); // alpha kept
    // Only the last call is compared, because the storage path is asked for earlier in the same
    // save.
    EXPECT_EQ(system.calls().back(), "refreshDCIM(" + path + ")@main");
}

TEST_F(ServicesJniTest, GallerySaveMakesOnlyItsOwnFolderOpenToEveryone) {
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    ASSERT_TRUE(system.registerSelf());
    engine::RefPtr<engine::Image> image(engine::Image::create(1, 1));
    std::vector<bool> done;

    // The folder is made with mode 0777, whatever the process's mask.
    const std::string card = writable_ + "card";
    std::filesystem::create_directories(card);
    system.answerString("getSdCardPath", card.c_str());
    // Under mask 022 a plain mkdir with 0777 yields 0755, so the check on the mode fails unless
    // the save deals with the mask itself.
    const mode_t mask = ::umask(022);
    TQSystemFunction().saveToAlbum(
        image.get(), [&](bool ok) { done.push_back(ok); }, "default");
    // umask returns the mask it replaces, so this one call both puts the process's own mask back
    // and shows what the save left behind.
    const mode_t maskAfter = ::umask(mask);
    EXPECT_EQ(maskAfter, 022u); // restored
    struct stat info;
    ASSERT_EQ(::stat((card + "/default").c_str(), &info), 0);
    // st_mode also carries the file type, so it is cut down to the permission bits before
    // comparing.
    EXPECT_EQ(info.st_mode & 0777, 0777u);

    // One level only: under a storage path that does not exist the folder
    // cannot be made, so the picture is not written.
    const std::string absent = writable_ + "absent/card";
    system.answerString("getSdCardPath", absent.c_str());
    TQSystemFunction().saveToAlbum(
        image.get(), [&](bool ok) { done.push_back(ok); }, "default");
    // The failed save still calls back, with false, so a caller waiting for the outcome always
    // hears one in these two cases.
    EXPECT_EQ(done, (std::vector<bool>{true, false}));
    EXPECT_FALSE(std::filesystem::exists(writable_ + "absent"));
}

TEST_F(ServicesJniTest, ShareSavesThenSharesAndReportsResultsOnTheDeliveringThread) {
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    StandIn share("com.common.android.social_network.SocialNetworkCenter");
    ASSERT_TRUE(system.registerSelf());
    ASSERT_TRUE(share.registerSelf());
    const std::string card = writable_ + "card";
    std::filesystem::create_directories(card); // the storage folder exists; "share" is made in it
    system.answerString("getSdCardPath", card.c_str());
    engine::RefPtr<engine::Image> image(engine::Image::create(4, 4, engine::Color4B(1, 2, 3, 255)));

    Heard heard;
    TQSocialNetwork::getInstance()->networkResultCallback = [&](int result) {
        heard.add(std::to_string(result));
    };
    TQSocialNetwork::getInstance()->shareWithImage(image.get());
    // The name is rebuilt from the clock after the save, so the test relies on the clock giving
    // the same millisecond both times.
    const std::string path = card + "/share/" + std::to_string(engine::Clock::nowMillis()) + ".png";
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(share.calls(), std::vector<std::string>{"shareWithImage(" + path + ")@main"});

    share.deliver("sendResult", "(I)V", 1);
    // A second result is heard too: unlike the rating callback, this one stays set until it is
    // replaced or cleared.
    share.deliver("sendResult", "(I)V", 2);
    const std::string thread = share.threadName();
    EXPECT_EQ(heard.get(), (std::vector<std::string>{"1@" + thread, "2@" + thread}));

    // Clears a callback that refers to a local variable on an object that outlives the test, and
    // sets up the next check: a result with no callback is logged and not delivered.
    TQSocialNetwork::getInstance()->networkResultCallback = nullptr;
    android_log::Capture log;
    share.deliver("sendResult", "(I)V", 3);
    EXPECT_EQ(log.count("TQSocialNetworkJNI::onNetworkResult"), 1);
}

TEST_F(ServicesJniTest, FailedSaveSharesNothingEvenWithAnOldPathStored) {
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    StandIn share("com.common.android.social_network.SocialNetworkCenter");
    ASSERT_TRUE(system.registerSelf());
    ASSERT_TRUE(share.registerSelf());
    // If sharing took its path from this setting without regard to the save's outcome, it would
    // pass on old.png.
    engine::Settings::instance().setString("ShareAndroid", writable_ + "old.png");
    // A storage path that is a file: the folder cannot be made, the save fails.
    const std::string blocker = writable_ + "blocker";
    {
        std::FILE* f = std::fopen(blocker.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    system.answerString("getSdCardPath", blocker.c_str());
    engine::RefPtr<engine::Image> image(engine::Image::create(1, 1));
    TQSocialNetwork::getInstance()->shareWithImage(image.get());
    // No call at all may be recorded, so a share with an empty path would fail here as well.
    EXPECT_TRUE(share.calls().empty());
}

TEST_F(ServicesJniTest, AnalyticsEventsTimedEventAndParameterTable) {
    StandIn analytics("com.zorvik.library.analyticssdk.TQAnalytics");
    ASSERT_TRUE(analytics.registerSelf());
    TQAnalysis* analysis = TQAnalysis::getInstance();
    analysis->sendEvent("Purchase_Scene_Success", "12");
    engine::Clock::setFixedMicros(100400000);
    analysis->beginEvent("FloricultureID");
    // From 100.4 s to 159.9 s is 59.5 s, and the event below reports 59: the fraction is dropped,
    // where rounding to nearest would give 60.
    engine::Clock::setFixedMicros(159900000);
    analysis->endEvent("FloricultureID");
    analysis->sendEvent("Shop", "1", {{"item", "玫瑰"}, {"count", "3"}});
    // An empty table is not the same as no table: this event is recorded with "{}", while the
    // two-argument form leaves the last place blank.
    analysis->sendEvent("Empty", "0", {});
    const std::vector<std::string> expected = {
        "sendEvent(Purchase_Scene_Success, 12, )@main", "sendEvent(FloricultureID, 59, )@main",
        "sendEvent(Shop, 1, {count=3, item=玫瑰})@main", "sendEvent(Empty, 0, {})@main"};
    EXPECT_EQ(analytics.calls(), expected);
}

TEST_F(ServicesJniTest, PrivacyAcceptRunsOnceAndOfferWallRewardsEveryTime) {
    StandIn privacy("com.zorvik.privacy.ZVPrivacyManager");
    Heard heard;
    // Before registration the dialog answers false, but the callback is kept.
    EXPECT_FALSE(ZVPrivacyManager::getInstance()->showLoginPrivacyDialog([&] { heard.add("accepted"); }));
    ASSERT_TRUE(privacy.registerSelf());
    privacy.answerBool("showLoginPrivacyDialog", true);
    EXPECT_TRUE(ZVPrivacyManager::getInstance()->showLoginPrivacyDialog(nullptr)); // keeps the earlier one
    privacy.deliver("sendAccept", "()V");
    // Acceptance is delivered twice but heard once, because the first delivery uses the callback
    // up.
    privacy.deliver("sendAccept", "()V");
    EXPECT_EQ(heard.get(), std::vector<std::string>{"accepted@" + privacy.threadName()});

    StandIn wall("com.zorvik.libdravo.moregame.ZVMoreGame");
    ASSERT_TRUE(wall.registerSelf());
    TQMGManager().showIntegralWall([&](int reward) { heard.add("reward " + std::to_string(reward)); });
    wall.deliver("sendReward", "(I)V", 5);
    // The reward callback stays in place after running, so each delivery is heard with its own
    // amount although the wall was opened only once.
    wall.deliver("sendReward", "(I)V", 6);
    const std::string thread = wall.threadName();
    EXPECT_EQ(heard.get(), (std::vector<std::string>{"accepted@" + privacy.threadName(), "reward 5@" + thread,
                                                     "reward 6@" + thread}));
    EXPECT_EQ(wall.calls(), std::vector<std::string>{"showIntegralWall()@main"});
}

} // namespace
