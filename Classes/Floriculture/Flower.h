// The flower growing on a farmland plot: its level shown on the shared
// skeletal flower model (with the flower's own pictures from level 3 on), the
// per-frame level clock and the level-up with its level-3 variation roll. The
// growth state is the flower's LevelInfo, owned by FlowerInfoManager. The
// popups make display copies that only show the picture.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Scene.h"

namespace engine {
class SkeletonModel;
}

class FlowerInfo;
class GroundNode;
class LevelInfo;

class Flower : public engine::Layer {
public:
    static constexpr const char* kSkeletonFile = "floriculture/spine/skeleton.json";
    static constexpr const char* kAtlasFile = "floriculture/spine/skeleton.atlas";
    static constexpr const char* kLevelUpParticles = "floriculture/plant/change_state.plist";
    // "first_plant": true until the first level-up of any flower in the game.
    static constexpr const char* kFirstPlantKey = "first_plant";
    static constexpr int kZOrderOnPlot = 25;
    static constexpr int kParticleZOrder = 100;
    static constexpr int kMaxLevel = 5;

    // A flower for the plot's current flower; null when the layer cannot be initialised.
    static Flower* create(GroundNode* plot);
    // create, added to the plot at z 25 at (25, -58).
    static Flower* plant(GroundNode* plot);
    // A copy that only shows the flower's picture at its present level: no
    // clock, no level-up, no growth state kept (the popups show these).
    static Flower* createPicture(GroundNode* plot);

    ~Flower() override;
    void update(float dt) override;

    using engine::Layer::init;
    virtual bool init(GroundNode* plot);
    // Shows the current level on the skeletal model and keeps the clock running.
    void updateSpine();
    // Seconds left in the current level; negative once the time is up.
    int64_t getLeftUpgradeTime();
    // The same for a growth state: the period from its activation (from now
    // when not started); 0 for a period of 0 or no state.
    static int64_t leftSeconds(const LevelInfo* state);
    // Starts the clock on the first watered frame.
    void updating();
    void upgrade();
    void waterFlower();

    // Called with the new flower id after a level-3 variation; set by the plot.
    std::function<void(int)> variationCallback;

    FlowerInfo* getFlowerInfo() const { return _flowerInfo; }
    LevelInfo* getLevelInfo() const { return _levelInfo; }
    engine::SkeletonModel* getSkeleton() const { return _skeleton; }
    bool isPictureOnly() const { return _pictureOnly; }

protected:
    Flower() = default;

private:
    int shownLevel() const;
    void showPicture(int level, int slotIndex);

    FlowerInfo* _flowerInfo = nullptr;
    LevelInfo* _levelInfo = nullptr;
    engine::SkeletonModel* _skeleton = nullptr; // a child of the flower
    GroundNode* _plot = nullptr;
    bool _pictureOnly = false;
    int _pictureLevel = 0;
    // Picture loads finish on a later frame; only the latest request shows.
    unsigned _pictureRequest = 0;
};
