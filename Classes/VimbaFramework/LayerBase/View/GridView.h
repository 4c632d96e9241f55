// The framework's scrolling grid: a layer of a fixed view size showing a
// clipped, draggable container of item nodes in rows and columns along one
// axis, with deceleration after a fling, spring-back at the ends, paging,
// programmatic scrolls, and click and long-press reports by 1-based index.
// The dressing room's wardrobe is built on it, fed by an Adapter.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "VimbaFramework/LayerBase/View/Adapter.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

class GridView : public engine::Layer {
public:
    // Horizontal: items fill columns top to bottom, the count per line is
    // the number of rows. Vertical: items fill rows left to right, the count
    // per line is the number of columns.
    enum Direction { HORIZONTAL = 0, VERTICAL = 1 };

    // Reported with the content offset to the scroll listener.
    enum ScrollState {
        DRAG_START = 0,
        AUTO_SCROLL_START = 1,
        AUTO_SCROLL = 2,
        DRAG_MOVE = 3,
        AUTO_SCROLL_END = 4,
        TOUCH_RELEASE = 5,
    };

    using ItemClickCallback = std::function<void(GridView*, long)>;
    using ItemLongPressCallback = std::function<void(GridView*, long, bool)>;
    using ScrollListener = std::function<void(ScrollState, float)>;

    // Timer key of the pending long press.
    static constexpr const char* kLongPressKey = "longPress";
    static constexpr float kLongPressDelay = 0.1f;
    // Summed touch movement beyond which a touch is a drag.
    static constexpr float kDragThreshold = 10.0f;
    static constexpr float kDecelerationFactor = 0.9f;
    static constexpr float kStopSpeed = 1.0f;
    // Seconds a spring-back or page snap takes.
    static constexpr float kAdjustDuration = 0.3f;

    // A grid of that view size with touches on and frame updates running.
    static GridView* create(const engine::Size& size);

    ~GridView() override;
    void visit(engine::RenderContext& context, const engine::AffineTransform& parentToWorld) override;
    void update(float dt) override;

    virtual bool initWithSize(const engine::Size& size);
    virtual bool touchBegin(engine::Touch* touch, engine::InputEvent* event);
    virtual void touchMove(engine::Touch* touch, engine::InputEvent* event);
    virtual void touchEnd(engine::Touch* touch, engine::InputEvent* event);
    virtual void touchCancel(engine::Touch* touch, engine::InputEvent* event);
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch);

    void setDirection(Direction direction, int countPerLine);
    Direction getDirection() const { return _direction; }
    void setVSpace(float space);
    void setHSpace(float space);
    void setMargins(float top, float left, float right, float bottom);

    // Retains the adapter and releases the previous one; null allowed.
    void setAdapter(Adapter* adapter);
    Adapter* getAdapter() const { return _adapter.get(); }
    void setOnItemClick(ItemClickCallback callback) { _clickCallback = std::move(callback); }
    void setOnItemLongPressCallback(ItemLongPressCallback callback) {
        _longPressCallback = std::move(callback);
    }
    void setScrollListener(ScrollListener listener) { _scrollListener = std::move(listener); }

    void setDecelerationEnabled(bool enabled) { _decelerationEnabled = enabled; }
    void setPagingEnabled(bool enabled) { _pagingEnabled = enabled; }
    void setMovable(bool movable) { _movable = movable; }

    // Appends the node to the items; a node that is already one is skipped.
    void addGridChild(engine::Node* node);
    void addGridChildren(const std::vector<engine::Node*>& nodes);
    void removeItem(engine::Node* node);
    // 1-based; null outside 1..count.
    engine::Node* getItemNode(long index) const;
    long getItemCount() const { return static_cast<long>(_items.size()); }
    // Lays the items out before the next draw and refreshes the adapter.
    void refresh();

    // Horizontal: the container's x; vertical: its y minus the view height.
    void setContentOffset(float offset);
    float getContentOffset() const;
    // The content offset of the far end (last column or row shown).
    float getMaxOffset() const;
    // Requests an animated scroll to the first (last) column or row, run a
    // couple of frames later; fromOtherEnd jumps to the opposite end first.
    void scrollToLeftAndTop(float duration, bool fromOtherEnd);
    void scrollToRightAndBottom(float duration, bool fromOtherEnd);

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return static_cast<bool>(_touchListener); }

    engine::Layer* getContainer() const { return _container; }
    const engine::Size& getViewSize() const { return _viewSize; }
    bool isAutoScrolling() const { return _autoScrolling; }
    bool isDragging() const { return _dragging; }
    // The grid's rectangle in world space (what touches are tested against).
    engine::Rect getViewRect() const;
    // Places the items now when the layout is dirty (drawing does it too).
    void updateAllItemsPosition();

protected:
    GridView() = default;

    void deceleration(float dt);
    // Glides every frame from the last move's velocity, slowing by the factor.
    void startDeceleration();
    // Replaces the touch listener with one bound to the node's scene-graph
    // priority (none for null), calling the four touch handlers.
    void bindTouchListener(engine::Node* node);
    void autoScroll(float dt);
    void runScrollRequest();
    void countAdjustDistance();
    // Starts an automatic scroll by distance that lands on target.
    void startAutoScroll(float distance, float speed, float target);
    void stopAutoScroll();
    // Moves along the scroll axis when movable; a move made while an
    // automatic scroll runs shifts its landing point with it.
    void moveContainerBy(float delta);
    float axisPosition() const;
    void setAxisPosition(float position);
    bool isContainerOutOfBounds() const;
    int pageAdjustDistance() const;
    engine::Node* itemAt(engine::Vec2 worldPoint) const;
    long indexOfItem(engine::Node* node) const;
    void reportScroll(ScrollState state);
    void longPressStep();
    // Reports the end of a reported long press and answers true, else false.
    bool endLongPress();

    float _moveDistance = 0;
    engine::Node* _pressedItem = nullptr;
    ItemClickCallback _clickCallback;
    ItemLongPressCallback _longPressCallback;
    bool _autoScrolling = false;
    float _remainingDistance = 0;
    // Where the running automatic scroll lands: its start plus its distance,
    // plus whatever else moved the container meanwhile.
    float _autoScrollTarget = 0;
    int32_t _pageLength = 0;
    float _autoScrollSpeed = 0;
    engine::Vec2 _velocity;
    engine::Vec2 _startPosition;
    bool _decelerationEnabled = true;
    bool _pagingEnabled = false;
    bool _movable = true;
    bool _dragging = false;
    bool _longPressed = false;
    bool _scrollRequestPending = false;
    int32_t _updateCounter = 0;
    float _requestDuration = 0;
    bool _requestFromOtherEnd = false;
    int32_t _requestTarget = 0;
    ScrollListener _scrollListener;
    bool _layoutDirty = false;
    int64_t _rows = 1, _columns = 1;
    float _upperBound = 0, _lowerBound = 0;
    float _topMargin = 0, _leftMargin = 0, _rightMargin = 0, _bottomMargin = 0;
    float _hSpace = 0, _vSpace = 0;
    engine::RefPtr<Adapter> _adapter;
    engine::Size _viewSize;
    engine::Layer* _container = nullptr;
    engine::RefVector<engine::Node> _items;
    engine::RefPtr<engine::TouchListener> _touchListener;
    Direction _direction = VERTICAL;
    // Set at creation and whenever an automatic scroll completes; the next
    // automatic scroll reports its start and clears it.
    bool _autoScrollStartMark = true;
    // The 1-based index the long press was reported with, repeated when it ends.
    long _longPressIndex = 0;
};
