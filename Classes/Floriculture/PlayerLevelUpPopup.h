// Announces a new player level and pays the diamond reward of the level just
// finished through the counter strip. The garden opens it from the player's
// level-up callback.
#pragma once

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class PlayerLevelUpPopup : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/upgrade.csb";
    static constexpr int kZOrder = PopupFlow::kTopZOrder;

    // Adds a new popup to the running scene; null when none is running or the
    // layout cannot be loaded.
    static PlayerLevelUpPopup* show();
    static PlayerLevelUpPopup* create();

    void onEnter() override;
    bool init() override;
    void onButtonClick(engine::Ref* sender, int type) override;

    // Pays the diamonds and plays "out"; only the first call acts.
    void dismiss();

    int diamonds() const { return _diamonds; }

protected:
    PlayerLevelUpPopup() = default;

private:
    int _diamonds = 0;
    PopupFlow _flow;
};
