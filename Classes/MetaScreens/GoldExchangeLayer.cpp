#include "MetaScreens/GoldExchangeLayer.h"

ShopLayer::GoldExchangeLayer* ShopLayer::GoldExchangeLayer::create()
{
    auto* page = new GoldExchangeLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool ShopLayer::GoldExchangeLayer::init() { return initWithCSBFile(kLayoutFile); }
void ShopLayer::GoldExchangeLayer::onEnter() { StudioLayer::onEnter(); }
void ShopLayer::GoldExchangeLayer::onExit() { StudioLayer::onExit(); }
void ShopLayer::GoldExchangeLayer::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void ShopLayer::GoldExchangeLayer::onButtonClick(engine::Ref*, int) {}
void ShopLayer::GoldExchangeLayer::closeContainer() {}
