#include "MetaScreens/VirtualCurrencyLayer.h"

VirtualCurrencyLayer* VirtualCurrencyLayer::create()
{
    auto* layer = new VirtualCurrencyLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool VirtualCurrencyLayer::init()
{
    if (!initWithCSBFile(kLayoutFile))
        return false;
    setName(kCommonName);
    return true;
}

void VirtualCurrencyLayer::onEnter() { StudioLayer::onEnter(); }
void VirtualCurrencyLayer::onExit() { StudioLayer::onExit(); }
void VirtualCurrencyLayer::onButtonClick(engine::Ref*, int) {}
void VirtualCurrencyLayer::updateUI() {}
void VirtualCurrencyLayer::localCurrencyChanged(engine::Ref*) { updateUI(); }
void VirtualCurrencyLayer::addVirtualCurrencyWithAction(int amount, CurrencyType type, engine::Vec2, bool alreadyAdded)
{
    if (amount != 0 && !alreadyAdded)
        VirtualCurrencyManager::getInstance()->addVitrualCurrency(type, amount);
}
void VirtualCurrencyLayer::showText(int, CurrencyType) {}
