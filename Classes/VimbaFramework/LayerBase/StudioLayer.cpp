/*
 * Builds a screen from a layout file and routes its widget events to virtual handlers. The init
 * functions load the tree, and initWithCSBFile also wires it: a touch goes from the button's
 * callback to onClick, then to the subclass's onButtonClick and last to the sound hook. Check
 * boxes take the same path through onCBClick. _rootNode and _timeline stay null when nothing
 * loads, so code that uses them has to check.
 */
#include "VimbaFramework/LayerBase/StudioLayer.h"

#include "VimbaFramework/Util/LaunchDelegate.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditorData.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

namespace {

// Visits the node before its children and accepts null, so the wiring functions can be handed a
// root that failed to load.
template <class Visit>
void walkTree(engine::Node* node, const Visit& visit) {
    if (!node) return;
    visit(node);
    // A copy: a listener set here cannot change the tree, but stay safe.
    const std::vector<engine::Node*> children = node->children();
    for (engine::Node* child : children) walkTree(child, visit);
}

} // namespace

StudioLayer* StudioLayer::createWithCSB(const std::string& path) {
    return engine::initCreatedBy(new StudioLayer(), &StudioLayer::initWithCSBFile, path);
}

StudioLayer* StudioLayer::create(const std::string& path) {
    return engine::initCreatedBy(new StudioLayer(), &StudioLayer::initWithFile, path);
}

StudioLayer::~StudioLayer() = default;

void StudioLayer::onEnter() { CFLayer::onEnter(); }

void StudioLayer::onExit() { CFLayer::onExit(); }

bool StudioLayer::initWithCSBFile(const std::string& path) {
    if (!CFLayer::init()) return false;

    engine::Node* root = engine::LayoutReader::load(path);
    _rootNode = root;
    // A layout that does not load still counts as a successful init: the layer exists but is
    // empty, and success alone does not prove there is a root.
    if (!root) return true;

    // The size is set before layout runs, so that layout sees the screen size.
    root->setContentSize(vimbaFramework::SCREEN_SIZE);
    engine::LayoutReader::layout(root);
    addToUILayer(root, kRootZOrder, kRootTag);
    // A null callback selects the default listener, which ends in the virtual onButtonClick; a
    // subclass only has to override that.
    setClickForBtns(root, nullptr);
    setClickForCheckBoxs(root, nullptr);

    engine::Timeline* timeline = engine::LayoutReader::loadTimeline(path);
    if (timeline) {
        root->runAction(timeline);
        _timeline = timeline;
    }
    return true;
}

bool StudioLayer::initWithFile(const std::string& path) {
    if (!CFLayer::init()) return false;
    engine::Widget* root = engine::LayoutReader::loadWidgetFile(path);
    _rootNode = root;
    // The widgets loaded here are not wired, so onClick hears nothing from them until
    // setClickForBtns is called for the tree.
    if (root) addToUILayer(root, kRootZOrder, kRootTag);
    return true;
}

void StudioLayer::setBackground(const std::string& path) {
    // Later calls keep the sprite with its position and place in the layer. If creation failed,
    // the pointer is still null and the next call tries again.
    if (_bgSprite) {
        _bgSprite->setPicture(path);
        return;
    }
    _bgSprite = engine::Sprite::create(path);
    if (!_bgSprite) return;
    _bgSprite->setPosition(vimbaFramework::SCREEN_SIZE.width / 2, vimbaFramework::SCREEN_SIZE.height / 2);
    addToBgLayer(_bgSprite, 0, 0);
}

void StudioLayer::setClickForBtns(engine::Node* node, engine::WidgetTouchCallback callback) {
    if (!callback) {
        // The capture is a plain pointer: a retaining one would make the layer and its own button
        // keep each other alive.
        callback = [this](engine::Ref* sender, int type) {
            // The handler may take this layer off the stage; stay alive for the call.
            engine::RefPtr<StudioLayer> keep(this);
            onClick(sender, type);
        };
    }
    walkTree(node, [&callback](engine::Node* n) {
        if (auto* button = engine::nodeAs<engine::Button>(n)) button->setTouchCallback(callback);
    });
}

void StudioLayer::setClickForCheckBoxs(engine::Node* node, engine::WidgetEventCallback callback) {
    if (!callback) {
        callback = [this](engine::Ref* sender, int type) {
            engine::RefPtr<StudioLayer> keep(this);
            onCBClick(sender, type);
        };
    }
    walkTree(node, [&callback](engine::Node* n) {
        if (auto* box = engine::nodeAs<engine::CheckBox>(n)) box->setEventCallback(callback);
    });
}

void StudioLayer::setBtnClickCall(engine::Node* node, engine::WidgetTouchCallback callback) {
    if (!node) return;
    for (engine::Node* child : node->children()) {
        // The callback is passed on as given; an empty one is not replaced by onClick here.
        if (auto* button = engine::nodeAs<engine::Button>(child)) button->setTouchCallback(callback);
    }
}

void StudioLayer::setMusicClick(const std::string& name) {
    auto* box = findViewByName<engine::CheckBox*>(_rootNode, name);
    if (!box) return;
    // This listener calls the hook directly, so onCheckBoxClick has no part in it.
    box->setEventCallback(
        [this](engine::Ref* sender, int) { playEffectByNode(dynamic_cast<engine::Node*>(sender)); });
}

void StudioLayer::setMusicClick(const std::string& name, const std::string& /*otherName*/) {
    auto* box = findViewByName<engine::CheckBox*>(_rootNode, name);
    if (!box) return;
    box->setEventCallback([](engine::Ref*, int) {});
}

void StudioLayer::playEffectByNode(engine::Node* node) {
    if (!node) return;
    // A node named "ok" leads to a search for "ok_Audio", used both as the node name and as the
    // component name.
    const std::string audioName = node->name() + "_Audio";
    engine::Node* holder = node->findByName(audioName);
    if (!holder) return;
    // Layout files may carry such a component; the screens play their own
    // click sounds, so the hook only looks it up.
    const engine::AudioComponent* audio = engine::audioComponentOf(holder, audioName);
    (void)audio;
}

void StudioLayer::onClick(engine::Ref* sender, int type) {
    // The handler comes first and may take the layer off the stage. The hook below still uses this
    // object, which the reference held by the default listener keeps alive.
    onButtonClick(sender, type);
    if (type == engine::kTouchEnded) {
        if (auto* node = dynamic_cast<engine::Node*>(sender)) playEffectByNode(node);
    }
}

void StudioLayer::onCBClick(engine::Ref* sender, int type) {
    onCheckBoxClick(sender, type);
    // There is no test of the type here: selecting and unselecting both reach the hook.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) playEffectByNode(node);
}

void StudioLayer::onButtonClick(engine::Ref* /*sender*/, int /*type*/) {
    engine::log("do something here...");
}

void StudioLayer::onCheckBoxClick(engine::Ref* /*sender*/, int /*type*/) {
    engine::log("do something here...");
}
