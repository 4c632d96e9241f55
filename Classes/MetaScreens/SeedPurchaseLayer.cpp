#include "MetaScreens/SeedPurchaseLayer.h"

ShopLayer::SeedPurchaseLayer* ShopLayer::SeedPurchaseLayer::create()
{
    auto* page = new SeedPurchaseLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool ShopLayer::SeedPurchaseLayer::init() { return initWithCSBFile(kLayoutFile); }
void ShopLayer::SeedPurchaseLayer::onEnter() { StudioLayer::onEnter(); }
void ShopLayer::SeedPurchaseLayer::onExit() { StudioLayer::onExit(); }
void ShopLayer::SeedPurchaseLayer::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void ShopLayer::SeedPurchaseLayer::onButtonClick(engine::Ref*, int) {}
void ShopLayer::SeedPurchaseLayer::closeContainer() {}
void ShopLayer::SeedPurchaseLayer::doLayout() {}
engine::Widget* ShopLayer::SeedPurchaseLayer::createPage() { return nullptr; }
engine::Widget* ShopLayer::SeedPurchaseLayer::initPageItem(int) { return nullptr; }
void ShopLayer::SeedPurchaseLayer::onSeedItemClicked(engine::Ref*) {}
void ShopLayer::SeedPurchaseLayer::onSeedItemMenuClicked(engine::Ref*) {}
void ShopLayer::SeedPurchaseLayer::onPageViewTurned(engine::Ref*, int) {}
void ShopLayer::SeedPurchaseLayer::showSeedInfo(SeedInfo*) {}
void ShopLayer::SeedPurchaseLayer::showGetAnimation(SeedInfo*, int) {}
int ShopLayer::SeedPurchaseLayer::requiredLevel(SeedInfo*) { return 0; }
bool ShopLayer::SeedPurchaseLayer::isLocked(SeedInfo*) { return false; }
