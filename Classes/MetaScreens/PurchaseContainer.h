// Base of the store's pages: a screen that tells the store what was bought.
#pragma once

#include <functional>
#include <string>

#include "MetaScreens/ShopLayer.h"

class ShopLayer::PurchaseContainer : public StudioLayer {
public:
    using PurchaseCallback = std::function<void(const std::string& item)>;

    void setPurchaseButtonClickCallback(PurchaseCallback callback) {
        _purchaseCallback = std::move(callback);
    }
    // The page's closing animation.
    virtual void closeContainer() = 0;

protected:
    PurchaseContainer() = default;

    PurchaseCallback _purchaseCallback;
};
