/*
 * Asks the player to confirm a price and makes the payment itself, telling the caller through the
 * callback whether it went through. The type and price stored by init() serve both the picture and
 * text on show and the later charge, so what is shown is what is asked for. Both buttons end in
 * close().
 */
#include "MetaScreens/PurchaseEnsureLayer.h"

#include "GameData/VirtualCurrencyManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetKinds.h"

// Goes on the node and z-order the caller gives, not on the running scene; without a parent
// nothing is built and null comes back.
PurchaseEnsureLayer* PurchaseEnsureLayer::show(engine::Node* parent, PurchaseType type, int price,
                                               Callback callback, int zOrder) {
    if (!parent) {
        engine::log("PurchaseEnsureLayer::show no parent for the price %d", price);
        return nullptr;
    }
    PurchaseEnsureLayer* layer = create(type, price, std::move(callback));
    if (!layer) {
        engine::log("PurchaseEnsureLayer::show the dialog could not be built");
        return nullptr;
    }
    parent->addChild(layer, zOrder);
    return layer;
}

PurchaseEnsureLayer* PurchaseEnsureLayer::create(PurchaseType type, int price, Callback callback) {
    return engine::initCreated(new PurchaseEnsureLayer(), type, price, std::move(callback));
}

bool PurchaseEnsureLayer::init(PurchaseType type, int price, Callback callback) {
    if (!initWithCSBFile(kLayoutFile)) return false;
    _type = type;
    _price = price;
    _callback = std::move(callback);
    // Reads _type and _price, so it has to come after they are set.
    updateUI();
    return true;
}

void PurchaseEnsureLayer::updateUI() {
    // Anything other than PURCHASE_GOLD counts as diamonds, the same split that onButtonClick()
    // uses to charge.
    if (auto* currency = findViewByName<engine::Sprite*>(_rootNode, "currency"))
        currency->setPicture(_type == PURCHASE_GOLD ? "ui/plant/currency/gold.png"
                                                    : "ui/plant/currency/diamond.png");
    if (auto* price = findViewByName<engine::TextWidget*>(_rootNode, "price"))
        price->setString(std::to_string(_price));
}

void PurchaseEnsureLayer::onEnter() { StudioLayer::onEnter(); }

void PurchaseEnsureLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // The price dialog pops before its entrance starts (the message and
    // question dialogs after theirs).
    PopupFlow::playIn(_timeline, PopupFlow::kPopSound, PopupFlow::SOUND_BEFORE_IN);
}

void PurchaseEnsureLayer::onButtonClick(engine::Ref* sender, int type) {
    // Once closing, neither button acts: one dialog pays at most once.
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    // Cancelling closes without a call to the callback, so the caller hears only of confirmed
    // attempts.
    if (button->name() == "btn_cancel") {
        close();
    } else if (button->name() == "btn_confirm") {
        VirtualCurrencyManager* manager = VirtualCurrencyManager::getInstance();
        const bool paid = _type == PURCHASE_GOLD ? manager->costGold(_price) : manager->costDiamond(_price);
        Callback callback = _callback;
        // A payment that fails is reported as false, and the dialog closes in that case as well.
        if (callback) callback(paid);
        button->setTouchEnabled(false);
        close();
    }
}

void PurchaseEnsureLayer::close() {
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline);
}
