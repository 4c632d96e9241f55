#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/android/TQAdsManagerJNI.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/BridgeLog.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JNIHelper.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaCall.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

// Lookup order of the Android-side methods.
enum Method : std::size_t {
    kPreloadAllAds,
    kShowBannerAds,
    kShowNative,
    kNeedShowAdsTips,
    kIsAdsVersionPack,
    kRewardUiShow,
    kHideNative,
    kShowInterstitialAds,
    kShowCrosspromoAds,
    kShowRewardedAds,
    kSetBannerAdsVisibility,
    kRemoveBannerAds,
    kSetLayout,
    kSetDebugMode,
    kSetAdsActive,
    kIsRewardAdsAvailable,
    kIsInterstitialShowing,
    kShowFullScreenVideoAd,
    kMethodCount
};

const JavaMethodEntry kMethods[kMethodCount] = {
    {"preloadAllAds", "()V", "JNI get Java method preload Failed!"},
    {"showBannerAds", "(Ljava/lang/String;)V", "JNI get Java method showBannerAds Failed!"},
    {"showNative", "(IIIILjava/lang/String;)V", "JNI get Java method showNative Failed!"},
    {"needShowAdsTips", "()Z", "JNI load Java method needShowAdsTips Failed!"},
    {"isAdsVersionPack", "()Z", "JNI get Java method isAdsVersionPack Failed!"},
    {"rewardUiShow", "(Ljava/lang/String;)V", "JNI get Java method rewardUiShow Failed!"},
    {"hideNative", "()V", "JNI get Java method hideNative Failed!"},
    {"showInterstitialAds", "(Ljava/lang/String;)V", "JNI get Java method showInterstitialAds Failed!"},
    {"showCrosspromoAds", "()V", "JNI get Java method showCrosspromoAds Failed!"},
    {"showRewardedAds", "(Ljava/lang/String;)Z", "JNI get Java method showRewardedAds Failed!"},
    {"setBannerAdsVisibility", "(Z)V", "JNI get Java method setBannerAdsVisibility Failed!"},
    {"removeBannerAds", "()V", "JNI get Java method removeBannerAds Failed!"},
    {"setLayout", "(I)V", "JNI get Java method setLayout Failed!"},
    {"setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!"},
    {"setAdsActive", "(Z)V", "JNI get Java method setAdsActive Failed!"},
    {"isRewardAdsAvailable", "(Ljava/lang/String;)Z", "JNI get Java method isRewardAdsAvailable Failed!"},
    {"isInterstitialShowing", "()Z", "JNI get Java method isInterstitialShowing Failed!"},
    {"showFullScreenVideoAd", "(Ljava/lang/String;)V",
     "JNI get Java method showInterstitialVideoAds Failed!"},
};

const JavaHalfRules kHalf = {
    "initial JNI BannerAds class Failed!",
    "Cache JNI jobject Java Failed!",
    true, // object first
    true, // global class reference
    "Cache JNI jobject Java _adsJava",
};

} // namespace

TQAdsManagerJNI* TQAdsManagerJNI::m_pInstance = nullptr;

TQAdsManagerJNI* TQAdsManagerJNI::getInstance() {
    // A function-local static: the Android side's registration and the
    // engine thread may arrive here together.
    static TQAdsManagerJNI* const instance = m_pInstance = new TQAdsManagerJNI;
    return instance;
}

bool TQAdsManagerJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    return registerJavaHalf(env, object, kHalf, kMethods, _binding);
}

void TQAdsManagerJNI::preload() {
    BRIDGE_LOG("TQAdsManagerJNI------------------->call preload!");
    JavaCall call(_binding.get(), kPreloadAllAds, "preloadAllAds");
    if (!call.hasObject()) return;
    BRIDGE_LOG("TQAdsManagerJNI------------------->call preload");
    call.callVoid();
}

void TQAdsManagerJNI::showBannerAds(const char* placement) {
    JavaCall(_binding.get(), kShowBannerAds, "showBannerAds").callVoid(placement);
}

void TQAdsManagerJNI::setVisible(bool visible) {
    JavaCall(_binding.get(), kSetBannerAdsVisibility, "setBannerAdsVisibility").callVoid(visible);
}

void TQAdsManagerJNI::showNativeAds(int x, int y, int width, int height, const char* placement) {
    JavaCall(_binding.get(), kShowNative, "showNative").callVoid(x, y, width, height, placement);
}

void TQAdsManagerJNI::hideNativeAds() { JavaCall(_binding.get(), kHideNative, "hideNative").callVoid(); }

void TQAdsManagerJNI::showInterstitialAds(const char* placement) {
    JavaCall(_binding.get(), kShowInterstitialAds, "showInterstitialAds").callVoid(placement);
}

void TQAdsManagerJNI::showHomePageInterstitial() { showInterstitialAds("home"); }

void TQAdsManagerJNI::showInterstitialVideoAds(const char* placement) {
    JavaCall(_binding.get(), kShowFullScreenVideoAd, "showFullScreenVideoAd").callVoid(placement);
}

bool TQAdsManagerJNI::showRewardedAds(const char* placement) {
    return JavaCall(_binding.get(), kShowRewardedAds, "showRewardedAds").callBool(placement);
}

bool TQAdsManagerJNI::isRewardAvailable(const char* placement) {
    return JavaCall(_binding.get(), kIsRewardAdsAvailable, "isRewardAdsAvailable").callBool(placement);
}

void TQAdsManagerJNI::trackAdsUIShow(const char* placement) {
    JavaCall(_binding.get(), kRewardUiShow, "rewardUiShow").callVoid(placement);
}

void TQAdsManagerJNI::showCrosspromoAds() {
    JavaCall(_binding.get(), kShowCrosspromoAds, "showCrosspromoAds").callVoid();
}

void TQAdsManagerJNI::removeBannerAds() {
    JavaCall(_binding.get(), kRemoveBannerAds, "removeBannerAds").callVoid();
}

void TQAdsManagerJNI::setLayout(LAYOUT_TYPE layout) {
    JavaCall(_binding.get(), kSetLayout, "setLayout").callVoid(static_cast<int>(layout));
}

void TQAdsManagerJNI::setDebugMode(bool debug) {
    JavaCall(_binding.get(), kSetDebugMode, "setDebugMode").callVoid(debug);
}

void TQAdsManagerJNI::setAdsActive(bool active) {
    JavaCall(_binding.get(), kSetAdsActive, "setAdsActive").callVoid(active);
}

bool TQAdsManagerJNI::needShowAdsTips() {
    return JavaCall(_binding.get(), kNeedShowAdsTips, "needShowAdsTips").callBool();
}

bool TQAdsManagerJNI::isAdsVersionPack() {
    return JavaCall(_binding.get(), kIsAdsVersionPack, "isAdsVersionPack").callBool();
}

bool TQAdsManagerJNI::isInterstitialShowing() {
    return JavaCall(_binding.get(), kIsInterstitialShowing, "isInterstitialShowing").callBool();
}

void TQAdsManagerJNI::showNativeAdsCustom(int, int, int, int, const char*) {}

void TQAdsManagerJNI::showExit(std::function<void(bool)> callback) {
    JavaBindingPtr binding = _binding.get();
    if (binding && binding->object) _exitCallback.set(std::move(callback));
}

bool TQAdsManagerJNI::isFamilySwitchOpen() { return false; }

void TQAdsManagerJNI::setVimbaPrepared(bool prepared) { vimbaPrepared.store(prepared); }

void TQAdsManagerJNI::post(std::function<void()> event) {
    // Dropped, not delayed, until the game is prepared.
    if (!vimbaPrepared.load()) return;
    engine::Director::instance().scheduler().runOnEngineThread(std::move(event));
}

void TQAdsManagerJNI::onAdsLoaded(int kind) {
    post([kind] { TQAdsManager::getInstance()->onAdsLoaded(kind); });
}

void TQAdsManagerJNI::onAdsLoadFailed(int kind, std::string message) {
    post([kind, message = std::move(message)] {
        TQAdsManager::getInstance()->onAdsLoadFailed(kind, message);
    });
}

void TQAdsManagerJNI::onAdsClicked(int kind) {
    post([kind] { TQAdsManager::getInstance()->onAdsClicked(kind); });
}

void TQAdsManagerJNI::onAdsExpanded(int kind) {
    post([kind] { TQAdsManager::getInstance()->onAdsExpanded(kind); });
}

void TQAdsManagerJNI::onAdsCollapsed(int kind) {
    post([kind] { TQAdsManager::getInstance()->onAdsCollapsed(kind); });
}

void TQAdsManagerJNI::onAdsRewarded(std::string placement, int value, bool notEarned) {
    post([placement = std::move(placement), value, notEarned] {
        TQAdsManager::getInstance()->onAdsRewarded(placement, value, notEarned);
    });
}

void TQAdsManagerJNI::onExitCallback(bool flag) { _exitCallback.call(flag); }

// Natives of both Android-side ads classes; each fetches the half and makes one call.
#define GARDENROBE_ADS_NATIVES(PREFIX)                                                                       \
    extern "C" JNIEXPORT jboolean JNICALL PREFIX##navtiveInit(JNIEnv* env, jobject thiz) {                   \
        return TQAdsManagerJNI::getInstance()->init(env, thiz) ? JNI_TRUE : JNI_FALSE;                       \
    }                                                                                                        \
    extern "C" JNIEXPORT void JNICALL PREFIX##onAdsLoaded(JNIEnv*, jobject, jint kind) {                     \
        TQAdsManagerJNI::getInstance()->onAdsLoaded(kind);                                                   \
    }                                                                                                        \
    extern "C" JNIEXPORT void JNICALL PREFIX##onAdsClicked(JNIEnv*, jobject, jint kind) {                    \
        TQAdsManagerJNI::getInstance()->onAdsClicked(kind);                                                  \
    }                                                                                                        \
    extern "C" JNIEXPORT void JNICALL PREFIX##onAdsFailed(JNIEnv* env, jobject, jint kind,                   \
                                                          jstring message) {                                 \
        TQAdsManagerJNI::getInstance()->onAdsLoadFailed(kind, JNIHelper::toStdString(env, message));         \
    }                                                                                                        \
    extern "C" JNIEXPORT void JNICALL PREFIX##onAdsExpanded(JNIEnv*, jobject, jint kind) {                   \
        TQAdsManagerJNI::getInstance()->onAdsExpanded(kind);                                                 \
    }                                                                                                        \
    extern "C" JNIEXPORT void JNICALL PREFIX##onAdsCollapsed(JNIEnv*, jobject, jint kind) {                  \
        TQAdsManagerJNI::getInstance()->onAdsCollapsed(kind);                                                \
    }                                                                                                        \
    extern "C" JNIEXPORT void JNICALL PREFIX##onAdsRewarded(JNIEnv* env, jobject, jstring placement,         \
                                                            jint value, jboolean flag) {                     \
        TQAdsManagerJNI::getInstance()->onAdsRewarded(JNIHelper::toStdString(env, placement), value,         \
                                                      flag != 0);                                            \
    }

GARDENROBE_ADS_NATIVES(Java_com_zorvik_library_tolm_ads_ZVAdsManager_)
GARDENROBE_ADS_NATIVES(Java_com_zorvik_libdravo_ads_ZVAdsManager_)

extern "C" JNIEXPORT void JNICALL Java_com_zorvik_libdravo_ads_ZVAdsManager_onExitCallback(JNIEnv*, jobject,
                                                                                           jboolean flag) {
    TQAdsManagerJNI::getInstance()->onExitCallback(flag == 1);
}
