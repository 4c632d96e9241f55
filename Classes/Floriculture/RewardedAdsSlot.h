// The garden popups' hold on the ads facade's one rewarded-video slot: a
// popup takes it, and when it leaves it clears the slot only while the slot
// still calls that popup (a later popup may have taken it over).
#pragma once

#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"

class RewardedAdsSlot {
public:
    template <class Popup>
    static void take(Popup* popup) {
        TQAdsManager::getInstance()->rewardedAdsCallback = Call<Popup>{popup};
    }
    template <class Popup>
    static bool holds(Popup* popup) {
        const auto* call = TQAdsManager::getInstance()->rewardedAdsCallback.template target<Call<Popup>>();
        return call && call->popup == popup;
    }
    template <class Popup>
    static void release(Popup* popup) {
        if (holds(popup)) TQAdsManager::getInstance()->rewardedAdsCallback = nullptr;
    }

private:
    template <class Popup>
    struct Call {
        Popup* popup;
        void operator()(std::string placement, int value, bool notEarned) const {
            popup->onRewardedAdsCallback(std::move(placement), value, notEarned);
        }
    };
};
