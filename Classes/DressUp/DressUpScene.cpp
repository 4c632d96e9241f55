/*
 * Runs the dressing room scene: the model on stage, the wardrobe panel with its category tabs, the
 * top bar and the popups. init builds the lasting parts, onEnter registers the room and opens a
 * category, and onEnterTransitionDidFinish does what waits for the transition, such as wearing a
 * requested outfit. A tab click sets _currentType; changeGridData and then recoverUserChoose fill
 * the grid and mark the worn item. _isPanelOpen, the content touch listener and the model's
 * resting point follow the panel as it opens and closes. After an item tap the tab dots and the
 * save button are brought up to date.
 */
#include "DressUp/DressUpScene.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "AppShell/SceneManager.h"
#include "Collection/CollectionPage.h"
#include "DressUp/CustomSuitDelegateManager.h"
#include "DressUp/DressAdapter.h"
#include "DressUp/DressDataManager.h"
#include "DressUp/DressUtils.h"
#include "DressUp/Layer/CustomSuitSaveLayer.h"
#include "DressUp/Layer/FoldMenu.h"
#include "DressUp/Layer/PhotoLayer.h"
#include "DressUp/Layer/SceneChooseLayer.h"
#include "Floriculture/FloricultureScene.h"
#include "GameData/FlowerInfo.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/MissionManager.h"
#include "GameData/PlayerController.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "MetaScreens/BandNameLayer.h"
#include "MetaScreens/DailyBonusLayer.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/GuideLayer.h"
#include "MetaScreens/LevelDetailPopup.h"
#include "MetaScreens/MissionPopup.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "VimbaFramework/LayerBase/View/GridView.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/ParticleEmitter.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

// Each text serves both as a wardrobe category and as the name of its tab in the layout, so the
// two must stay equal.
const char* const DressUpScene::kCategories[9] = {"hair_style", "makeup", "headwear", "earring", "necklace",
                                                  "bracelet",   "dress",  "shoes",    "handbag"};

namespace {

constexpr const char* kOpeningCategory = "dress";
constexpr const char* kTabDotPicture = "ui/public/guidance.png";
constexpr const char* kBackPicture = "ui/public/btn/btn_plant.png";
// The largest 32-bit integer, so no sibling can have a higher order.
constexpr int kCurrencyZOrder = 2147483647;
constexpr int kTopBarZOrder = 100;
constexpr int kFoldMenuZOrder = 100;
constexpr int kPopupZOrder = 100;
constexpr int kHandbookZOrder = 2147483647;
constexpr float kScrollSeconds = 0.5f;
const engine::Vec2 kBurstPosition(320, 560);

// The process-wide first-arrival flag: set until a room finishes arriving.
bool firstArrival = true;

void play(const char* sound) { TQAudioUtil::getInstance()->playEffect(sound, false); }

// Measured from the middle of the screen: on a screen of 640 by 960, dx = -50 hands (270, 110) to
// CFVec2.
engine::Vec2 restPoint(float dx) {
    const engine::Size& screen = vimbaFramework::SCREEN_SIZE;
    return vimbaFramework::CFVec2(screen.width / 2 + dx, screen.height / 2 - 370, false, false);
}

} // namespace

engine::Vec2 DressUpScene::openPoint() { return restPoint(-50); }
engine::Vec2 DressUpScene::reopenedPoint() { return restPoint(-70); }
engine::Vec2 DressUpScene::centredPoint() { return restPoint(0); }
bool DressUpScene::isFirstArrival() { return firstArrival; }
void DressUpScene::resetFirstArrival() { firstArrival = true; }

// The scene is returned even when the room could not be created; it then has no room in it.
engine::Scene* DressUpScene::scene(long componentId) {
    engine::Scene* scene = engine::Scene::create();
    if (DressUpScene* room = create(componentId)) scene->addChild(room);
    return scene;
}

engine::Scene* DressUpScene::scene(const std::string& customSuitId) {
    engine::Scene* scene = engine::Scene::create();
    if (DressUpScene* room = create(customSuitId)) scene->addChild(room);
    return scene;
}

// An empty outfit id means that no saved outfit was asked for; the other create passes 0 to say
// the same of the component.
DressUpScene* DressUpScene::create(long componentId) {
    return engine::initCreated(new DressUpScene(), componentId, std::string());
}

DressUpScene* DressUpScene::create(const std::string& customSuitId) {
    return engine::initCreated(new DressUpScene(), 0L, customSuitId);
}

DressUpScene::~DressUpScene() {
    // What this room registered elsewhere must not reach it once it is gone.
    CustomSuitDelegateManager::getInstance()->removeDelegate(this);
    // Matches the retain in initTouchListener.
    if (_touchListener) _touchListener->release();
}

bool DressUpScene::init(long componentId, const std::string& customSuitId) {
    // The base runs initModel, replaceModel and initGridAndAdapter inside this call, so those
    // three cannot yet use the ids or the layers set up below.
    if (!DressLayer::initWithCSBFile(kLayoutFile)) return false;
    _componentId = componentId;
    _customSuitId = customSuitId;
    if (auto* column = findViewByName<engine::ScrollPanel*>(_rootNode, "dress_ScrollView"))
        column->setScrollBarEnabled(false);
    setBackground(SceneInfoManager::getInstance()->getDressRoomBackground());

    // Created before initTopBar, which moves this layer down together with the bar on tall
    // screens.
    _currencyLayer = VirtualCurrencyLayer::create();
    if (_currencyLayer) addChild(_currencyLayer, kCurrencyZOrder);

    // Both hooks stay set when the room leaves (the next play space sets its
    // own while it is built); a destroyed room is never reached through them.
    std::weak_ptr<DressUpScene*> alive = _alive;
    // _alive holds a pointer to this room and the hook keeps only a weak reference to it. Once the
    // room is gone lock() gives nothing, and the hook does nothing.
    SceneChooseLayer::setSceneBackGroundChangedCallback([alive]() {
        if (auto room = alive.lock())
            (*room)->setBackground(SceneInfoManager::getInstance()->getDressRoomBackground());
    });
    // Only the background and the content layer are handed over; the bar, the fold menu and the
    // buttons sit in the UI layer, which is not in the list.
    PhotoLayer::getInstance()->setCaptureLayers({getBgLayer(), getContentLayer()});
    setName(kNodeName);
    initTopBar();
    initTouchListener();
    return true;
}

void DressUpScene::initTopBar() {
    MissionManager* missions = MissionManager::getInstance();
    // Without a bar the room still owns the mission callback: an empty one.
    missions->missionCompleteCallback = [] {};
    _topBar = VXHelper::getInstance()->loadCSB(kTopBarFile);
    if (!_topBar) return;
    // The size is set before the layout pass, so that the bar's children are arranged for the full
    // screen.
    _topBar->setContentSize(vimbaFramework::SCREEN_SIZE);
    engine::LayoutReader::layout(_topBar);
    addToUILayer(_topBar, kTopBarZOrder);
    if (engine::Timeline* timeline = VXHelper::getInstance()->getActionTimeLine(kTopBarFile, _topBar)) {
        engine::Timeline* held = timeline;
        // "in" plays once, and its last frame starts the looping "default". The callback removes
        // itself, or the end of "default" would trigger it as well.
        timeline->setLastFrameCallback([held]() {
            held->clearLastFrameCallback();
            held->play("default", true);
        });
        timeline->play("in", false);
    }
    VXHelper* helper = VXHelper::getInstance();
    engine::Node* task = helper->findViewByName<engine::Node>(_topBar, "btn_task");
    if (task) {
        std::weak_ptr<DressUpScene*> alive = _alive;
        // `task` is a plain pointer into this room's bar, so it is used only while the room is
        // known to exist.
        missions->missionCompleteCallback = [alive, task]() {
            if (alive.lock()) VXHelper::getInstance()->addGuidanceToNode(task, engine::Vec2(0, 0));
        };
        // The callback covers missions completed from now on; a reward already waiting gets its
        // pointer here.
        if (missions->hasRewards()) helper->addGuidanceToNode(task, engine::Vec2(0, 0));
    }
    if (engine::Node* dress = helper->findViewByName<engine::Node>(_topBar, "btn_dress"))
        dress->setVisible(false);
    PlayerController* player = PlayerController::getInstance();
    if (auto* bar = helper->findViewByName<engine::ProgressBar>(_topBar, "btn_grade_bar")) {
        // 30 of 120 points gives 25 percent. The cast to double has to come before the division,
        // because whole-number division would give 0 until the level is complete.
        const int need = player->getUpdateExp();
        // A level that needs nothing (a damaged table) shows an empty bar, not NaN.
        const double percent = need > 0 ? static_cast<double>(player->getCurrentExp()) / need * 100.0 : 0.0;
        bar->setPercent(static_cast<float>(percent));
    }
    if (auto* level = helper->findViewByName<engine::TextWidget>(_topBar, "class"))
        level->setString(std::to_string(player->getLevel()));

    // Wraps an action so that it runs when the touch ends on the button and not at the other touch
    // phases, which reach the same callback.
    auto ended = [](std::function<void(engine::Node*)> action) {
        return [action](engine::Ref* sender, int phase) {
            if (phase == engine::kTouchEnded) action(dynamic_cast<engine::Node*>(sender));
        };
    };
    helper->findViewByName<engine::Widget>(_topBar, "btn_store", ended([](engine::Node*) {
                                               ShopLayer::show(STORE_GOLD, kPopupZOrder);
                                               play(kTapSound);
                                           }));
    helper->findViewByName<engine::Widget>(_topBar, "btn_grade", ended([](engine::Node*) {
                                               LevelDetailPopup::show();
                                               play(kTapSound);
                                           }));
    helper->findViewByName<engine::Widget>(_topBar, "btn_daliy", ended([](engine::Node*) {
                                               DailyBonusLayer::show(BONUS_SHOW_BY_PLAYER);
                                               play(kTapSound);
                                           }));
    helper->findViewByName<engine::Widget>(_topBar, "btn_task", ended([](engine::Node* button) {
                                               MissionPopup::show(0);
                                               VXHelper::getInstance()->removeGuidance(button);
                                           }));
    if (vimbaFramework::IPHONE_X) {
        // The bar and the currency layer drop by the same distance to stay in line with each
        // other.
        _topBar->setPosition(0, -kTallScreenDrop);
        if (_currencyLayer) _currencyLayer->setPosition(0, -kTallScreenDrop);
    }
}

// Without a model the room still opens; the methods that use _model test it for null.
void DressUpScene::initModel() {
    _model = DressUtils::createModel(1.0f);
    if (!_model) return;
    _model->setPosition(openPoint());
    // A node can have only one parent, so the model leaves any it came with before it joins the
    // content layer.
    _model->removeFromParent();
    addToContentLayer(_model, 0);
    _model->addAnimation(0, DressUtils::kIdleAnimation, true, 0);
}

void DressUpScene::replaceModel() {
    if (_model) DressUtils::dressModel(_model, DressDataManager::getInstance()->getLatestDressData());
}

// Grid and adapter are each made only while their pointer is still null, so another call would not
// build them twice. A layout without the frame node leaves both null, and the room then runs
// without a wardrobe grid.
void DressUpScene::initGridAndAdapter() {
    engine::Node* frame = findViewByName<engine::Node*>(_rootNode, "dress_table_bg2");
    if (!_gridView && frame) {
        const engine::Size area = frame->contentSize();
        _gridView = GridView::create(engine::Size(area.width, area.height - 40));
        if (_gridView) {
            _gridView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            _gridView->setPosition(engine::Vec2(area.width * 0.5f + 30, area.height / 2 + 1));
            frame->addChild(_gridView);
            _gridView->setDirection(GridView::VERTICAL, 1);
            _gridView->setVSpace(10);
            // The callback calls itemClick on this object, so a tap reaches the scene's override
            // first and the base's handling through it.
            _gridView->setOnItemClick([this](GridView* grid, long index) { itemClick(grid, index); });
            _gridView->setOnItemLongPressCallback([this](GridView* grid, long index, bool released) {
                onItemLongPress(grid, index, released);
            });
        }
    }
    if (!_adapter && _gridView) {
        _adapter = DressAdapter::create(_gridView, "ui/public/icon_select.png", "dress/btn_suit.png");
        // create returned an autoreleased adapter; this reference keeps it until the base
        // destructor releases it.
        _adapter->retain();
    }
}

// A touch on the content layer, outside the panel, closes the panel through hideGrid. The listener
// is retained because it is switched on and off long after this call.
void DressUpScene::initTouchListener() {
    _touchListener = VXHelper::getInstance()->addNodeEvent(
        getContentLayer(), [this](VXHelper::_EventParams) { hideGrid(); }, true);
    if (_touchListener) _touchListener->retain();
}

// Undone in onExit: the delegate, the analytics event and the banner each have their counterpart
// there.
void DressUpScene::onEnter() {
    DressLayer::onEnter();
    CustomSuitDelegateManager::getInstance()->addDelegate(this);
    TQAnalysis::getInstance()->beginEvent(kAnalyticsEvent);
    TQAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    std::string opening = kOpeningCategory;
    // A component id opens the category of that item. With 0 or an id that is not found, the
    // opening category stays "dress".
    if (_componentId != 0)
        if (SuitComponent* item = SuitDataManager::getInstance()->getComponentByID(_componentId))
            opening = item->get_type();
    changeGridData(opening);
    if (auto* tab = findViewByName<engine::CheckBox*>(_rootNode, opening)) tab->setSelected(true);
    // Must be set before recoverUserChoose, which looks up the worn item by _currentType in the
    // list that changeGridData has just loaded.
    _currentType = opening;
    recoverUserChoose();
    updateTypeGuideNode();
    TQAdsManager::getInstance()->showBannerAds();
    // Lets onExit hide the banner only if this room has shown it.
    _bannerShown = true;
}

void DressUpScene::onEnterTransitionDidFinish() {
    DressLayer::onEnterTransitionDidFinish();
    GuidanceController::getInstance()->resumeGuidance();
    if (_timeline) _timeline->play("dress_popup_in", false);
    const engine::Size& screen = vimbaFramework::SCREEN_SIZE;
    if (vimbaFramework::IPHONE_X) {
        // On tall screens the layout's button is hidden and a lower one takes its place. It has
        // the same name, so onButtonClick handles both alike.
        if (engine::Node* back = findViewByName<engine::Node*>(_rootNode, "btn_in")) back->setVisible(false);
        if (engine::Button* back = engine::Button::create(kBackPicture)) {
            back->setAnchorPoint(engine::Vec2(1, 1));
            back->setPosition(engine::Vec2(screen.width - 7, screen.height - kTallScreenDrop));
            back->setName("btn_in");
            back->setTouchCallback([this](engine::Ref* sender, int phase) { onButtonClick(sender, phase); });
            addToUILayer(back, 0);
        }
    }
    // The menu is made once; if the scene is entered again the existing one is kept.
    if (!_foldMenu) {
        _foldMenu = FoldMenu::create([this](const std::string& name) { onFoldMenuClicked(name); }, true);
        if (_foldMenu) {
            if (vimbaFramework::IPHONE_X) _foldMenu->setPosition(0, -kTallScreenDrop);
            addToUILayer(_foldMenu, kFoldMenuZOrder);
        }
    }
    // The flag is read before it is cleared on the next line. Later rooms of the same process
    // therefore use the other greeting until resetFirstArrival is called.
    play(firstArrival ? kFirstGreeting : kGreeting);
    firstArrival = false;
    // Waits until here so that the sound and the burst are not spent during the transition. The
    // save button is set afterwards because it depends on the outfit now worn.
    if (!_customSuitId.empty()) changeCustomSuitByID(std::atol(_customSuitId.c_str()));
    setSaveButton();
}

void DressUpScene::onExit() {
    CustomSuitDelegateManager::getInstance()->removeDelegate(this);
    GuidanceController::getInstance()->pauseGuidance();
    TQAnalysis::getInstance()->endEvent(kAnalyticsEvent);
    DressLayer::onExit();
    if (_bannerShown) {
        TQAdsManager::getInstance()->hideBannerAds();
        _bannerShown = false;
    }
}

// Takes the same way out as the btn_in button, so the _leaving flag covers both.
bool DressUpScene::onBackKeyDown() {
    leave();
    return true;
}

void DressUpScene::leave() {
    // Once: a second back key or button press builds no second garden.
    if (_leaving) return;
    _leaving = true;
    play(kLeaveSound);
    SceneManager::getInstance()->replaceLoaing(FloricultureScene::scene());
}

void DressUpScene::moveModelTo(engine::Vec2 point) {
    if (!_model) return;
    // Ends a move still under way; otherwise two moves would pull the model towards different
    // points at once.
    _model->stopAllActions();
    _model->runAction(engine::act::moveTo(kModelMoveSeconds, point));
}

void DressUpScene::onButtonClick(engine::Ref* sender, int type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Buttons report each touch phase; acting only on the end gives one action per press.
    if (!node || type != engine::kTouchEnded) return;
    const std::string& name = node->name();
    if (name == "btn_in") {
        leave();
    } else if (name == "btn_done") {
        if (_isPanelOpen)
            moveModelTo(centredPoint());
        else if (_timeline)
            _timeline->play("dress_popup_standby_out_sub", false);
    } else if (name == "btn_pre") {
        // btn_pre brings the panel state back: the model returns to its opening place, the tab
        // that last closed the panel is selected again, and the grid scrolls to its start.
        moveModelTo(openPoint());
        if (!_isPanelOpen) {
            if (!_lastClosedType.empty())
                if (auto* tab = findViewByName<engine::CheckBox*>(_rootNode, _lastClosedType))
                    tab->setSelected(true);
            // Set outright rather than toggled, since this branch runs only while the panel counts
            // as closed.
            _isPanelOpen = true;
        }
        if (_gridView) {
            _gridView->setVisible(true);
            _gridView->scrollToLeftAndTop(kScrollSeconds, true);
        }
    }
}

// Makes the check boxes act as a group with one choice: every category tab is cleared first, then
// the wanted one is selected.
void DressUpScene::selectTab(const std::string& type) {
    for (const char* key : kCategories)
        if (auto* tab = findViewByName<engine::CheckBox*>(_rootNode, key)) tab->setSelected(false);
    if (auto* tab = findViewByName<engine::CheckBox*>(_rootNode, type)) tab->setSelected(true);
}

void DressUpScene::onCheckBoxClick(engine::Ref* sender, int) {
    auto* box = dynamic_cast<engine::CheckBox*>(sender);
    if (!box) return;
    play(kTapSound);
    const std::string name = box->name();
    // The box already has its new state here. Selected means another tab was picked; cleared means
    // the selected tab was tapped again, which opens or closes the panel.
    if (box->isSelected()) {
        _currentType = name;
        selectTab(name);
        if (!_isPanelOpen) {
            if (_timeline) {
                engine::Timeline* timeline = _timeline;
                engine::TouchListener* listener = _touchListener;
                // Touches on the content layer count again only once the opening timeline has
                // ended, so a touch during the movement does not close the panel.
                timeline->setLastFrameCallback([timeline, listener]() {
                    timeline->clearLastFrameCallback();
                    if (listener) listener->setEnabled(true);
                });
                timeline->play("dress_popup_standby_in", false);
            }
            _isPanelOpen = !_isPanelOpen;
            moveModelTo(reopenedPoint());
        }
        // Also reached with the panel already open, where picking another tab only exchanges the
        // contents of the grid.
        showGrid();
    } else {
        if (_timeline)
            _timeline->play(_isPanelOpen ? "dress_popup_standby_out" : "dress_popup_standby_in", false);
        _isPanelOpen = !_isPanelOpen;
        // Remembered for btn_pre, which selects this tab again when it reopens the panel.
        _lastClosedType = name;
        box->setSelected(false);
        moveModelTo(centredPoint());
        // With the panel closed, a touch on the stage must not reach hideGrid, which would toggle
        // the open flag again.
        if (_touchListener) _touchListener->setEnabled(false);
    }
}

// Handles three cases: a hidden grid is filled and shown, a grid in mid-slide only gets its
// contents exchanged, and a resting grid starts the slide.
void DressUpScene::showGrid() {
    if (!_gridView) return;
    if (!_gridView->isVisible()) {
        changeGridData(_currentType);
        if (_timeline) _timeline->play("dress_popup_in", false);
        _gridView->setVisible(true);
        _gridView->scrollToLeftAndTop(kScrollSeconds, true);
        recoverUserChoose();
    } else if (_isGridSwitching) {
        // No second slide is started. The running one reads _currentType when its middle step
        // comes, so after quick taps on several tabs it too ends on the last one picked.
        changeGridData(_currentType);
        recoverUserChoose();
    } else {
        _isGridSwitching = true;
        // Slides the grid aside, exchanges its contents at the far point and slides it back by the
        // same distance, so it ends where it began. The last step clears the flag and lets the
        // next tab change slide again.
        _gridView->runAction(engine::act::sequence({
            engine::act::moveBy(kSlideSeconds, engine::Vec2(kSlideDistance, 0)),
            engine::act::call([this]() {
                changeGridData(_currentType);
                recoverUserChoose();
            }),
            engine::act::moveBy(kSlideSeconds, engine::Vec2(-kSlideDistance, 0)),
            engine::act::call([this]() {
                _isGridSwitching = false;
                if (_gridView) _gridView->scrollToLeftAndTop(kScrollSeconds, true);
            }),
        }));
    }
}

void DressUpScene::hideGrid() {
    if (!_gridView || !_gridView->isVisible()) return;
    if (auto* tab = findViewByName<engine::CheckBox*>(_rootNode, _currentType)) tab->setSelected(false);
    // The flag is toggled, not set, so this has to run with the panel open. Switching the listener
    // off below keeps further stage touches from calling it while the panel is closed.
    _isPanelOpen = !_isPanelOpen;
    moveModelTo(centredPoint());
    if (_touchListener) _touchListener->setEnabled(false);
    if (_timeline) _timeline->play("dress_popup_standby_out", false);
}

// Turns the worn item's id into the position the adapter marks. It must follow changeGridData,
// because it searches the list loaded there.
void DressUpScene::recoverUserChoose() {
    if (!_adapter) return;
    const std::map<std::string, long> worn = DressDataManager::getInstance()->getLatestDressData();
    const auto entry = worn.find(_currentType);
    if (entry == worn.end()) return;
    // The grid's own list: the same order as its icons.
    const std::vector<SuitComponent*>& items = _adapter->getComponents();
    // Positions start at 1, which leaves 0 for "not found". With ids 3, 7 and 9 in the list and 7
    // worn, i is 1 and the position is 2; a worn item that is not in the list leaves the marks
    // untouched.
    long position = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->get_id() == entry->second) position = static_cast<long>(i) + 1;
    if (position != 0) _adapter->setChoose(position, "");
}

void DressUpScene::itemClick(GridView* grid, long index) {
    if (_model) {
        char reaction[32];
        // rand() % 9 gives 0 to 8, so the names run from "animation2" to "animation10".
        std::snprintf(reaction, sizeof reaction, "animation%d", std::rand() % 9 + 2);
        // Stops the idle loop as well, which is why the end listener below has to start it again.
        _model->clearTracks();
        _model->addAnimation(kReactionTrack, reaction, false, 0);
        engine::SkeletonModel* model = _model;
        // The listener is told about every track that ends, so the number is compared: only the
        // end of the reaction brings the idle animation back.
        _model->setEndListener([model](int track) {
            if (track == kReactionTrack) model->addAnimation(kIdleTrack, DressUtils::kIdleAnimation, true, 0);
        });
    }
    play(kTapSound);
    // The base puts the item on, records it as viewed and stores the outfit. The tab dots and the
    // save button read those results, so they are updated after it.
    DressLayer::itemClick(grid, index);
    updateTypeGuideNode();
    setSaveButton();
}

// Called for both ends of a long press: the press shows a card about the item, and the release
// removes the card and drops the reference to it.
void DressUpScene::onItemLongPress(GridView*, long index, bool released) {
    if (released) {
        if (_introCard) {
            _introCard->removeFromParent();
            _introCard.reset();
        }
        return;
    }
    // An index with no item shows no card.
    SuitComponent* item = _adapter ? _adapter->getComponentByIndex(static_cast<int>(index)) : nullptr;
    engine::Node* itemNode = _gridView ? _gridView->getItemNode(index) : nullptr;
    if (!item || !itemNode) return;
    // A card still held from an earlier press is reused. Its name, picture and boxes are therefore
    // all set again below.
    if (!_introCard) {
        _introCard = VXHelper::getInstance()->loadCSB(kCardFile);
        if (!_introCard) return;
        _introTimeline = VXHelper::getInstance()->getActionTimeLine(kCardFile, _introCard.get());
    }
    // The item's suit id is used as the flower id. Without such a flower the rarity is 0, which
    // gives no grade picture and no ticked box.
    FlowerInfo* flower = FlowerInfoManager::getInstance()->getInfo(static_cast<int>(item->get_suit_id()));
    const int rarity = flower ? flower->getRarity() : 0;
    if (auto* name = VXHelper::getInstance()->findViewByName<engine::TextWidget>(_introCard.get(), "name"))
        name->setString(item->get_name());
    if (auto* icon = VXHelper::getInstance()->findViewByName<engine::Sprite>(_introCard.get(), "icon")) {
        const char* picture = "";
        switch (rarity) {
        case 1: picture = "ui/store/C.png"; break;
        case 2: picture = "ui/store/B.png"; break;
        case 3: picture = "ui/store/A.png"; break;
        case 4:
        case 5: picture = "ui/store/s.png"; break;
        default: break;
        }
        if (*picture)
            icon->setPicture(picture);
        else
            icon->setTexture(nullptr);
    }
    // Rarity 3 ticks rarity_1 to rarity_3 and clears the other two. Clearing matters because a
    // reused card may still show a higher rarity.
    for (int i = 1; i <= 5; ++i) {
        char box[16];
        std::snprintf(box, sizeof box, "rarity_%d", i);
        if (auto* check = VXHelper::getInstance()->findViewByName<engine::CheckBox>(_introCard.get(), box))
            check->setSelected(rarity >= i);
    }
    _introCard->setAnchorPoint(engine::Vec2(1, 0));
    // The card hangs on the running scene, not on the grid, so the item's place is converted to
    // world coordinates. With the anchor at (1, 0), its lower right corner meets the middle of the
    // item's left edge.
    _introCard->setPosition(
        itemNode->convertToWorldSpace(engine::Vec2(0, itemNode->contentSize().height / 2)));
    // A reused card may still have a parent and must leave it before it is added again; _introCard
    // keeps it alive in between.
    _introCard->removeFromParent();
    if (engine::Scene* running = engine::Director::instance().runningScene())
        running->addChild(_introCard.get());
}

// Brings each tab's dot in line with the viewed flags. An existing dot is left alone, so repeated
// calls neither stack dots nor restart the pulse.
void DressUpScene::updateTypeGuideNode() {
    SuitDataManager* suits = SuitDataManager::getInstance();
    for (const char* key : kCategories) {
        engine::Node* tab = findViewByName<engine::Node*>(_rootNode, key);
        if (!tab) continue;
        engine::Node* dot = tab->childByTag(kTabDotTag);
        if (suits->isAllComponentsViewed(key)) {
            if (dot) dot->removeFromParent();
        } else if (!dot) {
            engine::Sprite* marker = engine::Sprite::create(kTabDotPicture);
            if (!marker) continue;
            marker->setPosition(
                engine::Vec2(30, tab->contentSize().height - marker->contentSize().height + 10));
            marker->runAction(engine::act::forever(engine::act::sequence({
                engine::act::scaleTo(1.0f, 1.2f),
                engine::act::scaleTo(1.0f, 1.0f),
            })));
            tab->addChild(marker, VXHelper::kGuidanceZOrder, kTabDotTag);
        }
    }
}

void DressUpScene::setSaveButton() {
    // The menu is created only after the transition; until then there is no button to set.
    if (_foldMenu) _foldMenu->setCustomSuitBtnVisiable(DressDataManager::getInstance()->canSaveCustomSuit());
}

// Runs when the handbook calls back: items may have been viewed or gained there, so the dots are
// checked and the grid rebuilds its icons.
void DressUpScene::refreshAfterHandbook() {
    updateTypeGuideNode();
    if (_gridView) _gridView->refresh();
}

void DressUpScene::onFoldMenuClicked(const std::string& name) {
    auto handbook = [this](CollectionType type) {
        DressUpScene* self = this; // the page is this layer's child
        CollectionPage::showCollectionPage(this, type, kHandbookZOrder,
                                           [self]() { self->refreshAfterHandbook(); });
    };
    if (name == "btn_scenario") {
        SceneChooseLayer::show(SCENE_TYPE_DRESS, kPopupZOrder);
    } else if (name == "btn_help") {
        GuideLayer::show(kPopupZOrder);
    } else if (name == "btn_store") {
        ShopLayer::show(STORE_SEED, kPopupZOrder);
    } else if (name == "btn_camera") {
        play(PhotoLayer::kOpenSound);
        PhotoLayer::getInstance()->show();
    } else if (name == "btn_setting") {
        BandNameLayer::showInNode(this, [](std::string&) {});
    } else if (int type = FoldMenu::handbookTypeOf(name)) {
        // Reached only with a type other than 0. With 0 the name belongs to no handbook page, and
        // the next test is tried.
        handbook(static_cast<CollectionType>(type));
    } else if (name == "btn_savelooks") {
        DressUpScene* self = this;
        // Once the outfit is saved it equals the worn one, so canSaveCustomSuit turns false and
        // the button has to follow.
        CustomSuitSaveLayer::showInNode(this, [self]() { self->setSaveButton(); });
    }
}

// The outfit goes over what is worn: a category it does not contain keeps its present item, both
// on the model and in the file. An unknown id gives an empty outfit, so no clothes change and
// nothing is written.
void DressUpScene::changeCustomSuitByID(long customSuitId) {
    DressDataManager* outfits = DressDataManager::getInstance();
    const std::map<std::string, long> outfit = outfits->getDressDataByID(customSuitId);
    for (const auto& entry : outfit)
        if (_model)
            DressUtils::changeClothesWithSpine(_model, entry.first,
                                               DressUtils::picturePathOf(entry.first, entry.second), true);
    // One rewrite of the outfit file for the whole outfit.
    if (!outfit.empty()) outfits->saveUserLatestDressData(outfit);
    play(kOutfitSound);
    if (engine::ParticleEmitter* burst = engine::ParticleEmitter::create(kBurstFile)) {
        burst->setPosition(kBurstPosition);
        addToContentLayer(burst, 0);
    }
}

// The choice is made in the handbook, which lies over the room. The page is removed first so that
// the model can be seen changing.
void DressUpScene::onCustomSuitChooseAction(long customSuitId) {
    if (engine::Node* page =
            VXHelper::getInstance()->findViewByName<engine::Node>(this, CollectionPage::kNodeName))
        page->removeFromParent();
    changeCustomSuitByID(customSuitId);
}
