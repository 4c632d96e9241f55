// The garden's fortune-wheel button, with its "free" badge while a free spin
// is waiting; a tap opens the wheel.
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class Sprite;
}

class FortuneWheelUI : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/btn_raffle_ui.csb";
    static constexpr const char* kBadgePicture = "ui/plant/raffle/free.png";
    static constexpr const char* kRefreshKey = "raffle_ui_refresh";
    // The frame the button's timeline rests on after a tap.
    static constexpr int kTappedFrame = 30;

    // Null when the layout cannot be built.
    static FortuneWheelUI* create();

    ~FortuneWheelUI() override = default;
    void onEnterTransitionDidFinish() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    virtual bool initlize();

    // Every 0.5 s until a free spin waits: then the badge and "standby".
    void refreshTimer(float dt);

protected:
    FortuneWheelUI() = default;

private:
    engine::Sprite* _badge = nullptr;
};
