// The gold and diamond counter strip. The garden, the dressing room and the
// store each carry one, named "VirtualCurrencyLayerCommonName", so that any
// screen paying out a reward can find it and fly the coins into it.
#pragma once

#include "GameData/VirtualCurrencyManager.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "engine/base/Math.h"

class VirtualCurrencyLayer : public StudioLayer {
public:
    static constexpr const char* kCommonName = "VirtualCurrencyLayerCommonName";
    static constexpr const char* kLayoutFile = "csb/currency.csb";
    // z-order of the flying icons inside the strip.
    static constexpr int kFlyingIconZOrder = 65534;

    static VirtualCurrencyLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, int type) override;

    // Shows both balances.
    void updateUI();
    // The notification handler: redraws.
    void localCurrencyChanged(engine::Ref* sender);
    // False on the store's own strip: its plus buttons do nothing.
    void setShouldRespondClickEvent(bool respond) { _respondClick = respond; }

    // Shows the amount, credits it unless alreadyAdded, and flies five icons
    // from start (a world point) to the icon of the currency's panel.
    // An amount of 0 does nothing.
    void addVirtualCurrencyWithAction(int amount, CurrencyType type, engine::Vec2 start, bool alreadyAdded);
    // The amount popup on the running scene, with the currency's icon.
    void showText(int amount, CurrencyType type);

    // World position of the icon the last fly-in aimed at.
    engine::Vec2 targetPoint() const { return _targetPoint; }

protected:
    VirtualCurrencyLayer() = default;

private:
    engine::Vec2 _targetPoint;
    bool _respondClick = true;
};

namespace metascreens {

// The counter strip under root (root first, then depth first), or null.
VirtualCurrencyLayer* findCurrencyStrip(engine::Node* root);
// Flies the amount from the centre of the screen into the strip under root
// (addVirtualCurrencyWithAction); nothing happens when there is no strip.
void payIntoStrip(engine::Node* root, int amount, CurrencyType type, bool alreadyAdded);
// Credits the amount through the strip of the running scene (flying in from
// the screen centre), or straight into the balance when none is on stage.
void creditThroughStrip(int amount, CurrencyType type);

} // namespace metascreens
