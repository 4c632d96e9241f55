#include "engine/ui/ScrollPanel.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

namespace {
const char* const kAutoScrollKey = "ui_auto_scroll";
}

ScrollPanel* ScrollPanel::create() { return engine::initCreated(new ScrollPanel()); }

ScrollPanel* ScrollPanel::create(Size viewSize) {
    ScrollPanel* s = create();
    if (s) s->setContentSize(viewSize);
    return s;
}

bool ScrollPanel::init() {
    if (!Panel::init()) return false;
    inner_ = Panel::create();
    if (!inner_) return false;
    inner_->setIgnoreAnchorForPosition(true);
    Node::addChild(inner_, 1);
    setClipping(true);
    setTouchEnabled(true);
    return true;
}

Size ScrollPanel::innerSize() const { return inner_->contentSize(); }

void ScrollPanel::setInnerSize(Size size) {
    const Size view = contentSize();
    const Size old = inner_->contentSize();
    size.width = std::max(size.width, view.width);
    size.height = std::max(size.height, view.height);
    // Keep the distance of the inner top edge to the view's top.
    Vec2 pos = inner_->position();
    pos.y += old.height - size.height;
    inner_->setContentSize(size);
    inner_->setPosition(clampInner(pos));
}

void ScrollPanel::setContentSize(Size size) {
    Panel::setContentSize(size);
    if (inner_) setInnerSize(inner_->contentSize());
}

void ScrollPanel::addChild(Node* child) { inner_->addChild(child); }
void ScrollPanel::addChild(Node* child, int z) { inner_->addChild(child, z); }
void ScrollPanel::addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }
void ScrollPanel::addChild(Node* child, int z, const std::string& name) { inner_->addChild(child, z, name); }

void ScrollPanel::removeChild(Node* child, bool cleanup) {
    if (child && child->parent() == inner_)
        inner_->removeChild(child, cleanup);
    else if (child != inner_)
        Panel::removeChild(child, cleanup);
}

void ScrollPanel::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }

Vec2 ScrollPanel::minInnerPosition() const {
    const Size view = contentSize(), in = inner_->contentSize();
    return {std::min(0.0f, view.width - in.width), std::min(0.0f, view.height - in.height)};
}

Vec2 ScrollPanel::clampInner(Vec2 p) const {
    const Vec2 lo = minInnerPosition();
    return {std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f)};
}

Vec2 ScrollPanel::innerPosition() const { return inner_->position(); }

void ScrollPanel::setInnerPosition(Vec2 position) {
    stopAutoScroll();
    moveInner(clampInner(position));
}

void ScrollPanel::moveInner(Vec2 p) {
    const Vec2 old = inner_->position();
    if (p == old) return;
    inner_->setPosition(p);
    fireEvent(kScrolling);
    const Vec2 lo = minInnerPosition();
    if (p.y <= lo.y && old.y > lo.y) fireEvent(kReachedTop);
    if (p.y >= 0 && old.y < 0) fireEvent(kReachedBottom);
    if (p.x >= 0 && old.x < 0) fireEvent(kReachedLeft);
    if (p.x <= lo.x && old.x > lo.x) fireEvent(kReachedRight);
}

void ScrollPanel::fireEvent(int event) {
    if (!event_) return;
    WidgetEventCallback callback = event_;
    callback(this, event);
}

void ScrollPanel::jumpToTop() { jumpToPercentVertical(0); }
void ScrollPanel::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollPanel::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollPanel::jumpToRight() { jumpToPercentHorizontal(100); }

void ScrollPanel::jumpToPercentVertical(float percent) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    setInnerPosition(Vec2(inner_->position().x, minInnerPosition().y * (1 - p)));
}

void ScrollPanel::jumpToPercentHorizontal(float percent) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    setInnerPosition(Vec2(minInnerPosition().x * p, inner_->position().y));
}

void ScrollPanel::scrollToTop(float s, bool e) { scrollToPercentVertical(0, s, e); }
void ScrollPanel::scrollToBottom(float s, bool e) { scrollToPercentVertical(100, s, e); }
void ScrollPanel::scrollToLeft(float s, bool e) { scrollToPercentHorizontal(0, s, e); }
void ScrollPanel::scrollToRight(float s, bool e) { scrollToPercentHorizontal(100, s, e); }

void ScrollPanel::scrollToPercentVertical(float percent, float seconds, bool easeOut) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    startAutoScroll(Vec2(inner_->position().x, minInnerPosition().y * (1 - p)), seconds, easeOut);
}

void ScrollPanel::scrollToPercentHorizontal(float percent, float seconds, bool easeOut) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    startAutoScroll(Vec2(minInnerPosition().x * p, inner_->position().y), seconds, easeOut);
}

void ScrollPanel::startAutoScroll(Vec2 target, float seconds, bool easeOut, bool bounce) {
    stopAutoScroll();
    if (seconds <= 0) {
        moveInner(target);
        onAutoScrollFinished(bounce);
        return;
    }
    autoScrolling_ = true;
    autoBounce_ = bounce;
    autoEaseOut_ = easeOut;
    autoFrom_ = inner_->position();
    autoTo_ = target;
    autoElapsed_ = 0;
    autoDuration_ = seconds;
    schedule([this](float dt) { autoScrollStep(dt); }, kAutoScrollKey);
}

void ScrollPanel::stopAutoScroll() {
    if (!autoScrolling_) return;
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
}

void ScrollPanel::cleanup() {
    if (autoScrolling_) {
        autoScrolling_ = false;
        inner_->setPosition(autoTo_);
    }
    tracking_ = dragging_ = false;
    Panel::cleanup();
}

void ScrollPanel::autoScrollStep(float dt) {
    RefPtr<ScrollPanel> keep(this);
    autoElapsed_ += dt;
    float t = std::min(1.0f, autoElapsed_ / autoDuration_);
    if (autoEaseOut_) t = 1 - (1 - t) * (1 - t);
    moveInner(autoFrom_ + (autoTo_ - autoFrom_) * t);
    if (autoElapsed_ >= autoDuration_ - 1e-6f) {
        inner_->setPosition(autoTo_);
        const bool bounce = autoBounce_;
        stopAutoScroll();
        onAutoScrollFinished(bounce);
    }
}

void ScrollPanel::onAutoScrollFinished(bool wasBounce) {
    if (wasBounce) fireEvent(kBounced);
    fireEvent(kScrollEnded);
}

void ScrollPanel::onDragReleased() {
    const Vec2 p = inner_->position();
    const Vec2 inside = clampInner(p);
    if (inside != p)
        startAutoScroll(inside, kBounceBackSeconds, true, true);
    else
        fireEvent(kScrollEnded);
}

void ScrollPanel::dragBegan(Touch* touch) {
    stopAutoScroll();
    tracking_ = true;
    dragging_ = false;
    dragStart_ = touch->location();
}

void ScrollPanel::dragMoved(Touch* touch, Widget* sender) {
    if (!tracking_ || direction_ == Direction::None) return;
    if (!dragging_) {
        if (touch->location().distance(dragStart_) < kDragStartDistance) return;
        dragging_ = true;
        if (sender) sender->giveUpTouch();
    }
    // Movement in world space turned into this view's space.
    const Vec2 now = convertToNodeSpace(touch->location());
    const Vec2 before = convertToNodeSpace(touch->previousLocation());
    Vec2 delta = now - before;
    if (direction_ == Direction::Vertical) delta.x = 0;
    if (direction_ == Direction::Horizontal) delta.y = 0;
    Vec2 p = inner_->position();
    if (bounce_) {
        // Past an end the container follows the finger at half speed.
        const Vec2 inside = clampInner(p);
        if (inside.x != p.x) delta.x *= 0.5f;
        if (inside.y != p.y) delta.y *= 0.5f;
        moveInner(p + delta);
    } else {
        moveInner(clampInner(p + delta));
    }
}

void ScrollPanel::dragEnded() {
    if (!tracking_) return;
    tracking_ = false;
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (wasDragging) onDragReleased();
}

void ScrollPanel::handleTouchBegan(Touch* touch) { dragBegan(touch); }
void ScrollPanel::handleTouchMoved(Touch* touch) { dragMoved(touch, nullptr); }
void ScrollPanel::handleTouchEnded(Touch*, bool) { dragEnded(); }
void ScrollPanel::handleTouchCancelled(Touch*) { dragEnded(); }

bool ScrollPanel::interceptTouch(int phase, Widget* sender, Touch* touch) {
    if (!isEnabled()) return true;
    RefPtr<ScrollPanel> keep(this);
    switch (phase) {
    case kTouchBegan: dragBegan(touch); break;
    case kTouchMoved: dragMoved(touch, sender); break;
    default: dragEnded(); break;
    }
    return true;
}

} // namespace engine
