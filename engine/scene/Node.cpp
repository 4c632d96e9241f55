/*
 * Implements the tree of nodes: ownership of children, draw order, transforms, inherited opacity
 * and colour, enter and exit calls, and drawing. A parent retains its children through raw
 * pointers, and parent_ points back without retaining. Timers, actions and listeners live in the
 * Director's scheduler, action manager and input dispatcher under the node's address, and they
 * start paused while the node is not running. Enter and exit calls run from parent to child over
 * retained copies, testing parent_ again for each child because a callback may change the tree.
 * Transforms are worked out on each request, while displayed opacity and colour are stored and
 * pushed down when they change.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_set>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Arrival order across the whole process, so that a reordered child goes
// behind its equals.
unsigned nextArrival = 0;

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Children are walked over a retained copy: a callback may add, remove or
// release nodes of the tree being walked.
std::vector<RefPtr<Node>> retainedCopy(const std::vector<Node*>& nodes) {
    return std::vector<RefPtr<Node>>(nodes.begin(), nodes.end());
}
} // namespace

Node* Node::create() {
    auto* node = new Node();
    node->init();
    // The caller holds no reference of its own, so the node must be added or retained before the
    // pool drains.
    node->autorelease();
    return node;
}

Node::Node() = default;

bool Node::init() { return true; }

Node::~Node() {
    // All children are let go before any is released: a child's destructor
    // may take a sibling off this node (a dragged picture its owner removes).
    std::vector<Node*> children;
    children.swap(children_);
    for (Node* child : children) child->parent_ = nullptr;
    for (Node* child : children) child->release();
    if (userObject_) userObject_->release();
    // The scheduler and the input dispatcher know this node by its address, so both must forget it
    // before the memory goes.
    Director& director = Director::instance();
    director.scheduler().forgetTarget(this);
    director.input().removeListenersForNode(this);
}

// --- tree -------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

// Refuses a null child, the node itself, a child that has a parent and an ancestor, and then
// changes nothing. Otherwise the child is retained, takes over the inherited opacity and colour,
// and enters at once if this node is running.
void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Failed to add child to node '%s': child is null", name_.c_str());
        return;
    }
    if (child == this) {
        log("Failed to add node '%s' as its own child", name_.c_str());
        return;
    }
    if (child->parent_) {
        log("Failed to add child '%s' to node '%s': it already has a parent", child->name_.c_str(),
            name_.c_str());
        return;
    }
    // An ancestor added as a child would close a loop, and walks up or down the tree would never
    // end.
    for (Node* p = parent_; p; p = p->parent_) {
        if (p == child) {
            log("Failed to add child '%s' to node '%s': it is an ancestor", child->name_.c_str(),
                name_.c_str());
            return;
        }
    }
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->arrival_ = nextArrival++;
    children_.push_back(child);
    childrenDirty_ = true;
    // 255 and white are the neutral factors that leave the child's own values as they are.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    if (running_) {
        // onEnter may remove the child again; this keeps it alive for the test below.
        RefPtr<Node> keep(child);
        child->onEnter();
        // If this node's own transition has not finished, the child gets the call later, when
        // onEnterTransitionDidFinish walks down.
        if (transitionFinished_ && child->running_) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The tag is set only on a child without a parent, so a refused add does not retag a node that
    // sits elsewhere.
    if (child && !child->parent_) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->parent_) child->name_ = name;
    addChild(child, localZOrder);
}

// Exits the child, cleans it up if asked, and unlinks it last, so its callbacks still see their
// parent. Without cleanup, its timers and actions stay paused and go on when it is added to a
// running node again.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // The parent's reference may be the last one, and the child is still used after callbacks that
    // could release it.
    RefPtr<Node> keep(child);
    // A running child exits even when this node is already leaving (a
    // sibling's exit taking it off, after this node's exit transition reached
    // it): otherwise it would stay running, unpaused, off the stage.
    if (child->running_) {
        if (running_) child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit callbacks may already have taken the child away.
    if (child->parent_ != this) return;
    // Erasing keeps the order of the rest, so no new sort is needed.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = childByName(name)) removeChild(child, cleanup);
}

// Works in two passes: first every child exits and is cleaned up while still attached, then those
// that are still here are unlinked together.
void Node::removeAllChildren(bool cleanup) {
    std::vector<RefPtr<Node>> old = retainedCopy(children_);
    for (const RefPtr<Node>& child : old) {
        // An earlier child's callback may have removed this one.
        if (child->parent_ != this) continue;
        if (child->running_) {
            if (running_) child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
    }
    // Children added by the exit callbacks stay.
    std::unordered_set<const Node*> leaving;
    for (const RefPtr<Node>& child : old)
        if (child->parent_ == this) leaving.insert(child.get());
    std::vector<Node*> kept;
    for (Node* child : children_) {
        if (leaving.count(child)) {
            child->parent_ = nullptr;
            child->release(); // `old` still holds it
        } else {
            kept.push_back(child);
        }
    }
    children_.swap(kept);
}

// The node may be destroyed by the time this returns, if the parent held the last reference.
void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Sorting waits until the order is needed, so adding many children costs one sort. std::sort is
// not stable, hence arrival_ as the tie-break: children with z 0 arrived 5th and 7th and one with
// z -1 arrived 9th come out as 9, 5, 7.
void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::children() const {
    sortChildrenIfNeeded();
    return children_;
}

// With several matches, the first in draw order wins. Direct children only.
Node* Node::childByTag(int tag) const {
    if (tag == kInvalidTag) return nullptr;
    for (Node* child : children())
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : children())
        if (child->name_ == name) return child;
    return nullptr;
}

// Depth first, starting with this node, so a match deep under the first child comes before the
// second child itself.
Node* Node::findByName(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name_ == name) return this;
    for (Node* child : children())
        if (Node* found = child->findByName(name)) return found;
    return nullptr;
}

// The fresh arrival number puts the child after its equals, so it is drawn over them, even if its
// z stays the same.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    child->arrival_ = nextArrival++;
    childrenDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    // Setting the same value keeps the node's place among its equals, unlike a call to
    // reorderChild.
    if (z == localZOrder_) return;
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

Node* Node::root() {
    Node* top = this;
    while (top->parent_) top = top->parent_;
    // Null for a subtree that is not under a Scene.
    return dynamic_cast<Scene*>(top) ? top : nullptr;
}

void Node::setUserObject(Ref* object) {
    if (object == userObject_) return;
    // The new object is retained before the old one is released, in case the old one holds its
    // last reference. The member already points at the new object when the old one's destructor
    // runs.
    if (object) object->retain();
    Ref* old = userObject_;
    userObject_ = object;
    if (old) old->release();
}

// --- geometry ---------------------------------------------------------------

void Node::setPosition(Vec2 p) { position_ = p; }
void Node::setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
Vec2 Node::anchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}
void Node::setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setContentSize(Size size) { contentSize_ = size; }
void Node::setScaleX(float s) { scaleX_ = s; }
void Node::setScaleY(float s) { scaleY_ = s; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setSkewX(float degrees) { skewX_ = degrees; }
void Node::setSkewY(float degrees) { skewY_ = degrees; }

// Content point p goes to: position + R(rotation) * K(skew) * S(scale) * (p - anchor).
// With the anchor ignored for position, the position is where the content's
// lower-left corner sits before rotation and scale; the anchor stays the pivot.
AffineTransform Node::nodeToParentTransform() const {
    const Vec2 anchor = anchorPointInPoints();
    // For a 100x50 node with anchor (0.5, 0.5) at position (10, 10), the anchor offset is (50,
    // 25). Ignoring the anchor puts the pivot at (60, 35) and the unrotated corner at (10, 10);
    // otherwise the pivot is at (10, 10) and the corner at (-40, -15).
    const Vec2 at = ignoreAnchor_ ? position_ + anchor : position_;
    AffineTransform s;
    s.a = scaleX_;
    s.d = scaleY_;
    AffineTransform k;
    k.c = std::tan(skewX_ * kDegToRad);
    k.b = std::tan(skewY_ * kDegToRad);
    // Clockwise in a y-up space.
    const float r = rotation_ * kDegToRad;
    AffineTransform rot;
    // At 90 degrees the sine is 1 and the point (1, 0) goes to (0, -1).
    rot.a = std::cos(r);
    rot.b = -std::sin(r);
    rot.c = std::sin(r);
    rot.d = std::cos(r);
    return AffineTransform::translation(-anchor.x, -anchor.y)
        .concat(s)
        .concat(k)
        .concat(rot)
        .concat(AffineTransform::translation(at.x, at.y));
}

// Applies this node's transform first and then each ancestor's, up to the top. Nothing is cached,
// so the cost grows with the depth of the node.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// In the parent's space, from this node's content size alone; children that reach outside it do
// not count.
Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- appearance -------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // Starts from the parent's share again, by the same rule addChild uses, so setting an opacity
    // twice does not multiply it twice.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

// Multiplies in int and cuts the fraction: 128 under a parent at 128 gives 16384 / 255 = 64. Every
// change walks the whole subtree. The order of children does not matter here, so children_ is read
// unsorted.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    const uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

// The node's own displayed value does not depend on its flag, so only the children are updated.
void Node::setCascadeOpacity(bool cascade) {
    if (cascade == cascadeOpacity_) return;
    cascadeOpacity_ = cascade;
    const uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(Color3B color) {
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white());
}

// Each channel is scaled on its own as opacity is: 200 under a parent channel of 128 gives 25600 /
// 255 = 100.
void Node::updateDisplayedColor(Color3B parentColor) {
    displayedColor_ = Color3B(static_cast<uint8_t>(color_.r * parentColor.r / 255),
                              static_cast<uint8_t>(color_.g * parentColor.g / 255),
                              static_cast<uint8_t>(color_.b * parentColor.b / 255));
    const Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::setCascadeColor(bool cascade) {
    if (cascade == cascadeColor_) return;
    cascadeColor_ = cascade;
    const Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

// --- lifecycle --------------------------------------------------------------

void Node::onEnter() {
    // The flags are set before the children are walked, so a child added by a callback is entered
    // by addChild, and the test on running_ below keeps it from entering twice.
    transitionFinished_ = false;
    running_ = true;
    // Lets timers, actions and listeners that were set up before the node entered start to run.
    resume();
    // Children added by these callbacks enter through addChild.
    for (const RefPtr<Node>& child : retainedCopy(children()))
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk: a child that a callback adds now gets its finish call from addChild and
    // is not in the copy being walked.
    transitionFinished_ = true;
    for (const RefPtr<Node>& child : retainedCopy(children()))
        if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    transitionFinished_ = false;
    for (const RefPtr<Node>& child : retainedCopy(children()))
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Timers and actions are paused here, not removed; cleanup removes them. That is how a scene
    // pushed over by another can carry on later.
    pause();
    // Cleared before the children exit, so a child added by their callbacks does not enter a node
    // that is leaving.
    running_ = false;
    for (const RefPtr<Node>& child : retainedCopy(children()))
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    // Dropping actions, timers or listeners may release the last reference to this node while it
    // is still working.
    RefPtr<Node> keep(this);
    stopAllActions();
    unscheduleAll();
    Director::instance().input().removeListenersForNode(this);
    for (const RefPtr<Node>& child : retainedCopy(children_))
        if (child->parent_ == this) child->cleanup();
}

// --- timers -----------------------------------------------------------------

Scheduler& Node::scheduler() const { return Director::instance().scheduler(); }

void Node::scheduleUpdate(int priority) {
    Scheduler& s = scheduler();
    // Starts paused when the node is off the stage or was paused by hand. In the first case the
    // resume in onEnter starts it.
    s.scheduleUpdate(this, priority, !running_ || s.isTargetPaused(this), [this](float dt) {
        RefPtr<Node> keep(this); // update may remove or release this node
        update(dt);
    });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

// Follows the pause rule of scheduleUpdate. The key, together with this node, names the timer for
// unschedule and isScheduled.
void Node::schedule(Scheduler::Callback callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    if (!callback) {
        log("Failed to schedule '%s' on node '%s': empty callback", key.c_str(), name_.c_str());
        return;
    }
    Scheduler& s = scheduler();
    s.schedule(
        this, key,
        [this, fn = std::move(callback)](float dt) {
            RefPtr<Node> keep(this); // the callback may remove or release this node
            fn(dt);
        },
        interval, repeat, delay, !running_ || s.isTargetPaused(this));
}

void Node::scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key) {
    // Interval 0 and repeat 0: a single call once the delay has passed.
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

void Node::unscheduleAll() { scheduler().unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Failed to run action on node '%s': action is null", name_.c_str());
        return nullptr;
    }
    // An action given to a node that has not entered yet waits at its start until onEnter resumes
    // the node.
    Director::instance().actionManager().add(action, this, !running_ || scheduler().isTargetPaused(this));
    return action;
}

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone. The action is read here, so it must still
    // be alive.
    if (action && action->target() == this) Director::instance().actionManager().remove(action);
}

void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeByTag(tag, this); }

void Node::stopAllActions() { Director::instance().actionManager().removeAllFromTarget(this); }

Action* Node::actionByTag(int tag) const { return Director::instance().actionManager().byTag(tag, this); }

std::size_t Node::runningActionCount() const {
    return Director::instance().actionManager().countForTarget(this);
}

// Affects this node alone; its children keep running unless they are paused too, as onExit does by
// reaching each running child.
void Node::pause() {
    Director& director = Director::instance();
    director.scheduler().pauseTarget(this);
    director.actionManager().pauseTarget(this);
    director.input().pauseListenersForNode(this);
}

void Node::resume() {
    Director& director = Director::instance();
    director.scheduler().resumeTarget(this);
    director.actionManager().resumeTarget(this);
    director.input().resumeListenersForNode(this);
}

// --- drawing ----------------------------------------------------------------

void Node::visit(RenderContext& context, const AffineTransform& parentToWorld) {
    // Hides the whole subtree, since the children are not visited either.
    if (!visible_) return;
    const AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    const std::vector<Node*>& kids = children();
    // Splits the sorted children around this node's own drawing: with z values -2, -1, 0 and 3
    // this is 2, so two are drawn before the node and two over it.
    const std::size_t behind = childrenBehind();
    for (std::size_t i = 0; i < behind; ++i) kids[i]->visit(context, toWorld);
    // A pass that does not rasterise skips draw but still visits the children, so that work they
    // do in visit happens each frame.
    if (context.rasterises()) draw(context, toWorld);
    for (std::size_t i = behind; i < kids.size(); ++i) kids[i]->visit(context, toWorld);
}

// Counting up to the first z that is not negative is enough because children() returns them
// sorted.
std::size_t Node::childrenBehind() const {
    const std::vector<Node*>& kids = children();
    std::size_t i = 0;
    while (i < kids.size() && kids[i]->localZOrder_ < 0) ++i;
    return i;
}

void Node::draw(RenderContext&, const AffineTransform&) {}

} // namespace engine
