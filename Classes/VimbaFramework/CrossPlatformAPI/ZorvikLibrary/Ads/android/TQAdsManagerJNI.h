// Android half of the ads facade: the registered Android-side ads object
// (com.zorvik.library.tolm.ads.ZVAdsManager or the partner library's
// com.zorvik.libdravo.ads.ZVAdsManager, whichever registered last) with its
// eighteen methods, and the ad events it sends back. Requests run on the
// engine thread; events arrive on the Android side's threads and are posted
// to the engine thread once the game is prepared, dropped before.
#pragma once

#include <jni.h>

#include <atomic>
#include <functional>
#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/GuardedCallback.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaBinding.h"

class TQAdsManagerJNI {
public:
    static TQAdsManagerJNI* getInstance();

    // Registration of an Android-side ads object; the answer goes back to it.
    bool init(JNIEnv* env, jobject object);

    void preload();
    void showBannerAds(const char* placement);
    void setVisible(bool visible);
    void showNativeAds(int x, int y, int width, int height, const char* placement);
    void hideNativeAds();
    void showInterstitialAds(const char* placement);
    void showHomePageInterstitial();
    void showInterstitialVideoAds(const char* placement);
    bool showRewardedAds(const char* placement);
    bool isRewardAvailable(const char* placement);
    void trackAdsUIShow(const char* placement);
    void showCrosspromoAds();
    void removeBannerAds();
    void setLayout(LAYOUT_TYPE layout); // passed on as an int
    void setDebugMode(bool debug);
    void setAdsActive(bool active);
    bool needShowAdsTips();
    bool isAdsVersionPack();
    bool isInterstitialShowing();
    void showNativeAdsCustom(int x, int y, int width, int height, const char* placement);
    // Keeps the exit callback (when an object is registered); nothing is called.
    void showExit(std::function<void(bool)> callback);
    bool isFamilySwitchOpen();
    void setVimbaPrepared(bool prepared);
    bool isVimbaPrepared() const { return vimbaPrepared.load(); }

    // Events, on the Android side's thread.
    void onAdsLoaded(int kind);
    void onAdsLoadFailed(int kind, std::string message);
    void onAdsClicked(int kind);
    void onAdsExpanded(int kind);
    void onAdsCollapsed(int kind);
    void onAdsRewarded(std::string placement, int value, bool notEarned);
    // Runs the exit callback on the delivering thread; it stays set.
    void onExitCallback(bool flag);

private:
    TQAdsManagerJNI() = default;
    void post(std::function<void()> event);

    static TQAdsManagerJNI* m_pInstance;
    GuardedCallback<void(bool)> _exitCallback;
    std::atomic<bool> vimbaPrepared{false};
    BindingSlot _binding;
};
