// Without a Java VM nothing registers: every facade gives its neutral answer,
// logs what the half fixes for it, and the gallery save touches no file.
#include <gtest/gtest.h>

#include <android/log_capture.h>

#include <filesystem>
#include <functional>

#include "EngineTest.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/MoreGame/TQMGManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Privacy/ZVPrivacyManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "engine/base/Ref.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"

namespace {

class UnregisteredServicesTest : public testing_support::EngineTest {};

// Neutral does not mean false throughout: the network counts as available and the device as a
// tablet, while numbers come back as 0, strings as empty and the other yes/no queries as false. A
// caller running without a Java VM sees exactly this mix.
TEST_F(UnregisteredServicesTest, QueriesAnswerTheirNeutralResults) {
    RemoteConfigManager* remote = SingleTon<RemoteConfigManager>::getInstance();
    TQSystemFunction system;
    TQMGManager moreGames;
    EXPECT_FALSE(remote->getSwitchState("MutualPush"));
    EXPECT_EQ(remote->getRemoteConfig("interLoading"), 0);
    EXPECT_FALSE(remote->showRatingntrance());
    EXPECT_EQ(remote->getChannelName(), "");
    EXPECT_TRUE(system.checkNetworkAvailable());
    EXPECT_TRUE(system.isTablet());
    EXPECT_EQ(system.densityScale(), 0.0f);
    EXPECT_EQ(system.listAssetFiles("config"), 0);
    EXPECT_FALSE(system.isMultipleTouchEnabled());
    EXPECT_EQ(system.getAppVersionString(), "");
    EXPECT_EQ(system.getSDCardPath(), "");
    EXPECT_FALSE(ZVPrivacyManager::getInstance()->showLoginPrivacyDialog(nullptr));
    EXPECT_FALSE(TQAnalysis::getInstance()->getDebugMode());
    EXPECT_FALSE(moreGames.hasMoreGame());
    EXPECT_FALSE(moreGames.hasIntegralWall());
}

// Each request is stored as a function and not run while the table is built, so its log lines fall
// into the capture opened for that case. The lambdas hold system and moreGames by reference, so
// both must outlive the loop.
TEST_F(UnregisteredServicesTest, RequestsLogTheMessagesTheHalvesFix) {
    struct Case {
        std::function<void()> request;
        const char* message;
    };
    TQSystemFunction system;
    TQMGManager moreGames;
    const Case cases[] = {
        {[&] { system.popAlertDialog("确认退出游戏吗？", "取消"); },
         "SystemFunctionManager::popAlertDialog() failed!"},
        {[&] { system.rateUs(); }, "SystemFunctionManager::rateUs() failed!"},
        {[&] { system.rating(); }, "SystemFunctionManager::rating() failed!"},
        {[&] { system.go2MarketDetail([] {}); }, "SystemFunctionManager::Go2MarketDetail() failed!"},
        {[&] { system.showOfficalWebsite(); }, "SystemFunctionManager::showOfficalWebsite() failed!"},
        {[&] { system.refreshDCIM("/x.png"); }, "SystemFunctionManager::refreshDCIM() failed!"},
        {[&] { system.setMultipleTouchEnabled(true); },
         "SystemFunctionManager::setMultipleTouchEnabled() failed!"},
        {[&] { moreGames.showMoreGameDravo(); }, "JNI call showMoreGame() Failed!"},
        {[&] { moreGames.showIntegralWall(nullptr); }, "JNI call showIntegralWall() Failed!"},
        {[&] { TQAnalysis::getInstance()->sendEvent("Raffle", ""); },
         "AnalyticsJNI::sendEvent(std::string eventName, std::string value)"},
        {[&] { SingleTon<RemoteConfigManager>::getInstance()->showUserCenter(); },
         "JNI-------------->method_showUserCenter"},
    };
    for (const Case& c : cases) {
        // A new capture per case keeps the counts apart: the expected 1 means that this request
        // logged its message once, not that an earlier case did.
        android_log::Capture log;
        c.request();
        EXPECT_EQ(log.count(c.message), 1) << c.message;
        // All captured entries are checked, not just the expected message, so an extra line under
        // another tag or level also fails. Priority 6 is Android's error level.
        for (const android_log::Entry& e : log.entries()) {
            EXPECT_EQ(e.priority, 6) << e.text;
            EXPECT_EQ(e.tag, "from jni") << e.text;
        }
    }
}

TEST_F(UnregisteredServicesTest, GallerySaveWithoutStoragePathWritesNothingAndFails) {
    // A known path is stored first; if the failed save wrote the setting, the comparison below
    // would show it.
    engine::Settings::instance().setString("ShareAndroid", "/sdcard/default/1.png");
    engine::RefPtr<engine::Image> image(engine::Image::create(4, 4, engine::Color4B(255, 0, 0, 255)));
    int calls = 0;
    // Starts as true so that the later false can only come from the callback.
    bool saved = true;
    TQSystemFunction system;
    system.saveToAlbum(
        image.get(),
        [&](bool ok) {
            ++calls;
            saved = ok;
        },
        "default");
    // No frame is ticked in between: the callback has run, once, by the time saveToAlbum returns.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(saved);
    // No path was made, so the last saved path stays what it was.
    EXPECT_EQ(engine::Settings::instance().getString("ShareAndroid"), "/sdcard/default/1.png");
    EXPECT_FALSE(std::filesystem::exists(writable_ + "default"));

    // Sharing then ends silently: no result callback is ever run.
    int results = 0;
    TQSocialNetwork::getInstance()->networkResultCallback = [&](int) { ++results; };
    // The image is valid and an earlier path is still in the settings, yet neither leads to a
    // result.
    TQSocialNetwork::getInstance()->shareWithImage(image.get());
    EXPECT_EQ(results, 0);
    // The callback refers to the local results, and the object behind getInstance can outlive this
    // test, so it is cleared before results goes out of scope.
    TQSocialNetwork::getInstance()->networkResultCallback = nullptr;
}

} // namespace
