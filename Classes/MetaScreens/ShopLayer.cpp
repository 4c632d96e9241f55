/*
 * Runs the store popup: show checks the type and the scene, init builds the frame with its
 * currency strip, and onEnter puts in the first page. Tabs go through onCheckBoxClick to
 * changeStoreType, which swaps the page; _storeType and _currentTabName must agree with the page
 * on view, since purchases and repeated tab taps are judged by them. close animates the store and
 * its page together and acts only on its first call.
 */
#include "MetaScreens/ShopLayer.h"

#include <cstdlib>

#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/GoldExchangeLayer.h"
#include "MetaScreens/SeedPurchaseLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "MetaScreens/ZVAlertView.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetKinds.h"

namespace {

const int kDiamondShortageText = 500100102;
const int kPageZOrder = 100;
const int kStripZOrder = 100;
// These are the tabs' names in the layout and also the values _currentTabName is compared with.
const char* const kSeedTab = "btn_seed";
const char* const kGoldTab = "btn_gold";

bool isStoreType(int type) { return type == STORE_SEED || type == STORE_GOLD; }

const char* tabOf(StoreType type) { return type == STORE_GOLD ? kGoldTab : kSeedTab; }

} // namespace

ShopLayer* ShopLayer::show(StoreType type, int zOrder) {
    if (!isStoreType(type)) {
        engine::log("ShopLayer::show no store page of type %d; nothing opened", static_cast<int>(type));
        return nullptr;
    }
    engine::Scene* scene = PopupFlow::runningScene(
        "ShopLayer::show no running scene for the store of type %d", static_cast<int>(type));
    if (!scene) return nullptr;
    ShopLayer* shop = create(type);
    if (!shop) return nullptr;
    scene->addChild(shop, zOrder);
    return shop;
}

ShopLayer* ShopLayer::create(StoreType type) {
    // Checked here too, because create is public and can be called without show.
    if (!isStoreType(type)) {
        engine::log("ShopLayer::create no store page of type %d", static_cast<int>(type));
        return nullptr;
    }
    auto* shop = new ShopLayer();
    if (!shop->init(type)) {
        // Not yet in the autorelease pool, so a store that failed to build is deleted by hand.
        delete shop;
        return nullptr;
    }
    shop->autorelease();
    return shop;
}

bool ShopLayer::init(StoreType type) {
    if (!initWithCSBFile(kLayoutFile)) return false;
    // Only remembered here; the page itself is built in onEnter.
    _storeType = type;
    _currencyLayer = VirtualCurrencyLayer::create();
    setName(kCommonName);
    if (_currencyLayer) {
        _currencyLayer->setShouldRespondClickEvent(false);
        addToUILayer(_currencyLayer, kStripZOrder);
    }
    if (vimbaFramework::IPHONE_X) {
        if (_currencyLayer) _currencyLayer->setPosition(0, -50);
        if (_rootNode) _rootNode->setPosition(0, -42);
    }
    return true;
}

void ShopLayer::onEnter() {
    StudioLayer::onEnter();
    // The page is made fresh at each entry, from the type last chosen rather than the one given to
    // init.
    changeStoreType(_storeType);
    _currentTabName = tabOf(_storeType);
    if (auto* tab = findViewByName<engine::CheckBox*>(_rootNode, _currentTabName)) tab->setSelected(true);
    if (_timeline) _timeline->play("in", false);
}

void ShopLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    TQAudioUtil::getInstance()->playEffect(PopupFlow::kPopSound, false);
}

void ShopLayer::changeStoreType(StoreType type) {
    _storeType = type;
    // Cleared before the new page is made, so that a failed creation leaves null and not a pointer
    // to the removed page.
    if (_currentPage) {
        _currentPage->removeFromParent(true);
        _currentPage = nullptr;
    }
    PurchaseContainer* page = nullptr;
    if (type == STORE_SEED)
        page = SeedPurchaseLayer::create();
    else if (type == STORE_GOLD)
        page = GoldExchangeLayer::create();
    if (!page) {
        engine::log("ShopLayer::changeStoreType no page for the type %d", static_cast<int>(type));
        return;
    }
    // The callback holds the bare store pointer, so the page must not outlive the store; as its
    // child it is removed with it.
    page->setPurchaseButtonClickCallback([this](const std::string& item) { onPurchaseAction(item); });
    addToUILayer(page, kPageZOrder);
    _currentPage = page;
}

void ShopLayer::onCheckBoxClick(engine::Ref* sender, int type) {
    auto* box = dynamic_cast<engine::CheckBox*>(sender);
    if (!box) return;
    // Both tabs are cleared first, so a tap on the current tab has to select it again; it does so
    // without rebuilding the page.
    for (const char* name : {kSeedTab, kGoldTab}) {
        if (auto* tab = findViewByName<engine::CheckBox*>(_rootNode, name)) tab->setSelected(false);
    }
    if (box->name() == _currentTabName) {
        box->setSelected(true);
        return;
    }
    box->setSelected(type == 0);
    _currentTabName = box->name();
    if (_currentTabName == kSeedTab)
        changeStoreType(STORE_SEED);
    else if (_currentTabName == kGoldTab)
        changeStoreType(STORE_GOLD);
}

void ShopLayer::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (button && button->name() == "btn_close") {
        TQAudioUtil::getInstance()->playEffect("sound/ui/button_previous.mp3", false);
        close();
    }
}

void ShopLayer::onPurchaseAction(const std::string& item) {
    if (_storeType != STORE_GOLD) return;
    // "3" becomes 3; text that is not a number becomes 0.
    const int packageId = std::atoi(item.c_str());
    VirtualCurrencyManager* manager = VirtualCurrencyManager::getInstance();
    // The payout below is reached only if the exchange succeeds; a refusal ends with the alert.
    if (!manager->exchangeGoldWithPackageID(packageId)) {
        ZVAlertView::show(vimbaFramework::Localization::getInstance()->getString(kDiamondShortageText), true,
                          nullptr);
        return;
    }
    metascreens::payIntoStrip(parent(), manager->getExchangeData(packageId).payout(), CURRENCY_GOLD, true);
}

void ShopLayer::close() {
    if (!_flow.beginClosing()) return;
    // Captures nothing, since the store is already gone when this runs.
    const auto afterRemoval = [] { TQAdsManager::getInstance()->showFullAds("closeShop"); };
    // Removed at once without "out": nothing of the store may be touched after.
    if (!PopupFlow::playOutAndRemove(this, _timeline, afterRemoval)) return;
    // Reached only while the store's "out" is playing, so the page can animate alongside it.
    if (_currentPage) _currentPage->closeContainer();
}
