/*
 * Fills the level-up layout from the player's record, plays "upgrade_in" and then loops
 * "upgrade_standby" until a press closes it. init stores the diamond reward, and dismiss later
 * pays that stored number, so the popup pays what it showed even if the record has moved on.
 */
#include "Floriculture/PlayerLevelUpPopup.h"

#include <string>

#include "GameData/PlayerController.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetKinds.h"

namespace {

void setNumber(engine::Node* root, const char* name, int value) {
    if (auto* text = StudioLayer::findViewByName<engine::TextWidget*>(root, name))
        text->setString(std::to_string(value));
}

} // namespace

PlayerLevelUpPopup* PlayerLevelUpPopup::show() {
    engine::Scene* scene = PopupFlow::runningScene("PlayerLevelUpPopup::show no running scene");
    if (!scene) return nullptr;
    PlayerLevelUpPopup* popup = create();
    if (!popup) return nullptr;
    scene->addChild(popup, kZOrder);
    return popup;
}

PlayerLevelUpPopup* PlayerLevelUpPopup::create() { return engine::initCreated(new PlayerLevelUpPopup()); }

bool PlayerLevelUpPopup::init() {
    // Without its layout there is nothing to show.
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    PlayerController* player = PlayerController::getInstance();
    const int level = player->getLevel();
    // Inside the level-up callback the record is still the finished level's.
    _diamonds = player->getDiamonds();
    // Reaching level 10 shows 9 in "class" and 10 in "class_0".
    setNumber(_rootNode, "class", level - 1);
    setNumber(_rootNode, "class_0", level);
    setNumber(_rootNode, "quantity", _diamonds);
    // Level 10 swaps in its own title, level 20 keeps the picture the layout came with, and other
    // levels hide the title.
    if (auto* title = findViewByName<engine::Sprite*>(_rootNode, "suit_icon")) {
        if (level == 10)
            title->setPicture("ui/public/grade/title_b.png");
        else if (level != 20)
            title->setVisible(false);
    }
    return true;
}

void PlayerLevelUpPopup::onEnter() {
    StudioLayer::onEnter();
    if (!_timeline) return;
    // The callback clears itself first, so the looping standby does not restart itself at its own
    // last frame.
    _timeline->setLastFrameCallback([this] {
        _timeline->clearLastFrameCallback();
        _timeline->play("upgrade_standby", true);
    });
    _timeline->play("upgrade_in", false);
}

void PlayerLevelUpPopup::onButtonClick(engine::Ref* sender, int type) {
    if (_flow.closingPress(sender, type)) dismiss();
}

void PlayerLevelUpPopup::dismiss() {
    // A press during "out" is ignored, so the diamonds are paid once.
    if (!_flow.beginClosing()) return;
    const int level = PlayerController::getInstance()->getLevel();
    // The level is captured by value because this runs once the popup is gone. Level 10 asks for
    // an interstitial, level 11 does not.
    const auto afterRemoval = [level] {
        if (level % 2 == 0) TQAdsManager::getInstance()->showInterstitialVideoAds("grade");
    };
    // Holds the popup through its removal, since _diamonds is still read below.
    engine::RefPtr<PlayerLevelUpPopup> keep(this);
    PopupFlow::playOutAndRemove(this, _timeline, afterRemoval);

    metascreens::payIntoStrip(engine::Director::instance().runningScene(), _diamonds, CURRENCY_DIAMOND,
                              false);
}
