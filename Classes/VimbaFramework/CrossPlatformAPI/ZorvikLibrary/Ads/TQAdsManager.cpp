#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/android/TQAdsManagerJNI.h"
#include "VimbaFramework/Util/LaunchDelegate.h"

namespace {
const char* const kBannerPlacement = "main";
TQAdsManagerJNI* half() { return TQAdsManagerJNI::getInstance(); }

// Calls a copy: a callback may clear or replace its own slot while it runs
// (a popup closing on its result).
template <class F, class... A>
void callCopy(const F& slot, const A&... args) {
    if (!slot) return;
    F callback = slot;
    callback(args...);
}
} // namespace

TQAdsManager* TQAdsManager::getInstance() {
    static TQAdsManager* const instance = new TQAdsManager;
    return instance;
}

vimbaFramework::Seam<TQAdsManager::TutorialState()>& TQAdsManager::tutorialGate() {
    static vimbaFramework::Seam<TutorialState()> seam(
        "TQAdsManager: no tutorial gate installed; ads are not held back");
    return seam;
}

bool TQAdsManager::heldBack() {
    const TutorialState tutorial = tutorialGate()();
    return tutorial.running || tutorial.neverFinished;
}

bool TQAdsManager::tutorialRunning() { return tutorialGate()().running; }

void TQAdsManager::preload() { half()->preload(); }

void TQAdsManager::showBannerAds() {
    if (heldBack()) return;
    bannerCount += 1;
    half()->showBannerAds(kBannerPlacement);
    if (bannerCount >= 1) half()->setVisible(true);
}

void TQAdsManager::hideBannerAds() {
    if (heldBack()) return;
    bannerCount -= 1;
    if (bannerCount <= 0) half()->setVisible(false);
}

void TQAdsManager::pauseBanner() { half()->setVisible(false); }

void TQAdsManager::resumeBanner() {
    if (bannerCount >= 1) half()->setVisible(true);
}

void TQAdsManager::setBannerVisibility(bool visible) { half()->setVisible(visible); }

void TQAdsManager::removeBannerAds() { half()->removeBannerAds(); }

void TQAdsManager::showFullAds(const char* placement) {
    if (heldBack()) return;
    half()->showInterstitialAds(placement);
}

void TQAdsManager::showHomePageInterstitial() {
    if (tutorialRunning()) return;
    half()->showHomePageInterstitial();
}

void TQAdsManager::showInterstitialVideoAds(const char* placement) {
    half()->showInterstitialVideoAds(placement);
}

void TQAdsManager::showNativeAds(int x, int y, int width, int height, const char* placement) {
    if (heldBack()) return;
    half()->showNativeAds(x, y, width, height, placement);
}

void TQAdsManager::showNativeAdsCustom(int x, int y, int width, int height, const char* placement) {
    if (heldBack()) return;
    // In screen units; the Android side has no custom native ad, so the half
    // takes the request and drops it.
    const float scale = vimbaFramework::DESIGN_SCALE;
    half()->showNativeAdsCustom(static_cast<int>(x * scale), static_cast<int>(y * scale),
                                static_cast<int>(width * scale), static_cast<int>(height * scale), placement);
}

void TQAdsManager::hideNativeAds() { half()->hideNativeAds(); }

bool TQAdsManager::showRewardAds(const char* placement) {
    if (heldBack()) return false;
    return half()->showRewardedAds(placement);
}

bool TQAdsManager::isRewardAvailable(const char* placement) { return half()->isRewardAvailable(placement); }

void TQAdsManager::trackAdsUIShow(const char* placement) { half()->trackAdsUIShow(placement); }

void TQAdsManager::showCrosspromoAds() { half()->showCrosspromoAds(); }

void TQAdsManager::showSpalashAds() {}

void TQAdsManager::setLayout(LAYOUT_TYPE layout) { half()->setLayout(layout); }

void TQAdsManager::setDebugMode(bool debug) { half()->setDebugMode(debug); }

bool TQAdsManager::isAdsVersionPack() { return half()->isAdsVersionPack(); }

void TQAdsManager::setVimbaPrepared(bool prepared) { half()->setVimbaPrepared(prepared); }

void TQAdsManager::onAdsLoaded(int kind) {
    dispatchDelegateEvent(&ZVAdsDelegate::onAdsLoaded, kind);
    callCopy(loadedAdsCallback, kind);
}

void TQAdsManager::onAdsLoadFailed(int kind, const std::string& message) {
    dispatchDelegateEvent(&ZVAdsDelegate::onAdsLoadFailed, kind, message);
    callCopy(loadFailedAdsCallback, kind, message);
}

void TQAdsManager::onAdsClicked(int kind) {
    dispatchDelegateEvent(&ZVAdsDelegate::onAdsClicked, kind);
    callCopy(clickedAdsCallback, kind);
}

void TQAdsManager::onAdsExpanded(int kind) {
    dispatchDelegateEvent(&ZVAdsDelegate::onAdsExpanded, kind);
    callCopy(expandedAdsCallback, kind);
}

void TQAdsManager::onAdsCollapsed(int kind) {
    dispatchDelegateEvent(&ZVAdsDelegate::onAdsCollapsed, kind);
    callCopy(collapsedAdsCallback, kind);
}

void TQAdsManager::onAdsRewarded(const std::string& placement, int value, bool notEarned) {
    dispatchDelegateEvent(&ZVAdsDelegate::onAdsRewarded, static_cast<int>(ADS_TYPE_REWARDED), placement,
                          value, notEarned);
    callCopy(rewardedAdsCallback, placement, value, notEarned);
}
