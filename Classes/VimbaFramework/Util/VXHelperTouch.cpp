// The helper's touch wiring, screen lock, tutorial hand and debug overlays.
#include "VimbaFramework/Util/VXHelper.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/ArmatureNode.h"

// ---- Touch wiring, screen lock, tutorial hand and debug overlays ----

namespace {

constexpr const char* kGuidancePicture = "ui/public/guidance.png";
const engine::Color4B kLockColor(255, 0, 0, 0);
const engine::Color4B kDebugColor(255, 255, 0, 160);
constexpr int kDebugZOrder = 65534;
constexpr float kDebugEnterSide = 100;
constexpr float kDebugScaleSide = 50;
constexpr float kDebugScaleSpread = 35;

// The result can still be null, when no scene is running, so callers check it again.
engine::Node* orRunningScene(engine::Node* node) {
    return node ? node : engine::Director::instance().runningScene();
}

} // namespace

// Builds the listener behind every touch helper here. The callback gets type 0 for began, 1 for
// moved, 2 for ended and 3 for cancelled, and may be empty: the touch is then still claimed, which
// is what lockScreen relies on. Returns null for a null node.
engine::TouchListener* VXHelper::setNodeEvent(engine::Node* node, bool drag, NodeTouchCallback callback,
                                              bool swallow) {
    if (!node) return nullptr;
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(swallow);
    // Asked before the node's own listeners (a layout button's, added when it
    // was loaded), so that theirs swallowing never hides the touch from it.
    listener->setFirstOnNode(true);
    // The listener goes with the node, so the node outlives every call here.
    auto report = [node, callback](int32_t type, engine::Touch* touch, engine::InputEvent* event) {
        if (callback) callback(_EventParams{node, type, touch, event});
    };
    listener->onBegan = [this, node, report](engine::Touch* touch, engine::InputEvent* event) {
        // Returning false leaves the touch unclaimed. A node under a hidden ancestor must not
        // react, though its own visible flag may still be set.
        if (!isAncestorsVisible(node)) return false;
        // The hit test is in the parent's space; a node off the tree has none.
        engine::Node* parent = node->parent();
        if (!parent) return false;
        if (!node->boundingBox().contains(parent->convertToNodeSpace(touch->location()))) return false;
        report(0, touch, event);
        return true;
    };
    listener->onMoved = [node, drag, report](engine::Touch* touch, engine::InputEvent* event) {
        // The node moves before the report, so the callback sees the new position.
        if (drag) node->setPosition(node->position() + touch->delta());
        report(1, touch, event);
    };
    // No hit test on release: the end is reported even if the finger has slid off the node.
    listener->onEnded = [report](engine::Touch* touch, engine::InputEvent* event) {
        report(2, touch, event);
    };
    listener->onCancelled = [report](engine::Touch* touch, engine::InputEvent* event) {
        report(3, touch, event);
    };
    engine::Director::instance().input().addListener(listener, node);
    return listener;
}

engine::TouchListener* VXHelper::addNodeEvent(engine::Node* node, NodeTouchCallback callback, bool swallow) {
    return setNodeEvent(node, false, std::move(callback), swallow);
}

engine::TouchListener* VXHelper::addNodeMoveEvent(engine::Node* node, NodeTouchCallback callback) {
    return setNodeEvent(node, true, std::move(callback), true);
}

// Returns null when no widget has that name. The touch is swallowed and the widget is not dragged.
engine::TouchListener* VXHelper::addCSBEvent(engine::Node* root, const std::string& name,
                                             NodeTouchCallback callback) {
    engine::Widget* widget = findViewByName(root, name);
    if (!widget) return nullptr;
    return setNodeEvent(widget, false, std::move(callback), true);
}

// Lays an invisible proxy node over the bone's display and listens on that. Position, size and
// scale are read once, here, so the proxy does not follow the bone as it animates.
void VXHelper::addBoneEvent(engine::Node* parent, engine::ArmatureNode* armature, const std::string& boneName,
                            NodeTouchCallback callback) {
    engine::ArmatureBone* bone = armature ? armature->bone(boneName) : nullptr;
    if (!bone) {
        engine::assertFailed("The Bone is nullptr", kSourcePath, "addBoneEvent", __LINE__);
        return;
    }
    // A bone may have no display at the moment of the call; that is logged and no proxy is made.
    engine::Node* display = bone->displayNode();
    const engine::ArmatureBoneData* data = bone->boneData();
    if (!display || !data) {
        engine::log("Failed to add a touch area over bone '%s': it shows no display", boneName.c_str());
        return;
    }
    if (!parent) return;
    const engine::Size size = display->contentSize();
    engine::Node* proxy = engine::Node::create();
    proxy->setName(boneName);
    proxy->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    proxy->setContentSize(size);
    // The proxy's anchor is its middle, so the point converted is the middle of the display: (40,
    // 20) for a size of 80 by 40.
    proxy->setPosition(display->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    proxy->setScale(data->scaleX, data->scaleY);
    parent->addChild(proxy);
    setNodeEvent(proxy, false, std::move(callback), true);
}

// The node itself is checked along with its ancestors. A null node counts as visible, since the
// loop finds nothing hidden.
bool VXHelper::isAncestorsVisible(engine::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

engine::Rect VXHelper::getNodeRect(engine::Node* node) {
    if (!node) return engine::Rect();
    return engine::Rect(node->convertToWorldSpace(engine::Vec2(0, 0)), node->contentSize());
}

bool VXHelper::isPointInNode(engine::Vec2 worldPoint, engine::Node* node) {
    return node && getNodeRect(node).contains(worldPoint);
}

void VXHelper::setPositionBy(engine::Node* node, float dx, float dy) {
    if (node) node->setPosition(node->position() + engine::Vec2(dx, dy));
}

// The rectangle's origin becomes the middle of the layer, not its corner: Rect(100, 100, 50, 50)
// covers 75 to 125 both ways. Callers that want the origin as the lower left corner set the anchor
// to (0, 0) afterwards.
engine::LayerColor* VXHelper::createLayerColor(const engine::Rect& rect, engine::Color4B color) {
    engine::LayerColor* layer = engine::LayerColor::create(color, rect.size.width, rect.size.height);
    if (!layer) return nullptr;
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // While the anchor is ignored for positioning, the setting above has no effect on where the
    // layer lands.
    layer->setIgnoreAnchorForPosition(false);
    layer->setPosition(rect.origin);
    return layer;
}

void VXHelper::setLayerColorCenterOfScreen(engine::LayerColor* layer) {
    if (!layer) return;
    const engine::Size visible = engine::Director::instance().visibleSize();
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->setIgnoreAnchorForPosition(false);
    layer->setContentSize(visible);
    layer->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
}

// Covers the node with a fully transparent layer that swallows touches. The tag keeps it to one
// layer per node, so locking twice needs only one unlock.
void VXHelper::lockScreen(engine::Node* node) {
    node = orRunningScene(node);
    if (!node || node->childByTag(kLockLayerTag)) return;
    const engine::Size visible = engine::Director::instance().visibleSize();
    engine::LayerColor* layer =
        createLayerColor(engine::Rect(0, 0, visible.width, visible.height), kLockColor);
    if (!layer) return;
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setLocalZOrder(kLockLayerZOrder);
    layer->setTag(kLockLayerTag);
    node->addChild(layer, kLockLayerZOrder, kLockLayerTag);
    // The listener has no callback; swallowing the touch is its whole job.
    addNodeEvent(layer, nullptr, true);
}

// Pass the same node as for lockScreen. With null on both sides, the running scene must still be
// the same one, or the lock layer is not found.
void VXHelper::unlockScreen(engine::Node* node) {
    node = orRunningScene(node);
    if (!node) return;
    if (engine::Node* layer = node->childByTag(kLockLayerTag)) layer->removeFromParent(true);
}

// Adds at most one hand per node, found again by its tag. Position (0, 0) stands for the default
// place, so the hand cannot be put at exactly that point.
void VXHelper::addGuidanceToNode(engine::Node* node, engine::Vec2 position) {
    if (!node || node->childByTag(kGuidanceTag)) return;
    engine::Sprite* hand = engine::Sprite::create(kGuidancePicture);
    if (!hand) return;
    if (position == engine::Vec2(0, 0)) {
        const engine::Size area = node->contentSize();
        const engine::Size own = hand->contentSize();
        // Half the picture's size in from the right and top edges: a 200 by 100 node and a 40 by
        // 20 picture give (180, 90).
        position = engine::Vec2(area.width - own.width / 2, area.height - own.height / 2);
    }
    hand->setPosition(position);
    hand->setTag(kGuidanceTag);
    // Pulses between normal size and 1.2 times that until the hand is removed.
    hand->runAction(engine::act::forever(engine::act::sequence({
        engine::act::scaleTo(1.0f, 1.2f),
        engine::act::scaleTo(1.0f, 1.0f),
    })));
    node->addChild(hand, kGuidanceZOrder, kGuidanceTag);
}

void VXHelper::removeGuidance(engine::Node* node) {
    if (!node) return;
    if (engine::Node* hand = node->childByTag(kGuidanceTag)) hand->removeFromParent(true);
}

// Shows the rectangle as a layer that can be dragged; each release logs its current box in the
// parent's space, in a form that can be pasted into code.
void VXHelper::debugRect(const engine::Rect& rect, engine::Node* node) {
    if (!debugEnabled) return;
    node = orRunningScene(node);
    if (!node) return;
    engine::LayerColor* layer = createLayerColor(rect, kDebugColor);
    if (!layer) return;
    // Undoes the centring of createLayerColor, so that rect.origin is the lower left corner, as in
    // the logged box.
    layer->setAnchorPoint(engine::Vec2(0, 0));
    node->addChild(layer, kDebugZOrder);
    addNodeMoveEvent(layer, [layer](_EventParams params) {
        if (params.type != 2) return;
        const engine::Rect box = layer->boundingBox();
        engine::log("Rect(%.01f, %.01f, %.01f, %.01f);", box.origin.x, box.origin.y, box.size.width,
                    box.size.height);
    });
}

// Puts a square tile, centred on the point, that runs fn on release. It swallows its touches, so
// nodes below it do not get them.
void VXHelper::debugEnter(engine::Vec2 point, engine::Node* node, std::function<void()> fn) {
    if (!debugEnabled || !node) return;
    engine::LayerColor* tile =
        createLayerColor(engine::Rect(point.x, point.y, kDebugEnterSide, kDebugEnterSide), kDebugColor);
    if (!tile) return;
    node->addChild(tile, kDebugZOrder);
    addNodeEvent(
        tile,
        [fn](_EventParams params) {
            if (params.type == 2 && fn) fn();
        },
        true);
}

// Makes the node itself draggable and logs its distance from origin on release: a node at (120,
// 80) with origin (100, 50) logs Vec2(20.00ff, 30.00ff) without the doubled letter.
void VXHelper::debugPosition(engine::Node* node, engine::Vec2 origin) {
    if (!debugEnabled || !node) return;
    addNodeMoveEvent(node, [node, origin](_EventParams params) {
        if (params.type != 2) return;
        const engine::Vec2 offset = node->position() - origin;
        engine::log("Vec2(%.2ff, %.2ff)", offset.x, offset.y);
    });
}

// Adds two tiles to the node: a release on the left one subtracts step from the scale, on the
// right one adds it. As children, the tiles scale with the node.
void VXHelper::debugScale(engine::Node* node, float step) {
    if (!debugEnabled || !node) return;
    const engine::Size size = node->contentSize();
    const float sides[2] = {-1, 1};
    for (float side : sides) {
        // For a 200 by 100 node the centres are (65, 50) and (135, 50); tiles 50 wide then leave a
        // gap of 20 between them.
        const engine::Vec2 centre(size.width / 2 + side * kDebugScaleSpread, size.height / 2);
        engine::LayerColor* tile =
            createLayerColor(engine::Rect(centre.x, centre.y, kDebugScaleSide, kDebugScaleSide), kDebugColor);
        if (!tile) continue;
        node->addChild(tile);
        addNodeEvent(
            tile,
            [node, step, side](_EventParams params) {
                if (params.type != 2) return;
                node->setScale(node->scale() + side * step);
                engine::log("scaleX:%f, scaleY:%f", node->scaleX(), node->scaleY());
            },
            true);
    }
}
