// The garden screen: the chosen background's animated skeleton, the eight
// plots, the sow panel with the seed tray, the upper strip of buttons with the
// player's level bar, the counter strip and the side menu. It routes every
// garden button and side-menu entry to what it opens, starts and resumes the
// first-run tutorial, keeps the level bar current and hints on the dress and
// missions buttons. Reached only through scene(), handed to the scene switcher.
#pragma once

#include <memory>
#include <string>

#include "DressUp/CustomSuitDelegate.h"
#include "GameData/CollectionDelegate.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
class ProgressBar;
class Scene;
class TextWidget;
class Timeline;
} // namespace engine

class FoldMenu;
class SeedPageContrler;

class FloricultureScene : public StudioLayer, public CollectionDelegate, public CustomSuitDelegate {
public:
    static constexpr const char* kNodeName = "FloricultureScene";
    static constexpr const char* kLayoutFile = "csb/plant_ui_up.csb";
    static constexpr const char* kLowerLayoutFile = "csb/plant_ui_down.csb";
    static constexpr const char* kGuideLayoutFile = "csb/haul.csb";
    static constexpr const char* kMoreGameLayoutFile = "csb/btn_moregame.csb";
    static constexpr int kBackgroundSkeletonTag = 10010022;
    static constexpr int kBackgroundSkeletonZOrder = 10;
    static constexpr int kLowerLayoutZOrder = 80;
    static constexpr int kUpperLayoutZOrder = 101;
    static constexpr int kCurrencyZOrder = 101;
    static constexpr int kFoldMenuZOrder = 100;
    static constexpr int kGuideAnimationTag = 20181;
    static constexpr int kGuideAnimationZOrder = 90;
    static constexpr int kDressHintTag = 33333;
    static constexpr int kDressHintZOrder = 100;
    static constexpr const char* kDressHintPicture = "ui/public/guidance.png";
    static constexpr const char* kFirstNarrator = "sound/voice/Narrator_002.mp3";
    static constexpr const char* kLaterNarrator = "sound/voice/Narrator_004.mp3";
    static constexpr float kNarratorDelay = 0.2f;
    static constexpr const char* kAnalyticsEvent = "FloricultureID";
    static constexpr const char* kFirstGuideSeedKey = "FIRST_GUIDE_SEED";

    // A new garden, built; null when its upper layout cannot be loaded.
    static FloricultureScene* create();
    // A new engine scene holding a new garden.
    static engine::Scene* scene();

    ~FloricultureScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool init() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    void onCollectionItemStatusChanged(long id, int type, bool flag) override;
    void onCustomSuitChooseAction(long customSuitId) override;

    // The chosen garden background and its skeleton; the argument is not used.
    void updateBackground(int unused);
    // Level text and level bar; also the player's experience-changed callback.
    void updatePlayerLevel();
    // The player's level-up callback: the level-up popup.
    void handlePlayerLevelUp(int level);
    // The plot set's empty-plot callback: the sow panel, or the seed store
    // when the player owns no seeds.
    void handleOnEmptyFiledCliked(int plotId);
    // The side menu's callback.
    void onFoldMenuClicked(const std::string& name);
    // The pulsing hint on the dress button while a wardrobe item is unviewed.
    void updateDressGuidance();
    // Removes the first-seed pointing hand when one is shown.
    void releaseGuideAnimation();
    // The first-seed pointing hand over the tray's first item (no caller in the game).
    void showGuideAnimation(bool force);
    // The more-games button (no caller in the game).
    void initOppoMoreUI();

    SeedPageContrler* getSeedPage() const { return _seedPage; }
    FoldMenu* getFoldMenu() const { return _foldMenu; }
    engine::Node* getLowerRoot() const { return _lowerRoot; }
    const std::string& getCurrentBackground() const { return _currentBackground; }
    // Whether the next garden built is the first of the run.
    static bool isFirstGarden();

protected:
    FloricultureScene() = default;

private:
    // Runs f only while this garden exists: what the garden leaves registered
    // elsewhere (the background chooser's and the missions' callbacks, the plot
    // set's) never reaches a destroyed garden.
    template <class F>
    auto whileAlive(F f);
    void playLower(const char* animation);

    SeedPageContrler* _seedPage = nullptr;
    FoldMenu* _foldMenu = nullptr;
    engine::ProgressBar* _levelBar = nullptr;
    engine::TextWidget* _levelText = nullptr;
    engine::Node* _lowerRoot = nullptr;
    engine::RefPtr<engine::Timeline> _lowerTimeline;
    std::string _currentBackground;
    engine::RefPtr<engine::Timeline> _guideTimeline;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
