// The seven-day login bonus board. For now only what the garden needs of it:
// opened by the player, it shows on the running scene above everything.
#pragma once

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

enum BONUS_SHOW_TYPE : int {
    BONUS_SHOW_AUTO = 0,      // only when a bonus is due
    BONUS_SHOW_BY_PLAYER = 1, // always
};

class DailyBonusLayer : public StudioLayer {
public:
    static constexpr int kZOrder = PopupFlow::kTopZOrder;

    // Whether the board was shown. Until the bonus table is read, no bonus
    // counts as due, so only the player's opening shows it.
    static bool show(BONUS_SHOW_TYPE type);
    static DailyBonusLayer* create();

    bool init() override;

protected:
    DailyBonusLayer() = default;
};
