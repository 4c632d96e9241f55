/*
 * Turns the events of one touch listener into highlight changes, hooks for derived widgets, and
 * touch and click callbacks. A claimed touch is followed by its id until it ends, is cancelled or
 * the widget leaves the stage. With propagation on, ancestors see each phase before the widget's
 * own hook and may take the touch over through giveUpTouch. Whether the touch then closes as a
 * click or as cancelled depends on the highlight and on that flag.
 */
#include "engine/ui/Widget.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {

Widget::Widget() = default;

Widget* Widget::create() { return engine::initCreated(new Widget()); }

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Widget::~Widget() { unregisterListener(); }

void Widget::registerListener() {
    unregisterListener();
    // A new listener starts with no touch; an id left from the old one would make onListenerBegan
    // decline every new touch.
    activeTouch_ = -1;
    listener_ = TouchListener::create();
    // Balanced by the release in unregisterListener.
    listener_->retain();
    listener_->setSwallowTouches(swallow_);
    // The listener lives no longer than the widget (removed in the
    // destructor), so the handlers may hold the raw pointer.
    listener_->onBegan = [this](Touch* t, InputEvent* e) { return onListenerBegan(t, e); };
    listener_->onMoved = [this](Touch* t, InputEvent* e) { onListenerMoved(t, e); };
    listener_->onEnded = [this](Touch* t, InputEvent* e) { onListenerEnded(t, e); };
    listener_->onCancelled = [this](Touch* t, InputEvent* e) { onListenerCancelled(t, e); };
    Director::instance().input().addListener(listener_, this);
}

void Widget::unregisterListener() {
    if (!listener_) return;
    Director::instance().input().removeListener(listener_);
    listener_->release();
    listener_ = nullptr;
}

void Widget::onEnter() {
    // Cleanup removes a node's listeners; a fresh one takes the old one's place.
    if (touchEnabled_ && (!listener_ || listener_->node() != this)) registerListener();
    Node::onEnter();
}

// Clears the touch state by hand because the end of the touch may not arrive off stage, and a
// leftover id would block later touches.
void Widget::onExit() {
    Node::onExit();
    activeTouch_ = -1;
    givenUp_ = false;
    setHighlighted(false);
}

// Disabling during a touch keeps following it, but the highlight is gone, so it closes as
// cancelled without a click.
void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled_) setHighlighted(false);
    onEnabledChanged();
}

void Widget::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (enabled) {
        registerListener();
    } else {
        unregisterListener();
        activeTouch_ = -1;
        setHighlighted(false);
    }
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onHighlightChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::setMargin(const Margin& margin) {
    if (!param_) param_ = LayoutParameter{};
    param_->margin = margin;
}

bool Widget::isVisibleOnStage() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// Converts the point into the node space of the widget and of each clipping ancestor, so every
// rectangle is tested in its own coordinates. Ancestors that are not widgets or do not clip are
// passed over, but the climb goes on to the top.
bool Widget::hitTest(Vec2 worldPoint) const {
    const Size size = contentSize();
    const Vec2 local = convertToNodeSpace(worldPoint);
    if (!Rect(0, 0, size.width, size.height).contains(local)) return false;
    for (const Node* n = parent(); n; n = n->parent()) {
        auto* w = dynamic_cast<const Widget*>(n);
        if (!w || !w->clipsChildren()) continue;
        const Size s = w->contentSize();
        if (!Rect(0, 0, s.width, s.height).contains(w->convertToNodeSpace(worldPoint))) return false;
    }
    return true;
}

// Only sets a flag: activeTouch_ stays, so the widget still receives the moves and the end of the
// touch.
void Widget::giveUpTouch() {
    givenUp_ = true;
    setHighlighted(false);
}

void Widget::fireTouch(int phase) {
    if (!touchCallback_) return;
    // A copy: the callback may replace itself or release the widget.
    WidgetTouchCallback callback = touchCallback_;
    callback(this, phase);
}

void Widget::fireClick() {
    if (!clickCallback_) return;
    WidgetClickCallback callback = clickCallback_;
    callback(this);
}

// Starts at the parent, so a widget never intercepts its own touch.
void Widget::propagate(int phase, Touch* touch) {
    for (Node* n = parent(); n; n = n->parent()) {
        auto* w = dynamic_cast<Widget*>(n);
        if (w && w->interceptTouch(phase, this, touch)) return;
    }
}

bool Widget::onListenerBegan(Touch* touch, InputEvent*) {
    if (!enabled_ || !touchEnabled_ || !isVisibleOnStage()) return false;
    // One touch at a time: a second finger on the same widget is declined.
    if (activeTouch_ >= 0 || !hitTest(touch->location())) return false;
    // Hooks and callbacks may drop the last other reference to the widget; this one lasts until
    // the handler returns.
    RefPtr<Widget> keep(this);
    activeTouch_ = touch->id();
    givenUp_ = false;
    touchBegan_ = touchMoved_ = touch->location();
    setHighlighted(true);
    if (propagate_) propagate(kTouchBegan, touch);
    handleTouchBegan(touch);
    fireTouch(kTouchBegan);
    return true;
}

void Widget::onListenerMoved(Touch* touch, InputEvent*) {
    if (touch->id() != activeTouch_) return;
    RefPtr<Widget> keep(this);
    touchMoved_ = touch->location();
    if (propagate_) propagate(kTouchMoved, touch);
    // Comes after propagation, where an ancestor may have taken the touch. Otherwise the highlight
    // follows the finger, going off outside the widget and on again when it returns.
    if (!givenUp_) setHighlighted(enabled_ && hitTest(touch->location()));
    handleTouchMoved(touch);
    fireTouch(kTouchMoved);
}

void Widget::onListenerEnded(Touch* touch, InputEvent*) {
    if (touch->id() != activeTouch_) return;
    // Cleared before any hook runs, so the widget is already free for another touch if a callback
    // changes its state.
    activeTouch_ = -1;
    RefPtr<Widget> keep(this);
    touchEnded_ = touch->location();
    if (propagate_) propagate(kTouchEnded, touch);
    // Read after propagation, which may give the touch up, and before the highlight is cleared
    // below. A finger that moved off the widget has already turned the highlight off, so this is
    // false and no click follows.
    const bool inside = highlighted_ && !givenUp_ && enabled_;
    setHighlighted(false);
    givenUp_ = false;
    handleTouchEnded(touch, inside);
    if (inside) {
        fireTouch(kTouchEnded);
        fireClick();
    } else {
        fireTouch(kTouchCancelled);
    }
}

// Closes the touch as onListenerEnded does, but no path here leads to a click.
void Widget::onListenerCancelled(Touch* touch, InputEvent*) {
    if (touch->id() != activeTouch_) return;
    activeTouch_ = -1;
    RefPtr<Widget> keep(this);
    touchEnded_ = touch->location();
    if (propagate_) propagate(kTouchCancelled, touch);
    setHighlighted(false);
    givenUp_ = false;
    handleTouchCancelled(touch);
    fireTouch(kTouchCancelled);
}

} // namespace engine
