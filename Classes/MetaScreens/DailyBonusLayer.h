// The login-bonus board: seven boxes, today's claimable once a UTC day; the
// seventh pays the seeds of boxes 1 to 6 again, one every 0.8 s. Grants not
// yet run are owed, so a kill or a board that leaves early loses none.
#pragma once

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class DailyBonusManager;

enum BONUS_SHOW_TYPE : int {
    BONUS_SHOW_AUTO = 0,      // shown only when a bonus is due
    BONUS_SHOW_BY_PLAYER = 1, // the player's bonus button: always
};

class DailyBonusLayer : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/daliy.csb";
    static constexpr int kZOrder = PopupFlow::kTopZOrder;
    static constexpr float kGrantInterval = 0.8f;
    static constexpr const char* kOwedPrefix = "bonus_";

    // Opens the board on the running scene; false when nothing was shown.
    static bool show(BONUS_SHOW_TYPE type);
    static DailyBonusLayer* create();

    ~DailyBonusLayer() override = default;
    bool init() override;
    void onExit() override;
    void onButtonClicked(engine::Ref* sender);
    static void showGetAnimation(int seedId, int amount);
    virtual void dismiss();

protected:
    DailyBonusLayer();

private:
    void claim(engine::Node* box);
    void grantRepeat(int row);
    // Credits what the day-7 timers have not granted yet.
    void creditOwedGrants(const char* reason);

    DailyBonusManager* _manager = nullptr;
    bool _granting = false;
    PopupFlow _flow;
};
