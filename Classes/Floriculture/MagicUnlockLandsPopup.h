// The unlock popup of a locked plot (5 to 8): the plot's picture and its two
// conditions, a player level and a balance of gold or diamonds, both strict
// thresholds that spend nothing. The use button runs the plot's unlock.
#pragma once

#include <functional>
#include <string>

#include "GameData/VirtualCurrencyManager.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

// "csb/land.csb"
extern const char* CSB_FILE_PATH;

class MagicUnlockLandsPopup : public StudioLayer {
public:
    // The conditions of a plot: a level above minLevel and a balance above
    // amount, with the title group and the amount text the popup shows.
    struct Conditions {
        int minLevel = 0;
        CurrencyType currency = CURRENCY_GOLD;
        int amount = 0;
        const char* title = "title_c";
        std::string quantity;
    };
    static Conditions conditionsOf(int plotId);

    static MagicUnlockLandsPopup* show(int plotId, std::function<void()> onUse);
    static MagicUnlockLandsPopup* create(int plotId, std::function<void()> onUse);

    void onEnter() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    using StudioLayer::init;
    virtual bool init(int plotId, std::function<void()> onUse);
    void dismiss();

protected:
    MagicUnlockLandsPopup() = default;

private:
    std::function<void()> _onUse;
    PopupFlow _flow;
};
