// The shared reward popup: an amount of gold, diamonds or one kind of seed,
// doubled once for a watched "freeDouble" video, credited when the player
// taps outside its panel. Gold and diamonds fly into the counter strip of the
// running scene (or are credited directly when none is on stage, so a reward
// shown is never lost); seeds go to the seed stock with a gain animation. The
// fortune wheel, the photo screen's share reward and the daily missions open it.
#pragma once

#include <string>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class Button;
class Layer;
class TextWidget;
class Touch;
class TouchListener;
class InputEvent;
} // namespace engine

enum RewardType : int {
    REWARD_TYPE_GOLD = 0,
    REWARD_TYPE_DIAMOND = 1,
    REWARD_TYPE_SEED = 2,
};

class GainRewardPopup : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/gain_raffle.csb";
    static constexpr int kZOrder = PopupFlow::kTopZOrder;
    static constexpr const char* kVideoPlacement = "freeDouble";
    static constexpr const char* kTipDelayKey = "ui_delay";
    static constexpr float kTipDelay = 3.0f;
    // The panel whose touches do not close the popup.
    static constexpr const char* kPanelName = "Panel_2";
    static constexpr int kTouchLayerZOrder = 101;

    // Adds a new popup to the running scene; null without a running scene,
    // a layout, or (for a seed reward) a seed id of the catalogue.
    static GainRewardPopup* show(RewardType type, int amount, int seedId);
    static GainRewardPopup* create(RewardType type, int amount, int seedId);
    // Shows a reward owed under that source (OwedRewards), which the popup
    // then credits; without a popup the reward is credited directly.
    static GainRewardPopup* showOwed(RewardType type, int amount, int seedId, const std::string& source);

    void onEnter() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, int type) override;

    using StudioLayer::init;
    virtual bool init(RewardType type, int amount, int seedId);
    // Adds the touch layer with the closing touch's listener.
    void registerTouchEvent();
    // Removes and releases that listener; nothing without one.
    void unRegisterTouchEvent();
    // Claims a touch outside the panel; its end closes the popup.
    bool onTouchBegan(engine::Touch* touch, engine::InputEvent* event);
    void onTouchEnded(engine::Touch* touch, engine::InputEvent* event);
    // The doubling video's result: an earned one doubles the amount once.
    void onRewardedAdsCallback(std::string placement, int value, bool notEarned);
    // Credits the (possibly doubled) amount and plays "out"; only the first call acts.
    void dismiss();
    // The seed gain animation "csb/get.csb" on the running scene.
    static void showGetAnimation(int seedId, int count);

    // The reward is owed under that source (OwedRewards) until this popup
    // credits it: the credit clears the entry in its own flush, a doubled
    // amount is noted in it, and a popup removed with its scene before it was
    // closed credits it directly.
    void setOwedSource(const std::string& source) { _owedSource = source; }
    const std::string& getOwedSource() const { return _owedSource; }

    int getAmount() const { return _amount; }
    bool isDoubled() const { return _doubled; }

protected:
    GainRewardPopup() = default;
    ~GainRewardPopup() override;

private:
    // The amount text of the reward's own group.
    engine::TextWidget* amountText() const;
    // Credits the amount: through the strip (or straight into the balance)
    // or into the seed stock; the owed entry cleared with it.
    void credit(bool animated);

    int _amount = 0;
    int _seedId = 0;
    engine::TextWidget* _diamondText = nullptr;
    engine::TextWidget* _goldText = nullptr;
    engine::TextWidget* _seedText = nullptr;
    engine::Button* _doubleButton = nullptr;
    bool _doubled = false;
    engine::TouchListener* _touchListener = nullptr; // retained while registered
    RewardType _type = REWARD_TYPE_GOLD;
    std::string _owedSource;
    PopupFlow _flow;
};
