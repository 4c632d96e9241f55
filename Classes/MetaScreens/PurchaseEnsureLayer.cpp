#include "MetaScreens/PurchaseEnsureLayer.h"

PurchaseEnsureLayer* PurchaseEnsureLayer::show(engine::Node* parent, PurchaseType type, int price, Callback callback,
                                               int zOrder)
{
    if (!parent)
        return nullptr;
    PurchaseEnsureLayer* layer = create(type, price, std::move(callback));
    if (layer)
        parent->addChild(layer, zOrder);
    return layer;
}

PurchaseEnsureLayer* PurchaseEnsureLayer::create(PurchaseType type, int price, Callback callback)
{
    auto* layer = new PurchaseEnsureLayer();
    if (!layer->init(type, price, std::move(callback))) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool PurchaseEnsureLayer::init(PurchaseType type, int price, Callback callback)
{
    if (!initWithCSBFile(kLayoutFile))
        return false;
    _type = type;
    _price = price;
    _callback = std::move(callback);
    return true;
}

void PurchaseEnsureLayer::onEnter() { StudioLayer::onEnter(); }
void PurchaseEnsureLayer::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void PurchaseEnsureLayer::onButtonClick(engine::Ref*, int) {}
void PurchaseEnsureLayer::updateUI() {}
void PurchaseEnsureLayer::close() {}
