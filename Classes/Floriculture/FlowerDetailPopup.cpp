/*
 * Shows how a growing flower is doing and offers watering, a paid skip or a video to shorten the
 * wait. The growth record is looked up afresh instead of being kept in a member, and its water
 * flag picks which group of nodes is visible. While the flower is watered, frame updates move the
 * marker, the time and the price, and fall back to a full refresh when the clock is unstarted or
 * has run out. Skip and video only move the stored start time back; the level-up itself is done by
 * the flower on the plot.
 */
#include "Floriculture/FlowerDetailPopup.h"

#include <cstdio>
#include <cstdlib>

#include "Floriculture/FarmLandsController.h"
#include "Floriculture/Flower.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/RewardedAdsSlot.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/WidgetKinds.h"

namespace {
const engine::Vec2 kFlowerPosition(-90, -170);

void showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
} // namespace

FlowerDetailPopup* FlowerDetailPopup::show(int plotId) {
    GroundNode* plot = FarmLandsController::getInstance()->getFarmLand(plotId);
    if (!plot || plot->getFlowerId() < 0) return nullptr;
    engine::Scene* scene =
        PopupFlow::runningScene("FlowerDetailPopup::show no running scene for plot %d", plotId);
    if (!scene) return nullptr;
    FlowerDetailPopup* popup = create(plotId);
    if (popup) scene->addChild(popup, PopupFlow::kTopZOrder);
    return popup;
}

FlowerDetailPopup* FlowerDetailPopup::create(int plotId) {
    return engine::initCreated(new FlowerDetailPopup(), plotId);
}

LevelInfo* FlowerDetailPopup::state() const {
    // Through the plot's present flower: after a variation it is the new one.
    if (!_plot || _plot->getFlowerId() < 0) return nullptr;
    return FlowerInfoManager::getInstance()->getLevelInfo(_plot->getFlowerId(), _plot->getId());
}

void FlowerDetailPopup::setNumber(const char* name, int value) {
    if (auto* text = findViewByName<engine::TextWidget*>(_rootNode, name))
        text->setString(std::to_string(value));
}

bool FlowerDetailPopup::init(int plotId) {
    _plot = FarmLandsController::getInstance()->getFarmLand(plotId);
    if (!_plot || _plot->getFlowerId() < 0) return false;
    FlowerInfo* flower = FlowerInfoManager::getInstance()->getInfo(_plot->getFlowerId());
    LevelInfo* levelInfo = state();
    // The plot and its record are checked before the layout is loaded and the video slot taken, so
    // a refused popup holds neither.
    if (!flower || !levelInfo) return false;
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;

    if (engine::Node* place = findViewByName<engine::Node*>(_rootNode, "place")) {
        if (Flower* picture = Flower::createPicture(_plot)) {
            picture->setPosition(kFlowerPosition);
            place->addChild(picture);
        }
    }
    const int level = levelInfo->getLevel();
    if (auto* name = findViewByName<engine::TextWidget*>(_rootNode, "name"))
        name->setString(flower->getName());
    setNumber("text_stage", level);
    setNumber("text_stage_0", level + 1);
    setNumber("text_number", levelInfo->getCoin());

    PopupFlow::playIn(_timeline, nullptr);
    if (level >= 3 && flower->getRarity() >= 4) {
        showNode(findViewByName<engine::Node*>(_rootNode, "variation_1"), true);
        if (_timeline) {
            engine::Timeline* timeline = _timeline;
            _timeline->setLastFrameCallback([timeline] {
                // Cleared first, so that this runs once and not again when the variation animation
                // ends.
                timeline->clearLastFrameCallback();
                timeline->play("variation", false);
            });
        }
    }

    _countDown = findViewByName<engine::Node*>(_rootNode, "count_down");
    _progressMarker = findViewByName<engine::Node*>(_rootNode, "par_sub");
    _time = findViewByName<engine::TextWidget*>(_rootNode, "time");
    _stateWater = findViewByName<engine::Node*>(_rootNode, "state_water");
    _watering = findViewByName<engine::Node*>(_rootNode, "watering");
    _speed = findViewByName<engine::Node*>(_rootNode, "speed");
    _skip = findViewByName<engine::Node*>(_rootNode, "skip");
    _textStage = findViewByName<engine::TextWidget*>(_rootNode, "text_stage");
    _textStageNext = findViewByName<engine::TextWidget*>(_rootNode, "text_stage_0");
    _arrows = findViewByName<engine::Node*>(_rootNode, "arrows");
    // Searched for inside the skip group, so a node named price elsewhere in the layout is not
    // picked up.
    _price = _skip ? findViewByName<engine::TextWidget*>(_skip, "price") : nullptr;

    // Needs the node pointers found above. A null one is passed over by showNode, so a layout
    // lacking a group is shown without it.
    showState(levelInfo);

    TQAdsManager* ads = TQAdsManager::getInstance();
    ads->showNativeAds(80, static_cast<int>(vimbaFramework::SCREEN_SIZE.height / 2), 100, 150, "second");
    // Comes after every step that can fail; taken earlier, the slot could be left with a popup
    // that was never shown.
    RewardedAdsSlot::take(this);
    return true;
}

// Expects the skip group to be visible already, and swaps it for the video button only at level 1
// or below with a video ready. Otherwise it changes nothing and the skip stays.
void FlowerDetailPopup::showSpeedUpOrSkip(int level) {
    if (level <= 1 && TQAdsManager::getInstance()->isRewardAvailable(kVideoPlacement)) {
        showNode(_speed, true);
        showNode(_skip, false);
    }
}

// The price shows whenever the skip button does, so a skip never charges
// what the layout was authored with.
void FlowerDetailPopup::writePrice() {
    // A hidden skip keeps its old text, so this has to run after the visibility has been set.
    if (!_price || !_skip || !_skip->isVisible()) return;
    _price->setString(std::to_string(skipPrice(getLeftUpgradeTime())));
}

void FlowerDetailPopup::updatePopup() {
    LevelInfo* levelInfo = state();
    if (!levelInfo) return;
    const int level = levelInfo->getLevel();
    setNumber("text_stage_0", level + 1);
    setNumber("text_stage", level);
    setNumber("text_number", levelInfo->getCoin());
    showState(levelInfo);
}

// The groups of the thirsty or the watered flower; a thirsty one has no
// clock to skip or speed up yet.
void FlowerDetailPopup::showState(LevelInfo* levelInfo) {
    const int level = levelInfo->getLevel();
    if (!levelInfo->getWaterStatus()) {
        showNode(_watering, true);
        showNode(_stateWater, true);
        for (engine::Node* node : {_skip, _countDown, _speed, _arrows}) showNode(node, false);
        showNode(_textStageNext, false);
        if (level > 4) showNode(_watering, false);
    } else {
        // Frame updates start only with the watered state; a popup opened on a thirsty flower has
        // nothing to count down.
        scheduleUpdate();
        showNode(_watering, false);
        showNode(_stateWater, false);
        showNode(_speed, false);
        for (engine::Node* node : {_countDown, _arrows, _skip}) showNode(node, true);
        showNode(_textStageNext, true);
        showSpeedUpOrSkip(level);
    }
    writePrice();
}

int64_t FlowerDetailPopup::getLeftUpgradeTime() { return Flower::leftSeconds(state()); }

// One diamond per ten seconds, rounded down, and at least 1: 95 seconds cost 9, 5 seconds cost 1,
// and a negative rest also costs 1.
int FlowerDetailPopup::skipPrice(int64_t secondsLeft) {
    const double price = static_cast<double>(secondsLeft) * 0.1;
    const long long truncated = static_cast<long long>(price);
    return truncated < 1 ? 1 : static_cast<int>(truncated);
}

// 3725 seconds become 01:02:05. Hours are not wrapped into days, so 100 hours read 100:00:00.
// Negative values do not arrive here, as update returns earlier for them.
std::string FlowerDetailPopup::timeText(int64_t secondsLeft) {
    const long long h = secondsLeft / 3600, m = (secondsLeft % 3600) / 60, s = secondsLeft % 60;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%lld:%s%lld:%s%lld", h < 10 ? "0" : "", h, m < 10 ? "0" : "", m,
                  s < 10 ? "0" : "", s);
    return buffer;
}

void FlowerDetailPopup::update(float) {
    LevelInfo* levelInfo = state();
    if (!levelInfo) return;
    const int64_t left = getLeftUpgradeTime();
    const int64_t period = levelInfo->getFlowerPeriod();
    // A rest equal to the period means the clock has not started or started this very second;
    // below 0 the next level is due. Returning here also keeps a period of 0, whose rest is 0,
    // away from the division below.
    if (left < 0 || left == period) {
        updatePopup();
        return;
    }
    if (_progressMarker) {
        // The marker travels from -91 towards 90. With a period of 600 and 300 left it stands at
        // 0.5 * 181 - 91 = -0.5, the middle.
        const float x = static_cast<float>(period - left) / static_cast<float>(period) * 181.0f - 91.0f;
        _progressMarker->setPosition(x, 20.0f);
    }
    if (_time) _time->setString(timeText(left));
    if (_price) _price->setString(std::to_string(skipPrice(left)));
}

void FlowerDetailPopup::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    engine::RefPtr<FlowerDetailPopup> keep(this);
    const std::string& name = button->name();
    if (name == "btn_watering") {
        if (_plot) _plot->waterGround();
        dismiss();
    } else if (name == "btn_close") {
        TQAudioUtil::getInstance()->playEffect("sound/ui/button_previous.mp3", false);
        dismiss();
    } else if (name == "btn_skip") {
        // The charge is read back from the label, so the player pays the number on show.
        const int price = _price ? std::atoi(_price->string().c_str()) : 0;
        LevelInfo* levelInfo = state();
        if (levelInfo && VirtualCurrencyManager::getInstance()->costDiamond(price)) {
            levelInfo->updateActivationTime(levelInfo->getActivationTime() - kTimeSaved);
        }
        dismiss();
    } else if (name == "btn_speed") {
        TQAdsManager* ads = TQAdsManager::getInstance();
        if (ads->isRewardAvailable(kVideoPlacement)) {
            // The popup stays open during the video; an earned reward arrives in
            // onRewardedAdsCallback, which then closes it.
            ads->showRewardAds(kVideoPlacement);
        } else {
            dismiss();
        }
    }
}

void FlowerDetailPopup::onRewardedAdsCallback(std::string, int, bool notEarned) {
    // An unearned video leaves the popup as it was, and a result that comes during closing is
    // dropped.
    if (notEarned || _flow.isClosing()) return;
    engine::RefPtr<FlowerDetailPopup> keep(this);
    if (LevelInfo* levelInfo = state())
        levelInfo->updateActivationTime(levelInfo->getActivationTime() - kTimeSaved);
    dismiss();
}

void FlowerDetailPopup::dismiss() {
    // The slot is given up and updates are stopped before the closing animation, so neither a
    // video result nor a refresh is aimed at a popup on its way out.
    if (!_flow.beginClosing()) return;
    TQAdsManager* ads = TQAdsManager::getInstance();
    ads->hideNativeAds();
    RewardedAdsSlot::release(this);
    unscheduleUpdate();
    PopupFlow::playOutAndRemove(this, _timeline);
    ads->hideBannerAds();
}

void FlowerDetailPopup::onExit() {
    // A popup that leaves while still holding the video slot clears it.
    RewardedAdsSlot::release(this);
    StudioLayer::onExit();
}
