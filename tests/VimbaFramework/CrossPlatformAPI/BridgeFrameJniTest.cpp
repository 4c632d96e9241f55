// The frame every Android half shares, in a Java VM: the registration
// handshake and its lookups, guarded calls, Java exceptions, strings and the
// threads the bridge attaches.
#include <gtest/gtest.h>

#include <android/log_capture.h>

#include <functional>
#include <memory>
#include <thread>

#include "JvmSupport.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/android/TQAdsManagerJNI.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/android/AnalyticsJNI.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JNIHelper.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/MoreGame/TQMGManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Privacy/android/ZVPrivacyManagerJNI.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/android/RemoteConfigManagerJNI.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/android/TQSocialNetworkJNI.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/android/SystemFunctionManager.h"

using bridge_test::StandIn;

namespace {

using Probe = std::function<void()>;

// One Android half: its stand-in, the lookup failure messages in lookup
// order, and one request per lookup (object-first halves) that makes the
// call of that method.
struct HalfTable {
    // Also the source of the test name suffix, which uses the part after the last dot.
    const char* className;
    // True when the half keeps the new Java object before it looks up methods, so a failed
    // registration still leaves an object and the ids found so far. False when the object is kept
    // last, so a failure leaves nothing to call.
    bool objectFirst;
    // Entry i is logged when lookup i + 1 fails. The texts are compared with the log verbatim, odd
    // spellings included.
    std::vector<const char*> messages;
    // In an object-first half, probe i must make the call whose id lookup i + 1 fetched, because
    // the test works out from this position whether the call may arrive.
    std::vector<Probe> probes; // object-last halves: one request is enough
};

// GoogleTest needs this table to generate the parameterized cases, so it is first built before any
// test body runs. The probes hold the raw pointers taken from getInstance(), which therefore have
// to stay valid for the whole run.
const std::vector<HalfTable>& halves() {
    static const std::vector<HalfTable> table = [] {
        auto* ads = TQAdsManagerJNI::getInstance();
        auto* remote = RemoteConfigManagerJNI::getInstance();
        auto* analytics = AnalyticsJNI::getInstance();
        auto* privacy = ZVPrivacyManagerJNI::getInstance();
        std::vector<HalfTable> t;
        // Eighteen messages and eighteen probes are paired by position, although the C++ and Java
        // names differ in places: setVisible, the eleventh probe, stands for
        // setBannerAdsVisibility, and showInterstitialVideoAds, the last, for
        // showFullScreenVideoAd.
        t.push_back(
            {"com.zorvik.library.tolm.ads.ZVAdsManager",
             true,
             {"JNI get Java method preload Failed!", "JNI get Java method showBannerAds Failed!",
              "JNI get Java method showNative Failed!", "JNI load Java method needShowAdsTips Failed!",
              "JNI get Java method isAdsVersionPack Failed!", "JNI get Java method rewardUiShow Failed!",
              "JNI get Java method hideNative Failed!", "JNI get Java method showInterstitialAds Failed!",
              "JNI get Java method showCrosspromoAds Failed!", "JNI get Java method showRewardedAds Failed!",
              "JNI get Java method setBannerAdsVisibility Failed!",
              "JNI get Java method removeBannerAds Failed!", "JNI get Java method setLayout Failed!",
              "JNI get Java method setDebugMode Failed!", "JNI get Java method setAdsActive Failed!",
              "JNI get Java method isRewardAdsAvailable Failed!",
              "JNI get Java method isInterstitialShowing Failed!",
              "JNI get Java method showInterstitialVideoAds Failed!"},
             {[=] { ads->preload(); }, [=] { ads->showBannerAds("main"); },
              [=] { ads->showNativeAds(1, 2, 3, 4, "second"); }, [=] { ads->needShowAdsTips(); },
              [=] { ads->isAdsVersionPack(); }, [=] { ads->trackAdsUIShow("freeShop"); },
              [=] { ads->hideNativeAds(); }, [=] { ads->showInterstitialAds("closeTask"); },
              [=] { ads->showCrosspromoAds(); }, [=] { ads->showRewardedAds("freeDial"); },
              [=] { ads->setVisible(true); }, [=] { ads->removeBannerAds(); },
              [=] { ads->setLayout(LAYOUT_BOTTOM); }, [=] { ads->setDebugMode(false); },
              [=] { ads->setAdsActive(true); }, [=] { ads->isRewardAvailable("freeDial"); },
              [=] { ads->isInterstitialShowing(); }, [=] { ads->showInterstitialVideoAds("grade"); }}});
        t.push_back({"com.zorvik.library.tolm.ZVTolm",
                     true,
                     {"get method_showRatingntrance id Failed!", "get method_switch_state id Failed!",
                      "get showOppoMoreGames id Failed!", "get method_showUserCenterid Failed!",
                      "get getRemoteConfigInt id Failed!", "get getChannelName id Failed!"},
                     {[=] { remote->showRatingntrance(); }, [=] { remote->getSwitchState("kefu"); },
                      [=] { remote->showOppoMoreGame(); }, [=] { remote->showUserCenter(); },
                      [=] { remote->getRemoteConfig("interLoading"); }, [=] { remote->getChannelName(); }}});
        t.push_back({"com.common.android.social_network.SocialNetworkCenter",
                     true,
                     {"JNI get Java method shareWithImage(String) Failed!"},
                     {[] { TQSocialNetworkJNI::getInstance()->shareWithImage("/x/share/1.png"); }}});
        // The sendEvent overloads are separate lookups. The first probe passes two strings and
        // reaches the all-String overload, the second adds a map and reaches the HashMap one.
        t.push_back({"com.zorvik.library.analyticssdk.TQAnalytics",
                     true,
                     {"JNI get Java method sendEvent(String, String) Failed!",
                      "JNI get Java method sendEvent(String, HashMap) Failed!",
                      "JNI get Java method setDubugMode Failed!", "JNI get Java method endSession Failed!",
                      "JNI get Java method getDebugMode Failed!"},
                     {[=] { analytics->sendEvent("Raffle", ""); },
                      [=] {
                          // The map argument is what selects the second lookup; without it this
                          // probe would repeat the first.
                          analytics->sendEvent("a", "b", {{"k", "v"}});
                      },
                      [=] { analytics->setDebugMode(true); }, [=] { analytics->endSession(); },
                      [=] { analytics->getDebugMode(); }}});
        t.push_back({"com.zorvik.privacy.ZVPrivacyManager",
                     true,
                     {"JNI get Java method _methodShowLoginPrivacyDialog Failed!",
                      "JNI get Java method _methodShowPrivacyDetail Failed!",
                      "JNI get Java method _methodShowUserProtocolDetail Failed!",
                      "JNI get Java method _methodShowKidsPrivacyDetail Failed!",
                      "JNI get Java method _methodShowKidsUserProtocolDetail Failed!"},
                     {[=] { privacy->showLoginPrivacyDialog(); }, [=] { privacy->showPrivacyDetail(); },
                      [=] { privacy->showUserProtocolDetail(); }, [=] { privacy->showKidsPrivacyDetail(); },
                      [=] { privacy->showKidsUserProtocolDetail(); }}});
        // The probe calls popAlertDialog, which is the second lookup. When lookup 3 or a later one
        // fails, its method was there to be found, yet the request must still go nowhere because
        // the object was never kept.
        t.push_back({"com.common.android.systemfunction.TQSystemFunction",
                     false,
                     {"get Method SendEmail id Failed!",
                      "get Method popAlertDialog id Failed!",
                      "get Method makeToast id Failed!",
                      "get Method ShowMoreGame id Failed!",
                      "get Method showPrivacy id Failed!",
                      "get Method showOfficalWebsite id Failed!",
                      "get MethodGo2MarketDetail id Failed!",
                      "get MethodRating id Failed!",
                      "get MethodContactUs id Failed!",
                      "get MethodSendEmailAndAssetPic id Failed!",
                      "get MethodSendEmailAndFilePic id Failed!",
                      "get MethodGetSdCardPath id Failed!",
                      "get MethodCheckNetworkAvailable id Failed!",
                      "get MethodIsTableAvailable id Failed!",
                      "get MethodDensityScale id Failed!",
                      "get MethodRateUs id Failed!",
                      "get MethodNewsBlast id Failed!",
                      "get MethodRefreshDCIM id Failed!",
                      "get MethodListAsset id Failed!",
                      "get MethodSetMultipleTouchEnabled id Failed!",
                      "get MethodIsMultipleTouchEnabled id Failed!",
                      "get MethodGetAppVersionString id Failed!"},
                     {[] { TQSystemFunction().popAlertDialog("a", "b"); }}});
        t.push_back({"com.common.android.systemfunction.moregame.MoreGamesJni",
                     false,
                     {"JNI get Java method showMoreGameButton(int) Failed!",
                      "JNI get Java method hideMoreGameButton(int) Failed!",
                      "JNI get Java method showMoreGame(int, int) Failed!",
                      "JNI get Java method hideMoreGame() Failed!"},
                     {[] { TQMGManager().hideMoreGame(); }}});
        // The probe uses the first lookup, so a failure at any of lookups 2 to 6 checks that an
        // earlier success alone does not let a call through.
        t.push_back(
            {"com.zorvik.libdravo.moregame.ZVMoreGame",
             false,
             {"JNI get Java method showMoreGame() Failed!",
              "JNI get Java method showMoreIcon(int width, int height, int x, int y) Failed!",
              "JNI get Java method _hasMoreGame() Failed!", "JNI get Java method _hasIntegralWall() Failed!",
              "JNI get Java method _hideMoreIcon() Failed!",
              "JNI get Java method _showIntegralWall() Failed!"},
             {[] { TQMGManager().showMoreGameDravo(); }}});
        return t;
    }();
    return table;
}

struct LookupCase {
    // Index into halves(), counted from 0, unlike lookup below.
    std::size_t half;
    int lookup; // 1-based
};

// GoogleTest finds this overload through the parameter's namespace and uses it when it prints a
// case, so a failure names the class and the lookup instead of raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << halves()[c.half].className << " lookup " << c.lookup;
}

// Makes one case for each lookup of each half, so a message added to the table brings its own
// test. SocialNetworkCenter gives one case, and TQSystemFunction gives 21 from its 22 messages.
// The search for the skipped class is case-sensitive, so MoreGamesJni, whose package contains
// systemfunction in lower case, is not affected.
std::vector<LookupCase> lookupCases() {
    std::vector<LookupCase> cases;
    for (std::size_t h = 0; h < halves().size(); ++h) {
        for (int n = 1; n <= static_cast<int>(halves()[h].messages.size()); ++n) {
            // The system functions look `rating` up twice; its second lookup
            // cannot fail on its own.
            if (std::string(halves()[h].className).find("TQSystemFunction") != std::string::npos && n == 16)
                continue;
            cases.push_back({h, n});
        }
    }
    return cases;
}

class BridgeFrameJniTest : public bridge_test::JvmTest {};

// The fixture supplies the Java VM and WithParamInterface supplies GetParam(), so every case
// starts from the same setup as the plain tests.
class LookupFailureTest : public BridgeFrameJniTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupFailureTest, FailedLookupLogsItsMessageAnswersFalseAndKeepsOnlyEarlierIds) {
    const HalfTable& half = halves()[GetParam().half];
    const int n = GetParam().lookup;
    // Another half first, so that every half knows the VM.
    StandIn remote("com.zorvik.library.tolm.ZVTolm");
    // This matters most for the MoreGames halves, which do not store the VM themselves. Without it
    // their requests would go nowhere for lack of a VM, and the check below would pass for the
    // wrong reason.
    ASSERT_TRUE(remote.registerSelf());

    // The second argument is the 1-based number of the lookup that must fail.
    StandIn variant = StandIn::variant(half.className, n);
    android_log::Capture log;
    // registerSelf fails the test if nativeInit threw instead of answering.
    EXPECT_FALSE(variant.registerSelf());
    // For the ads half with n = 3, the showNative message must appear once and the other seventeen
    // not at all. A half that carried on and reported further failures would be caught here.
    for (int i = 1; i <= static_cast<int>(half.messages.size()); ++i)
        EXPECT_EQ(log.count(half.messages[i - 1]), i == n ? 1 : 0) << half.messages[i - 1];

    for (std::size_t i = 0; i < half.probes.size(); ++i) {
        // Clears the record so that reached speaks of this one probe and not of an earlier one
        // that got through.
        variant.clearCalls();
        half.probes[i]();
        const bool reached = !variant.calls().empty();
        // Probe i belongs to lookup i + 1, which must come before the failed one. For the ads half
        // with n = 3, preload and showBannerAds arrive, while showNativeAds and everything after
        // it do not. With n = 1 nothing may arrive, and for an object-last half the result is
        // false whatever n is.
        const bool expected = half.objectFirst && static_cast<int>(i) + 1 < n;
        EXPECT_EQ(reached, expected) << "request of lookup " << i + 1;
    }
    // A failed JNI method lookup raises NoSuchMethodError in Java. If it stayed pending, later JNI
    // calls on this thread would be affected, so neither the registration nor the requests may
    // leave one behind.
    bridge_test::expectNoJavaException("after the requests");
}

INSTANTIATE_TEST_SUITE_P(EveryLookupOfEveryHalf, LookupFailureTest, ::testing::ValuesIn(lookupCases()),
                         [](const ::testing::TestParamInfo<LookupCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the package with its dots is cut off, giving for example
                             // ZVAdsManager_3. The last parts of the class names must stay unique
                             // in the table: adding the partner ads class, which is also called
                             // ZVAdsManager, would produce duplicate test names.
                             std::string name = halves()[info.param.half].className;
                             name = name.substr(name.rfind('.') + 1);
                             return name + "_" + std::to_string(info.param.lookup);
                         });

TEST_F(BridgeFrameJniTest, FailedReRegistrationNeverPairsOldIdsWithTheNewObject) {
    // A full registration, then one whose third lookup fails: the calls of
    // the first two methods go to the new object, nothing to the old one,
    // and the third method's id is not kept from the earlier class.
    StandIn full("com.zorvik.library.tolm.ads.ZVAdsManager");
    ASSERT_TRUE(full.registerSelf());
    // Lookup 3 is showNative. The full registration before it had found all eighteen ids, so an id
    // left over from it would show up as a call further down.
    StandIn partial = StandIn::variant("com.zorvik.library.tolm.ads.ZVAdsManager", 3);
    EXPECT_FALSE(partial.registerSelf());
    auto* ads = TQAdsManagerJNI::getInstance();
    ads->preload();
    ads->showBannerAds("main");
    ads->showNativeAds(0, 0, 10, 10, "second");
    // This is the seventh lookup, beyond the failed one. Its id was valid for the earlier class
    // and must not be used on the new object.
    ads->hideNativeAds();
    EXPECT_TRUE(full.calls().empty());
    EXPECT_EQ(partial.calls(),
              (std::vector<std::string>{"preloadAllAds()@main", "showBannerAds(main)@main"}));

    // Object-last: a failed re-registration leaves no object at all.
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    ASSERT_TRUE(system.registerSelf());
    // Lookup 12 is getSdCardPath, well after popAlertDialog, the second. The dialog request
    // therefore tests that the object is missing, not the id. The earlier object must not be
    // called either, so the failure also has to drop what was registered before.
    StandIn broken = StandIn::variant("com.common.android.systemfunction.TQSystemFunction", 12);
    EXPECT_FALSE(broken.registerSelf());
    TQSystemFunction().popAlertDialog("a", "b");
    EXPECT_TRUE(system.calls().empty());
    EXPECT_TRUE(broken.calls().empty());
}

// Runs once for an object-first and once for an object-last half, since the two store the object
// at different points of the registration.
TEST_F(BridgeFrameJniTest, ReplacedRegistrationLetsGoOfTheEarlierObject) {
    for (const char* className :
         {"com.zorvik.library.tolm.ZVTolm", "com.common.android.systemfunction.TQSystemFunction"}) {
        // Held by pointer so that the test can give up its own hold on the Java object in the
        // middle of the loop.
        auto first = std::make_unique<StandIn>(className);
        ASSERT_TRUE(first->registerSelf());
        first->watch();
        first.reset(); // now only the bridge holds it
        // Still alive at this point, which shows that the bridge holds a strong reference. Without
        // this check, the later one could pass merely because nothing had ever held the object.
        EXPECT_FALSE(bridge_test::watchedCollected()) << className;
        SingleTon<RemoteConfigManager>::getInstance()->getSwitchState("kefu");
        TQSystemFunction().popAlertDialog("a", "b");

        StandIn second(className);
        ASSERT_TRUE(second.registerSelf());
        // The second registration has to release the first reference, or each new registration
        // would keep another Java object alive.
        EXPECT_TRUE(bridge_test::watchedCollected()) << className;
    }
}

TEST_F(BridgeFrameJniTest, MoreGamesReRegistrationBeforeAnyOtherHalfLetsGoOfTheEarlierObject) {
    // No half has cached the VM yet, so the replaced references are deleted
    // through the registration's own.
    for (const char* className : {"com.common.android.systemfunction.moregame.MoreGamesJni",
                                  "com.zorvik.libdravo.moregame.ZVMoreGame"}) {
        // Checked in both passes: the second one also proves that registering the first class
        // twice did not store the VM. If it had, this test would no longer cover the case it is
        // meant for.
        ASSERT_EQ(JNIHelper::stJavaVM.load(), nullptr);
        auto first = std::make_unique<StandIn>(className);
        ASSERT_TRUE(first->registerSelf());
        first->watch();
        first.reset();
        EXPECT_FALSE(bridge_test::watchedCollected()) << className;

        StandIn second(className);
        ASSERT_TRUE(second.registerSelf());
        EXPECT_TRUE(bridge_test::watchedCollected()) << className;
    }
}

// Walks through each kind of return value the bridge handles. A Java exception must be cleared,
// logged once with the method's name, and turned into a fixed answer: false, 0, an empty string or
// 0.0, except checkNetworkAvailable, which answers true.
TEST_F(BridgeFrameJniTest, JavaExceptionIsClearedLoggedAndAnsweredNeutrally) {
    StandIn ads("com.zorvik.library.tolm.ads.ZVAdsManager");
    StandIn remote("com.zorvik.library.tolm.ZVTolm");
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    ASSERT_TRUE(ads.registerSelf());
    ASSERT_TRUE(remote.registerSelf());
    ASSERT_TRUE(system.registerSelf());
    // Each scripted answer differs from the neutral one expected after a throw: true against
    // false, 4 against 0, store against an empty string, 2.0 against 0.0, and false against true
    // for the network check. A passing result therefore cannot be the scripted answer slipping
    // through.
    ads.answerBool("isRewardAdsAvailable", true);
    remote.answerInt("getRemoteConfigInt", 4);
    remote.answerString("getChannelName", "store");
    system.answerFloat("densityScale", 2.0f);
    system.answerBool("checkNetworkAvailable", false);
    struct ThrowCase {
        const char* name;
        StandIn& target;
        const char* method;
        std::function<bool()> callAnswersNeutrally;
    };
    const ThrowCase cases[] = {
        {"bool", ads, "isRewardAdsAvailable",
         [] { return !TQAdsManagerJNI::getInstance()->isRewardAvailable("x"); }},
        {"void", ads, "hideNative",
         [] {
             // A void call has no answer to compare, so this row returns true and leaves the proof
             // to the log and exception checks in the loop.
             TQAdsManagerJNI::getInstance()->hideNativeAds();
             return true;
         }},
        {"int", remote, "getRemoteConfigInt",
         [] { return SingleTon<RemoteConfigManager>::getInstance()->getRemoteConfig("interLoading") == 0; }},
        {"string", remote, "getChannelName",
         [] { return SingleTon<RemoteConfigManager>::getInstance()->getChannelName().empty(); }},
        {"float", system, "densityScale", [] { return TQSystemFunction().densityScale() == 0.0f; }},
        {"true when not answered", system, "checkNetworkAvailable",
         [] { return TQSystemFunction().checkNetworkAvailable(); }},
    };
    for (const ThrowCase& c : cases) {
        c.target.throwFrom(c.method, "scripted failure");
        // A new capture for each row keeps the count to that row's call alone.
        android_log::Capture log;
        EXPECT_TRUE(c.callAnswersNeutrally()) << c.name;
        // The text after the colon is what Throwable.toString gives, the exception's class name
        // followed by its message, so the bridge has to fetch it from the Java object.
        EXPECT_EQ(log.count(std::string("Java exception in ") + c.method +
                            ": java.lang.IllegalStateException: scripted failure"),
                  1)
            << c.name;
        // An exception that was logged but not cleared would still be pending here, and it would
        // disturb the calls of the next row.
        bridge_test::expectNoJavaException(c.name);
    }
    // The halves still work afterwards.
    remote.clearCalls();
    // The switch is not scripted, so false is the ordinary answer here. The recorded call on the
    // next line is the real evidence that the half still reaches Java.
    EXPECT_FALSE(SingleTon<RemoteConfigManager>::getInstance()->getSwitchState("kefu"));
    EXPECT_EQ(remote.calls(), std::vector<std::string>{"getSwitchState(kefu)@main"});
}

TEST_F(BridgeFrameJniTest, NullJavaStringsReadAsEmptyAndTextPassesUnchanged) {
    StandIn remote("com.zorvik.library.tolm.ZVTolm");
    StandIn system("com.common.android.systemfunction.TQSystemFunction");
    ASSERT_TRUE(remote.registerSelf());
    ASSERT_TRUE(system.registerSelf());
    // Scripts a Java null, which is not the same as an empty Java string. The bridge has to notice
    // it before it reads any characters.
    remote.answerString("getChannelName", nullptr);
    system.answerString("getAppVersionString", nullptr);
    EXPECT_EQ(SingleTon<RemoteConfigManager>::getInstance()->getChannelName(), "");
    EXPECT_EQ(TQSystemFunction().getAppVersionString(), "");
    remote.answerString("getChannelName", "应用宝");
    EXPECT_EQ(SingleTon<RemoteConfigManager>::getInstance()->getChannelName(), "应用宝");

    // Covers the opposite direction: the channel name above came from Java as a result, while
    // these texts go to Java as arguments.
    TQSystemFunction().popAlertDialog("确认退出游戏吗？", "取消");
    // Uses the last record because the getAppVersionString call above may already stand in the
    // list.
    EXPECT_EQ(system.calls().back(), "popAlertDialog(确认退出游戏吗？, 取消)@main");
}

// A thread started in C++ is unknown to the Java VM and may not use JNI until it is attached. The
// bridge has to do that by itself during the call, and undo it when the thread ends, since the
// caller here does neither.
TEST_F(BridgeFrameJniTest, UnattachedThreadIsAttachedAsNativeThreadAndDetachedWhenItEnds) {
    StandIn remote("com.zorvik.library.tolm.ZVTolm");
    ASSERT_TRUE(remote.registerSelf());
    remote.answerBool("getSwitchState:littlegame", true);
    bool answer = false;
    std::thread worker(
        [&] { answer = SingleTon<RemoteConfigManager>::getInstance()->getSwitchState("littlegame"); });
    // Joining first matters twice: answer can then be read without a lock, and whatever the thread
    // does on its way out, such as detaching, is over before the last check looks for it.
    worker.join();
    EXPECT_TRUE(answer);
    // NativeThread is the Java name the bridge gives the threads it attaches. Calls from the
    // test's own thread are recorded with main instead.
    EXPECT_EQ(remote.calls(), std::vector<std::string>{"getSwitchState(littlegame)@NativeThread"});
    EXPECT_FALSE(bridge_test::javaThreadAlive("NativeThread"));
}

// Both MoreGames registrations succeed without storing the VM, so their requests go nowhere until
// some other half registers. After that the same registrations work without being repeated.
TEST_F(BridgeFrameJniTest, MoreGamesHalvesWorkOnlyAfterAnotherHalfCachedTheVm) {
    StandIn moreGames("com.common.android.systemfunction.moregame.MoreGamesJni");
    StandIn partner("com.zorvik.libdravo.moregame.ZVMoreGame");
    ASSERT_TRUE(moreGames.registerSelf());
    ASSERT_TRUE(partner.registerSelf());
    EXPECT_EQ(JNIHelper::stJavaVM.load(), nullptr);
    TQMGManager manager;
    manager.showMoreGameButton(TQMGManager::MG_TYPE_DEFAULT);
    // Scripted to true, so the false on the next line shows that Java was not asked.
    partner.answerBool("hasMoreGame", true);
    EXPECT_FALSE(manager.hasMoreGame());
    EXPECT_TRUE(moreGames.calls().empty());
    EXPECT_TRUE(partner.calls().empty());

    StandIn analytics("com.zorvik.library.analyticssdk.TQAnalytics");
    // Analytics has nothing to do with the MoreGames classes; its registration is used only
    // because it stores the VM that all halves share.
    ASSERT_TRUE(analytics.registerSelf());
    manager.showMoreGame(TQMGManager::MG_TYPE_DEFAULT, TQMGManager::SHOWN_TYPE_DEFAULT);
    // The facade takes the position first and the size second, while the Java method wants the
    // size first. The arguments 1, 2, 30, 40 therefore arrive as 30, 40, 1, 2.
    manager.showMoreIconDravo(1, 2, 30, 40);
    EXPECT_TRUE(manager.hasMoreGame());
    // The showMoreGameButton request made before the VM was known is absent, so early requests are
    // dropped and not saved up for later.
    EXPECT_EQ(moreGames.calls(), std::vector<std::string>{"showMoreGame(0, 0)@main"});
    EXPECT_EQ(partner.calls(),
              (std::vector<std::string>{"showMoreGameIcon(30, 40, 1, 2)@main", "hasMoreGame()@main"}));
}

} // namespace
