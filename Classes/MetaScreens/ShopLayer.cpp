#include "MetaScreens/ShopLayer.h"

#include "engine/scene/Director.h"

ShopLayer* ShopLayer::show(StoreType type, int zOrder)
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    ShopLayer* shop = create(type);
    if (shop)
        scene->addChild(shop, zOrder);
    return shop;
}

ShopLayer* ShopLayer::create(StoreType type)
{
    if (type != STORE_SEED && type != STORE_GOLD)
        return nullptr;
    auto* shop = new ShopLayer();
    if (!shop->init(type)) {
        delete shop;
        return nullptr;
    }
    shop->autorelease();
    return shop;
}

bool ShopLayer::init(StoreType type)
{
    if (!initWithCSBFile(kLayoutFile))
        return false;
    _storeType = type;
    setName(kCommonName);
    return true;
}

void ShopLayer::onEnter() { StudioLayer::onEnter(); }
void ShopLayer::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void ShopLayer::onButtonClick(engine::Ref*, int) {}
void ShopLayer::onCheckBoxClick(engine::Ref*, int) {}
void ShopLayer::changeStoreType(StoreType type) { _storeType = type; }
void ShopLayer::onPurchaseAction(const std::string&) {}
void ShopLayer::close() {}
