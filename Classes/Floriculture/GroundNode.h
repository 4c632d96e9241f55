// One of the eight farmland plots of the garden: its ground pictures, the
// lock of plots 5 to 8, the planted flower with its hint buttons, the hit
// polygon for taps and dragged seeds, the sowing and watering animations and
// the payout of every level the flower reaches. It opens the growing-flower,
// grown-flower, variation and plot-unlock popups, which call back into it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VimbaFramework/Util/Polygon.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class InputEvent;
class ParticleEmitter;
class ProgressBar;
class Sprite;
class Timeline;
class Touch;
class TouchListener;
} // namespace engine

class FlowerInfo;
class LevelInfo;
class SeedNode;
class VirtualCurrencyLayer;

class GroundNode : public engine::Node {
public:
    static constexpr int kFlowerTag = 200200;
    static constexpr int kWaterButtonTag = 200201;
    static constexpr int kGrowButtonTag = 200202;
    static constexpr int kHighlightZOrder = 1;
    static constexpr int kGroundZOrder = 10;
    static constexpr int kLockedZOrder = 11;
    static constexpr int kHintZOrder = 30;
    static constexpr int kParticleZOrder = 10000;
    static constexpr const char* kWaterButtonName = "btn_water";
    static constexpr const char* kGrowButtonName = "btn_get_gold";
    static constexpr const char* kSowLayout = "csb/sow.csb";
    static constexpr const char* kWateringLayout = "csb/watering.csb";
    static constexpr const char* kProgressLayout = "csb/hint_bg_time.csb";
    static constexpr const char* kGrowingParticles = "floriculture/plant/flower_growing.plist";
    // Settings-store keys, formatted with the plot id.
    static constexpr const char* kPlantedFlowerKey = "KEY_PLANTED_FLOWER_%d";
    static constexpr const char* kUpgradedKey = "isUpgraded_%d";
    static constexpr const char* kLockedKeyPrefix = "key_is_ground_locked_";
    static constexpr const char* kInstallStateKey = "key_is_install_state";

    static GroundNode* create(int id);
    ~GroundNode() override;
    void onEnter() override;
    void onExit() override;
    using engine::Node::init;
    virtual bool init(int id);

    int getId() const { return _id; }
    int getFlowerId() const { return _flowerId; }
    bool isFree() const { return _free; }
    bool isLocked() const { return _locked; }
    bool isUpgraded() const { return _upgraded; }
    // The sowing animation plays over the plot.
    bool isSowing() const { return _sowNode.get() != nullptr; }

    // A seed dragged from the tray is over the screen at the touch.
    void listenSeed(engine::Touch* touch, SeedNode* seed, bool released);
    // False only for a flower id without a flower record.
    bool plantFlower(int flowerId);
    // The planted flower turned into another flower at level 3.
    void variation(int newFlowerId);
    void waterGround();
    void updateProgress(float dt);
    // The flower reached a new level.
    void changeGroundToDry();
    void getReward();
    // Frees the plot; false when nothing is planted.
    bool removeFlower();
    void unlockGround();

    void showWaterButon();
    void dismissWaterBtn();
    void showGrowUpBtn();
    void dismissGrowupBtn();
    void playPlantAnimation(int seedId);
    void playWaterAnimation();
    void unlockGroundAnimation();

    void calPolugin();
    void registerTouchEvent();
    void unRegisterTouchEvent();
    bool onTouchBegan(engine::Touch* touch, engine::InputEvent* event);
    void onTouchMoved(engine::Touch* touch, engine::InputEvent* event);
    void onTouchEnded(engine::Touch* touch, engine::InputEvent* event);
    void onTouchCancelled(engine::Touch* touch, engine::InputEvent* event);
    void onButtonClicked(engine::Ref* sender);

    // Whether the world point lies inside the hit polygon (false before the
    // plot first entered the stage).
    bool containsWorldPoint(engine::Vec2 worldPoint) const;
    // The hit polygon's corners in the plot's own coordinates.
    std::vector<engine::Vec2> polygonCorners() const;
    engine::Sprite* getHighlight() const { return _highlight; }
    engine::Sprite* getLockedPicture() const { return _lockedPicture; }
    engine::ProgressBar* getProgressBar() const { return _progressBar; }
    engine::Button* getGrowButton() const { return _growButton; }
    engine::Node* getProgressNode() const { return _progressNode; }
    LevelInfo* getLevelInfo() const { return _levelInfo; }

    // Called with the plot id when an empty plot is tapped.
    std::function<void(int)> emptyFieldCallback;

protected:
    GroundNode() = default;

private:
    std::string key(const char* format) const;
    std::string lockedKey() const;
    engine::Vec2 centreIn(engine::Node* node) const;
    engine::Vec2 worldCentre() const;
    void giveExperience(int amount);
    void givePendingExperience();

    engine::Sprite* _normal = nullptr;
    engine::Sprite* _highlight = nullptr;
    engine::Sprite* _lockedPicture = nullptr;
    std::unique_ptr<vimbaFramework::Polygon> _polygon;
    bool _upgraded = false;
    bool _free = true;
    bool _locked = false;
    int _flowerId = -1;
    int _id = -1;
    engine::RefPtr<engine::Node> _waterNode;
    engine::RefPtr<engine::Timeline> _waterTimeline;
    engine::TouchListener* _touchListener = nullptr; // retained while on stage
    FlowerInfo* _flowerInfo = nullptr;
    LevelInfo* _levelInfo = nullptr;
    engine::RefPtr<VirtualCurrencyLayer> _currencyLayer;
    engine::RefPtr<engine::Node> _sowNode;
    engine::RefPtr<engine::Timeline> _sowTimeline;
    engine::ParticleEmitter* _growParticles = nullptr; // a child of the plot
    engine::Node* _progressNode = nullptr;             // a child of the plot
    engine::ProgressBar* _progressBar = nullptr;
    engine::Button* _growButton = nullptr;
    // Experience of collections whose one-second delay still runs.
    std::vector<int> _pendingExperience;
};
