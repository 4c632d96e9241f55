/*
 * Lists the garden or dressing-room backgrounds, sells the locked ones and puts an owned one to
 * use. Choosing a tab loads that type's scenes into _scenes, and build turns them into rows whose
 * tags lead back to the list index. Taps on rows and their buttons meet in onSceneItemClicked; a
 * paid purchase unlocks the scene and refreshes the list in place, while using a background tells
 * the registered callback and lays the list out again. _closing stops further item taps once the
 * chooser is leaving.
 */
#include "DressUp/Layer/SceneChooseLayer.h"

#include "Collection/TabBoxes.h"
#include "MetaScreens/PurchaseEnsureLayer.h"
#include "MetaScreens/ZVAlertView.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Analytics/TQAnalysis.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/WidgetKinds.h"

// Shared by all choosers and kept after they are gone, so it can be registered before one is
// opened. A later registration replaces it, and whatever it captures has to stay valid until then.
std::function<void()> SceneChooseLayer::_fCallback;

namespace {

struct Tab {
    SceneType type;
    const char* box;
    const char* header;
};
// The order matters: headerOf and boxOf take entry 0 for the garden and entry 1 for any other
// type.
const Tab kTabs[] = {{SCENE_TYPE_GARDEN, "btn_flowerbg", "ui/scene/bg_1.png"},
                     {SCENE_TYPE_DRESS, "btn_dressbg", "ui/scene/bg_2.png"}};

const char* headerOf(SceneType type) { return type == SCENE_TYPE_GARDEN ? kTabs[0].header : kTabs[1].header; }
const char* boxOf(SceneType type) { return type == SCENE_TYPE_GARDEN ? kTabs[0].box : kTabs[1].box; }

bool chinese() { return SingleTon<vimbaFramework::Localization>::getInstance()->getLanguageCode() == "zh"; }

void playEffect(const char* path) { TQAudioUtil::getInstance()->playEffect(path, false); }

} // namespace

SceneChooseLayer* SceneChooseLayer::show(SceneType type, int zOrder) {
    engine::Scene* scene =
        PopupFlow::runningScene("SceneChooseLayer::show no running scene for tab %d", static_cast<int>(type));
    if (!scene) return nullptr;
    SceneChooseLayer* layer = create(type);
    if (!layer) return nullptr;
    scene->addChild(layer, zOrder);
    return layer;
}

SceneChooseLayer* SceneChooseLayer::create(SceneType type) {
    return engine::initCreated(new SceneChooseLayer(), type);
}

void SceneChooseLayer::setSceneBackGroundChangedCallback(std::function<void()> callback) {
    _fCallback = std::move(callback);
}

SceneChooseLayer::~SceneChooseLayer() = default;

// Only remembers the type; the list is filled in onEnter. A layout without the scroll view still
// opens, and build then does nothing but reset the highlight.
bool SceneChooseLayer::init(SceneType type) {
    if (!initWithCSBFile(kLayoutFile)) return false;
    _type = type;
    _scrollView = findViewByName<engine::ScrollPanel*>(_rootNode, "ScrollView_2");
    if (_scrollView) _scrollView->setScrollBarEnabled(false);
    return true;
}

void SceneChooseLayer::onEnter() {
    StudioLayer::onEnter();
    // Set before any tab can be tapped, because onCheckBoxClick works from the name of the current
    // tab.
    _tabName = boxOf(_type);
    if (auto* box = findViewByName<engine::CheckBox*>(_rootNode, _tabName)) box->setSelected(true);
    if (auto* header = findViewByName<engine::Sprite*>(_rootNode, "bg_1"))
        header->setPicture(headerOf(_type));
    changeSceneType(_type);
    TQAdsManager::getInstance()->showBannerAds();
}

void SceneChooseLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    playEffect("sound/ui/bt_pop.mp3");
    if (_timeline) _timeline->play("in", false);
}

void SceneChooseLayer::onExit() {
    StudioLayer::onExit();
    TQAdsManager::getInstance()->hideBannerAds();
}

// Type and list are replaced before the layout, since build reads both: _scenes for the rows and
// _type for the background in use.
void SceneChooseLayer::changeSceneType(SceneType type) {
    _type = type;
    _scenes = SceneInfoManager::getInstance()->getSceneInfoByType(type);
    doLayout();
}

void SceneChooseLayer::doLayout() { build(true); }

// Rebuilds without moving the player's place in the list: the inner position is noted first,
// because build removes and resizes the content, and is put back afterwards.
void SceneChooseLayer::refreshData() {
    if (!_scrollView) return;
    const engine::Vec2 where = _scrollView->innerPosition();
    _scenes = SceneInfoManager::getInstance()->getSceneInfoByType(_type);
    build(false);
    _scrollView->setInnerPosition(where);
}

void SceneChooseLayer::build(bool scrollToTop) {
    // The highlight points into a row that is about to be removed, so it is dropped before
    // anything else.
    _highlighted = nullptr;
    if (!_scrollView) return;
    _scrollView->removeAllChildren();
    const int n = static_cast<int>(_scenes.size());
    const engine::Size inner = _scrollView->innerSize();
    // One row more than there are scenes, for the closing "more" picture: four scenes make a
    // height of five rows.
    _scrollView->setInnerSize(engine::Size(inner.width, (n + 1) * kEntryHeight));
    if (scrollToTop) _scrollView->scrollToTop(0.3f, true);
    const float W = _scrollView->innerSize().width, H = _scrollView->innerSize().height;
    SceneInfoManager* manager = SceneInfoManager::getInstance();
    const long inUse = manager->getCurrentSceneInfoID(_type);
    for (int i = 0; i < n; ++i) {
        SceneInfo* scene = _scenes[static_cast<std::size_t>(i)];
        engine::Node* tree = VXHelper::getInstance()->loadCSB(kEntryFile);
        // A row that fails to load leaves a gap. The others keep their places and tags because
        // both come from i, not from a count of rows added.
        if (!tree) continue;
        auto* panel = findViewByName<engine::Widget*>(tree, "Panel_1");
        if (!panel) continue;
        if (auto* icon = findViewByName<engine::Sprite*>(tree, "scene_icon"))
            icon->setPicture("scene/icon/" + std::to_string(scene->getId()) + ".png");
        panel->setTouchEnabled(true);
        panel->setPropagateTouches(true); // a drag that starts on an entry scrolls the list
        if (auto* name = findViewByName<engine::TextWidget*>(tree, "name")) name->setString(scene->getName());
        const bool owned = scene->isUnlock();
        // The panel and its three buttons carry the same tag, so a tap on any of them finds the
        // same scene. onSceneItemClicked subtracts the base again.
        panel->setTag(i + kEntryTagBase);
        panel->setClickCallback([this](engine::Ref* sender) { onSceneItemClicked(sender); });
        for (const char* name : {"btn_buy_d", "btn_buy_g", "btn_use"}) {
            auto* button = findViewByName<engine::Button*>(tree, name);
            if (!button) continue;
            button->setTag(i + kEntryTagBase);
            button->setTouchCallback(nullptr);
            button->setClickCallback([this](engine::Ref* sender) { onSceneItemClicked(sender); });
            const std::string which = name;
            // A locked scene shows a buy button for each currency priced at 1 or more; an owned
            // one shows only "btn_use", and not even that while in use. At 30 diamonds and 0
            // coins, just "btn_buy_d" appears until the purchase, then "btn_use".
            bool visible = false;
            int price = 0;
            if (which == "btn_buy_d") {
                price = scene->getDiamondCost();
                visible = price >= 1 && !owned;
            } else if (which == "btn_buy_g") {
                price = scene->getCoinCost();
                visible = price >= 1 && !owned;
            } else {
                visible = owned && scene->getId() != inUse;
            }
            button->setVisible(visible);
            if (which != "btn_use" && visible)
                if (auto* text = findViewByName<engine::TextWidget*>(button, "price"))
                    text->setString(std::to_string(price));
        }
        // Leaving the loaded tree could drop the panel's last reference; this one holds it until
        // the scroll view takes it over.
        engine::RefPtr<engine::Widget> keep(panel);
        panel->removeFromParent(false);
        // Rows hang from the top, each centred in its slot. With three scenes and H at four row
        // heights, the first centre is 3.5 rows above the bottom, the third 1.5, and the "more"
        // picture sits at 0.5.
        panel->setPosition(engine::Vec2(W / 2, H - (i + 0.5f) * kEntryHeight));
        _scrollView->addChild(panel);
    }
    if (engine::Sprite* more = engine::Sprite::create("scene/scene_more.png")) {
        more->setPosition(engine::Vec2(W / 2, H - (n + 0.5f) * kEntryHeight));
        _scrollView->addChild(more);
    }
}

void SceneChooseLayer::onSceneItemClicked(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || _closing) return;
    // Using a background rebuilds the list under the touch that tapped it:
    // the tapped button stays alive until the frame ends.
    node->retain();
    node->autorelease();
    const int index = node->tag() - kEntryTagBase;
    // The tag is checked against the current list, so a node without a matching entry is ignored.
    if (index < 0 || index >= static_cast<int>(_scenes.size())) return;
    SceneInfo* scene = _scenes[static_cast<std::size_t>(index)];
    const std::string name = node->name();
    const long id = scene->getId();
    // Held by the purchase callback, so the chooser is still there if payment is reported after it
    // has left the stage. The scene travels as an id, to be looked up again by then.
    engine::RefPtr<SceneChooseLayer> self(this);
    auto bought = [self, id](bool paid) {
        if (paid) self->purchasedSucceedCallback(id);
    };
    if (name == "Panel_1") {
        // At most one row is highlighted: the previous one goes dark before the new one lights up.
        // Tapping a row neither buys nor uses it.
        if (_highlighted) _highlighted->setVisible(false);
        _highlighted = findViewByName<engine::Sprite*>(node, "scene_icon_d");
        if (_highlighted) _highlighted->setVisible(true);
    } else if (name == "btn_buy_d") {
        PurchaseEnsureLayer::show(this, PURCHASE_DIAMOND, scene->getDiamondCost(), bought, 100);
    } else if (name == "btn_buy_g") {
        PurchaseEnsureLayer::show(this, PURCHASE_GOLD, scene->getCoinCost(), bought, 100);
    } else if (name == "btn_use") {
        useBackground(scene);
    }
}

void SceneChooseLayer::purchasedSucceedCallback(long id) {
    TQAnalysis::getInstance()->sendEvent("Purchase_Scene_Success", std::to_string(id));
    // Unlocking has to come before the refresh, because build asks isUnlock to swap the buy
    // buttons for "btn_use".
    SceneInfoManager::getInstance()->unlockScene(id);
    playEffect("sound/voice/Narrator_009.mp3");
    refreshData();
}

void SceneChooseLayer::useBackground(SceneInfo* scene) {
    // A refused change ends here, with no callback, no message and no new layout.
    if (!SceneInfoManager::getInstance()->setCurrentBackground(scene->getId())) return;
    if (_fCallback) {
        // Run from a copy, so the callback may register another one without destroying itself
        // while it runs.
        std::function<void()> callback = _fCallback;
        callback();
    }
    // Found by name alone: the chooser does not depend on the room's class.
    engine::Scene* running = engine::Director::instance().runningScene();
    const bool inRoom =
        running && StudioLayer::findViewByName<engine::Node*>(running, kDressUpSceneName) != nullptr;
    const bool zh = chinese();
    // A message appears only when the changed background belongs to the other place: a garden one
    // set in the dressing room, or a dressing-room one set outside it. Otherwise none is shown.
    if (scene->getIsGarden() && inRoom)
        ZVAlertView::show(zh ? "设置花地背景成功,可以在花地页面查看!" : "set background of garden success!",
                          false, nullptr);
    else if (!scene->getIsGarden() && !inRoom)
        ZVAlertView::show(zh ? "设置换装间背景成功,可以在换装间页面查看！"
                             : "set background success, check it in dress scene!",
                          false, nullptr);
    // Rebuilt so that "btn_use" returns to the former background and leaves the new one. Unlike a
    // purchase, this scrolls back to the top.
    doLayout();
}

void SceneChooseLayer::onCheckBoxClick(engine::Ref* sender, int type) {
    auto* box = dynamic_cast<engine::CheckBox*>(sender);
    if (!box) return;
    // A false result leaves list, header and sound alone. After a true one, the loop goes by
    // _tabName as choose left it.
    if (!TabBoxes::choose(_rootNode, box, type, {kTabs[0].box, kTabs[1].box}, _tabName)) return;
    playEffect("sound/ui/bt_common.mp3");
    for (const Tab& tab : kTabs) {
        if (_tabName != tab.box) continue;
        changeSceneType(tab.type);
        if (auto* header = findViewByName<engine::Sprite*>(_rootNode, "bg_1")) header->setPicture(tab.header);
    }
}

void SceneChooseLayer::onButtonClick(engine::Ref* sender, int type) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (type != 2 || !button || button->name() != "btn_cloes") return;
    playEffect("sound/ui/button_previous.mp3");
    close();
}

// Further calls are ignored once closing has begun. Without an "out" animation the layer is
// removed at once, as no last frame would come to do it.
void SceneChooseLayer::close() {
    if (_closing) return;
    _closing = true;
    if (!_timeline || !_timeline->hasAnimation("out")) {
        removeFromParent();
        return;
    }
    engine::Timeline* timeline = _timeline;
    timeline->setLastFrameCallback([this, timeline] {
        // Removal may release the last other reference, so this one keeps the chooser alive until
        // the callback has finished.
        engine::RefPtr<SceneChooseLayer> keep(this);
        timeline->clearLastFrameCallback();
        removeFromParent();
    });
    timeline->play("out", false);
}
