/*
 * Runs the title screen from a layout file, adding the health advice and the age badge in code.
 * init() wires the buttons and onEnter() adds the badge; their presses all pass through
 * onButtonClick(), which tells them apart by node name. The opening animation and music wait for
 * onEnterTransitionDidFinish(). The tips popup is held in _tipsRoot from ageCSB() until
 * closeTips() has played it out, and that pointer decides whether another popup may open.
 */
#include "AppShell/HomeScene.h"

#include "AppShell/SceneManager.h"
#include "Floriculture/FloricultureScene.h"
#include "MetaScreens/ShopLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

namespace {

constexpr float kHealthBoxWidth = 628;
constexpr float kHealthBoxHeight = 60;
// The two lines are centred 28 units apart (45 - 17), and both centres lie within the 70-unit band
// that starts at the bottom edge.
constexpr float kHealthLine1Y = 45;
constexpr float kHealthLine2Y = 17;
constexpr float kBandHeight = 70;
constexpr float kBadgeScale = 0.1f;
const engine::Vec2 kBadgePosition(55, 200);
constexpr int kStoreZOrder = 100;

} // namespace

// The scene comes back empty, not null, when the layer cannot be created.
engine::Scene* HomeScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (HomeScene* layer = create()) scene->addChild(layer);
    return scene;
}

HomeScene* HomeScene::create() {
    auto* layer = new HomeScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* HomeScene::gardenScene() { return FloricultureScene::scene(); }

HomeScene::~HomeScene() {
    // Gives back the reference taken in ageCSB() if the popup is still tracked; after a finished
    // close the pointer is null and nothing is released twice.
    if (_tipsRoot) _tipsRoot->release();
}

bool HomeScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    auto click = [this](engine::Ref* sender, int type) { onButtonClick(sender, type); };
    findViewByName<engine::Button*>(_rootNode, "btn_play", click);
    findViewByName<engine::Button*>(_rootNode, "btn_store", click);

    const float width = vimbaFramework::SCREEN_SIZE.width;
    const engine::Size box = vimbaFramework::CFSize(kHealthBoxWidth, kHealthBoxHeight);
    const char* lines[] = {kHealthLine1, kHealthLine2};
    const float ys[] = {kHealthLine1Y, kHealthLine2Y};
    engine::LayerColor* band = engine::LayerColor::create(
        engine::Color4B(127, 127, 127, 127), engine::Director::instance().visibleSize().width, kBandHeight);
    // With the anchor in force at (0, 0), the position names the band's lower left corner.
    band->setIgnoreAnchorForPosition(false);
    band->setAnchorPoint(engine::Vec2(0, 0));
    band->setPosition(engine::Vec2(0, 0));
    // The band's order of 100 puts it under the advice at 101, and both stay below the tips popup
    // at 200.
    addToUILayer(band, kBandZOrder);
    for (int i = 0; i < 2; ++i) {
        engine::TextLabel* label =
            engine::TextLabel::create(lines[i], kHealthFont, kHealthFontSize, box, engine::TextAlignH::Center,
                                      engine::TextAlignV::Center);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2(width / 2, ys[i]));
        addToUILayer(label, kHealthZOrder);
    }

    TQAudioUtil::getInstance()->playEffect(kNarrator, false);

    // The remote switch decides only whether the button is visible; a layout without that node is
    // passed over.
    if (engine::Node* more = findViewByName<engine::Node*>(_rootNode, "btn_store_0"))
        more->setVisible(RemoteConfigManager::getInstance()->getSwitchState("MutualPush"));
    return true;
}

void HomeScene::onEnter() {
    StudioLayer::onEnter();
    if (_ageButton) return; // a second entry keeps the one badge
    _ageButton = engine::Button::create(kBadgePicture);
    _ageButton->setName(kBadgeName);
    // The anchor is the middle of the bottom edge, so the badge is centred on x = 55 and grows
    // upward from y = 200 whatever the picture's size.
    _ageButton->setAnchorPoint(engine::Vec2(0.5f, 0));
    _ageButton->setTouchCallback([this](engine::Ref* sender, int type) { onButtonClick(sender, type); });
    _ageButton->setScale(kBadgeScale);
    _ageButton->setPosition(kBadgePosition);
    _ageButton->setVisible(true);
    addToUILayer(_ageButton, kBadgeZOrder);
}

void HomeScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) {
        engine::Timeline* timeline = _timeline;
        // The callback removes itself before starting the looping "standby" animation; left in
        // place, it could fire again at the end of that animation and restart it. It must be set
        // before "in" is played.
        timeline->setLastFrameCallback([timeline] {
            timeline->clearLastFrameCallback();
            timeline->play("standby", true);
        });
        timeline->play("in", false);
    }
    TQAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

void HomeScene::onExit() {
    TQAudioUtil::getInstance()->stopAllEffect();
    // Undoes the lock taken when play is pressed, so the next scene does not inherit it.
    VXHelper::getInstance()->unlockScreen(nullptr);
    StudioLayer::onExit();
}

bool HomeScene::onBackKeyDown() {
    TQAdsManager::getInstance()->showInterstitialVideoAds("interExit");
    TQSystemFunction().popAlertDialog(kExitQuestion, kExitCancel);
    return true;
}

void HomeScene::onButtonClick(engine::Ref* sender, int type) {
    auto* widget = dynamic_cast<engine::Node*>(sender);
    // Only the end of a touch acts, so one tap does not trigger its action several times. A sender
    // that is not a node has no name to match and is ignored.
    if (!widget || type != engine::kTouchEnded) return;
    const std::string& name = widget->name();
    if (name == "btn_play") {
        // The lock comes before the scene switch to hold back further presses while this screen is
        // still showing; onExit() lifts it.
        VXHelper::getInstance()->lockScreen(nullptr);
        TQAudioUtil::getInstance()->playEffect(kPlaySound, false);
        SceneManager::getInstance()->replaceLoaing(gardenScene());
    } else if (name == "btn_store") {
        if (_timeline) _timeline->pause();
        ShopLayer::show(STORE_SEED, kStoreZOrder);
    } else if (name == "btn_store_0") {
        RemoteConfigManager::getInstance()->showOppoMoreGame();
    } else if (name == kBadgeName) {
        // One tips popup at a time: a second could never be closed.
        if (!_tipsRoot) ageCSB();
    } else if (name == "btn_ok") {
        closeTips();
    }
}

// Opens the tips popup and starts tracking it. Callers must check that _tipsRoot is null first, as
// onButtonClick() does: a second call would overwrite the pointer and lose the reference held on
// the first popup.
void HomeScene::ageCSB() {
    TQAudioUtil::getInstance()->playEffect(kBadgeSound, false);
    VXHelper* helper = VXHelper::getInstance();
    engine::Node* root = helper->loadCSB(kTipsLayout);
    // A layout that fails to load leaves the tracking fields untouched, so a later press can try
    // again.
    if (!root) return;
    // This reference keeps the root valid after it is removed from the scene, until the closing
    // callback or the destructor releases it.
    root->retain();
    _tipsRoot = root;
    _tipsTimeline = helper->getActionTimeLine(kTipsLayout, root);
    // The flow object is shared by successive popups, so the closing state of the last one must be
    // cleared before this one can be closed.
    _tipsFlow.reset();
    addToUILayer(root, kTipsZOrder);
    if (_tipsTimeline) {
        engine::Timeline* timeline = _tipsTimeline;
        timeline->setLastFrameCallback([timeline] { timeline->clearLastFrameCallback(); });
        timeline->play("in", false);
    }
    if (auto* text = findViewByName<engine::TextWidget*>(root, "Text")) text->setFixedArea(true);
    findViewByName<engine::Button*>(root, "btn_ok",
                                    [this](engine::Ref* sender, int type) { onButtonClick(sender, type); });
}

// Returns at once when no popup is tracked or the flow refuses to begin closing, so repeated
// presses of "btn_ok" do not start the closing again.
void HomeScene::closeTips() {
    if (!_tipsRoot || !_tipsFlow.beginClosing()) return;
    engine::Node* root = _tipsRoot;
    PopupFlow::playOutAndRemove(root, _tipsTimeline, [this, root] {
        // Only the popup this close was started for is released, and the fields are cleared first,
        // so _tipsRoot never points to a root whose reference has been given back.
        if (_tipsRoot != root) return;
        _tipsRoot = nullptr;
        _tipsTimeline = nullptr;
        root->release();
    });
}
