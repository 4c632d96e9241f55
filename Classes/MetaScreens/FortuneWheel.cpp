/*
 * Carries a spin from the press to the reward. The segment is drawn and its prize recorded with
 * OwedRewards before the disc moves, so the animation only shows a result that is already settled.
 * When the turn ends, the reward popup is filled from that record, and onExit credits it instead
 * if the wheel leaves in mid-spin. The stored start of the wait decides when a spin is free.
 * _spinning and _awaitingVideo keep a second press from starting another spin meanwhile.
 */
#include "MetaScreens/FortuneWheel.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "Floriculture/GainRewardPopup.h"
#include "Floriculture/RewardedAdsSlot.h"
#include "GameData/MissionManager.h"
#include "GameData/OwedRewards.h"
#include "GameData/StoredValue.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GameData/Weight.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

namespace {

const char* const kOpenSound = "sound/ui/effect sound1.mp3";
const char* const kSpinSound = "sound/ui/roulette.mp3";
const char* const kStopSound = "sound/ui/title_button.mp3";
const char* const kOddsSound = "sound/ui/bt_pop.mp3";

void playEffect(const char* path) { TQAudioUtil::getInstance()->playEffect(path, false); }

long nowSeconds() { return static_cast<long>(VXHelper::getInstance()->currentTimeMillis() / 1000); }

// The stored start of the free-spin wait; damaged text reads as 0 (a free
// spin), and a start later than now counts from now.
long storedWaitStart() {
    return static_cast<long>(
        gamedata::readStoredStart(FortuneWheel::kTimerKey, "FortuneWheel", nowSeconds()));
}

} // namespace

// The position in this list is the segment number that prizeOf switches on and spinTo multiplies
// by 60 degrees, so the three must change together.
const std::vector<int>& FortuneWheel::weights() {
    static const std::vector<int> list = {12, 52, 7, 20, 3, 6};
    return list;
}

// The four seed ranges adjoin without overlap: case 1 gives 2001001 to 2001012, case 0 gives
// 2001013 to 2001024, case 5 gives 2001025 to 2001035 and case 4 gives 2001036 to 2001061. Any
// other segment yields the default prize with amount 0. Two calls for one segment can return
// different seeds.
FortuneWheel::Prize FortuneWheel::prizeOf(int segment) {
    Prize prize;
    switch (segment) {
    case 0: prize = {REWARD_TYPE_SEED, 1, 2001013 + std::rand() % 12}; break;
    case 1: prize = {REWARD_TYPE_SEED, 1, 2001001 + std::rand() % 12}; break;
    case 2: prize = {REWARD_TYPE_DIAMOND, 10, -1}; break;
    case 3: prize = {REWARD_TYPE_GOLD, 500, -1}; break;
    case 4: prize = {REWARD_TYPE_SEED, 1, 2001036 + std::rand() % 26}; break;
    case 5: prize = {REWARD_TYPE_SEED, 1, 2001025 + std::rand() % 11}; break;
    default: break;
    }
    return prize;
}

// A wait begun 1000 seconds ago leaves 14400 - 1000 = 13400. At exactly 14400 seconds the result
// is 0, which still counts as waiting; one second later it is -1 and the spin is free.
long FortuneWheel::freeSpinWaitLeft() { return storedWaitStart() + kFreeWait - nowSeconds(); }

FortuneWheel* FortuneWheel::show() {
    engine::Scene* scene = PopupFlow::runningScene("FortuneWheel::show no running scene");
    if (!scene) return nullptr;
    FortuneWheel* wheel = engine::initCreatedBy(new FortuneWheel(), &FortuneWheel::initlize);
    if (!wheel) return nullptr;
    scene->addChild(wheel, kZOrder);
    return wheel;
}

bool FortuneWheel::initlize() {
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    // The wheel opens in its paid look, and refreshTimer switches it to the free one. pressStart
    // later reads the visibility of "diamond_start" to tell which kind of spin is offered.
    if (auto* free = findViewByName<engine::Node*>(_rootNode, "getfree_start")) free->setVisible(false);
    if (auto* paid = findViewByName<engine::Node*>(_rootNode, "diamond_start")) paid->setVisible(true);
    _startButton = findViewByName<engine::Button*>(_rootNode, "btn_start");
    _timeText = findViewByName<engine::TextWidget*>(_rootNode, "time");
    _hint = findViewByName<engine::Node*>(_rootNode, "hint");
    _disc = findViewByName<engine::Node*>(_rootNode, "raffle");
    if (_timeline) {
        engine::Timeline* timeline = _timeline;
        _timeline->setLastFrameCallback([this, timeline] {
            timeline->clearLastFrameCallback();
            // The check waits for the last frame of "in", because a free spin starts "standby" on
            // the same timeline and would cut the entrance short.
            refreshTimer(0);
        });
        _timeline->play("in", false);
    }
    playEffect(kOpenSound);
    TQAdsManager* ads = TQAdsManager::getInstance();
    if (ads->isRewardAvailable(kPlacement)) ads->trackAdsUIShow(kPlacement);
    return true;
}

void FortuneWheel::onEnter() {
    StudioLayer::onEnter();
    RewardedAdsSlot::take(this);
    // onEnter runs again whenever the wheel is put back on stage, so the lookup by name prevents a
    // second help button. onButtonClick recognises the button by this same name.
    if (!getUILayer()->childByName("_percentage")) {
        engine::Button* help = engine::Button::create("bg/btn_help.png");
        help->setName("_percentage");
        help->setAnchorPoint(engine::Vec2(0.5f, 0));
        help->setPosition(engine::Vec2(55, 200));
        help->setVisible(true);
        help->setTouchCallback([this](engine::Ref* sender, int type) { onButtonClick(sender, type); });
        addToUILayer(help, 100);
    }
}

void FortuneWheel::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // Repeats until refreshTimer finds the wait over and unschedules it; updateCountDownRecord
    // starts it again after a free spin is used.
    schedule([this](float dt) { refreshTimer(dt); }, kRefreshKey, 0.5f, engine::Scheduler::kForever, 1.0f);
}

void FortuneWheel::onExit() {
    RewardedAdsSlot::release(this);
    if (_spinning) {
        // Paid for and drawn: the prize the disc was turning to is still the player's.
        unschedule(kSpinKey);
        _spinning = false;
        OwedRewards::credit(kOwedSource, "the wheel left before its prize was shown");
    }
    // With the flag down, a video result that arrives after the exit is ignored by
    // onRewardedAdsCallback.
    _awaitingVideo = false;
    StudioLayer::onExit();
}

void FortuneWheel::refreshTimer(float) {
    const long left = freeSpinWaitLeft();
    if (left < 0) {
        if (_hint) _hint->setVisible(false);
        if (auto* paid = findViewByName<engine::Node*>(_rootNode, "diamond_start")) paid->setVisible(false);
        if (auto* free = findViewByName<engine::Node*>(_rootNode, "getfree_start")) free->setVisible(true);
        if (_timeline) _timeline->play("standby", true);
        // Without this, each further tick would start "standby" from the beginning again.
        unschedule(kRefreshKey);
        return;
    }
    if (_timeText) _timeText->setString(getTimeString(left));
}

// For 13400 seconds the parts are 13400 / 3600 = 3, 2600 / 60 = 43 and a rest of 20, giving
// "03:43:20". Only values up to 9 get a leading zero, so hours may grow past two digits.
std::string FortuneWheel::getTimeString(long seconds) {
    const auto part = [](long value) {
        char text[32];
        std::snprintf(text, sizeof text, value <= 9 ? "0%ld" : "%ld", value);
        return std::string(text);
    };
    return part(seconds / 3600) + ":" + part(seconds % 3600 / 60) + ":" + part(seconds % 60);
}

void FortuneWheel::updateCountDownRecord() {
    engine::Settings& settings = engine::Settings::instance();
    settings.setString(kTimerKey, std::to_string(nowSeconds()));
    settings.flush();
    // refreshTimer removed its own schedule when the free spin appeared, so the countdown has to
    // be started again; the test avoids doing so while it still runs.
    if (!isScheduled(kRefreshKey)) schedule([this](float dt) { refreshTimer(dt); }, kRefreshKey, 0.5f);
}

void FortuneWheel::onButtonClick(engine::Ref* sender, int type) {
    if (type != 2) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const std::string& name = node->name();
    if (name == "btn_start") {
        pressStart();
    } else if (name == "btn_close") {
        dismiss();
    } else if (name == "_percentage") {
        percentageCSB();
    } else if (name == "btnclose" && _oddsTimeline && _oddsPopup) {
        engine::Node* popup = _oddsPopup;
        // Both pointers are cleared before "out" plays, so a second tap on the close button does
        // nothing and percentageCSB can open a new popup meanwhile.
        _oddsPopup = nullptr;
        engine::Timeline* timeline = _oddsTimeline;
        _oddsTimeline = nullptr;
        // The captured reference keeps the popup alive until the finish function has removed it.
        engine::RefPtr<engine::Node> keep(popup);
        PopupFlow::playOutThen(timeline, [keep] { keep->removeFromParent(); });
    }
}

void FortuneWheel::pressStart() {
    // A second press while the disc turns or a video is awaited does nothing.
    if (_spinning || _awaitingVideo || _flow.isClosing()) return;
    engine::Node* paid = findViewByName<engine::Node*>(_rootNode, "diamond_start");
    // A hidden "diamond_start" means a free spin. If the layout has no such node, the press takes
    // the paid way.
    if (paid && !paid->isVisible()) {
        TQAdsManager* ads = TQAdsManager::getInstance();
        const bool video = ads->isRewardAvailable(kPlacement);
        int segment = -1;
        // Without a video the spin, its prize, its mission and the spent free
        // spin are one write.
        engine::Settings::Batch together;
        // When a video is available nothing is drawn yet: segment stays -1 and startWheel draws
        // once the video has been reported as earned.
        if (!video) segment = drawAndOwe();
        updateCountDownRecord();
        // refreshTimer only ever switches to the free look, so the paid one is restored here. The
        // next press then costs diamonds until the new wait has run out.
        if (auto* free = findViewByName<engine::Node*>(_rootNode, "getfree_start")) free->setVisible(false);
        paid->setVisible(true);
        if (_hint) _hint->setVisible(true);
        if (video) {
            // Taken right before the request: a reward popup since may have held the slot.
            RewardedAdsSlot::take(this);
            if (ads->showRewardAds(kPlacement)) {
                _awaitingVideo = true;
                TQAudioUtil::getInstance()->pauseBackgroundMusic();
                return;
            }
            // Refused (held back, or none loaded after all): no result will come.
            startWheel();
            return;
        }
        spinTo(segment);
        return;
    }
    // The payment, the prize owed and the spin's mission in one write.
    engine::Settings::Batch together;
    // The prize is owed before the diamonds are taken, so a payment that goes through already has
    // its prize on record, and a refused one only has to withdraw it.
    const int segment = drawAndOwe();
    if (!VirtualCurrencyManager::getInstance()->costDiamond(kSpinPrice)) {
        // Refused: nothing was paid, so nothing is owed (the store was not flushed).
        OwedRewards::forget(kOwedSource);
        _segment = -1;
        return;
    }
    spinTo(segment);
}

int FortuneWheel::drawAndOwe() {
    // A prize still owed by an earlier spin is the player's before a new one replaces it.
    if (OwedRewards::isOwed(kOwedSource)) OwedRewards::credit(kOwedSource, "a new spin starts");
    const int segment = Weight::GetWeightIndex(weights());
    // Reseeded from the engine clock, so a session on a fixed clock repeats.
    std::srand(static_cast<unsigned>(engine::Clock::nowSeconds()));
    // Drawn once per spin and kept, since another prizeOf call could pick a different seed.
    _prize = prizeOf(segment);
    _segment = segment;
    // The cast carries the reward type over by number, and showRewardPopup casts it back, so
    // RewardType and OwedRewards::Kind must keep equal values for gold, diamonds and seeds.
    OwedRewards::owe(kOwedSource, static_cast<OwedRewards::Kind>(_prize.type), _prize.amount, _prize.seedId);
    return segment;
}

// The way into a spin when a video was asked for, whether it was earned or could not be shown. The
// batch lasts until this function returns, so the mission counted inside spinTo still belongs to
// it.
void FortuneWheel::startWheel() {
    // The prize owed and the spin's mission in one write.
    engine::Settings::Batch together;
    const int segment = drawAndOwe();
    engine::Settings::instance().flush();
    spinTo(segment);
}

// Expects the prize of this segment to be owed already; it only counts the spin and shows it.
void FortuneWheel::spinTo(int segment) {
    MissionManager::getInstance()->increaseMission(MISSION_WHEEL, 1);
    TQAnalysis::getInstance()->sendEvent("Raffle", "");
    if (_startButton) _startButton->setEnabled(false);
    _spinning = true;
    _discAngle = _disc ? static_cast<float>(static_cast<int>(_disc->rotation()) % 360) : 0;
    playEffect(kSpinSound);
    if (_disc) {
        // 2880 is eight full turns, 360 - _discAngle brings the disc back to zero, and 60 per
        // segment turns it onto the prize. For segment 3 with the disc at 120 the turn is 2880 +
        // 180 + 240 = 3300, ending at 3420, which is 180 past nine full turns.
        const float turn = 2880.0f + 60.0f * segment + (360.0f - _discAngle);
        _disc->runAction(
            engine::act::ease(engine::act::rotateBy(kSpinSeconds, turn), engine::Ease::ExponentialOut));
    }
    if (_timeline) _timeline->play("start", false);
    // Uses the same duration as the rotation, so the popup opens as the disc comes to rest.
    scheduleOnce([this](float) { finishSpin(); }, kSpinSeconds, kSpinKey);
}

void FortuneWheel::finishSpin() {
    // Cleared before the popup opens, so that leaving the wheel from now on does not make onExit
    // credit the prize as well.
    _spinning = false;
    if (_startButton) _startButton->setEnabled(true);
    playEffect(kStopSound);
    showRewardPopup(_segment);
}

void FortuneWheel::showRewardPopup(int segment) {
    OwedRewards::Entry owed;
    // The popup shows the recorded debt and not _prize. If the debt has already been settled there
    // is nothing to show, and the segment serves only the log.
    if (!OwedRewards::find(kOwedSource, &owed)) {
        engine::log("FortuneWheel: no prize owed for segment %d", segment);
        return;
    }
    GainRewardPopup::showOwed(static_cast<RewardType>(owed.kind), owed.amount,
                              owed.kind == OwedRewards::SEED ? static_cast<int>(owed.id) : -1, kOwedSource);
}

void FortuneWheel::onRewardedAdsCallback(std::string, int, bool notEarned) {
    // Only the video this wheel asked for spins it.
    if (!_awaitingVideo) return;
    // Lowered first, so that a repeated report for the same video cannot start a second spin.
    _awaitingVideo = false;
    if (notEarned) return; // the free spin is spent; the music stays paused
    TQAudioUtil::getInstance()->resumeBackgroundMusic();
    startWheel();
}

void FortuneWheel::dismiss() {
    // Goes on only when beginClosing agrees, which keeps the exit from being started twice.
    // Closing during a spin is allowed, as onExit credits the prize.
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline);
    playEffect(kOpenSound);
}

void FortuneWheel::percentageCSB() {
    if (_oddsPopup) return;
    playEffect(kOddsSound);
    VXHelper* helper = VXHelper::getInstance();
    engine::Node* popup = helper->loadCSB(kOddsLayoutFile);
    if (!popup) return;
    _oddsPopup = popup;
    _oddsTimeline = helper->getActionTimeLine(kOddsLayoutFile, popup);
    // Placed at 200, above the help button that onEnter adds at 100.
    addToUILayer(popup, 200);
    if (_oddsTimeline) {
        engine::Timeline* timeline = _oddsTimeline;
        timeline->setLastFrameCallback([timeline] { timeline->clearLastFrameCallback(); });
        timeline->play("in", false);
    }
    findViewByName<engine::Button*>(popup, "btnclose",
                                    [this](engine::Ref* sender, int type) { onButtonClick(sender, type); });
}
