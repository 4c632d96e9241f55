// The dressing room: the model girl in the worn outfit beside a panel of nine
// category tabs over the wardrobe grid, the garden's top bar, the counter
// strip, the side menu and a way back to the garden. Opened on the dress
// category (0), on the category of a given wardrobe item, or wearing a saved
// outfit given by its id in decimal; it always leaves for a new garden.
#pragma once

#include <memory>
#include <string>

#include "DressUp/CustomSuitDelegate.h"
#include "DressUp/DressLayer.h"
#include "engine/base/Ref.h"

namespace engine {
class Scene;
class Timeline;
class TouchListener;
} // namespace engine
class FoldMenu;
class VirtualCurrencyLayer;

class DressUpScene : public DressLayer, public CustomSuitDelegate {
public:
    static constexpr const char* kNodeName = "kDressUpSceneCommonName";
    static constexpr const char* kLayoutFile = "csb/dress.csb";
    static constexpr const char* kCardFile = "csb/intro.csb";
    static constexpr const char* kTopBarFile = "csb/plant_ui_up.csb";
    static constexpr const char* kBurstFile = "particles/customSuit.plist";
    static constexpr const char* kMusic = "sound/bgm/Dress_bg.mp3";
    static constexpr const char* kTapSound = "sound/ui/bt_common.mp3";
    static constexpr const char* kLeaveSound = "sound/ui/the stars flash.mp3";
    static constexpr const char* kOutfitSound = "sound/ui/suit_magic_zing.mp3";
    static constexpr const char* kFirstGreeting = "sound/voice/Narrator_003.mp3";
    static constexpr const char* kGreeting = "sound/voice/Narrator_005.mp3";
    static constexpr const char* kAnalyticsEvent = "DressUpID";
    static constexpr int kReactionTrack = 222;
    static constexpr int kIdleTrack = 1;
    static constexpr int kTabDotTag = 33333;
    static constexpr float kModelMoveSeconds = 1.0f;
    static constexpr float kSlideDistance = 150.0f;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kTallScreenDrop = 65.0f;
    static const char* const kCategories[9];

    static engine::Scene* scene(long componentId);
    static engine::Scene* scene(const std::string& customSuitId);
    static DressUpScene* create(long componentId);
    static DressUpScene* create(const std::string& customSuitId);
    ~DressUpScene() override;

    void onButtonClick(engine::Ref* sender, int type) override;
    void onCheckBoxClick(engine::Ref* sender, int type) override;
    void initModel() override;
    void replaceModel() override;
    void initGridAndAdapter() override;
    void showGrid() override;
    void hideGrid() override;
    void gotoShop() override {}
    void updateTypeGuideNode() override;
    void itemClick(GridView* grid, long index) override;
    using DressLayer::init;
    virtual bool init(long componentId, const std::string& customSuitId);
    void onCustomSuitChooseAction(long customSuitId) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;

    void initTouchListener();
    void recoverUserChoose();
    void onFoldMenuClicked(const std::string& name);
    void onItemLongPress(GridView* grid, long index, bool released);
    void changeCustomSuitByID(long customSuitId);

    long getComponentId() const { return _componentId; }
    const std::string& getCustomSuitId() const { return _customSuitId; }
    bool isPanelOpen() const { return _isPanelOpen; }
    bool isGridSwitching() const { return _isGridSwitching; }
    const std::string& getLastClosedType() const { return _lastClosedType; }
    FoldMenu* getFoldMenu() const { return _foldMenu; }
    VirtualCurrencyLayer* getCurrencyLayer() const { return _currencyLayer; }
    engine::Node* getIntroCard() const { return _introCard.get(); }
    engine::Node* getTopBar() const { return _topBar; }
    engine::TouchListener* getTouchListener() const { return _touchListener; }
    bool isLeaving() const { return _leaving; }

    // The model's three rest points on the screen (panel open, reopened by a
    // tab, panel away).
    static engine::Vec2 openPoint();
    static engine::Vec2 reopenedPoint();
    static engine::Vec2 centredPoint();
    // The first-arrival flag of the process: the first room greets otherwise.
    static bool isFirstArrival();
    static void resetFirstArrival();

protected:
    DressUpScene() = default;

private:
    void leave();
    void moveModelTo(engine::Vec2 point);
    void selectTab(const std::string& type);
    void setSaveButton();
    void initTopBar();
    void refreshAfterHandbook();

    long _componentId = 0;
    std::string _customSuitId;
    VirtualCurrencyLayer* _currencyLayer = nullptr;
    bool _isPanelOpen = true;
    bool _isGridSwitching = false;
    std::string _lastClosedType;
    FoldMenu* _foldMenu = nullptr;
    engine::RefPtr<engine::Node> _introCard;
    engine::RefPtr<engine::Timeline> _introTimeline;
    engine::TouchListener* _touchListener = nullptr;
    engine::Node* _topBar = nullptr;
    bool _leaving = false;
    // Whether this room holds the banner (shown on entry, hidden on exit).
    bool _bannerShown = false;
    // Hooks registered elsewhere hold it weakly: a destroyed room is not reached.
    std::shared_ptr<DressUpScene*> _alive = std::make_shared<DressUpScene*>(this);
};
