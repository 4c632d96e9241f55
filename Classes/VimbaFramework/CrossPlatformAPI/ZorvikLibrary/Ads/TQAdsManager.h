// The one entry through which game code asks for ads: banner by reference
// count, interstitials, videos, native and rewarded ads by placement name,
// all held back while the first-run tutorial runs or was never finished. Ad
// events from the Android side reach the game here, on the engine thread:
// first every registered ZVAdsDelegate in address order, then the matching
// callback member.
#pragma once

#include <functional>
#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/ZVAdsDelegate.h"
#include "VimbaFramework/Util/DelegateManager.h"
#include "VimbaFramework/Util/Seam.h"

// Where the Android side places the banner; passed on as an int.
enum LAYOUT_TYPE {
    LAYOUT_TOP = 0,
    LAYOUT_BOTTOM = 1,
};

class TQAdsManager : public DelegateManager<ZVAdsDelegate> {
public:
    // What the first-run tutorial tells the ads gate.
    struct TutorialState {
        bool running = false;       // its overlay runs now
        bool neverFinished = false; // the player has never got through it
    };

    static TQAdsManager* getInstance();

    // The tutorial's answer, installed by the screens' layer (the tutorial
    // lives there). Until then the first gated request logs once and no
    // request is held back.
    static vimbaFramework::Seam<TutorialState()>& tutorialGate();

    void preload();
    void showBannerAds();
    void hideBannerAds();
    void pauseBanner();
    void resumeBanner();
    void setBannerVisibility(bool visible);
    void removeBannerAds();
    void showFullAds(const char* placement);
    void showHomePageInterstitial();
    void showInterstitialVideoAds(const char* placement);
    void showNativeAds(int x, int y, int width, int height, const char* placement);
    void showNativeAdsCustom(int x, int y, int width, int height, const char* placement);
    void hideNativeAds();
    bool showRewardAds(const char* placement);
    bool isRewardAvailable(const char* placement);
    void trackAdsUIShow(const char* placement);
    void showCrosspromoAds();
    void showSpalashAds();
    void setLayout(LAYOUT_TYPE layout);
    void setDebugMode(bool debug);
    bool isAdsVersionPack();
    // From true on, ad events from the Android side are let through.
    void setVimbaPrepared(bool prepared);

    // Event delivery, on the engine thread (posted by the Android half).
    void onAdsLoaded(int kind);
    void onAdsLoadFailed(int kind, const std::string& message);
    void onAdsClicked(int kind);
    void onAdsExpanded(int kind);
    void onAdsCollapsed(int kind);
    void onAdsRewarded(const std::string& placement, int value, bool notEarned);

    int bannerCount = 0; // shows minus hides; no floor
    std::function<void(int)> loadedAdsCallback;
    std::function<void(int, std::string)> loadFailedAdsCallback;
    std::function<void(int)> clickedAdsCallback;
    std::function<void(int)> expandedAdsCallback;
    std::function<void(int)> collapsedAdsCallback;
    // The one rewarded-result slot: the last screen that assigned it hears
    // the result; it clears the slot when it leaves.
    std::function<void(std::string placement, int value, bool notEarned)> rewardedAdsCallback;

private:
    TQAdsManager() = default;
    // The tutorial is running, or has never been finished.
    static bool heldBack();
    static bool tutorialRunning();
};
