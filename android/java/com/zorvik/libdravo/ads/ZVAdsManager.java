package com.zorvik.libdravo.ads;

import gardenrobe.standin.AdsStandIn;

/** Stand-in of the partner library's ads object; it also reports the exit dialog. */
public class ZVAdsManager extends AdsStandIn {
    static { System.loadLibrary("gardenrobe"); }

    public ZVAdsManager() { super("DravoAdsManager"); }

    public native boolean navtiveInit();
    public native void onAdsLoaded(int kind);
    public native void onAdsClicked(int kind);
    public native void onAdsFailed(int kind, String message);
    public native void onAdsExpanded(int kind);
    public native void onAdsCollapsed(int kind);
    public native void onAdsRewarded(String placement, int value, boolean notEarned);
    public native void onExitCallback(boolean flag);

    public void sendExit(boolean flag) throws Exception { deliver(() -> onExitCallback(flag)); }

    public void preloadAllAds() { call("preloadAllAds"); } // lookup 1
    public void showBannerAds(String placement) { call("showBannerAds", placement); } // lookup 2
    public void showNative(int x, int y, int width, int height, String placement) { call("showNative", x, y, width, height, placement); } // lookup 3
    public boolean needShowAdsTips() { return callBool("needShowAdsTips"); } // lookup 4
    public boolean isAdsVersionPack() { return callBool("isAdsVersionPack"); } // lookup 5
    public void rewardUiShow(String placement) { call("rewardUiShow", placement); } // lookup 6
    public void hideNative() { call("hideNative"); } // lookup 7
    public void showInterstitialAds(String placement) { call("showInterstitialAds", placement); } // lookup 8
    public void showCrosspromoAds() { call("showCrosspromoAds"); } // lookup 9
    public boolean showRewardedAds(String placement) { return callBool("showRewardedAds", placement); } // lookup 10
    public void setBannerAdsVisibility(boolean visible) { call("setBannerAdsVisibility", visible); } // lookup 11
    public void removeBannerAds() { call("removeBannerAds"); } // lookup 12
    public void setLayout(int layout) { call("setLayout", layout); } // lookup 13
    public void setDebugMode(boolean debug) { call("setDebugMode", debug); } // lookup 14
    public void setAdsActive(boolean active) { call("setAdsActive", active); } // lookup 15
    public boolean isRewardAdsAvailable(String placement) { return callBool("isRewardAdsAvailable", placement); } // lookup 16
    public boolean isInterstitialShowing() { return callBool("isInterstitialShowing"); } // lookup 17
    public void showFullScreenVideoAd(String placement) { call("showFullScreenVideoAd", placement); } // lookup 18
}
