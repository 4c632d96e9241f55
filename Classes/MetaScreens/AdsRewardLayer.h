// The free store: one row per offer, videos watched towards each offer's
// target, then its reward collected. At most 21 credited videos a window of
// 86400 s and a pause of 60 s after every second one.
#pragma once

#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/ZVAdsDelegate.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class AdsRewardLayer : public StudioLayer, public ZVAdsDelegate {
public:
    static constexpr const char* kLayoutFile = "csb/freestore.csb";
    static constexpr int kZOrder = 2147483637;
    static constexpr const char* kPlacement = "freeShop";
    static constexpr const char* kCloseInterstitial = "closeFree";
    static constexpr const char* kWindowStartKey = "ONEDAY_CLICK_ADS_TIME_KEY";
    static constexpr const char* kWindowCountKey = "CLICK_ADS_COUNT_KEY";
    static constexpr const char* kLastVideoKey = "LAST_CLICK_ADS_TIME_KEY";
    static constexpr long long kWindow = 86400;
    static constexpr int kMaxVideos = 21;
    static constexpr long long kPause = 60;
    static constexpr const char* kCountdownKey = "free_store_countdown";
    static constexpr const char* kOwedSource = "free_store";

    // Adds a new popup to the parent (the running scene when null).
    static AdsRewardLayer* show(engine::Node* parent);
    static AdsRewardLayer* create();
    // Whether a video could be watched right now (the garden button's hand).
    static bool isRewardAdsReady();

    ~AdsRewardLayer() override = default;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    void onAdsLoaded(int kind) override;
    void onAdsRewarded(int kind, std::string placement, int value, bool notEarned) override;

    // Seconds until the next video may be watched; 0 = now.
    long getNextAdsTime();
    void updateUI();
    void updateCountDownTime(float dt);
    void doRewardAction(int adType);
    void showGetAnimation(int amount, bool gold, std::string picture);
    void closeAdsRewardLayer();

    const std::string& pendingOffer() const { return _pendingOffer; }

protected:
    AdsRewardLayer() = default;

private:
    void collect(const std::string& offer);

    std::string _pendingOffer;
    long long _windowStart = 0;
    int _windowCount = 0;
    bool _countdownRunning = false;
    PopupFlow _flow;
};
