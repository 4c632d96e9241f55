/*
 * Runs one garden plot from locked ground to collected flower, with _locked, _free and _upgraded
 * deciding what a touch does. A dropped seed goes through listenSeed, the sowing animation and
 * plantFlower; waterGround then starts the growth, changeGroundToDry marks the level's time as
 * over, and getReward pays it and asks for water again, or at level 5 opens the final popup. The
 * planted flower, the _upgraded mark and the lock are stored in Settings under keys made with the
 * plot's id, and init rebuilds the plot from them. The growth itself is in the LevelInfo that
 * FlowerInfoManager holds per flower and plot.
 */
#include "Floriculture/GroundNode.h"

#include <cmath>
#include <cstdio>

#include "Floriculture/Flower.h"
#include "Floriculture/FlowerAccomplishPopup.h"
#include "Floriculture/FlowerDetailPopup.h"
#include "Floriculture/FlowerVariationPopup.h"
#include "Floriculture/MagicUnlockLandsAnimation.h"
#include "Floriculture/MagicUnlockLandsPopup.h"
#include "Floriculture/SeedNode.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/PlayerController.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

namespace {
// One key for starting and stopping, so changeGroundToDry cancels the updates begun by init or
// waterGround.
constexpr const char* kProgressKey = "updateProgress";
constexpr const char* kNormalPicture = "floriculture/plant/ground_d.png";
constexpr const char* kHighlightPicture = "floriculture/plant/ground_s.png";
constexpr const char* kLockedPicture = "floriculture/plant/ground_dried.png";
constexpr const char* kHintBackground = "floriculture/plant/hint/hint_bg.png";
constexpr const char* kHintWatering = "floriculture/plant/hint/hint_watering.png";
constexpr const char* kHintGrow = "floriculture/plant/hint/hint_grow.png";
constexpr const char* kHintComplete = "floriculture/plant/hint/hint_complete.png";
constexpr const char* kHintGold = "ui/plant/currency/gold.png";
constexpr const char* kDropSound = "sound/ui/drop.mp3";
constexpr const char* kWateringSound = "sound/ui/watering.mp3";
constexpr int kTutorialPlot = 4;
constexpr int kTutorialSowStep = 8;
// Shared by a plot's delayed experience actions, so givePendingExperience can find and stop them
// one after another.
constexpr int kExperienceActionTag = 7301;
// The water button and the progress node use the same place, as one gives way to the other.
const engine::Vec2 kHintPosition(180, 100);

engine::Settings& settings() { return engine::Settings::instance(); }
} // namespace

GroundNode* GroundNode::create(int id) { return engine::initCreated(new GroundNode(), id); }

GroundNode::~GroundNode() {
    // The sowing animation runs on the plot's parent and calls back into the plot.
    if (_sowTimeline) _sowTimeline->clearLastFrameCallback();
    unRegisterTouchEvent();
}

std::string GroundNode::key(const char* format) const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, _id);
    return buffer;
}

std::string GroundNode::lockedKey() const { return kLockedKeyPrefix + std::to_string(_id); }

bool GroundNode::init(int id) {
    if (!engine::Node::init()) return false;
    _id = id;
    _highlight = engine::Sprite::create(kHighlightPicture);
    _normal = engine::Sprite::create(kNormalPicture);
    _lockedPicture = engine::Sprite::create(kLockedPicture);
    const engine::Size size = _highlight->contentSize();
    // The highlight picture gives the plot its size, from which its centre and hit polygon follow.
    setContentSize(size);
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    for (engine::Sprite* picture : {_highlight, _normal, _lockedPicture}) picture->setPosition(centre);
    addChild(_highlight, kHighlightZOrder);
    _highlight->setVisible(false);
    addChild(_normal, kGroundZOrder);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(_lockedPicture, kLockedZOrder);
    _lockedPicture->setVisible(false);

    // Only plots above 4 read a stored lock; without a stored value they are locked.
    if (_id > 4) {
        // Every plot above 4 sees the flag of the garden's first build, so a
        // player above level 1 then gets all four unlocked, one at level 1 none.
        const bool firstBuild = settings().getBool(kInstallStateKey, true);
        // Written before the lock is read below, so the plot opens in this same run.
        if (firstBuild && PlayerController::getInstance()->getLevel() > 1) {
            settings().setBool(lockedKey(), false);
            settings().flush();
        }
        _locked = settings().getBool(lockedKey(), true);
        // Plot 8 ends the first build, so plots 5 to 7 have to be created before it: one created
        // later would find the flag false and miss the unlocking by level.
        if (_id == 8) {
            settings().setBool(kInstallStateKey, false);
            settings().flush();
        }
    }
    // A locked plot stops here: no stored flower is looked up and no progress is scheduled.
    if (_locked) {
        _lockedPicture->setVisible(true);
        return true;
    }
    // Only ids above 0 count as a flower, so a stored 0 is an empty plot just like the missing
    // key's -1.
    const int stored = settings().getInt(key(kPlantedFlowerKey), -1);
    if (stored > 0) plantFlower(stored);
    // A watered flower of level 1 to 4 resumes its progress bar; an unwatered one has no running
    // time to show.
    if (_levelInfo && _levelInfo->getWaterStatus() && _levelInfo->getLevel() <= 4) {
        schedule([this](float dt) { updateProgress(dt); }, kProgressKey);
    }
    return true;
}

void GroundNode::onEnter() {
    engine::Node::onEnter();
    registerTouchEvent();
    // Built at the first entry, when the plot has its parents and can be turned into world
    // coordinates. Later entries keep that polygon, which holds for the position the plot had
    // then.
    if (!_polygon) calPolugin();
}

void GroundNode::onExit() {
    unRegisterTouchEvent();
    // A collection's experience is not lost when the plot leaves the stage
    // before its delay ends: it is given at once.
    givePendingExperience();
    engine::Node::onExit();
}

// ---- hit polygon and touches -----------------------------------------------

std::vector<engine::Vec2> GroundNode::polygonCorners() const {
    // A slanted four-sided field inside the picture. For a size of 300 x 200, w is 285 and h is
    // 185, which gives the corners (15, 15), (220, 15), (285, 185) and (85, 185).
    const float w = contentSize().width - 15, h = contentSize().height - 15;
    return {engine::Vec2(15, 15), engine::Vec2(w - 65, 15), engine::Vec2(w, h), engine::Vec2(85, h)};
}

void GroundNode::calPolugin() {
    _polygon = std::make_unique<vimbaFramework::Polygon>();
    for (const engine::Vec2& corner : polygonCorners()) _polygon->addVec(convertToWorldSpace(corner));
}

bool GroundNode::containsWorldPoint(engine::Vec2 worldPoint) const {
    // Before calPolugin has run no point is inside, so touches and seeds are ignored.
    return _polygon && ptInPolygon(worldPoint, *_polygon);
}

void GroundNode::registerTouchEvent() {
    // Any earlier listener goes first, so a plot entered again does not answer a touch twice.
    unRegisterTouchEvent();
    _touchListener = engine::TouchListener::create();
    _touchListener->retain();
    // Not swallowed: a touch on the plot still reaches other listeners, and each plot judges it by
    // its own polygon.
    _touchListener->setSwallowTouches(false);
    _touchListener->onBegan = [this](engine::Touch* t, engine::InputEvent* e) { return onTouchBegan(t, e); };
    _touchListener->onMoved = [this](engine::Touch* t, engine::InputEvent* e) { onTouchMoved(t, e); };
    _touchListener->onEnded = [this](engine::Touch* t, engine::InputEvent* e) { onTouchEnded(t, e); };
    _touchListener->onCancelled = [this](engine::Touch* t, engine::InputEvent* e) { onTouchCancelled(t, e); };
    engine::Director::instance().input().addListener(_touchListener, this);
}

void GroundNode::unRegisterTouchEvent() {
    if (!_touchListener) return;
    engine::Director::instance().input().removeListener(_touchListener);
    _touchListener->release();
    _touchListener = nullptr;
}

bool GroundNode::onTouchBegan(engine::Touch* touch, engine::InputEvent*) {
    if (!containsWorldPoint(touch->location())) return false;
    _highlight->setVisible(true);
    return true;
}

void GroundNode::onTouchMoved(engine::Touch*, engine::InputEvent*) {}

void GroundNode::onTouchCancelled(engine::Touch*, engine::InputEvent*) { _highlight->setVisible(false); }

void GroundNode::onTouchEnded(engine::Touch* touch, engine::InputEvent*) {
    _highlight->setVisible(false);
    // A finger that slid off the plot before lifting is no tap.
    if (!containsWorldPoint(touch->location())) return;
    // The callback or popup opened below may lead to the plot's removal, so it is held until the
    // method ends.
    engine::RefPtr<GroundNode> keep(this);
    // The order of the cases matters: a locked plot also counts as unplanted, and a flower of
    // level 5 that is still _upgraded has to reach getReward to be paid before the plain final
    // popup applies.
    if (_locked) {
        // The popup's callback owns a reference, so the plot still exists when the unlocking is
        // confirmed later.
        engine::RefPtr<GroundNode> plot(this);
        MagicUnlockLandsPopup::show(_id, [plot] { plot->unlockGround(); });
    } else if (_free) {
        if (emptyFieldCallback) emptyFieldCallback(_id);
    } else if (_upgraded) {
        getReward();
    } else if (_levelInfo && _levelInfo->getLevel() >= 5) {
        FlowerAccomplishPopup::show(_id);
    } else {
        FlowerDetailPopup::show(_id);
    }
}

void GroundNode::listenSeed(engine::Touch* touch, SeedNode* seed, bool released) {
    if (_locked || !touch || !seed) return;
    if (!containsWorldPoint(touch->location())) {
        _highlight->setVisible(false);
        return;
    }
    // While the seed is dragged the plot only lights up; the sowing below needs the release.
    if (!released) {
        _highlight->setVisible(true);
        return;
    }
    _highlight->setVisible(false);
    GuidanceController* guidance = GuidanceController::getInstance();
    // During the tutorial only plot 4 takes the seed, so the guided step cannot be finished
    // elsewhere.
    if (guidance->isProgramGuiding() && _id != kTutorialPlot) return;
    // One seed at a time: a second drop during the sowing animation is refused.
    if (isSowing()) return;
    guidance->setStepCompleted(kTutorialSowStep);
    engine::RefPtr<GroundNode> keep(this);
    const int seedId = seed->getSeedId();
    // The plot's flower is stored at the drop, in the one write that spends the
    // seed (its mission, and its count owed to the database until lowered): a
    // kill during the sowing animation finds the seed sown, never spent alone.
    const std::string planted = key(kPlantedFlowerKey);
    // Whether the key existed is kept apart from its value, so a refused seed restores the earlier
    // state: the old value, or no key at all.
    const bool had = settings().has(planted);
    const std::string before = settings().getString(planted, "");
    settings().setInt(planted, seedId);
    if (seed->comsumed(_id)) {
        playPlantAnimation(seedId);
    } else if (had) {
        settings().setString(planted, before);
    } else {
        settings().remove(planted);
    }
}

// ---- planting, watering and growing ------------------------------------------

engine::Vec2 GroundNode::centreIn(engine::Node* node) const {
    const engine::Size size = contentSize();
    // Goes through world space, because the node may have another parent and scale than the plot.
    return node->convertToNodeSpace(convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

engine::Vec2 GroundNode::worldCentre() const {
    const engine::Size size = contentSize();
    return convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void GroundNode::playPlantAnimation(int seedId) {
    TQAudioUtil::getInstance()->playEffect(kDropSound, false);
    engine::Node* host = parent();
    if (!host) return;
    if (!_sowNode) {
        engine::Node* node = VXHelper::getInstance()->loadCSB(kSowLayout);
        if (!node) return;
        _sowNode = node;
        host->addChild(node);
        node->setPosition(centreIn(host));
    }
    // The timeline is bound to this very node, so both are dropped together when the sowing ends.
    _sowTimeline = VXHelper::getInstance()->getActionTimeLine(kSowLayout, _sowNode.get());
    if (auto* seedPicture = StudioLayer::findViewByName<engine::Sprite*>(_sowNode.get(), "Sprite_11")) {
        seedPicture->setPicture("seed/" + std::to_string(seedId) + ".png");
    }
    // Planting for both paths, after the animation or at once without one. The callback is cleared
    // before anything else, so it cannot plant a second time, and the node goes only after the
    // flower stands.
    const auto finish = [this, seedId] {
        engine::RefPtr<GroundNode> keep(this);
        if (_sowTimeline) _sowTimeline->clearLastFrameCallback();
        plantFlower(seedId);
        if (_sowNode) _sowNode->removeFromParent();
        _sowNode = nullptr;
        _sowTimeline = nullptr;
    };
    // A layout without "in" would not reach a last frame, so the flower is planted directly.
    if (!_sowTimeline || !_sowTimeline->hasAnimation("in")) {
        finish();
        return;
    }
    _sowTimeline->setLastFrameCallback(finish);
    _sowTimeline->play("in", false);
}

bool GroundNode::plantFlower(int flowerId) {
    // An occupied plot reports success and changes nothing; false is kept for an id without a
    // record.
    if (!_free) return true;
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    FlowerInfo* info = flowers->getInfo(flowerId);
    if (!info) return false;
    // The plot's own fields are filled before Flower::plant receives the plot.
    _flowerInfo = info;
    _levelInfo = flowers->getLevelInfo(flowerId, _id);
    _flowerId = flowerId;
    if (Flower* flower = Flower::plant(this)) {
        flower->setTag(kFlowerTag);
        flower->variationCallback = [this](int newId) { variation(newId); };
    }
    _free = false;
    settings().setInt(key(kPlantedFlowerKey), flowerId);
    settings().flush();
    // Read back from the settings, so a level that was finished but not collected before a restart
    // still offers its gold.
    _upgraded = settings().getBool(key(kUpgradedKey), false);
    const int level = _levelInfo->getLevel();
    const bool watered = _levelInfo->getWaterStatus();
    // The two conditions exclude each other, so one hint shows. Level 2, dry and not _upgraded,
    // asks for water; level 2 watered, any _upgraded level and level 5 show the grow button.
    if (!_upgraded && level <= 4 && !watered) showWaterButon();
    if (_upgraded || level > 4 || watered) showGrowUpBtn();
    return true;
}

void GroundNode::waterGround() {
    // The flower is found by the tag that plantFlower gave it; without one the watering does
    // nothing.
    auto* flower = dynamic_cast<Flower*>(childByTag(kFlowerTag));
    if (!flower) return;
    flower->waterFlower();
    playWaterAnimation();
    dismissWaterBtn();
    // Cleared before showGrowUpBtn, which would otherwise choose the gold picture for a level that
    // has just begun.
    _upgraded = false;
    showGrowUpBtn();
    schedule([this](float dt) { updateProgress(dt); }, kProgressKey);
}

void GroundNode::playWaterAnimation() {
    engine::Node* host = parent();
    // Loaded at the first watering and kept; later ones replay the same node and timeline. Without
    // a parent only the particles run.
    if (host && !_waterNode) {
        if (engine::Node* node = VXHelper::getInstance()->loadCSB(kWateringLayout)) {
            _waterNode = node;
            host->addChild(node);
            node->setPosition(centreIn(host));
            _waterTimeline = VXHelper::getInstance()->getActionTimeLine(kWateringLayout, node);
        }
    }
    if (_waterTimeline) _waterTimeline->play("watering", false);
    if (!_growParticles) {
        _growParticles = engine::ParticleEmitter::create(kGrowingParticles);
        if (_growParticles) {
            _growParticles->setPosition(contentSize().width / 2 - 20, 50);
            addChild(_growParticles, kParticleZOrder);
        }
    }
    // Restarts the emitter that changeGroundToDry stopped at the end of the level before.
    if (_growParticles) _growParticles->resetSystem();
}

void GroundNode::updateProgress(float) {
    auto* flower = dynamic_cast<Flower*>(childByTag(kFlowerTag));
    if (!flower || !_progressBar || !flower->getLevelInfo()) return;
    // A period of 600 with 150 left gives (600 - 150) / 600 * 100, so 75 percent.
    const float period = static_cast<float>(flower->getLevelInfo()->getFlowerPeriod());
    const float left = static_cast<float>(flower->getLeftUpgradeTime());
    // A level without a period has no progress to show (and no NaN).
    _progressBar->setPercent(period == 0 ? 0.0f : (period - left) / period * 100);
}

void GroundNode::changeGroundToDry() {
    // Set and stored before showGrowUpBtn, which picks its picture by this mark; plantFlower reads
    // the stored one after a restart.
    _upgraded = true;
    settings().setBool(key(kUpgradedKey), true);
    settings().flush();
    if (_growParticles) _growParticles->stopSystem();
    unschedule(kProgressKey);
    showGrowUpBtn();
}

void GroundNode::variation(int newFlowerId) {
    // Kept because _flowerId is overwritten below, while the popup still needs the flower that was
    // planted.
    const int oldId = _flowerId;
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    // The old growth state is destroyed here, so _levelInfo must be replaced before anything reads
    // it again. The Flower node itself stays in place.
    flowers->destroyLevelInfo(oldId, _id);
    _levelInfo = flowers->getLevelInfo(newFlowerId, _id);
    _flowerInfo = flowers->getInfo(newFlowerId);
    _flowerId = newFlowerId;
    settings().setInt(key(kPlantedFlowerKey), newFlowerId);
    settings().flush();
    FlowerVariationPopup::show(oldId, newFlowerId);
}

bool GroundNode::removeFlower() {
    if (_free) {
        engine::log("GroundNode removeFlower this field has not planted any flower");
        return false;
    }
    engine::Node* flower = childByTag(kFlowerTag);
    if (!flower) return false;
    // The flower's growth and the plot's keys go in one write: a kill leaves
    // the grown flower or the empty plot, never a planted flower back at level 1.
    engine::Settings::Batch together;
    // Needs the flower's id, so it comes before _flowerId is reset; _levelInfo is nulled below
    // because its object is gone with this call.
    FlowerInfoManager::getInstance()->destroyLevelInfo(_flowerId, _id);
    removeChild(flower, true);
    _free = true;
    _flowerId = -1;
    _flowerInfo = nullptr;
    _levelInfo = nullptr;
    settings().remove(key(kPlantedFlowerKey));
    settings().remove(key(kUpgradedKey));
    settings().flush();
    dismissGrowupBtn();
    dismissWaterBtn();
    return true;
}

// ---- collecting ------------------------------------------------------------

void GroundNode::getReward() {
    if (!_levelInfo) return;
    const int level = _levelInfo->getLevel();
    // Still growing: the tap shows the details instead of a reward. Level 5 passes even when it is
    // not _upgraded, to open its final popup.
    if (!_upgraded && level <= 4) {
        FlowerDetailPopup::show(_id);
        return;
    }
    const int coins = _levelInfo->getCoin();
    const int crystals = _levelInfo->getCrystal();
    // The strip is a child of the plot's grandparent; once found it is kept for later rewards.
    if (!_currencyLayer && parent() && parent()->parent()) {
        _currencyLayer = dynamic_cast<VirtualCurrencyLayer*>(
            parent()->parent()->childByName(VirtualCurrencyLayer::kCommonName));
    }
    engine::RefPtr<GroundNode> keep(this);
    // Below level 5 the next level waits for water, so the water button takes the place of the
    // grow button.
    if (level < 5) {
        showWaterButon();
        dismissGrowupBtn();
    } else {
        FlowerAccomplishPopup::show(_id);
        if (_progressBar) _progressBar->setPercent(0);
    }
    // A level 5 flower that was already collected ends here: its popup has opened, but nothing is
    // paid again. Without a strip nothing is paid either, and _upgraded stays set.
    if (!_currencyLayer || !_upgraded) return;
    {
        // The gold, the diamonds and the collected mark in one write: a kill
        // neither pays the level twice nor loses part of it.
        engine::Settings::Batch together;
        _currencyLayer->addVirtualCurrencyWithAction(coins, CURRENCY_GOLD, worldCentre(), false);
        _currencyLayer->addVirtualCurrencyWithAction(crystals, CURRENCY_DIAMOND, worldCentre(), false);
        _upgraded = false;
        settings().setBool(key(kUpgradedKey), false);
        settings().flush();
    }
    // A tenth of the coins, rounded up: 20 coins give 2, 25 give 3 and 0 give 0.
    const float experience = std::ceil(static_cast<float>(coins) / 10.0f);
    giveExperience(static_cast<int>(experience));
}

void GroundNode::giveExperience(int amount) {
    // The amount waits in the list and not in the action, so givePendingExperience can still pay
    // it after stopping the action.
    _pendingExperience.push_back(amount);
    engine::Action* later =
        engine::act::sequence({engine::act::delay(1.0f), engine::act::call([this] {
                                   // All delays are equal, so the actions end in the order they
                                   // were queued and each takes the front amount. With 3 and then
                                   // 5 waiting, the first pays 3 and the second 5.
                                   if (_pendingExperience.empty()) return;
                                   const int due = _pendingExperience.front();
                                   _pendingExperience.erase(_pendingExperience.begin());
                                   PlayerController::getInstance()->addExpWithAnimation(due, worldCentre());
                               })});
    later->setTag(kExperienceActionTag);
    runAction(later);
}

void GroundNode::givePendingExperience() {
    while (actionByTag(kExperienceActionTag)) stopActionByTag(kExperienceActionTag);
    // The list is emptied before paying, so a call that comes back here meanwhile finds nothing to
    // pay twice. addExp is used without the animation, as the plot is leaving the stage.
    std::vector<int> due;
    due.swap(_pendingExperience);
    for (int amount : due) PlayerController::getInstance()->addExp(amount);
}

// ---- hint buttons ----------------------------------------------------------

void GroundNode::showWaterButon() {
    // A new water button replaces an earlier one.
    while (engine::Node* earlier = childByTag(kWaterButtonTag)) removeChild(earlier, true);
    engine::Button* button = engine::Button::create(kHintBackground);
    // onButtonClicked tells the two hint buttons apart by their tags alone.
    button->setTag(kWaterButtonTag);
    button->setName(kWaterButtonName);
    const engine::Size size = button->contentSize();
    engine::Sprite* drop = engine::Sprite::create(kHintWatering);
    drop->setPosition(size.width * 0.5f, size.height * 0.57f);
    button->addChild(drop);
    button->setPosition(kHintPosition);
    button->setTouchCallback([this](engine::Ref* sender, int type) {
        // Only the end of a touch on the button counts, so one tap waters once.
        if (type == engine::kTouchEnded) onButtonClicked(sender);
    });
    addChild(button, kHintZOrder);
}

void GroundNode::dismissWaterBtn() {
    engine::Node* button = childByTag(kWaterButtonTag);
    if (!button) return;
    // A fading button is no longer the plot's water button.
    button->setTag(engine::Node::kInvalidTag);
    // A second tap during the half second of fading must not water again.
    if (auto* widget = engine::nodeAs<engine::Widget>(button)) widget->setTouchEnabled(false);
    button->runAction(engine::act::sequence({engine::act::fadeOut(0.5f), engine::act::removeSelf(true)}));
}

void GroundNode::showGrowUpBtn() {
    // The node and its bar are made once and later only hidden and shown, so the percentage set
    // here is just the starting one; updateProgress changes it while the flower grows.
    if (!_progressNode) {
        _progressNode = VXHelper::getInstance()->loadCSB(kProgressLayout);
        if (!_progressNode) return;
        _progressBar = StudioLayer::findViewByName<engine::ProgressBar*>(_progressNode, "hint_bg_time");
        if (_progressBar) _progressBar->setPercent(_upgraded ? 100 : 0);
        _progressNode->setPosition(kHintPosition);
        addChild(_progressNode, kHintZOrder);
    }
    const bool complete = _levelInfo && _levelInfo->getLevel() >= 5;
    // Level 5 comes before the _upgraded mark: level 3 shows gold once its time is over and the
    // growing picture until then, while level 5 shows the complete picture in both cases.
    const char* picture = complete ? kHintComplete : (_upgraded ? kHintGold : kHintGrow);
    if (!_growButton) {
        _growButton = engine::Button::create(picture);
        _growButton->setTag(kGrowButtonTag);
        if (!complete) _growButton->setName(kGrowButtonName);
        _growButton->setPosition(_progressNode->contentSize().width / 2, 3);
        _growButton->setTouchCallback([this](engine::Ref* sender, int type) {
            if (type == engine::kTouchEnded) onButtonClicked(sender);
        });
        _progressNode->addChild(_growButton);
    } else {
        // Only the picture changes; tag, name and callback stay as they were at the button's
        // creation.
        _growButton->setNormalPicture(picture);
    }
    _progressNode->setVisible(true);
}

void GroundNode::dismissGrowupBtn() {
    // Hidden, not removed, so showGrowUpBtn can bring the same node back for the next level.
    if (_progressNode) _progressNode->setVisible(false);
}

void GroundNode::onButtonClicked(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // Collecting opens popups and may change the scene, so the plot holds itself until the handler
    // ends.
    engine::RefPtr<GroundNode> keep(this);
    if (node->tag() == kWaterButtonTag) {
        waterGround();
        TQAudioUtil::getInstance()->playEffect(kWateringSound, false);
    } else if (node->tag() == kGrowButtonTag) {
        getReward();
    }
}

// ---- unlocking -------------------------------------------------------------

void GroundNode::unlockGround() {
    // Stored before the animation, so leaving in the middle of it still finds the plot open.
    // _locked is cleared at once as well, and taps act on the open plot while the pictures are
    // fading.
    settings().setBool(lockedKey(), false);
    settings().flush();
    _locked = false;
    unlockGroundAnimation();
}

void GroundNode::unlockGroundAnimation() {
    // Both pictures wait 1.5 seconds and then cross-fade for 1 second; the dried one is hidden at
    // 2.5 seconds.
    _lockedPicture->runAction(
        engine::act::sequence({engine::act::delay(1.5f), engine::act::fadeOut(1.0f), engine::act::hide()}));
    _normal->runAction(engine::act::sequence({engine::act::delay(1.5f), engine::act::fadeIn(1.0f)}));
    MagicUnlockLandsAnimation::play(_id);
}
