// The store's gold exchange page: one button per diamond-to-gold package,
// the package id in the button's custom property.
#pragma once

#include "MetaScreens/PurchaseContainer.h"

class ShopLayer::GoldExchangeLayer : public ShopLayer::PurchaseContainer {
public:
    static constexpr const char* kLayoutFile = "csb/store_gold.csb";

    static GoldExchangeLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, int type) override;
    void closeContainer() override;

protected:
    GoldExchangeLayer() = default;
};
