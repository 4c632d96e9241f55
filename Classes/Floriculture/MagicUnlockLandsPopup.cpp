/*
 * Shows what a locked plot costs and lets the player confirm the unlock. The level and balance are
 * read once, while the popup is built, and decide whether the use button is enabled. Confirming
 * runs the caller's callback; the popup itself takes no currency and unlocks nothing. Using and
 * closing pass through the same closing gate, so only one of them takes effect.
 */
#include "Floriculture/MagicUnlockLandsPopup.h"

#include <cstdio>

#include "GameData/PlayerController.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

const char* CSB_FILE_PATH = "csb/land.csb";

// Expects plots 5 to 8. Gold prices grow with the id: plot 5 gives (5 - 4) * 3600 = 3600 and plot
// 6 gives 7200. Any id above 7 gets the last branch.
MagicUnlockLandsPopup::Conditions MagicUnlockLandsPopup::conditionsOf(int plotId) {
    Conditions c;
    if (plotId <= 6) {
        c.minLevel = 0;
        c.currency = CURRENCY_GOLD;
        c.amount = (plotId - 4) * 3600;
        c.title = "title_c";
        c.quantity = std::to_string(c.amount);
    } else if (plotId == 7) {
        c.minLevel = 9;
        c.currency = CURRENCY_DIAMOND;
        c.amount = 360;
        c.title = "title_b";
        c.quantity = "360";
    } else {
        // The level must exceed this value, so plot 8 opens from level 20.
        c.minLevel = 19;
        c.currency = CURRENCY_DIAMOND;
        c.amount = 720;
        c.title = "title_a";
        c.quantity = "720";
    }
    return c;
}

// Returns null when there is no running scene or the layout fails to load; onUse is then never
// called.
MagicUnlockLandsPopup* MagicUnlockLandsPopup::show(int plotId, std::function<void()> onUse) {
    engine::Scene* scene =
        PopupFlow::runningScene("MagicUnlockLandsPopup::show no running scene for plot %d", plotId);
    if (!scene) return nullptr;
    MagicUnlockLandsPopup* popup = create(plotId, std::move(onUse));
    if (popup) scene->addChild(popup, PopupFlow::kTopZOrder);
    return popup;
}

MagicUnlockLandsPopup* MagicUnlockLandsPopup::create(int plotId, std::function<void()> onUse) {
    return engine::initCreated(new MagicUnlockLandsPopup(), plotId, std::move(onUse));
}

bool MagicUnlockLandsPopup::init(int plotId, std::function<void()> onUse) {
    if (!initWithCSBFile(CSB_FILE_PATH) || !_rootNode) return false;
    _onUse = std::move(onUse);
    if (auto* icon = findViewByName<engine::ImageWidget*>(_rootNode, "icon")) {
        char path[50];
        std::snprintf(path, sizeof path, "ui/plant/land/icon_%d.png", plotId - 4);
        icon->loadPicture(path);
    }
    engine::Node* titles[3] = {findViewByName<engine::Node*>(_rootNode, "title_a"),
                               findViewByName<engine::Node*>(_rootNode, "title_b"),
                               findViewByName<engine::Node*>(_rootNode, "title_c")};
    auto* levelMet = findViewByName<engine::CheckBox*>(_rootNode, "condition_1");
    auto* balanceMet = findViewByName<engine::CheckBox*>(_rootNode, "condition_2");
    auto* quantity = findViewByName<engine::TextWidget*>(_rootNode, "quantity");
    auto* use = findViewByName<engine::Button*>(_rootNode, "btn_use");
    auto* currencyIcon = findViewByName<engine::Sprite*>(_rootNode, "cry_icon");
    // All titles are hidden first, so only the one picked by conditionsOf shows, whatever the
    // layout had visible.
    for (engine::Node* title : titles)
        if (title) title->setVisible(false);

    const Conditions c = conditionsOf(plotId);
    const int level = PlayerController::getInstance()->getLevel();
    if (engine::Node* title = findViewByName<engine::Node*>(_rootNode, c.title)) title->setVisible(true);
    if (levelMet && level > c.minLevel) levelMet->setSelected(true);
    if (quantity) quantity->setString(c.quantity);
    // This limit must match the diamond branches of conditionsOf; gold plots keep the layout's
    // icon.
    if (currencyIcon && plotId >= 7) currencyIcon->setPicture("ui/plant/currency/diamond.png");
    VirtualCurrencyManager* currency = VirtualCurrencyManager::getInstance();
    const int balance = c.currency == CURRENCY_GOLD ? currency->getGoldValue() : currency->getDiamondValue();
    if (balanceMet) balanceMet->setSelected(balance > c.amount);
    // The check boxes double as the result of the checks, so a layout lacking either one leaves
    // the button disabled.
    if (use) use->setEnabled(levelMet && balanceMet && levelMet->isSelected() && balanceMet->isSelected());
    return true;
}

void MagicUnlockLandsPopup::onEnter() {
    StudioLayer::onEnter();
    if (!_timeline) return;
    engine::Timeline* timeline = _timeline;
    _timeline->setLastFrameCallback([timeline] {
        // Cleared before "standby" loops, so that its last frame does not start it again.
        timeline->clearLastFrameCallback();
        timeline->play("standby", true);
    });
    _timeline->play("in", false);
}

void MagicUnlockLandsPopup::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    engine::RefPtr<MagicUnlockLandsPopup> keep(this);
    if (button->name() == "btn_use") {
        // Leaving before the gate keeps the popup open and btn_close usable.
        if (!_onUse) return;
        // Only the first press unlocks.
        const std::function<void()> onUse = _onUse;
        // The gate comes before the callback, so a second press during the closing animation
        // cannot unlock twice.
        if (!_flow.beginClosing()) return;
        onUse();
        PopupFlow::playOutAndRemove(this, _timeline);
    } else if (button->name() == "btn_close") {
        dismiss();
    }
}

void MagicUnlockLandsPopup::dismiss() {
    // Does nothing once closing has begun, for instance after btn_use.
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline);
}
