/*
 * Shows the exchange page and hands the package id of a pressed button to the purchase callback;
 * no gold or diamonds change hands here. The banner follows the page's time on stage, from onEnter
 * to onExit.
 */
#include "MetaScreens/GoldExchangeLayer.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/WidgetKinds.h"

namespace {

bool onTablet() { return engine::Application::platform() == engine::Application::PLATFORM_IPAD; }

} // namespace

ShopLayer::GoldExchangeLayer* ShopLayer::GoldExchangeLayer::create() {
    return engine::initCreated(new GoldExchangeLayer());
}

bool ShopLayer::GoldExchangeLayer::init() { return initWithCSBFile(kLayoutFile); }

void ShopLayer::GoldExchangeLayer::onEnter() {
    StudioLayer::onEnter();
    if (_timeline) _timeline->play("in", false);
    // Each branch has its counterpart in onExit: a paused banner is resumed and a shown one is
    // hidden, so both methods must use the same platform test.
    if (onTablet())
        TQAdsManager::getInstance()->pauseBanner();
    else
        TQAdsManager::getInstance()->showBannerAds();
}

void ShopLayer::GoldExchangeLayer::onExit() {
    StudioLayer::onExit();
    if (onTablet())
        TQAdsManager::getInstance()->resumeBanner();
    else
        TQAdsManager::getInstance()->hideBannerAds();
}

void ShopLayer::GoldExchangeLayer::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }

void ShopLayer::GoldExchangeLayer::onButtonClick(engine::Ref* sender, int type) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button) return;
    if (type == engine::kTouchBegan) button->setScale(1.1f);
    // A cancelled touch restores the size too; otherwise a finger that slides off would leave the
    // button enlarged.
    if (type == engine::kTouchEnded || type == engine::kTouchCancelled) button->setScale(1.0f);
    if (type != engine::kTouchEnded) return;
    const std::string item = button->customProperty();
    if (item.empty()) {
        engine::log("GoldExchangeLayer button '%s' names no package", button->name().c_str());
        return;
    }
    // The call goes through local copies of the callback and the id, and touches no member
    // afterwards, so the callback may close this page.
    PurchaseCallback callback = _purchaseCallback;
    if (callback) callback(item);
}

void ShopLayer::GoldExchangeLayer::closeContainer() {
    if (_timeline) _timeline->play("out", false);
}
