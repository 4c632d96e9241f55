/*
 * Shows the result of a summon on a plot: an item newly won, an item already unlocked that can be
 * sold, or nothing, with a video offered for another try. init picks the case and settles an item
 * owed to the player; the buttons then free the plot, with or without a sale. A finished video
 * closes this popup and opens a new one with the next result. The caller that draws a locked item
 * should call oweWon before show, as the video path does, because init credits that entry. _flow
 * lets one closing action through, and the rewarded-video slot is held from onEnter until the
 * popup leaves.
 */
#include "Floriculture/SummonAniPopup.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "AppShell/SceneManager.h"
#include "DressUp/DressUpScene.h"
#include "Floriculture/FarmLandsController.h"
#include "Floriculture/FlowerAccomplishPopup.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/RewardedAdsSlot.h"
#include "GameData/MissionManager.h"
#include "GameData/OwedRewards.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "GameData/Weight.h"
#include "MetaScreens/RatingGuideLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

namespace {
// Type 1 selects the "_d" layouts and other values the plain ones. The result after a video is
// opened with type 0.
const char* layoutFor(bool won, int type) {
    if (type == 1) return won ? "csb/summon_win_d.csb" : "csb/summon_nothing_d.csb";
    return won ? "csb/summon_win.csb" : "csb/summon_nothing.csb";
}

void playSound(const char* path) { TQAudioUtil::getInstance()->playEffect(path, false); }
} // namespace

// Sells for 5% of the diamond price when that is the larger number, otherwise for 20% of the gold
// price, so equal prices pay gold. Amounts round up: 150 diamonds against 0 gold pay 8 diamonds,
// and 1001 gold against 0 diamonds pay 201 gold.
SummonAniPopup::SalePrice SummonAniPopup::salePrice(int goldPrice, int diamondPrice) {
    SalePrice sale;
    if (goldPrice < diamondPrice) {
        sale.amount = static_cast<int>(std::ceil(static_cast<double>(diamondPrice) * 0.05));
        sale.currency = CURRENCY_DIAMOND;
    } else {
        sale.amount = static_cast<int>(std::ceil(static_cast<double>(goldPrice) * 0.2));
        sale.currency = CURRENCY_GOLD;
    }
    return sale;
}

SummonAniPopup* SummonAniPopup::show(int plotId, int flowerId, int type, SuitComponent* item) {
    engine::Scene* scene =
        PopupFlow::runningScene("SummonAniPopup::show no running scene for plot %d", plotId);
    if (!scene) return nullptr;
    SummonAniPopup* popup = create(plotId, flowerId, type, item);
    if (!popup) return nullptr;
    popup->setName(kNodeName);
    scene->addChild(popup, kZOrder);
    return popup;
}

SummonAniPopup* SummonAniPopup::create(int plotId, int flowerId, int type, SuitComponent* item) {
    return engine::initCreated(new SummonAniPopup(), plotId, flowerId, type, item);
}

bool SummonAniPopup::init(int plotId, int flowerId, int type, SuitComponent* item) {
    // A win needs both a flower id and an item; with either missing the empty result is shown.
    const bool won = flowerId >= 1 && item;
    if (!initWithCSBFile(layoutFor(won, type)) || !_rootNode) return false;
    if (_timeline) {
        engine::Timeline* timeline = _timeline;
        // The voice and the rating guide wait for "in" to finish. The callback is cleared before
        // the loop starts, so they do not come again with each round of "standby".
        _timeline->setLastFrameCallback([this, timeline, won] {
            timeline->clearLastFrameCallback();
            timeline->play("standby", true);
            playSound(won ? "sound/voice/Narrator_007.mp3" : "sound/voice/Narrator_006.mp3");
            if (RemoteConfigManager::getInstance()->showRatingntrance())
                RatingGuideLayer::showInNode(this, 0);
        });
        _timeline->play("in", false);
    }
    _plotId = plotId;
    // Can be null, so later uses test it first.
    _plot = FarmLandsController::getInstance()->getFarmLand(plotId);

    if (!won) {
        if (auto* video = findViewByName<engine::Node*>(_rootNode, "btn_video")) {
            TQAdsManager* ads = TQAdsManager::getInstance();
            // The button is hidden when no video is ready, and its showing is tracked only when it
            // is really visible.
            const bool available = ads->isRewardAvailable(kVideoPlacement);
            video->setVisible(available);
            if (available) ads->trackAdsUIShow(kVideoPlacement);
        }
    } else {
        _flowerId = flowerId;
        _item = item;
        _itemId = item->get_id();
        const std::string category = item->get_type();
        char path[128];
        std::snprintf(path, sizeof path, "dress/%s/icon/%d.png", category.c_str(), _itemId);
        if (auto* icon = findViewByName<engine::Sprite*>(_rootNode, "suit_icon")) icon->setPicture(path);
        engine::Node* have = findViewByName<engine::Node*>(_rootNode, "have");
        engine::Node* notHave = findViewByName<engine::Node*>(_rootNode, "not_have");
        engine::Node* detail = nullptr;
        // A locked item is the new win and shows the "have" group; an unlocked one shows
        // "not_have" with its sale price. When credit finds nothing to settle, the item is
        // unlocked directly, so a result opened without oweWon still gives it.
        if (!item->get_unlock()) {
            // Owed since the write that won it: unlocked now and the entry cleared.
            if (!OwedRewards::credit(owedSource(plotId), "summon result shown"))
                SuitDataManager::getInstance()->unlockSuitComponentByID(_itemId);
            detail = have;
            if (notHave) notHave->setVisible(false);
        } else {
            detail = notHave;
            if (have) have->setVisible(false);
            _sale = salePrice(item->get_gold(), item->get_diamond());
            if (notHave) {
                if (auto* number = findViewByName<engine::TextWidget*>(notHave, "text_number"))
                    number->setString("+" + std::to_string(_sale.amount));
                // The icon shows the currency the sale pays.
                if (auto* coin = findViewByName<engine::Sprite*>(notHave, "gold")) {
                    if (_sale.currency == CURRENCY_DIAMOND) coin->setPicture("ui/plant/currency/diamond.png");
                }
            }
        }
        std::snprintf(path, sizeof path, "ui/handbook/girl/element_%s_s.png", category.c_str());
        if (auto* element = findViewByName<engine::Sprite*>(_rootNode, "element_icon"))
            element->setPicture(path);
        // detail is the group left visible, so the name goes into the text the player sees.
        if (detail) {
            if (auto* name = findViewByName<engine::TextWidget*>(detail, "Text_name"))
                name->setString("[" + item->get_name() + "]");
        }
    }
    playSound("sound/ui/summon.mp3");
    return true;
}

void SummonAniPopup::onEnter() {
    StudioLayer::onEnter();
    // The slot has one holder, so the popup that entered last gets the video's result.
    RewardedAdsSlot::take(this);
}

void SummonAniPopup::onExit() {
    // Leaving while still holding the video slot clears it.
    RewardedAdsSlot::release(this);
    StudioLayer::onExit();
}

void SummonAniPopup::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    engine::RefPtr<SummonAniPopup> keep(this);
    const std::string name = button->name();
    // Returns before beginClosing: the popup must stay open for the video, as
    // onRewardedAdsCallback ignores a reward once closing has begun.
    if (name == "btn_video") {
        // The music pauses only for a video that is on its way.
        if (TQAdsManager::getInstance()->showRewardAds(kVideoPlacement))
            TQAudioUtil::getInstance()->pauseBackgroundMusic();
        return;
    }
    // A second press stops here, so the flower cannot be sold twice.
    if (!_flow.beginClosing()) return;
    // Frees the plot and goes to the dress-up scene with the item won. There is no dismiss, as the
    // popup goes with the scene being replaced.
    if (name == "btn_gonow") {
        const int itemId = _itemId;
        if (_plot) _plot->removeFlower();
        RewardedAdsSlot::release(this);
        SceneManager::getInstance()->replaceLoaing(DressUpScene::scene(itemId));
        return;
    }
    {
        // A sale's price and the freed plot in one write: a kill neither pays
        // the sale and keeps the flower nor frees the plot unpaid.
        engine::Settings::Batch together;
        if (name == "btn_sell") {
            if (VirtualCurrencyLayer* strip =
                    metascreens::findCurrencyStrip(engine::Director::instance().runningScene())) {
                const engine::Size screen = vimbaFramework::SCREEN_SIZE;
                strip->addVirtualCurrencyWithAction(_sale.amount, _sale.currency,
                                                    engine::Vec2(screen.width / 2, screen.height / 2), false);
            }
        }
        // Shared by the remaining buttons: the sale only adds its payment before the plot is
        // freed.
        if (_plot) _plot->removeFlower();
    }
    dismiss();
}

// One key per plot, "summon_5" for plot 5. oweWon writes under it and init credits it, so both
// must build it here.
std::string SummonAniPopup::owedSource(int plotId) { return "summon_" + std::to_string(plotId); }

void SummonAniPopup::oweWon(int plotId, SuitComponent* item) {
    // An item already unlocked owes nothing, because its result offers a sale instead.
    if (item && !item->get_unlock()) OwedRewards::oweItem(owedSource(plotId), item->get_id());
}

void SummonAniPopup::onRewardedAdsCallback(std::string, int, bool notEarned) {
    if (notEarned || _flow.isClosing()) return;
    engine::RefPtr<SummonAniPopup> keep(this);
    TQAudioUtil::getInstance()->resumeBackgroundMusic();
    // The plot and flower are read before dismiss takes this popup off the scene. Without a plot
    // the flower id is -1.
    const int plotId = _plotId;
    const int flowerId = _plot ? _plot->getFlowerId() : -1;
    const int draw = Weight::GetWeightIndex({0, 100});
    _flow.beginClosing();
    // The old popup leaves before the next is added, so the scene does not hold two nodes named
    // kNodeName at once.
    dismiss();
    // Only a draw of 1 asks for an item. Another draw, or no item found for the flower, leads to
    // the empty result below.
    SuitComponent* item = draw == 1 ? FlowerAccomplishPopup::drawSuitItem(flowerId) : nullptr;
    if (item) {
        {
            // The mission and the item won (owed until its result unlocks it) in one write.
            engine::Settings::Batch together;
            MissionManager::getInstance()->increaseMission(MISSION_FLOWER, 1);
            oweWon(plotId, item);
            // Written out before show, whose init credits the entry. If the game stops in between,
            // the item is still on record as owed.
            engine::Settings::instance().flush();
        }
        SummonAniPopup::show(plotId, flowerId, 0, item);
    } else {
        // A flower id of -1 and no item make init choose the empty layout, which can offer another
        // video.
        SummonAniPopup::show(plotId, -1, 0, nullptr);
    }
    playSound("sound/ui/bt_common.mp3");
}

void SummonAniPopup::dismiss() {
    // The result is ignored because the button and video paths have already begun closing. For a
    // direct call it makes later presses and rewards do nothing.
    _flow.beginClosing();
    // onExit releases the slot too. The second release changes nothing, since it clears the slot
    // only while this popup holds it.
    RewardedAdsSlot::release(this);
    removeFromParent(true);
}
