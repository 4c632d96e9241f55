// The in-game store: page tabs, its own counter strip and one page at a time
// (the seed shop or the gold exchange). Every store is named "ShopLayerName",
// by which the message dialog finds and removes an open one.
#pragma once

#include <string>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class VirtualCurrencyLayer;

// The store page to open.
enum StoreType : int {
    STORE_SEED = 2,
    STORE_GOLD = 3,
};

class ShopLayer : public StudioLayer {
public:
    class PurchaseContainer;
    class SeedPurchaseLayer;
    class GoldExchangeLayer;

    static constexpr const char* kCommonName = "ShopLayerName";
    static constexpr const char* kLayoutFile = "csb/store_bg.csb";

    // Adds a new store to the running scene at the z-order. A type other
    // than 2 or 3, or no running scene, logs and opens nothing (null).
    static ShopLayer* show(StoreType type, int zOrder);
    // Null for a type other than 2 or 3.
    static ShopLayer* create(StoreType type);

    using StudioLayer::init;
    virtual bool init(StoreType type);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    void onCheckBoxClick(engine::Ref* sender, int type) override;
    // The store closes only through its close button.
    bool onBackKeyDown() override { return false; }

    // Replaces the page by a new one of the type.
    void changeStoreType(StoreType type);
    // The current page's purchase: a gold exchange package id in decimal.
    void onPurchaseAction(const std::string& item);
    // Plays "out" on the store and its page, removes the store at the end and
    // requests the "closeShop" interstitial.
    void close();

    StoreType storeType() const { return _storeType; }
    PurchaseContainer* currentPage() const { return _currentPage; }
    VirtualCurrencyLayer* currencyLayer() const { return _currencyLayer; }

protected:
    ShopLayer() = default;

private:
    StoreType _storeType = STORE_SEED;
    std::string _currentTabName;
    PurchaseContainer* _currentPage = nullptr;
    VirtualCurrencyLayer* _currencyLayer = nullptr;
    PopupFlow _flow;
};
