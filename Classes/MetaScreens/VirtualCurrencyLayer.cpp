#include "MetaScreens/VirtualCurrencyLayer.h"

#include "MetaScreens/ShopLayer.h"
#include "VimbaFramework/LayerBase/AmountPopup.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

namespace {

const char* const kGoldIcon = "ui/plant/currency/gold.png";
const char* const kDiamondIcon = "ui/plant/currency/diamond.png";
const char* const kCoinSound = "sound/ui/coin_in_bag.mp3";
const int kFlyingIcons = 5;

const char* iconOf(CurrencyType type) { return type == CURRENCY_GOLD ? kGoldIcon : kDiamondIcon; }

const char* panelOf(CurrencyType type) { return type == CURRENCY_GOLD ? "gold" : "diamond"; }

void setQuantity(engine::Node* root, const char* panelName, int value) {
    engine::Node* panel = root ? StudioLayer::findViewByName<engine::Node*>(root, panelName) : nullptr;
    if (auto* text = StudioLayer::findViewByName<engine::TextWidget*>(panel, "quantity"))
        text->setString(std::to_string(value));
}

} // namespace

VirtualCurrencyLayer* VirtualCurrencyLayer::create() {
    return engine::initCreated(new VirtualCurrencyLayer());
}

bool VirtualCurrencyLayer::init() {
    if (!initWithCSBFile(kLayoutFile)) return false;
    setName(kCommonName);
    updateUI();
    return true;
}

void VirtualCurrencyLayer::onEnter() {
    StudioLayer::onEnter();
    // A strip that was off stage missed the notifications in between.
    updateUI();
    if (_timeline) _timeline->play("in", false);
    engine::Notifications::instance().observe(this, VIRTUAL_CURRENCY_CHANGED_NOTIFICATION,
                                              [this](engine::Ref* sender) { localCurrencyChanged(sender); });
}

void VirtualCurrencyLayer::onExit() {
    engine::Notifications::instance().removeAll(this);
    StudioLayer::onExit();
}

void VirtualCurrencyLayer::localCurrencyChanged(engine::Ref* /*sender*/) { updateUI(); }

void VirtualCurrencyLayer::updateUI() {
    VirtualCurrencyManager* manager = VirtualCurrencyManager::getInstance();
    setQuantity(_rootNode, "gold", manager->getGoldValue());
    setQuantity(_rootNode, "diamond", manager->getDiamondValue());
}

void VirtualCurrencyLayer::onButtonClick(engine::Ref* sender, int type) {
    if (type != engine::kTouchEnded || !_respondClick) return;
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (!widget || !widget->parent()) return;
    const std::string& name = widget->name();
    if ((name == "Button" || name == "btn_plus") && widget->parent()->name() == "gold")
        ShopLayer::show(STORE_GOLD, 100);
}

void VirtualCurrencyLayer::addVirtualCurrencyWithAction(int amount, CurrencyType type, engine::Vec2 start,
                                                        bool alreadyAdded) {
    if (amount == 0) return;
    showText(amount, type);

    engine::Node* panel =
        _rootNode ? StudioLayer::findViewByName<engine::Node*>(_rootNode, panelOf(type)) : nullptr;
    engine::Node* icon = panel ? StudioLayer::findViewByName<engine::Node*>(panel, "icon") : nullptr;
    if (icon) {
        const engine::Size size = icon->contentSize();
        _targetPoint = icon->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    // What flies is what is credited: any type other than gold is diamonds.
    if (!alreadyAdded)
        VirtualCurrencyManager::getInstance()->addVitrualCurrency(
            type == CURRENCY_GOLD ? CURRENCY_GOLD : CURRENCY_DIAMOND, amount);

    // The icons are children of the strip: both world points go into its space.
    const engine::Vec2 from = convertToNodeSpace(start);
    const engine::Vec2 to = convertToNodeSpace(_targetPoint);
    for (int i = 0; i < kFlyingIcons; ++i) {
        engine::Sprite* coin = engine::Sprite::create(iconOf(type));
        if (!coin) coin = engine::Sprite::create(); // the flight, its sound and the redraw still happen
        coin->setPosition(from);
        coin->setOpacity(0);
        coin->setScale(0);
        addChild(coin, kFlyingIconZOrder);
        const bool last = i == kFlyingIcons - 1;
        coin->runAction(engine::act::sequence({
            engine::act::delay(0.1f * i),
            engine::act::callWithNode([](engine::Node* node) { node->setOpacity(255); }),
            engine::act::spawn({engine::act::moveTo(0.75f, to), engine::act::rotateBy(0.75f, 360),
                                engine::act::scaleTo(0.75f, 1.0f)}),
            engine::act::fadeOut(0.25f),
            engine::act::call([this, last] {
                TQAudioUtil::getInstance()->playEffect(kCoinSound, false);
                if (last) updateUI();
            }),
            engine::act::delay(0.5f),
            engine::act::removeSelf(true),
        }));
    }
}

void VirtualCurrencyLayer::showText(int amount, CurrencyType type) {
    AmountPopup::Options options;
    options.hidden = {AmountPopup::kSeedIcon, AmountPopup::kExpIcon};
    options.icon = AmountPopup::kGoldIcon;
    options.picture = iconOf(type);
    AmountPopup::show(amount, options);
}

namespace metascreens {

VirtualCurrencyLayer* findCurrencyStrip(engine::Node* root) {
    return StudioLayer::findViewByName<VirtualCurrencyLayer*>(root, VirtualCurrencyLayer::kCommonName);
}

void payIntoStrip(engine::Node* root, int amount, CurrencyType type, bool alreadyAdded) {
    if (VirtualCurrencyLayer* strip = findCurrencyStrip(root)) {
        const engine::Vec2 centre(vimbaFramework::SCREEN_SIZE.width * 0.5f,
                                  vimbaFramework::SCREEN_SIZE.height * 0.5f);
        strip->addVirtualCurrencyWithAction(amount, type, centre, alreadyAdded);
    }
}

void creditThroughStrip(int amount, CurrencyType type) {
    engine::Node* running = engine::Director::instance().runningScene();
    if (findCurrencyStrip(running))
        payIntoStrip(running, amount, type, false);
    else
        VirtualCurrencyManager::getInstance()->addVitrualCurrency(type, amount);
}

} // namespace metascreens
