// The fortune wheel: six prizes drawn by fixed weights, a spin for 10
// diamonds or one free spin every 4 hours (paid by a rewarded video when one
// is available). The prize is owed from the moment the spin is paid until
// the reward popup credits it, so a kill or a closed wheel never loses it.
#pragma once

#include <string>
#include <vector>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class Button;
class Node;
class TextWidget;
} // namespace engine

class FortuneWheel : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/raffle.csb";
    static constexpr const char* kOddsLayoutFile = "csb/raffle_probability_pop.csb";
    static constexpr int kZOrder = 2147483637;
    static constexpr const char* kTimerKey = "key_timer";
    static constexpr long kFreeWait = 14400;
    static constexpr int kSpinPrice = 10;
    static constexpr float kSpinSeconds = 6.0f;
    static constexpr const char* kPlacement = "freeDial";
    static constexpr const char* kOwedSource = "wheel";
    static constexpr const char* kRefreshKey = "raffle_refresh";
    static constexpr const char* kSpinKey = "raffle_spin";

    // The weights of the six segments, in segment order (they sum to 100).
    static const std::vector<int>& weights();
    // The prize of a segment: reward type (0 gold, 1 diamond, 2 seed), amount
    // and the seed id drawn with rand() (-1 for gold and diamonds).
    struct Prize {
        int type = 0;
        int amount = 0;
        int seedId = -1;
    };
    static Prize prizeOf(int segment);

    // Adds a new wheel to the running scene; null without one or a layout.
    static FortuneWheel* show();

    ~FortuneWheel() override = default;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    virtual bool initlize();

    // Draws the segment, owes its prize and turns the disc onto it.
    void startWheel();
    void dismiss();
    void percentageCSB();
    void refreshTimer(float dt);
    // The free spin is used now: "key_timer" = now, flushed.
    void updateCountDownRecord();
    static std::string getTimeString(long seconds);
    // The reward popup with the owed prize.
    void showRewardPopup(int segment);
    void onRewardedAdsCallback(std::string placement, int value, bool notEarned);

    // Seconds left of the free-spin wait: a free spin waits when it is below
    // 0 (the test is strict). A stored start later than now counts from now.
    static long freeSpinWaitLeft();
    bool isSpinning() const { return _spinning; }
    bool isAwaitingVideo() const { return _awaitingVideo; }

protected:
    FortuneWheel() = default;

private:
    // Spends (or records) the payment and spins; the free or the paid way.
    void pressStart();
    // Draws the segment and its prize and owes it (not flushed).
    int drawAndOwe();
    void spinTo(int segment);
    void finishSpin();

    float _discAngle = 0;
    engine::Node* _disc = nullptr;
    engine::Button* _startButton = nullptr;
    engine::TextWidget* _timeText = nullptr;
    engine::Node* _hint = nullptr;
    engine::Node* _oddsPopup = nullptr;
    engine::Timeline* _oddsTimeline = nullptr;
    int _segment = -1;
    Prize _prize;
    bool _spinning = false;
    bool _awaitingVideo = false;
    PopupFlow _flow;
};
