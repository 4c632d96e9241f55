/*
 * Grows one flower on one plot, driven by frame updates. Each frame reads the seconds left from
 * the growth record: a watered flower first gets its start time stamped, and once the time has run
 * out it moves up a level, which clears the water flag so that growth waits for the next watering.
 * A level-up ends in a redraw of the shared model, where the level picks the visible slots, the
 * picture and the animation. Display copies share the drawing path but are never scheduled.
 */
#include "Floriculture/Flower.h"

#include <string>

#include "Floriculture/GroundNode.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/Weight.h"
#include "VimbaFramework/Util/SpineUtils.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ParticleEmitter.h"
#include "engine/skeleton/SkeletonModel.h"

namespace {
constexpr float kFlowerSize = 200;
constexpr int kAnimationTrack = 3;
const engine::Vec2 kPositionOnPlot(25, -58);
const engine::Vec2 kParticlePosition(100, 160);
} // namespace

Flower* Flower::create(GroundNode* plot) { return engine::initCreated(new Flower(), plot); }

Flower* Flower::plant(GroundNode* plot) {
    Flower* flower = create(plot);
    if (!flower) return nullptr;
    plot->addChild(flower, kZOrderOnPlot);
    flower->setPosition(kPositionOnPlot);
    return flower;
}

// The flag has to be set before init runs, because init uses it to decide whether to keep the
// growth record and whether to schedule updates.
Flower* Flower::createPicture(GroundNode* plot) {
    auto* flower = new Flower();
    flower->_pictureOnly = true;
    if (!flower->init(plot)) {
        delete flower;
        return nullptr;
    }
    flower->autorelease();
    return flower;
}

Flower::~Flower() = default;

bool Flower::init(GroundNode* plot) {
    if (!plot || !engine::Layer::init()) return false;
    _plot = plot;
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    _flowerInfo = flowers->getInfo(plot->getFlowerId());
    _levelInfo = flowers->getLevelInfo(plot->getFlowerId(), plot->getId());
    if (_pictureOnly) {
        // The copy reads the level once and keeps no growth state: the
        // plot may destroy it (a variation) while the copy is on show.
        _pictureLevel = _levelInfo ? _levelInfo->getLevel() : 1;
        _levelInfo = nullptr;
    }
    setContentSize(engine::Size(kFlowerSize, kFlowerSize));
    updateSpine();
    return true;
}

int Flower::shownLevel() const {
    if (_pictureOnly) return _pictureLevel;
    return _levelInfo ? _levelInfo->getLevel() : 1;
}

void Flower::updateSpine() {
    const int level = shownLevel();
    if (level > kMaxLevel) return;
    if (!_skeleton) {
        _skeleton = engine::SkeletonModel::create(kSkeletonFile, kAtlasFile, 1);
        if (_skeleton) {
            _skeleton->setPosition(contentSize().width / 2, 0);
            addChild(_skeleton);
        }
    }
    if (_skeleton) {
        spSkeleton* skeleton = _skeleton->skeleton();
        const std::string mark = "lv" + std::to_string(level);
        // Slots are matched by name: at level 3 those containing lv3 become opaque and the rest
        // transparent, which also hides the previous level's parts.
        for (int i = 0; i < skeleton->slotsCount; ++i) {
            spSlot* slot = skeleton->slots[i];
            const bool matches = std::string(slot->data->name).find(mark) != std::string::npos;
            slot->color.a = matches ? 1.0f : 0.0f;
            if (matches && level > 2) showPicture(level, i);
        }
    }
    if (!_pictureOnly) scheduleUpdate();
}

void Flower::showPicture(int level, int slotIndex) {
    if (!_flowerInfo) return;
    const std::string path = "floriculture/plant/lv" + std::to_string(level) + "/" +
                             std::to_string(_flowerInfo->getSpineId()) + ".png";
    // If request 1 for level 3 finishes after request 2 for level 4, its number is no longer the
    // latest and the callback drops the old picture.
    const unsigned request = ++_pictureRequest;
    // The flower stays alive until the load has completed.
    engine::RefPtr<Flower> keep(this);
    engine::TextureCache::instance().loadAsync(
        path, [keep, request, level, slotIndex](engine::Texture* texture) {
            Flower* flower = keep.get();
            engine::SkeletonModel* model = flower->_skeleton;
            if (!model || request != flower->_pictureRequest) return;
            if (texture && slotIndex < model->skeleton()->slotsCount) {
                SpineUtils::changeDisplay(model, model->skeleton()->slots[slotIndex]->data->name, texture);
            }
            // Restarted also when the picture did not load.
            model->clearTracks();
            // The animation is named after the level. addAnimation queues behind what the track is
            // playing, so the tracks have to be cleared first.
            model->addAnimation(kAnimationTrack, std::to_string(level), true, 0);
        });
}

int64_t Flower::getLeftUpgradeTime() { return leftSeconds(_levelInfo); }

// With a period of 600, a start at 1000 and a reading at 1200, this gives 1000 - 1200 + 600 = 400.
// An unstarted clock gives exactly the period, and updating and the detail popup rely on that
// equality.
int64_t Flower::leftSeconds(const LevelInfo* state) {
    if (!state) return 0;
    const int64_t period = state->getFlowerPeriod();
    if (period == 0) return 0;
    const int64_t now = VXHelper::getInstance()->currentTimeMillis() / 1000;
    const int64_t activation = state->getActivationTime();
    const int64_t start = activation > 0 ? activation : now;
    return start - now + period;
}

// The second in which the time left reads exactly 0 still counts as growing. A period of 0 never
// levels up here, because its time left stays 0.
void Flower::update(float) {
    if (_pictureOnly || !_levelInfo) return;
    const int64_t left = getLeftUpgradeTime();
    const bool watered = _levelInfo->getWaterStatus();
    // Level 5 is final: nothing levels it up further.
    if (watered && left < 0 && _levelInfo->getLevel() < kMaxLevel) {
        upgrade();
    } else if (watered) {
        updating();
    }
}

void Flower::updating() {
    // Equality means the start is unset or is the current second, when the same value is written
    // again. With a period above 0, the stamp stays fixed from the next second on.
    if (getLeftUpgradeTime() == _levelInfo->getFlowerPeriod()) {
        _levelInfo->updateActivationTime(
            static_cast<long>(VXHelper::getInstance()->currentTimeMillis() / 1000));
    }
}

void Flower::upgrade() {
    if (!_levelInfo) return;
    engine::RefPtr<Flower> keep(this);
    // The new level, its cleared water and clock, a variation and the plot's
    // reward mark are written together: a kill neither loses the level's
    // reward nor lets one watering grow two levels.
    engine::Settings::Batch together;
    _levelInfo->updateLevel(_levelInfo->getLevel() + 1);
    engine::Settings& settings = engine::Settings::instance();
    if (settings.getBool(kFirstPlantKey, true)) {
        // The very first level-up jumps to the top: level 1 becomes 2, then 5. The level 3 test
        // below then fails, so this flower gets no variation roll.
        _levelInfo->updateLevel(kMaxLevel);
        settings.setBool(kFirstPlantKey, false);
        settings.flush();
    }
    if (_levelInfo->getLevel() == 3 && _flowerInfo) {
        const std::vector<int> weights = _flowerInfo->getWeights();
        const std::vector<int>& targets = _flowerInfo->getChangeIds();
        if (weights.size() >= 2) {
            // With weights 90 and 10 and targets 7 and 12, index 1 turns the flower into 12.
            const int index = Weight::GetWeightIndex(weights);
            // An index without a target (all weights 0, more weights than
            // targets) or a target without a record means no variation.
            if (index >= 0 && static_cast<std::size_t>(index) < targets.size() &&
                targets[static_cast<std::size_t>(index)] != _flowerInfo->getId()) {
                const int target = targets[static_cast<std::size_t>(index)];
                FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
                if (FlowerInfo* info = flowers->getInfo(target)) {
                    // Both pointers move to the new flower before the callback runs, so the water
                    // and clock cleared below belong to the new record and the redraw loads the
                    // new picture.
                    _flowerInfo = info;
                    _levelInfo = flowers->getLevelInfo(target, _plot->getId());
                    _levelInfo->updateLevel(3);
                    if (variationCallback) variationCallback(target);
                }
            }
        }
    }
    _levelInfo->updateWaterStatus(false);
    _levelInfo->updateActivationTime(0);
    _plot->changeGroundToDry();
    if (engine::ParticleEmitter* particles = engine::ParticleEmitter::create(kLevelUpParticles)) {
        particles->setAutoRemoveOnFinish(true);
        particles->setPosition(kParticlePosition);
        addChild(particles, kParticleZOrder);
    }
    updateSpine();
}

// Only sets the flag; the clock starts in the frame update that next sees it.
void Flower::waterFlower() {
    if (_levelInfo) _levelInfo->updateWaterStatus(true);
}
