// The price dialog: asks to confirm a price in gold or diamonds, pays it
// through the balance manager and reports whether it was paid. The handbook's
// detail page and the background chooser open it on themselves.
#pragma once

#include <functional>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

// Currency of a price; any value other than 0 pays diamonds.
enum PurchaseType : int {
    PURCHASE_GOLD = 0,
    PURCHASE_DIAMOND = 1,
};

class PurchaseEnsureLayer : public StudioLayer {
public:
    using Callback = std::function<void(bool paid)>;

    static constexpr const char* kLayoutFile = "csb/affirm.csb";

    // Adds a new dialog to parent at the z-order; null (and a log line) for
    // a null parent or a dialog that cannot be built.
    static PurchaseEnsureLayer* show(engine::Node* parent, PurchaseType type, int price, Callback callback,
                                     int zOrder);
    static PurchaseEnsureLayer* create(PurchaseType type, int price, Callback callback);

    virtual bool init(PurchaseType type, int price, Callback callback);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    bool onBackKeyDown() override { return false; }

    // Currency picture and price.
    void updateUI();
    // Plays "out" and removes the dialog at its end; only the first call acts.
    void close();

protected:
    PurchaseEnsureLayer() = default;

private:
    PurchaseType _type = PURCHASE_GOLD;
    int _price = 0;
    Callback _callback;
    PopupFlow _flow;
};
