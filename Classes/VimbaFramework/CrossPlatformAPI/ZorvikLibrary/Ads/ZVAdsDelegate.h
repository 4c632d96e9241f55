// Listener of ad events; the free store registers one with TQAdsManager.
// Every handler runs on the engine thread and does nothing by default.
#pragma once

#include <string>

// Ad kinds as the Android side numbers them; the bridge itself only makes
// the rewarded kind, the others pass through as they arrive.
enum ADS_TYPE {
    ADS_TYPE_REWARDED = 3571,
};

class ZVAdsDelegate {
public:
    virtual void onAdsLoaded(int /*kind*/) {}
    virtual void onAdsLoadFailed(int /*kind*/, std::string /*message*/) {}
    virtual void onAdsClicked(int /*kind*/) {}
    virtual void onAdsExpanded(int /*kind*/) {}
    virtual void onAdsCollapsed(int /*kind*/) {}
    // notEarned is false when the reward was earned.
    virtual void onAdsRewarded(int /*kind*/, std::string /*placement*/, int /*value*/, bool /*notEarned*/) {}

protected:
    ~ZVAdsDelegate() = default;
};
