// A scroll view: a clipping panel whose children live in an inner container
// that the finger drags (vertically, horizontally or both) and that code can
// jump or scroll to a percentage. Children added to the scroll view go into
// the inner container. With bounce on, a drag may pull past the ends and the
// container springs back when released.
#pragma once

#include "engine/ui/Panel.h"

namespace engine {

class ScrollPanel : public Panel {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    // Scroll events: the container moved by a drag or a scroll, reached an
    // end, sprang back from beyond an end, or came to rest.
    enum Event {
        kScrolling = 0,
        kReachedTop = 1,
        kReachedBottom = 2,
        kReachedLeft = 3,
        kReachedRight = 4,
        kBounced = 5,
        kScrollEnded = 6
    };
    // A drag starts once the finger is this far (points) from where it began.
    static constexpr float kDragStartDistance = 8.0f;
    static constexpr float kBounceBackSeconds = 0.3f;

    static ScrollPanel* create();
    static ScrollPanel* create(Size viewSize);
    bool init() override;

    Panel* innerContainer() const { return inner_; }
    Size innerSize() const;
    // Never smaller than the view; the top-left corner stays in view.
    void setInnerSize(Size size);
    // The view size; the inner container grows to at least this.
    void setContentSize(Size size) override;

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    bool isBounceEnabled() const { return bounce_; }
    void setBounceEnabled(bool bounce) { bounce_ = bounce; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }

    void setEventCallback(WidgetEventCallback callback) { event_ = std::move(callback); }

    // Children go into the inner container.
    using Node::addChild;
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    // Percent 0 is the top (left), 100 the bottom (right).
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float seconds, bool easeOut);
    void scrollToBottom(float seconds, bool easeOut);
    void scrollToLeft(float seconds, bool easeOut);
    void scrollToRight(float seconds, bool easeOut);
    void scrollToPercentVertical(float percent, float seconds, bool easeOut);
    void scrollToPercentHorizontal(float percent, float seconds, bool easeOut);
    // Moves the inner container (its bottom-left corner, in view space), clamped.
    void setInnerPosition(Vec2 position);
    Vec2 innerPosition() const;

    // Cleanup stops the scroll timer: a scroll under way ends where it was going.
    void cleanup() override;

    bool isDragging() const { return dragging_; }
    bool isAutoScrolling() const { return autoScrolling_; }

protected:
    ScrollPanel() = default;

    void handleTouchBegan(Touch* touch) override;
    void handleTouchMoved(Touch* touch) override;
    void handleTouchEnded(Touch* touch, bool inside) override;
    void handleTouchCancelled(Touch* touch) override;
    bool interceptTouch(int phase, Widget* sender, Touch* touch) override;

    // A drag ended: the default springs back inside the ends.
    virtual void onDragReleased();
    // An automatic scroll (or spring back) arrived.
    virtual void onAutoScrollFinished(bool wasBounce);

    void startAutoScroll(Vec2 target, float seconds, bool easeOut, bool bounce = false);
    void stopAutoScroll();
    Vec2 minInnerPosition() const; // the lowest x and y the container may take
    Vec2 clampInner(Vec2 position) const;
    void fireEvent(int event);

private:
    void dragBegan(Touch* touch);
    void dragMoved(Touch* touch, Widget* sender);
    void dragEnded();
    void moveInner(Vec2 position);
    void autoScrollStep(float dt);

    Panel* inner_ = nullptr; // a child of this panel
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool scrollBar_ = true;
    WidgetEventCallback event_;
    bool tracking_ = false, dragging_ = false;
    Vec2 dragStart_;
    bool autoScrolling_ = false, autoBounce_ = false, autoEaseOut_ = false;
    Vec2 autoFrom_, autoTo_;
    float autoElapsed_ = 0, autoDuration_ = 0;
};

} // namespace engine
