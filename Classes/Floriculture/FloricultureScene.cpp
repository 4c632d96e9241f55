/*
 * Builds and runs the garden screen: the background with its skeleton, the plots, an upper and a
 * lower layout, the seed list, the fold menu and the currency strip. init puts these together and
 * hands callbacks to several managers; onEnter connects the delegates and player callbacks that
 * onExit takes away again. Layout buttons arrive in onButtonClick, fold menu entries in
 * onFoldMenuClicked and taps on empty plots in handleOnEmptyFiledCliked. Opening the seed panel on
 * the lower timeline goes together with hiding the menu's handbook, and closing it with showing
 * the handbook again.
 */
#include "Floriculture/FloricultureScene.h"

#include <vector>

#include "AppShell/SceneManager.h"
#include "Collection/CollectionPage.h"
#include "DressUp/CustomSuitDelegateManager.h"
#include "DressUp/DressUpScene.h"
#include "DressUp/Layer/FoldMenu.h"
#include "DressUp/Layer/PhotoLayer.h"
#include "DressUp/Layer/SceneChooseLayer.h"
#include "Floriculture/FarmLandsController.h"
#include "Floriculture/PlayerLevelUpPopup.h"
#include "Floriculture/SeedNode.h"
#include "Floriculture/SeedPageContrler.h"
#include "GameData/CollectionDelegateManager.h"
#include "GameData/MissionManager.h"
#include "GameData/PlayerController.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "MetaScreens/AdsRewardUILayer.h"
#include "MetaScreens/BandNameLayer.h"
#include "MetaScreens/DailyBonusLayer.h"
#include "MetaScreens/FortuneWheelUI.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/GuideLayer.h"
#include "MetaScreens/LevelDetailPopup.h"
#include "MetaScreens/MissionPopup.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

namespace {

const char* const kCommonSound = "sound/ui/bt_common.mp3";
const char* const kPopSound = "sound/ui/bt_pop.mp3";
const char* const kBackSound = "sound/ui/button_previous.mp3";
const char* const kDressSound = "sound/ui/the stars flash.mp3";
const char* const kCameraSound = "sound/ui/bt_camera.mp3";
const engine::Vec2 kTallScreenOffset(0, -65);
const engine::Vec2 kTallScreenLowerOffset(0, 9);

// True until the first garden of the run is built.
bool firstGarden = true;
// The garden whose building filled the plot set; only its destruction
// releases the set, so a garden built while another runs keeps its plots.
const FloricultureScene* plotSetOwner = nullptr;

void playSound(const char* path) { TQAudioUtil::getInstance()->playEffect(path, false); }

} // namespace

// Wraps a callback so that it does nothing once the garden is gone. _alive is held weakly, so
// whoever keeps the callback does not keep the flag alive. This guards against destruction, not
// against leaving the stage: between onExit and the destructor the call still goes through.
template <class F>
auto FloricultureScene::whileAlive(F f) {
    return [alive = std::weak_ptr<bool>(_alive), f](auto&&... args) {
        if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
}

// Turns false inside the first init that gets its layout, so code that runs after that init
// already reads false.
bool FloricultureScene::isFirstGarden() { return firstGarden; }

FloricultureScene* FloricultureScene::create() { return engine::initCreated(new FloricultureScene()); }

engine::Scene* FloricultureScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (FloricultureScene* garden = create()) scene->addChild(garden);
    return scene;
}

FloricultureScene::~FloricultureScene() {
    if (plotSetOwner == this) {
        FarmLandsController::releaseInstance();
        plotSetOwner = nullptr;
    }
}

bool FloricultureScene::init() {
    // Returns before the shared managers below are touched, so a failed garden does not replace
    // the callbacks and plots of an earlier one.
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    setName(kNodeName);

    SingleTon<PhotoLayer>::getInstance()->setCaptureLayers({getBgLayer(), getContentLayer()});
    // The chooser keeps a single callback, so the newest garden replaces the one before. It runs
    // on later changes; the first background is drawn by the direct call below.
    SceneChooseLayer::setSceneBackGroundChangedCallback(whileAlive([this] { updateBackground(0); }));
    updateBackground(0);

    FarmLandsController::getInstance()->initFarmLands(getContentLayer());
    // With garden A running and B built, A's destructor finds B as the owner and leaves the
    // refilled set alone.
    plotSetOwner = this;

    VXHelper* helper = VXHelper::getInstance();
    if (engine::Node* lower = helper->loadCSB(kLowerLayoutFile)) {
        _lowerRoot = lower;
        lower->setContentSize(vimbaFramework::SCREEN_SIZE);
        engine::LayoutReader::layout(lower);
        addToUILayer(lower, kLowerLayoutZOrder, 0);
        setClickForBtns(lower, nullptr);
        _lowerTimeline = helper->getActionTimeLine(kLowerLayoutFile, lower);
    }

    if (auto* panel = findViewByName<engine::Sprite*>(_lowerRoot, "sow_bg1")) {
        const engine::Size size = panel->contentSize();
        // The list is centred with a margin: a panel of 700 by 300 gives a list of 630 by 250 at
        // (350, 145), 35 points in from either side, 20 from the bottom and 30 from the top.
        _seedPage = SeedPageContrler::create(engine::Size(size.width - 70, size.height - 50));
        if (_seedPage) {
            _seedPage->setDirection(GridView::HORIZONTAL, 1);
            _seedPage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            _seedPage->setPosition(engine::Vec2(size.width / 2, size.height / 2 - 5));
            _seedPage->setOnItemTouched(
                whileAlive([this](SeedPageContrler*, long) { releaseGuideAnimation(); }));
            panel->addChild(_seedPage);
        }
    }

    getUILayer()->reorderChild(_rootNode, kUpperLayoutZOrder);
    VirtualCurrencyLayer* strip = VirtualCurrencyLayer::create();
    if (strip) addChild(strip, kCurrencyZOrder);

    _foldMenu =
        FoldMenu::create(whileAlive([this](const std::string& name) { onFoldMenuClicked(name); }), false);
    if (_foldMenu) addToUILayer(_foldMenu, kFoldMenuZOrder, 0);

    if (vimbaFramework::IPHONE_X) {
        _rootNode->setPosition(kTallScreenOffset);
        if (strip) strip->setPosition(kTallScreenOffset);
        if (_foldMenu) _foldMenu->setPosition(kTallScreenOffset);
        if (_lowerRoot) _lowerRoot->setPosition(kTallScreenLowerOffset);
    }

    if (_timeline) _timeline->play("in", false);
    if (_lowerTimeline) {
        // A raw pointer, because a counted one inside the timeline's own callback would make the
        // timeline hold itself until the callback ran. The callback removes itself on its first
        // run, so later sow_in and sow_out plays do not trigger it.
        engine::Timeline* lowerTimeline = _lowerTimeline.get();
        _lowerTimeline->setLastFrameCallback([lowerTimeline] { lowerTimeline->clearLastFrameCallback(); });
        _lowerTimeline->play("in", false);
    }

    if (auto* remove = findViewByName<engine::Node*>(_lowerRoot, "btn_remove")) remove->setVisible(false);

    _levelBar = findViewByName<engine::ProgressBar*>(_rootNode, "btn_grade_bar");
    _levelText = findViewByName<engine::TextWidget*>(_rootNode, "class");
    updatePlayerLevel();

    // Chosen before the flag is cleared on the next line; the other way round the first garden
    // would get the later narrator too.
    const char* narrator = firstGarden ? kFirstNarrator : kLaterNarrator;
    firstGarden = false;
    runAction(engine::act::sequence(
        {engine::act::delay(kNarratorDelay), engine::act::call([narrator] { playSound(narrator); })}));

    // Always assigned, so a missions callback of an earlier screen never outlives it here.
    MissionManager* missions = MissionManager::getInstance();
    engine::Node* task = findViewByName<engine::Node*>(_rootNode, "btn_task");
    if (task) {
        // The button belongs to the garden's layout, so the garden's own life guards the captured
        // raw pointer as well.
        missions->missionCompleteCallback =
            whileAlive([task] { VXHelper::getInstance()->addGuidanceToNode(task, engine::Vec2(0, 0)); });
        // The callback reports later completions; rewards already waiting are marked here.
        if (missions->hasRewards()) helper->addGuidanceToNode(task, engine::Vec2(0, 0));
    } else {
        missions->missionCompleteCallback = [] {};
    }
    return true;
}

void FloricultureScene::updateBackground(int) {
    const std::string path = SceneInfoManager::getInstance()->getFloricultureBackground();
    // An unchanged path ends here and spares reloading the picture and the skeleton. The path is
    // stored before the skeleton is loaded, so a skeleton that fails to load is not tried again
    // until another background has been shown.
    if (path == _currentBackground) return;
    setBackground(path);
    _currentBackground = path;
    engine::Layer* background = getBgLayer();
    // The old skeleton goes before the checks below, so it does not stay over a new picture that
    // has none of its own.
    background->removeChildByTag(kBackgroundSkeletonTag);
    // The skeleton's folder is the picture's path less its extension.
    if (path.size() < 4) {
        // Without this check size() - 4 would wrap around for a short path: for "abc" substr would
        // return the whole text as the folder.
        engine::log("FloricultureScene: background path '%s' is too short to name a skeleton folder",
                    path.c_str());
        return;
    }
    // Exactly four characters are cut, so the picture needs a three-letter extension:
    // bg/garden.png becomes bg/garden, where skeleton.json and skeleton.atlas are looked for.
    const std::string folder = path.substr(0, path.size() - 4);
    engine::SkeletonModel* skeleton =
        engine::SkeletonModel::create(folder + "/skeleton.json", folder + "/skeleton.atlas", 1.0f);
    if (!skeleton) return;
    const engine::Size screen = vimbaFramework::SCREEN_SIZE;
    skeleton->setPosition(engine::Vec2(screen.width / 2, screen.height / 2));
    skeleton->setTag(kBackgroundSkeletonTag);
    background->addChild(skeleton, kBackgroundSkeletonZOrder);
    skeleton->addAnimation(0, "animation", true, 0);
}

void FloricultureScene::updatePlayerLevel() {
    PlayerController* player = PlayerController::getInstance();
    if (_levelText) _levelText->setString(std::to_string(player->getLevel()));
    if (_levelBar) {
        // A level that needs no experience shows an empty bar.
        const int needed = player->getUpdateExp();
        // The cast keeps the fraction: 30 of 120 gives 25 percent, where integer division would
        // give 0.
        const double percent =
            needed > 0 ? static_cast<double>(player->getCurrentExp()) / needed * 100.0 : 0.0;
        _levelBar->setPercent(static_cast<float>(percent));
    }
}

void FloricultureScene::handlePlayerLevelUp(int) { PlayerLevelUpPopup::show(); }

// Without the lower layout there is no timeline, and the request is dropped.
void FloricultureScene::playLower(const char* animation) {
    if (_lowerTimeline) _lowerTimeline->play(animation, false);
}

void FloricultureScene::handleOnEmptyFiledCliked(int) {
    if (SeedInfoManager::getInstance()->getAllSeedCount() < 1) {
        ShopLayer::show(STORE_SEED, 100);
        return;
    }
    playLower("sow_in");
    TQAdsManager::getInstance()->hideBannerAds();
    playSound(kPopSound);
    if (_foldMenu) _foldMenu->hideHandbook();
}

// Takes presses of type 2 and tells the buttons apart by node name. Other names fall through
// without effect, so a button renamed in the layout stops working without any message.
void FloricultureScene::onButtonClick(engine::Ref* sender, int type) {
    if (type != 2) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const std::string& name = node->name();
    if (name == "btn_sow") {
        if (SeedInfoManager::getInstance()->getAllSeedCount() < 1) {
            ShopLayer::show(STORE_SEED, 100);
            return;
        }
        playLower("sow_in");
        playSound(kPopSound);
        if (_foldMenu) _foldMenu->hideHandbook();
    } else if (name == "btn_back") {
        // The counterpart of the btn_sow branch: panel out, handbook back. Leaving the panel also
        // ends a running guide.
        playLower("sow_out");
        if (_foldMenu) _foldMenu->showHandbook();
        playSound(kBackSound);
        releaseGuideAnimation();
    } else if (name == "btn_dress") {
        SceneManager::getInstance()->replaceLoaing(DressUpScene::scene(0));
        playSound(kDressSound);
    } else if (name == "btn_task") {
        MissionPopup::show(0);
        // Takes away the mark that init or the missions callback put on the button.
        VXHelper::getInstance()->removeGuidance(node);
    } else if (name == "btn_store") {
        ShopLayer::show(STORE_SEED, 100);
        playSound(kCommonSound);
    } else if (name == "btn_grade") {
        LevelDetailPopup::show();
        playSound(kCommonSound);
    } else if (name == "btn_daliy") {
        DailyBonusLayer::show(BONUS_SHOW_BY_PLAYER);
    }
}

void FloricultureScene::onFoldMenuClicked(const std::string& name) {
    const auto handbook = [this](CollectionType type) {
        CollectionPage::showCollectionPage(this, type, 2147483647, [] {});
    };
    if (name == "btn_camera") {
        playSound(kCameraSound);
        SingleTon<PhotoLayer>::getInstance()->show();
        return;
    }
    if (name == "btn_scenario") {
        SceneChooseLayer::show(SCENE_TYPE_DRESS, 100);
    } else if (name == "btn_help") {
        GuideLayer::show(100);
    } else if (name == "btn_setting") {
        BandNameLayer::showInNode(this, [](std::string&) {});
    } else if (int type = FoldMenu::handbookTypeOf(name)) {
        // A result of 0 counts as no handbook entry, so a collection type with value 0 could not
        // be opened through this branch.
        handbook(static_cast<CollectionType>(type));
    }
    playSound(kCommonSound);
}

// Puts a pulsing hint on the dress button until isAllComponentsViewed reports true. The check runs
// when the garden has finished entering, which is also when a hint no longer needed is removed.
void FloricultureScene::updateDressGuidance() {
    auto* dress = findViewByName<engine::Node*>(_rootNode, "btn_dress");
    if (!dress) return;
    if (SuitDataManager::getInstance()->isAllComponentsViewed()) {
        dress->removeChildByTag(kDressHintTag);
        return;
    }
    engine::Sprite* hint = engine::Sprite::create(kDressHintPicture);
    if (!hint) return;
    const engine::Size area = dress->contentSize();
    const engine::Size own = hint->contentSize();
    // One hint size in from the far corner: a button of 120 by 100 with a hint of 30 by 30 gives
    // (90, 70).
    hint->setPosition(engine::Vec2(area.width - own.width, area.height - own.height));
    hint->setTag(kDressHintTag);
    hint->runAction(engine::act::forever(
        engine::act::sequence({engine::act::scaleTo(1.0f, 1.2f), engine::act::scaleTo(1.0f, 1.0f)})));
    dress->addChild(hint, kDressHintZOrder, kDressHintTag);
}

void FloricultureScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    GuidanceController* guidance = GuidanceController::getInstance();
    guidance->startGuidance();
    // Resuming undoes the pause that onExit sets, so guidance goes on after a return to the
    // garden.
    guidance->resumeGuidance();
    RemoteConfigManager* remote = RemoteConfigManager::getInstance();
    if (remote->getSwitchState("incentive_ad_2")) AdsRewardUILayer::showInNode(getUILayer());
    updateDressGuidance();
    if (remote->getSwitchState("littlegame")) {
        if (engine::Node* wheel = FortuneWheelUI::create()) {
            if (vimbaFramework::IPHONE_X) wheel->setPosition(kTallScreenOffset);
            addToUILayer(wheel);
        }
    }
    playLower("sow_in");
    if (_foldMenu) _foldMenu->hideHandbook();
}

void FloricultureScene::onEnter() {
    StudioLayer::onEnter();
    CollectionDelegateManager::getInstance()->addDelegate(this);
    CustomSuitDelegateManager::getInstance()->addDelegate(this);
    TQAnalysis::getInstance()->beginEvent(kAnalyticsEvent);
    PlayerController* player = PlayerController::getInstance();
    // These two capture this without whileAlive, because onExit clears them. The plot callback
    // below is not cleared there and so needs the wrapper.
    player->expChangedCallback = [this] { updatePlayerLevel(); };
    player->levelUpCallback = [this](int level) { handlePlayerLevelUp(level); };
    FarmLandsController::getInstance()->emptyFieldCallback =
        whileAlive([this](int plotId) { handleOnEmptyFiledCliked(plotId); });
}

// Whatever onEnter registers with a manager by bare pointer has to be taken away here, or the
// manager would go on calling a garden that has left the stage.
void FloricultureScene::onExit() {
    CollectionDelegateManager::getInstance()->removeDelegate(this);
    CustomSuitDelegateManager::getInstance()->removeDelegate(this);
    TQAnalysis::getInstance()->endEvent(kAnalyticsEvent);
    PlayerController* player = PlayerController::getInstance();
    player->expChangedCallback = nullptr;
    player->levelUpCallback = nullptr;
    GuidanceController::getInstance()->pauseGuidance();
    StudioLayer::onExit();
}

bool FloricultureScene::onBackKeyDown() {
    engine::log("------------>onBackKeyDown");
    TQAdsManager::getInstance()->showInterstitialVideoAds("interExit");
    TQSystemFunction().popAlertDialog("确认退出游戏吗？", "取消");
    return true;
}

// A status change marks the dress button for any suit and any new status; other collection types
// are ignored.
void FloricultureScene::onCollectionItemStatusChanged(long, int type, bool) {
    if (type != COLLECTION_SUIT) return;
    VXHelper::getInstance()->addGuidanceToNode(findViewByName<engine::Node*>(_rootNode, "btn_dress"),
                                               engine::Vec2(0, 0));
}

void FloricultureScene::onCustomSuitChooseAction(long customSuitId) {
    SceneManager::getInstance()->replaceLoaing(DressUpScene::scene(std::to_string(customSuitId)));
    playSound(kDressSound);
}

// Callers need not ask whether a guide is on show: _guideTimeline is the marker, and null means
// nothing to do. The setting is written only when a guide was running, so picking a seed without
// one does not use up the first-time guide.
void FloricultureScene::releaseGuideAnimation() {
    if (!_guideTimeline) return;
    engine::Settings& settings = engine::Settings::instance();
    settings.setBool(kFirstGuideSeedKey, false);
    // Flushed at once so that the guide does not come back if the app is killed soon after.
    settings.flush();
    _guideTimeline->pause();
    getUILayer()->removeChildByTag(kGuideAnimationTag);
    _guideTimeline = nullptr;
}

void FloricultureScene::showGuideAnimation(bool force) {
    if (_guideTimeline) return;
    // A missing setting reads as true, so a new player gets the guide; once releaseGuideAnimation
    // has stored false, only force brings it back.
    if (!engine::Settings::instance().getBool(kFirstGuideSeedKey, true) && !force) return;
    engine::Node* first = _seedPage ? _seedPage->getItemNode(1) : nullptr;
    // Without an item to point at, the guide is given up before anything moves and the setting
    // stays as it was, so a later call can try again.
    if (!first) return;
    playLower("sow_in");
    if (_foldMenu) _foldMenu->hideHandbook();
    VXHelper* helper = VXHelper::getInstance();
    engine::Node* hand = helper->loadCSB(kGuideLayoutFile);
    if (!hand) return;
    const engine::Size size = first->contentSize();
    // The item sits inside the list and the hand on the UI layer, so the point goes through world
    // space. It lies 20 points above the middle of the top edge: (50, 160) for an item of 100 by
    // 140.
    const engine::Vec2 at = first->convertToWorldSpace(engine::Vec2(size.width / 2, size.height + 20));
    hand->setPosition(getUILayer()->convertToNodeSpace(at));
    addToUILayer(hand, kGuideAnimationZOrder, kGuideAnimationTag);
    _guideTimeline = helper->getActionTimeLine(kGuideLayoutFile, hand);
    if (_guideTimeline) _guideTimeline->play("guide", true);
}

void FloricultureScene::initOppoMoreUI() {
    engine::Node* more = VXHelper::getInstance()->loadCSB(kMoreGameLayoutFile);
    if (!more) return;
    // The tall-screen value is the usual -15 plus the -65 that also shifts the upper layout.
    more->setPosition(vimbaFramework::IPHONE_X ? engine::Vec2(0, -80) : engine::Vec2(0, -15));
    addToUILayer(more, kFoldMenuZOrder);
    findViewByName<engine::Button*>(more, "btn_moregame", [](engine::Ref*, int type) {
        if (type == 2) RemoteConfigManager::getInstance()->showOppoMoreGame();
    });
}
