// The summon result of a grown flower: a won wardrobe item (unlocked, or
// offered for sale when already owned, with a try-on in the dressing room),
// or nothing, with a free re-summon for a rewarded video. Closing, selling or
// trying on frees the plot.
#pragma once

#include <string>

#include "GameData/VirtualCurrencyManager.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "engine/base/Ref.h"

class GroundNode;
class SuitComponent;

class SummonAniPopup : public StudioLayer {
public:
    static constexpr const char* kNodeName = "summon_popup";
    static constexpr int kZOrder = 65535;
    static constexpr const char* kVideoPlacement = "freeSummon";

    // What an owned item sells for: diamonds when its gold price is below
    // its diamond price, else gold.
    struct SalePrice {
        int amount = 0;
        CurrencyType currency = CURRENCY_GOLD;
    };
    static SalePrice salePrice(int goldPrice, int diamondPrice);

    // flowerId -1: nothing was won. type 0 a gold summon, 1 a diamond summon.
    static SummonAniPopup* show(int plotId, int flowerId, int type, SuitComponent* item);
    // A won item not owned yet is owed ("summon_<plot>") in the write of what
    // won it, without a flush; its result unlocks it and clears the entry (a
    // launch does, when the result never showed). Nothing for a null item.
    static void oweWon(int plotId, SuitComponent* item);
    static SummonAniPopup* create(int plotId, int flowerId, int type, SuitComponent* item);

    void onEnter() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, int type) override;

    using StudioLayer::init;
    virtual bool init(int plotId, int flowerId, int type, SuitComponent* item);
    void onRewardedAdsCallback(std::string placement, int value, bool notEarned);
    // Removes the popup at once.
    void dismiss();

    int getWonFlowerId() const { return _flowerId; }
    int getWonItemId() const { return _itemId; }

protected:
    SummonAniPopup() = default;

private:
    // The owed entry's source of a won item on that plot.
    static std::string owedSource(int plotId);

    GroundNode* _plot = nullptr;
    int _plotId = -1;
    int _flowerId = -1;
    SuitComponent* _item = nullptr;
    // Copied at the win, so nothing is read from the popup once it is gone.
    int _itemId = 0;
    SalePrice _sale;
    PopupFlow _flow;
};
