/*
 * Drives two columns that fold against each other, each with its own timeline: unfolding one folds
 * the other, so at most one is open. While a locking animation runs, _busy makes button and check
 * box taps do nothing, and the timeline's last-frame callback lifts it. The red dots live in
 * Settings: collection events set a flag, tapping the tab clears it, and updateFoldGuidance
 * redraws the dots from what is stored. Presses other than the handbook button's end in the
 * owner's callback.
 */
#include "DressUp/Layer/FoldMenu.h"

#include "GameData/CollectionDelegateManager.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

namespace {

// Seen once per run by any side menu; a restart shows the hints again.
bool scenarioHintSeen = false;
bool cameraHintSeen = false;

// Ties a tab button's node name to the Settings flag behind its dot. A true flag shows the dot,
// and a flag never stored reads as false.
struct Dot {
    const char* button;
    const char* key;
};
// The handbook tabs' red dots.
const Dot kDots[] = {
    {"btn_scene", "KEY_SHOW_GUIDANCE_SCENE"},  {"btn_suit", "KEY_SHOW_GUIDANCE_SUIT"},
    {"btn_girl", "KEY_SHOW_GUIDANCE_GIRL"},    {"btn_flower", "KEY_SHOW_GUIDANCE_FLOWER"},
    {"btn_looks", "KEY_SHOW_GUIDANCE_CUSTOM"},
};

void playFolderSound() { TQAudioUtil::getInstance()->playEffect(FoldMenu::kFolderSound, false); }

} // namespace

FoldMenu* FoldMenu::create(Callback callback, bool dressingRoom) {
    return engine::initCreated(new FoldMenu(), std::move(callback), dressingRoom);
}

// onExit removes the delegate as well; doing it here too means the manager keeps no pointer to a
// destroyed menu, however the menu ended.
FoldMenu::~FoldMenu() { CollectionDelegateManager::getInstance()->removeDelegate(this); }

// Only the menu's own layout is required. If the handbook file does not load, init still succeeds
// and _handbookColumn stays null, which is why later methods test it.
bool FoldMenu::init(Callback callback, bool dressingRoom) {
    if (!initWithCSBFile(kLayoutFile)) return false;
    _callback = std::move(callback);

    VXHelper* helper = VXHelper::getInstance();
    if (engine::Node* column = helper->loadCSB(kHandbookFile)) {
        column->setContentSize(engine::Director::instance().visibleSize());
        engine::LayoutReader::layout(column);
        if (dressingRoom) column->setPosition(engine::Vec2(0, 125));
        // Added to the position set so far, so the shifts combine: a dressing room on such a
        // screen ends at 125 + 72 = 197.
        if (vimbaFramework::IPHONE_X) column->setPosition(column->position() + engine::Vec2(0, 72));
        addToUILayer(column, kRootZOrder);
        setClickForBtns(column, nullptr);
        setClickForCheckBoxs(column, nullptr);
        _handbookColumn = column;
        _handbookTimeline.reset(engine::LayoutReader::loadTimeline(kHandbookFile));
        if (_handbookTimeline) column->runAction(_handbookTimeline.get());
    }

    if (_timeline) _timeline->play("default", false);
    if (!scenarioHintSeen)
        if (engine::Node* button = findViewByName<engine::Node*>(_rootNode, "btn_scenario"))
            helper->addGuidanceToNode(button, engine::Vec2(0, 0));
    if (!cameraHintSeen)
        if (engine::Node* button = findViewByName<engine::Node*>(_rootNode, "btn_camera"))
            helper->addGuidanceToNode(button, engine::Vec2(0, 0));
    return true;
}

void FoldMenu::onEnter() {
    StudioLayer::onEnter();
    CollectionDelegateManager::getInstance()->addDelegate(this);
    // Flags may have changed while the menu was off stage and received no events.
    updateFoldGuidance();
}

void FoldMenu::onExit() {
    CollectionDelegateManager::getInstance()->removeDelegate(this);
    StudioLayer::onExit();
}

void FoldMenu::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) _timeline->play("in", false);
    playOnHandbook("in");
    // The menu unfolds by itself on arrival, as if the player had ticked the box.
    if (auto* fold = findViewByName<engine::CheckBox*>(_rootNode, "btn_fold")) {
        fold->setSelected(true);
        // _folded starts out true, so on a first arrival this call plays "unfold" and leaves it
        // false, in step with the ticked box.
        onCheckBoxClick(fold, 0);
    }
}

void FoldMenu::playOnHandbook(const std::string& animation) {
    if (_handbookTimeline) _handbookTimeline->play(animation, false);
}

void FoldMenu::onCheckBoxClick(engine::Ref* sender, int type) {
    auto* box = dynamic_cast<engine::CheckBox*>(sender);
    if (!box) return;
    if (_busy) {
        // Type 0 reports a box that was just ticked, anything else one just unticked. A tick
        // during an animation (type 0) is therefore set back to false, and the box keeps matching
        // _folded.
        box->setSelected(type != 0); // undo what the tap did
        return;
    }
    playFolderSound();
    if (box->name() != "btn_fold") return;
    // The lock is taken only when there is a timeline, since its last frame is what releases it.
    // Without one, _busy would stay true and block the menu for good.
    if (_timeline) {
        engine::Timeline* timeline = _timeline;
        timeline->setLastFrameCallback([this, timeline] {
            timeline->clearLastFrameCallback();
            _busy = false;
        });
        _busy = true;
    }
    if (!_handbookFolded) {
        playOnHandbook("handbook_fold");
        _handbookFolded = true;
    }
    // The animation is chosen from the state before the flip: a folded menu plays "unfold" and
    // becomes unfolded.
    if (_timeline) _timeline->play(_folded ? "unfold" : "fold", false);
    _folded = !_folded;
}

void FoldMenu::onButtonClick(engine::Ref* sender, int type) {
    if (type != 2 || _busy) return;
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button) return;
    playFolderSound();
    const std::string name = button->name();
    VXHelper* helper = VXHelper::getInstance();
    if (name == "btn_scenario") {
        helper->removeGuidance(button);
        scenarioHintSeen = true;
    } else if (name == "btn_camera") {
        helper->removeGuidance(button);
        cameraHintSeen = true;
    } else if (name == "btn_handbook") {
        if (_handbookTimeline) {
            engine::Timeline* timeline = _handbookTimeline.get();
            timeline->setLastFrameCallback([this, timeline] {
                timeline->clearLastFrameCallback();
                _busy = false;
            });
            _busy = true;
        }
        // The menu's own column gives way to the handbook. Its check box is unticked by hand
        // because this fold did not come from a tap on it.
        if (!_folded) {
            if (_timeline) _timeline->play("fold", false);
            _folded = true;
            if (auto* fold = findViewByName<engine::CheckBox*>(_rootNode, "btn_fold"))
                fold->setSelected(false);
        }
        playOnHandbook(_handbookFolded ? "handbook_unfold" : "handbook_fold");
        _handbookFolded = !_handbookFolded;
        // The handbook button is dealt with entirely here; the owner's callback never hears of it.
        return;
    }
    // Opening a tab counts as having seen its news: "btn_suit", for instance, stores false under
    // KEY_SHOW_GUIDANCE_SUIT. Names outside the table change no flag.
    for (const Dot& dot : kDots) {
        if (name != dot.button) continue;
        engine::Settings::instance().setBool(dot.key, false);
        engine::Settings::instance().flush();
    }
    updateFoldGuidance();
    if (_callback) {
        Callback callback = _callback; // the owner may replace the menu meanwhile
        engine::RefPtr<FoldMenu> keep(this);
        callback(name);
    }
}

// Turns a collection event into a stored dot. Suits need the flag to be true, while the other four
// kinds ignore it; a type not listed leaves the settings untouched. Dots are only switched on
// here, and onButtonClick switches them off.
void FoldMenu::onCollectionItemStatusChanged(long, int type, bool flag) {
    const char* key = nullptr;
    switch (type) {
    case COLLECTION_FLOWER: key = "KEY_SHOW_GUIDANCE_FLOWER"; break;
    case COLLECTION_SUIT: key = flag ? "KEY_SHOW_GUIDANCE_SUIT" : nullptr; break;
    case COLLECTION_GIRL: key = "KEY_SHOW_GUIDANCE_GIRL"; break;
    case COLLECTION_SCENE: key = "KEY_SHOW_GUIDANCE_SCENE"; break;
    case COLLECTION_CUSTOM_SUIT: key = "KEY_SHOW_GUIDANCE_CUSTOM"; break;
    default: break;
    }
    if (!key) return;
    engine::Settings::instance().setBool(key, true);
    engine::Settings::instance().flush();
    updateFoldGuidance();
}

void FoldMenu::updateFoldGuidance() {
    if (!_handbookColumn) return;
    VXHelper* helper = VXHelper::getInstance();
    bool any = false;
    for (const Dot& dot : kDots) {
        const bool on = engine::Settings::instance().getBool(dot.key, false);
        // Gathered before the button is looked up, so a stored flag still marks the handbook when
        // its tab button is missing.
        any = any || on;
        engine::Node* button = findViewByName<engine::Node*>(_handbookColumn, dot.button);
        if (!button) continue;
        if (on)
            helper->addGuidanceToNode(button, engine::Vec2(0, 0));
        else
            helper->removeGuidance(button);
    }
    if (engine::Node* handbook = findViewByName<engine::Node*>(_handbookColumn, "handbook")) {
        const engine::Size size = handbook->contentSize();
        if (any)
            helper->addGuidanceToNode(handbook, engine::Vec2(size.width * 3 / 4, size.height * 3 / 4));
        else
            helper->removeGuidance(handbook);
    }
}

// An open column folds first and leaves with "sow_in" once the fold has ended; a folded one leaves
// at once.
void FoldMenu::hideHandbook() {
    if (!_handbookTimeline) return;
    if (_handbookFolded) {
        playOnHandbook("sow_in");
        return;
    }
    engine::Timeline* timeline = _handbookTimeline.get();
    timeline->setLastFrameCallback([this, timeline] {
        // This callback takes the place of the one the handbook button may have installed, so it
        // has to release that lock itself.
        _busy = false;
        timeline->clearLastFrameCallback();
        timeline->play("sow_in", false);
    });
    playOnHandbook("handbook_fold");
    _handbookFolded = true;
}

// hideHandbook leaves the column marked as folded, so it comes back folded.
void FoldMenu::showHandbook() { playOnHandbook("sow_out"); }

void FoldMenu::setCustomSuitBtnVisiable(bool visible) {
    if (!_handbookColumn) return;
    if (engine::Node* button = findViewByName<engine::Node*>(_handbookColumn, "btn_savelooks"))
        button->setVisible(visible);
}

// A new tab needs an entry here, one in kDots for its dot and a case in
// onCollectionItemStatusChanged. Since 0 means no tab, a listed type must not be 0.
int FoldMenu::handbookTypeOf(const std::string& name) {
    static const std::pair<const char*, CollectionType> kButtons[] = {
        {"btn_scene", COLLECTION_SCENE},       {"btn_suit", COLLECTION_SUIT},
        {"btn_girl", COLLECTION_GIRL},         {"btn_flower", COLLECTION_FLOWER},
        {"btn_looks", COLLECTION_CUSTOM_SUIT},
    };
    for (const auto& button : kButtons)
        if (name == button.first) return button.second;
    return 0;
}
