// The growing-flower popup of a plot: the flower, its level and the next, the
// coins of the level, and by state the watering button, or the countdown with
// a skip for diamonds and, on the first level, a speed-up for a rewarded video.
#pragma once

#include <cstdint>
#include <string>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class Sprite;
class TextWidget;
} // namespace engine

class GroundNode;
class LevelInfo;

class FlowerDetailPopup : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/flower_introduce.csb";
    static constexpr const char* kVideoPlacement = "freeTime";
    static constexpr long kTimeSaved = 9000;

    // Nothing when the plot holds no flower.
    static FlowerDetailPopup* show(int plotId);
    static FlowerDetailPopup* create(int plotId);

    void update(float dt) override;
    void onButtonClick(engine::Ref* sender, int type) override;
    void onExit() override;

    using StudioLayer::init;
    virtual bool init(int plotId);
    void updatePopup();
    int64_t getLeftUpgradeTime();
    void onRewardedAdsCallback(std::string placement, int value, bool notEarned);
    void dismiss();

    // max(1, seconds left x 0.1, truncated).
    static int skipPrice(int64_t secondsLeft);
    // "hh:mm:ss", hours not limited to two digits.
    static std::string timeText(int64_t secondsLeft);

protected:
    FlowerDetailPopup() = default;

private:
    // The growth state of the plot's present flower, or null.
    LevelInfo* state() const;
    void showState(LevelInfo* levelInfo);
    void showSpeedUpOrSkip(int level);
    void writePrice();
    void setNumber(const char* name, int value);

    GroundNode* _plot = nullptr;
    engine::Node* _countDown = nullptr;
    engine::Node* _progressMarker = nullptr;
    engine::TextWidget* _time = nullptr;
    engine::Node* _stateWater = nullptr;
    engine::Node* _watering = nullptr;
    engine::Node* _speed = nullptr;
    engine::Node* _skip = nullptr;
    engine::TextWidget* _textStage = nullptr;
    engine::TextWidget* _textStageNext = nullptr;
    engine::Node* _arrows = nullptr;
    engine::TextWidget* _price = nullptr;
    PopupFlow _flow;
};
