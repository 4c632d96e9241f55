/*
 * Shows a reward, lets an earned video double it, and pays it when the popup closes. init lays out
 * the reward and arms the closing touch; onEnter takes the slot for video results, which arrive in
 * onRewardedAdsCallback and change _amount. Both ways out, dismiss after a tap and onExit with a
 * lost scene, must pass _flow.beginClosing before they call credit, so only one of them pays. A
 * reward with an owed source is also checked against OwedRewards before it is paid.
 */
#include "Floriculture/GainRewardPopup.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "Floriculture/RewardedAdsSlot.h"
#include "GameData/OwedRewards.h"
#include "GameData/SeedInfo.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/LayerBase/AmountPopup.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

GainRewardPopup* GainRewardPopup::show(RewardType type, int amount, int seedId) {
    engine::Scene* scene =
        PopupFlow::runningScene("GainRewardPopup::show no running scene for the reward %d of type %d", amount,
                                static_cast<int>(type));
    if (!scene) return nullptr;
    GainRewardPopup* popup = create(type, amount, seedId);
    if (!popup) return nullptr;
    scene->addChild(popup, kZOrder);
    return popup;
}

GainRewardPopup* GainRewardPopup::showOwed(RewardType type, int amount, int seedId,
                                           const std::string& source) {
    GainRewardPopup* popup = show(type, amount, seedId);
    if (popup)
        popup->setOwedSource(source);
    else
        OwedRewards::credit(source, "the reward popup could not be shown");
    return popup;
}

GainRewardPopup* GainRewardPopup::create(RewardType type, int amount, int seedId) {
    return engine::initCreated(new GainRewardPopup(), type, amount, seedId);
}

// Removed without being closed (with its scene, or taken away): the closing
// touch's listener goes with it.
GainRewardPopup::~GainRewardPopup() { unRegisterTouchEvent(); }

bool GainRewardPopup::init(RewardType type, int amount, int seedId) {
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    TQAdsManager* ads = TQAdsManager::getInstance();
    if (ads->isRewardAvailable(kVideoPlacement)) ads->trackAdsUIShow(kVideoPlacement);
    _type = type;
    _amount = amount;
    _seedId = seedId;
    // Registered before the reward is checked below; when init then fails, the destructor is what
    // takes the listener away.
    registerTouchEvent();

    if (_timeline) {
        engine::Timeline* timeline = _timeline;
        _timeline->setLastFrameCallback([timeline] {
            timeline->clearLastFrameCallback();
            timeline->play("standby", true);
        });
        _timeline->play("in", false);
    }

    _doubleButton = findViewByName<engine::Button*>(_rootNode, "btn_double");
    if (_doubleButton) _doubleButton->setVisible(ads->isRewardAvailable(kVideoPlacement));

    engine::Node* gold = findViewByName<engine::Node*>(_rootNode, "award_gold");
    engine::Node* diamond = findViewByName<engine::Node*>(_rootNode, "award_diamond");
    engine::Node* seed = findViewByName<engine::Node*>(_rootNode, "award_seed");
    _goldText = findViewByName<engine::TextWidget*>(gold, "quantity");
    _diamondText = findViewByName<engine::TextWidget*>(diamond, "quantity");
    _seedText = findViewByName<engine::TextWidget*>(seed, "quantity");
    if (engine::Node* tip = findViewByName<engine::Node*>(_rootNode, "txt_tip")) {
        tip->setVisible(false);
        // The scheduled call holds its own reference to the tip, so the node still exists after
        // the delay; dismiss and onExit cancel the call by its key.
        engine::RefPtr<engine::Node> keep(tip);
        scheduleOnce([keep](float) { keep->setVisible(true); }, kTipDelay, kTipDelayKey);
    }

    const auto showOnly = [&](engine::Node* shown) {
        for (engine::Node* group : {gold, diamond, seed})
            if (group) group->setVisible(group == shown);
    };
    switch (type) {
    case REWARD_TYPE_DIAMOND:
        showOnly(diamond);
        if (_diamondText) _diamondText->setString(std::to_string(amount));
        break;
    case REWARD_TYPE_SEED: {
        // Only a seed reward needs a valid id; gold and diamonds ignore seedId. Returning false
        // makes the creation fail, and showOwed then credits the reward directly.
        if (seedId < 0) return false;
        SeedInfo* info = SeedInfoManager::getInstance()->getSeedInfoByID(seedId);
        if (!info) {
            // Without its record the seed has no name to show and no count to add to.
            engine::log("GainRewardPopup: no seed record for the seed id %d, no reward shown", seedId);
            return false;
        }
        char picture[64];
        // Seed 12 shows seed/12.png. showOnly is not called in this case, so the groups stay as
        // the layout has them.
        std::snprintf(picture, sizeof picture, "seed/%d.png", seedId);
        if (auto* sprite = findViewByName<engine::Sprite*>(_rootNode, "seed_random"))
            sprite->setPicture(picture);
        if (auto* name = findViewByName<engine::TextWidget*>(_rootNode, "Text_1"))
            name->setString(info->get_name());
        if (_seedText) _seedText->setString(std::to_string(amount));
        break;
    }
    case REWARD_TYPE_GOLD:
        showOnly(gold);
        if (_goldText) _goldText->setString(std::to_string(amount));
        break;
    default:
        // Shows the seed group as laid out.
        break;
    }
    return true;
}

void GainRewardPopup::onEnter() {
    StudioLayer::onEnter();
    _doubled = false;
    // A popup that is already closing must not take back the slot that dismiss released.
    if (!_flow.isClosing()) RewardedAdsSlot::take(this);
}

void GainRewardPopup::onExit() {
    // Taken away by a scene change before it was closed: it no longer answers
    // videos, and the reward shown is credited all the same, once.
    RewardedAdsSlot::release(this);
    // After dismiss the popup is already closing when its removal leads here, so it is not paid
    // twice. Otherwise beginClosing marks it now, and a later dismiss does nothing.
    if (!_flow.isClosing() && _flow.beginClosing()) {
        unschedule(kTipDelayKey);
        credit(false);
    }
    StudioLayer::onExit();
}

void GainRewardPopup::registerTouchEvent() {
    engine::Layer* touchLayer = engine::Layer::create();
    addToUILayer(touchLayer, kTouchLayerZOrder, 0);
    _touchListener = engine::TouchListener::create();
    // Retained because the popup keeps a raw pointer. unRegisterTouchEvent gives the reference
    // back and nulls the pointer, so it may run twice, from dismiss and from the destructor.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onBegan = [this](engine::Touch* t, engine::InputEvent* e) { return onTouchBegan(t, e); };
    _touchListener->onEnded = [this](engine::Touch* t, engine::InputEvent* e) { onTouchEnded(t, e); };
    engine::Director::instance().input().addListener(_touchListener, touchLayer);
}

void GainRewardPopup::unRegisterTouchEvent() {
    if (!_touchListener) return;
    engine::Director::instance().input().removeListener(_touchListener);
    _touchListener->release();
    _touchListener = nullptr;
}

bool GainRewardPopup::onTouchBegan(engine::Touch* touch, engine::InputEvent*) {
    engine::Node* panel = findViewByName<engine::Node*>(_rootNode, kPanelName);
    // Without the panel no touch is claimed, so a tap does not close the popup.
    if (!panel) return false;
    const engine::Vec2 origin = panel->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Size size = panel->contentSize();
    // The panel's content size by its own scale, from its origin in world space. A 400 x 300 panel
    // scaled by 0.5 at (100, 100) covers 200 x 150, so a touch at (350, 120) lies outside and is
    // claimed.
    const engine::Rect rect(origin.x, origin.y, size.width * panel->scaleX(), size.height * panel->scaleY());
    return !rect.contains(touch->location());
}

void GainRewardPopup::onTouchEnded(engine::Touch*, engine::InputEvent*) { dismiss(); }

void GainRewardPopup::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    // A null button is a press that does not count. Buttons other than btn_double do nothing here,
    // as closing is left to the touch outside the panel.
    if (!button || button->name() != "btn_double") return;
    // The music pauses only for a video that is on its way.
    if (TQAdsManager::getInstance()->showRewardAds(kVideoPlacement))
        TQAudioUtil::getInstance()->pauseBackgroundMusic();
}

engine::TextWidget* GainRewardPopup::amountText() const {
    switch (_type) {
    case REWARD_TYPE_GOLD: return _goldText;
    case REWARD_TYPE_DIAMOND: return _diamondText;
    default: return _seedText;
    }
}

void GainRewardPopup::onRewardedAdsCallback(std::string, int, bool notEarned) {
    // A second earned result (or one after closing) changes nothing.
    if (notEarned || _doubled || _flow.isClosing()) return;
    if (_doubleButton) _doubleButton->setVisible(false);
    TQAudioUtil::getInstance()->resumeBackgroundMusic();
    _doubled = true;
    // Doubled in 64 bits and capped: 30 becomes 60, while 1500000000 would give 3000000000 and is
    // held at INT_MAX, 2147483647.
    _amount = static_cast<int>(std::min<long long>(2LL * _amount, INT_MAX));
    if (engine::TextWidget* text = amountText()) text->setString(std::to_string(_amount));
    // creditSeed is given only the source, so the doubled amount has to stand in the owed entry.
    if (!_owedSource.empty()) OwedRewards::setAmount(_owedSource, _amount);
}

void GainRewardPopup::dismiss() {
    if (!_flow.beginClosing()) return;
    // credit still reads the popup's fields after playOutAndRemove, which may drop the scene's
    // reference to it.
    engine::RefPtr<GainRewardPopup> keep(this);
    unschedule(kTipDelayKey);
    // Gone before the out animation, so a closing popup claims no further taps.
    unRegisterTouchEvent();
    RewardedAdsSlot::release(this);
    PopupFlow::playOutAndRemove(this, _timeline);
    credit(true);
}

void GainRewardPopup::credit(bool animated) {
    // A source that is no longer owed has been paid already, and paying here would count it twice;
    // a reward without a source skips the check.
    if (!_owedSource.empty() && !OwedRewards::isOwed(_owedSource)) {
        engine::log("GainRewardPopup: the reward owed by '%s' was credited already", _owedSource.c_str());
        return;
    }
    switch (_type) {
    case REWARD_TYPE_GOLD:
    case REWARD_TYPE_DIAMOND: {
        const CurrencyType currency = _type == REWARD_TYPE_GOLD ? CURRENCY_GOLD : CURRENCY_DIAMOND;
        // Cleared here, flushed by the balance's own write below.
        if (!_owedSource.empty()) OwedRewards::forget(_owedSource);
        // Only an animated credit looks for a strip; from onExit the amount goes straight into the
        // balance.
        VirtualCurrencyLayer* strip =
            animated ? metascreens::findCurrencyStrip(engine::Director::instance().runningScene()) : nullptr;
        if (strip) {
            const engine::Size screen = vimbaFramework::SCREEN_SIZE;
            strip->addVirtualCurrencyWithAction(_amount, currency,
                                                engine::Vec2(screen.width / 2, screen.height / 2), false);
        } else {
            // No strip on stage: the reward shown is credited all the same.
            VirtualCurrencyManager::getInstance()->addVitrualCurrency(currency, _amount);
        }
        break;
    }
    case REWARD_TYPE_SEED:
        if (!_owedSource.empty())
            OwedRewards::creditSeed(_owedSource);
        else
            SeedInfoManager::getInstance()->syncSeedCountByID(_seedId, _amount);
        // Display only: the stock has been raised above, so leaving the animation out loses
        // nothing.
        if (animated) showGetAnimation(_seedId, _amount);
        break;
    default: break;
    }
}

void GainRewardPopup::showGetAnimation(int seedId, int count) {
    AmountPopup::Options options;
    options.hidden = {AmountPopup::kGoldIcon, AmountPopup::kExpIcon};
    options.icon = AmountPopup::kSeedIcon;
    char picture[64];
    std::snprintf(picture, sizeof picture, "seed/%d.png", seedId);
    options.picture = picture;
    options.fitToVisibleSize = true;
    AmountPopup::show(count, options);
}
