/*
 * Lays out item nodes in lines inside a clipped container and scrolls that container along one
 * axis. Drags and deceleration move it directly; a release goes through countAdjustDistance, which
 * only sets up an auto scroll for update to step. Positions are checked against _lowerBound and
 * _upperBound, which updateAllItemsPosition computes when a visit finds the layout dirty. Pressed
 * looks go to the adapter, clicks and long presses to callbacks with indexes from 1. Moves,
 * releases and update hold a reference to the grid, since a callback may release it.
 */
#include "VimbaFramework/LayerBase/View/GridView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "VimbaFramework/LayerBase/View/Adapter.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kDecelerationKey = "deceleration";
constexpr int kContainerZOrder = 1;
} // namespace

GridView* GridView::create(const engine::Size& size) {
    return engine::initCreatedBy(new GridView(), &GridView::initWithSize, size);
}

// The listener's callbacks hold a plain pointer to this grid, so the listener has to be removed
// before the grid goes.
GridView::~GridView() { setTouchEnabled(false); }

bool GridView::initWithSize(const engine::Size& size) {
    if (!engine::Layer::init()) return false;
    _viewSize = size;
    setContentSize(size);
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    _container = engine::Layer::create();
    _container->setContentSize(size);
    // Placed by its top-left corner, so the first row sits at the view's top.
    _container->setIgnoreAnchorForPosition(false);
    _container->setAnchorPoint(engine::Vec2(0, 1));
    _container->setPosition(0, size.height);
    addChild(_container, kContainerZOrder);

    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

// ---- configuration ---------------------------------------------------------

void GridView::setDirection(Direction direction, int countPerLine) {
    _direction = direction;
    // The count is the number of rows when scrolling sideways and of columns otherwise. The other
    // count follows from the number of items at layout time. A page is one view length, cut to a
    // whole number.
    if (direction == HORIZONTAL) {
        _rows = countPerLine;
        _pageLength = static_cast<int32_t>(_viewSize.width);
    } else {
        _columns = countPerLine;
        _pageLength = static_cast<int32_t>(_viewSize.height);
    }
}

void GridView::setVSpace(float space) {
    _vSpace = space;
    _layoutDirty = true;
}

void GridView::setHSpace(float space) {
    _hSpace = space;
    _layoutDirty = true;
}

void GridView::setMargins(float top, float left, float right, float bottom) {
    _topMargin = top;
    _leftMargin = left;
    _rightMargin = right;
    _bottomMargin = bottom;
    _layoutDirty = true;
}

void GridView::setAdapter(Adapter* adapter) { _adapter = adapter; }

// ---- items -----------------------------------------------------------------

void GridView::addGridChild(engine::Node* node) {
    // A node already in the grid keeps its place and is not added to the container a second time.
    if (!node || _items.contains(node)) return;
    _items.push_back(node);
    _container->addChild(node);
    // Only the flag is set here, so adding ten items costs one layout, done at the next visit.
    _layoutDirty = true;
}

void GridView::addGridChildren(const std::vector<engine::Node*>& nodes) {
    for (engine::Node* node : nodes) addGridChild(node);
}

void GridView::removeItem(engine::Node* node) {
    if (!node || !_items.contains(node)) return;
    // The pressed item is not retained: forget it before it can go.
    if (node == _pressedItem) _pressedItem = nullptr;
    node->removeFromParent();
    _items.erase(node);
    _layoutDirty = true;
}

engine::Node* GridView::getItemNode(long index) const {
    // Indexes from outside start at 1, while indexOfItem counts from 0 and gives -1 for an absent
    // node. Adding 1 to its result therefore yields 0 for "not in the grid".
    if (index < 1 || index > getItemCount()) return nullptr;
    return _items[static_cast<std::size_t>(index - 1)];
}

void GridView::refresh() {
    _layoutDirty = true;
    if (_adapter) _adapter->refresh();
}

long GridView::indexOfItem(engine::Node* node) const {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i] == node) return static_cast<long>(i);
    }
    return -1;
}

// ---- offsets ---------------------------------------------------------------

void GridView::setContentOffset(float offset) {
    const float before = axisPosition();
    if (_direction == HORIZONTAL) {
        _container->setPosition(offset, _viewSize.height);
    } else {
        _container->setPosition(0, _viewSize.height + offset);
    }
    // A running scroll keeps its remaining distance, so its end has to shift with the content: a
    // jump from 500 to 530 turns a target of 480 into 510.
    if (_autoScrolling) _autoScrollTarget += axisPosition() - before;
}

float GridView::getContentOffset() const {
    if (_direction == HORIZONTAL) return _container->positionX();
    // The container hangs by its top edge, which rests at the view height, so the resting position
    // reads as offset 0.
    return _container->positionY() - _viewSize.height;
}

float GridView::getMaxOffset() const {
    // The sign depends on the direction. A view 300 wide over content 1000 wide gives -700; a view
    // 480 high over content 1200 high gives 720.
    if (_direction == HORIZONTAL) return _lowerBound;
    return _upperBound - _viewSize.height;
}

void GridView::scrollToLeftAndTop(float duration, bool fromOtherEnd) {
    // The request is only noted here and carried out by a later update; a second request before
    // then replaces the first.
    _requestDuration = duration;
    _requestFromOtherEnd = fromOtherEnd;
    _requestTarget = 0;
    _scrollRequestPending = true;
}

void GridView::scrollToRightAndBottom(float duration, bool fromOtherEnd) {
    _requestDuration = duration;
    _requestFromOtherEnd = fromOtherEnd;
    _requestTarget = 1;
    _scrollRequestPending = true;
}

// ---- touches ---------------------------------------------------------------

void GridView::setTouchEnabled(bool enabled) { bindTouchListener(enabled ? this : nullptr); }

void GridView::bindTouchListener(engine::Node* node) {
    // The old listener goes first, so at most one is registered however often this is called. A
    // null node only unbinds.
    if (_touchListener) {
        engine::Director::instance().input().removeListener(_touchListener.get());
        _touchListener.reset();
    }
    if (!node) return;
    _touchListener = engine::TouchListener::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onBegan = [this](engine::Touch* t, engine::InputEvent* e) { return touchBegin(t, e); };
    _touchListener->onMoved = [this](engine::Touch* t, engine::InputEvent* e) { touchMove(t, e); };
    _touchListener->onEnded = [this](engine::Touch* t, engine::InputEvent* e) { touchEnd(t, e); };
    _touchListener->onCancelled = [this](engine::Touch* t, engine::InputEvent* e) { touchCancel(t, e); };
    engine::Director::instance().input().addListener(_touchListener.get(), node);
}

engine::Rect GridView::getViewRect() const {
    const engine::Vec2 origin = convertToWorldSpace(engine::Vec2(0, 0));
    float sx = 1, sy = 1;
    // The size has to follow the scale of the grid and of every ancestor, since touches arrive in
    // world coordinates.
    for (const engine::Node* n = this; n; n = n->parent()) {
        sx *= n->scaleX();
        sy *= n->scaleY();
    }
    engine::Rect rect(origin, engine::Size(_viewSize.width * sx, _viewSize.height * sy));
    // A mirrored view gives a negative width, which contains could not match: origin 300 with
    // width -200 becomes origin 100 with width 200. The height is handled alike.
    if (rect.size.width < 0) {
        rect.origin.x += rect.size.width;
        rect.size.width = -rect.size.width;
    }
    if (rect.size.height < 0) {
        rect.origin.y += rect.size.height;
        rect.size.height = -rect.size.height;
    }
    return rect;
}

engine::Node* GridView::itemAt(engine::Vec2 worldPoint) const {
    // Where items overlap, the first in item order wins; a point between items gives null.
    for (engine::Node* item : _items) {
        const engine::Rect hit(item->convertToWorldSpace(engine::Vec2(0, 0)), item->contentSize());
        if (hit.contains(worldPoint)) return item;
    }
    return nullptr;
}

bool GridView::touchBegin(engine::Touch* touch, engine::InputEvent*) {
    // Returning false leaves the touch unclaimed, so this grid gets no move or end for it.
    if (!isVisible() || !getViewRect().contains(touch->location())) return false;

    stopAutoScroll();
    _pressedItem = itemAt(touch->location());
    _moveDistance = 0;
    // Zero speed also ends a deceleration still running from the last drag: its next step finds
    // nothing left to move and unschedules itself.
    _velocity = engine::Vec2(0, 0);
    // Page snapping measures the distance moved from this position.
    _startPosition = _container->position();

    // Without an adapter the timer is never started, so there are no long presses either.
    if (_adapter && _pressedItem) {
        _adapter->itemDown(_pressedItem);
        scheduleOnce([this](float) { longPressStep(); }, kLongPressDelay, kLongPressKey);
    }
    // Claimed also between items, so a drag can start anywhere in the view.
    return true;
}

void GridView::longPressStep() {
    if (!_pressedItem) return;
    engine::RefPtr<GridView> keep(this);
    _longPressed = true;
    // The index is stored because the item may be gone when the press ends, and both reports
    // should carry the same number.
    _longPressIndex = indexOfItem(_pressedItem) + 1;
    if (_longPressCallback) _longPressCallback(this, _longPressIndex, false);
}

// True means a long press was open and has now been closed. Callers read false as "the timer may
// still be pending" and unschedule it.
bool GridView::endLongPress() {
    if (!_longPressed) return false;
    _longPressed = false;
    if (_longPressCallback) _longPressCallback(this, _longPressIndex, true);
    return true;
}

void GridView::touchMove(engine::Touch* touch, engine::InputEvent*) {
    engine::RefPtr<GridView> keep(this);
    const engine::Vec2 delta = touch->delta();
    // Only the latest move counts, and only along the scroll axis; a deceleration after the
    // release starts from this value.
    _velocity = _direction == HORIZONTAL ? engine::Vec2(delta.x, 0) : engine::Vec2(0, delta.y);

    if (getViewRect().contains(touch->location())) {
        handleMoveLogic(touch);
    } else {
        // Outside the view the content springs back while the finger is away.
        handleReleaseLogic(touch);
    }

    if (_moveDistance <= kDragThreshold) {
        // This sums the path, not the displacement, so moving back and forth counts too. Once over
        // the threshold the sum stays there until the next touch or release, so the item is
        // cancelled just once per drag.
        _moveDistance += delta.length();
        if (_moveDistance > kDragThreshold) {
            if (_adapter && _pressedItem) _adapter->itemCancel(_pressedItem);
            _pressedItem = nullptr;
        }
    }
    if (_moveDistance > kDragThreshold) {
        // A drag ends a long press that has fired, or stops the timer of one that has not.
        if (!endLongPress()) unschedule(kLongPressKey);
    }
}

void GridView::touchEnd(engine::Touch* touch, engine::InputEvent*) {
    engine::RefPtr<GridView> keep(this);
    // Reported before the release logic, so the listener gets the offset at which the finger let
    // go.
    reportScroll(TOUCH_RELEASE);
    handleReleaseLogic(touch);
    _moveDistance = 0;

    if (engine::Node* pressed = _pressedItem) {
        // Cleared before the callbacks run, so that none of them finds a stale pressed item in the
        // grid.
        _pressedItem = nullptr;
        if (_adapter) _adapter->itemUp(pressed);
        // A long press uses up the touch: a click is reported only when none had fired.
        if (!endLongPress()) {
            unschedule(kLongPressKey);
            const long index = indexOfItem(pressed) + 1;
            // itemUp may have taken the item out of the grid; the index is then 0 and no click is
            // reported.
            if (_clickCallback && index >= 1) _clickCallback(this, index);
        }
    } else if (_longPressed) {
        // The long-pressed item left the grid during the press: still end it.
        endLongPress();
    }

    if (_decelerationEnabled) startDeceleration();
}

void GridView::startDeceleration() {
    schedule([this](float dt) { deceleration(dt); }, kDecelerationKey);
}

void GridView::touchCancel(engine::Touch* touch, engine::InputEvent*) {
    engine::RefPtr<GridView> keep(this);
    // A cancelled touch still closes its long press, but it reports no click and starts no
    // deceleration.
    if (!endLongPress()) unschedule(kLongPressKey);
    reportScroll(TOUCH_RELEASE);
    handleReleaseLogic(touch);
    if (_adapter && _pressedItem) _adapter->itemCancel(_pressedItem);
    _pressedItem = nullptr;
}

void GridView::handleMoveLogic(engine::Touch* touch) {
    const engine::Vec2 delta = touch->delta();
    // The position is not clamped here: content can be dragged past its bounds, and the release
    // logic brings it back.
    moveContainerBy(_direction == HORIZONTAL ? delta.x : delta.y);
    if (!_dragging) {
        // The flag falls again when the finger leaves the view, so coming back in reports a new
        // DRAG_START.
        _dragging = true;
        reportScroll(DRAG_START);
    } else {
        reportScroll(DRAG_MOVE);
    }
}

void GridView::handleReleaseLogic(engine::Touch*) {
    _dragging = false;
    countAdjustDistance();
}

// ---- motion ----------------------------------------------------------------

void GridView::moveContainerBy(float delta) {
    if (!_movable) return;
    setAxisPosition(axisPosition() + delta);
    // As in setContentOffset, the target moves along, so a drag or deceleration during an auto
    // scroll does not make its last step jump.
    if (_autoScrolling) _autoScrollTarget += delta;
}

float GridView::axisPosition() const {
    return _direction == HORIZONTAL ? _container->positionX() : _container->positionY();
}

void GridView::setAxisPosition(float position) {
    if (_direction == HORIZONTAL) {
        _container->setPositionX(position);
    } else {
        _container->setPositionY(position);
    }
}

bool GridView::isContainerOutOfBounds() const {
    const float pos = axisPosition();
    return pos < _lowerBound || pos > _upperBound;
}

void GridView::deceleration(float) {
    // Points per frame with a fixed factor: tied to the frame rate on purpose.
    _velocity = _velocity * kDecelerationFactor;
    moveContainerBy(_direction == HORIZONTAL ? _velocity.x : _velocity.y);
    // touchMove zeroes the speed across the scroll axis, so in effect this tests the speed along
    // it. Leaving the bounds ends the glide at once, and countAdjustDistance then springs back or
    // snaps to a page.
    if ((std::fabs(_velocity.x) <= kStopSpeed && std::fabs(_velocity.y) <= kStopSpeed) ||
        isContainerOutOfBounds()) {
        unschedule(kDecelerationKey);
        countAdjustDistance();
    }
}

int GridView::pageAdjustDistance() const {
    // Without a page length there is no page to snap to.
    if (_pageLength <= 0) return 0;
    const float moved = _direction == HORIZONTAL ? _container->positionX() - _startPosition.x
                                                 : _container->positionY() - _startPosition.y;
    const int d = static_cast<int>(moved);
    const int sign = d < 0 ? -1 : (d > 0 ? 1 : 0);
    const int r = std::abs(d) % _pageLength;
    if (r == 0) return 0;
    // With a page of 300, a move of 400 leaves r = 100 and gives -100, back to 300. A move of 500
    // leaves 200 and gives 100, on to 600. A move of -200 gives -100, ending at -300. Exactly half
    // a page goes on to the next one.
    if (r < _pageLength / 2) return -r * sign;
    return (_pageLength - r) * sign;
}

void GridView::countAdjustDistance() {
    const float pos = axisPosition();
    // The bounds come before paging. With bounds 480 and 1200, position 1250 gives distance -50
    // and target 1200. Inside the bounds and without paging the content stays where it is.
    if (pos < _lowerBound || pos > _upperBound) {
        const float bound = pos >= _lowerBound ? _upperBound : _lowerBound;
        const float distance = bound - pos;
        startAutoScroll(distance, distance / kAdjustDuration, bound);
    } else if (_pagingEnabled) {
        const float distance = static_cast<float>(pageAdjustDistance());
        // A distance of 0 still starts a scroll; it completes at its first step, so the listener
        // still hears an end.
        startAutoScroll(distance, distance / kAdjustDuration, pos + distance);
    }
}

void GridView::startAutoScroll(float distance, float speed, float target) {
    _autoScrolling = true;
    _remainingDistance = distance;
    // The speed carries the sign of the distance, which autoScroll relies on to tell when it has
    // arrived.
    _autoScrollSpeed = speed;
    _autoScrollTarget = target;
}

void GridView::stopAutoScroll() { _autoScrolling = false; }

void GridView::autoScroll(float dt) {
    if (_autoScrollStartMark) {
        _autoScrollStartMark = false;
        reportScroll(AUTO_SCROLL_START);
    }
    float step = _autoScrollSpeed * dt;
    _remainingDistance -= step;
    // The scroll is over when the remaining distance reaches or crosses zero. With distance -50
    // and steps of -30, it is -20 after the first step and 10 after the second, which completes
    // it.
    const bool completed = (step <= 0 && _remainingDistance >= 0) || (step > 0 && _remainingDistance <= 0);
    if (completed) {
        _autoScrolling = false;
        _autoScrollStartMark = true;
        // Land exactly: the last step takes back the overshoot. Summing the
        // steps in floats would miss the target by a little, so go to it.
        if (_movable) setAxisPosition(_autoScrollTarget);
    } else if (_movable) {
        setAxisPosition(axisPosition() + step);
    }
    // The position and the running flag are settled before this report, so the listener gets the
    // new offset and may ask for another scroll.
    reportScroll(completed ? AUTO_SCROLL_END : AUTO_SCROLL);
}

void GridView::runScrollRequest() {
    // The target, and the distance to it that the direction of the request allows.
    float target = 0;
    float distance = 0;
    const float pos = [this] {
        // For a scroll from the other end the content first jumps there. The position is read only
        // after the jump, because the distance depends on it.
        if (_requestTarget == 0) {
            if (_requestFromOtherEnd) setContentOffset(getMaxOffset());
        } else if (_requestFromOtherEnd) {
            setContentOffset(0);
        }
        return axisPosition();
    }();
    if (_requestTarget == 0) {
        target = _direction == HORIZONTAL ? 0.0f : _viewSize.height;
        // Going to the start may only move the content one way: sideways from -700 the distance is
        // 700, but from 40, past the edge, it is clamped from -40 to 0.
        distance = _direction == HORIZONTAL ? std::max(target - pos, 0.0f) : std::min(target - pos, 0.0f);
    } else {
        target = _direction == HORIZONTAL ? _viewSize.width - _container->contentSize().width
                                          : _container->contentSize().height;
        distance = _direction == HORIZONTAL ? std::min(target - pos, 0.0f) : std::max(target - pos, 0.0f);
    }
    // When the clamp leaves nothing to scroll, the present position becomes the target, so the
    // content does not jump.
    if (distance == 0) target = pos;
    // Written as a negation so that a duration that is not a number also takes this path instead
    // of being divided by.
    if (!(_requestDuration > 0)) {
        // No time to scroll in: go straight to the target.
        stopAutoScroll();
        if (_movable) setAxisPosition(target);
        reportScroll(AUTO_SCROLL_END);
        return;
    }
    startAutoScroll(distance, distance / _requestDuration, target);
}

void GridView::update(float dt) {
    engine::RefPtr<GridView> keep(this);
    if (_scrollRequestPending) {
        // The wait gives a visit the chance to lay out newly added items first, since the request
        // depends on the container size and bounds set there. After a request has run, the counter
        // goes on from 1, so the next one runs at its second update.
        if (_updateCounter > 1) {
            _scrollRequestPending = false;
            _updateCounter = 0;
            runScrollRequest();
        }
        ++_updateCounter;
    }
    // A request started just above takes its first step in this same update.
    if (_autoScrolling) autoScroll(dt);
}

void GridView::reportScroll(ScrollState state) {
    if (_scrollListener) _scrollListener(state, getContentOffset());
}

// ---- layout and drawing ----------------------------------------------------

namespace {

// Lines needed for count items at perLine a line; a zero perLine gives one
// line for any items.
int64_t linesFor(int64_t count, int64_t perLine) {
    if (count <= 0) return 0;
    if (perLine <= 0) return 1;
    // A partly filled line counts as a whole one: 7 items at 3 a line need 3 lines.
    return count / perLine + (count % perLine ? 1 : 0);
}

} // namespace

void GridView::updateAllItemsPosition() {
    _layoutDirty = false;
    const int64_t count = static_cast<int64_t>(_items.size());
    if (_direction == HORIZONTAL) {
        _columns = linesFor(count, _rows);
    } else {
        _rows = linesFor(count, _columns);
    }
    // A negative count would turn into a huge vector size below, so it is treated as 0.
    const int64_t rows = std::max<int64_t>(_rows, 0);
    const int64_t columns = std::max<int64_t>(_columns, 0);

    // The item at a row and column, or null past the last item (the last
    // line may be partly filled).
    auto itemAtCell = [&](int64_t row, int64_t column) -> engine::Node* {
        // Items fill line by line across the scroll direction. Row 1, column 2 is item 5 both with
        // 2 rows sideways (2 * 2 + 1) and with 3 columns downwards (3 * 1 + 2).
        const int64_t index = _direction == HORIZONTAL ? rows * column + row : columns * row + column;
        return index >= 0 && index < count ? _items[static_cast<std::size_t>(index)] : nullptr;
    };

    std::vector<float> widest(static_cast<std::size_t>(columns), 0.0f);
    std::vector<float> tallest(static_cast<std::size_t>(rows), 0.0f);
    for (int64_t r = 0; r < rows; ++r) {
        for (int64_t c = 0; c < columns; ++c) {
            engine::Node* item = itemAtCell(r, c);
            if (!item) continue;
            const engine::Size s = item->contentSize();
            widest[c] = std::max(widest[c], s.width);
            tallest[r] = std::max(tallest[r], s.height);
        }
    }
    float totalWidth = _leftMargin + _rightMargin;
    // Spacing goes only between columns: three of width 100 with spacing 10 and margins of 5 give
    // 10 + 300 + 20 = 330.
    for (int64_t c = 0; c < columns; ++c) totalWidth += widest[c] + (c + 1 < columns ? _hSpace : 0.0f);
    float totalHeight = _topMargin + _bottomMargin;
    for (int64_t r = 0; r < rows; ++r) totalHeight += tallest[r] + (r + 1 < rows ? _vSpace : 0.0f);

    // The container is never smaller than the view. For short content both bounds therefore
    // coincide, and any drag springs back to the one resting position.
    const engine::Size containerSize(std::max(totalWidth, _viewSize.width),
                                     std::max(totalHeight, _viewSize.height));
    _container->setContentSize(containerSize);
    // The container hangs by its top-left corner, so it moves left from 0 to show later columns
    // but up from the view height to show later rows.
    if (_direction == HORIZONTAL) {
        _lowerBound = _viewSize.width - containerSize.width;
        _upperBound = 0;
    } else {
        _lowerBound = _viewSize.height;
        _upperBound = containerSize.height;
    }

    auto place = [](engine::Node* item, float x, float y) {
        // Items are placed by their centre whatever anchor they came with, because the loops below
        // compute centres.
        item->setIgnoreAnchorForPosition(false);
        item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        item->setPosition(x, y);
    };

    if (_direction == HORIZONTAL) {
        float x = _leftMargin + 0.0f;
        for (int64_t c = 0; c < columns; ++c) {
            float y = containerSize.height - _topMargin;
            for (int64_t r = 0; r < rows; ++r) {
                engine::Node* item = itemAtCell(r, c);
                // Cells fill in order, so the first empty one ends the line.
                if (!item) break;
                const engine::Size s = item->contentSize();
                // Half the height is taken off before placing and half after, which turns the
                // running top edge into a centre and then into the next top edge.
                y -= s.height / 2;
                place(item, x + s.width / 2, y);
                engine::log("x = %f,y = %f", static_cast<double>(x + s.width / 2), static_cast<double>(y));
                y -= s.height / 2 + _vSpace;
            }
            // The step uses the widest item, so columns do not overlap; narrower items line up at
            // the column's left edge.
            x += _hSpace + widest[c];
        }
    } else {
        float y = containerSize.height - _topMargin;
        for (int64_t r = 0; r < rows; ++r) {
            float x = _leftMargin + 10.0f;
            for (int64_t c = 0; c < columns; ++c) {
                engine::Node* item = itemAtCell(r, c);
                if (!item) break;
                const engine::Size s = item->contentSize();
                x += s.width / 2;
                // Here y is the top edge of the row, so items of different heights align at the
                // top. From a top edge of 470, an item 100 high is centred at 420.
                place(item, x, y - s.height / 2);
                x += s.width / 2 + _hSpace;
            }
            y -= _vSpace + tallest[r];
        }
    }
}

void GridView::visit(engine::RenderContext& context, const engine::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // A hidden grid returns above and keeps its layout pending, so its bounds stay as they were
    // until it is shown.
    if (_layoutDirty) updateAllItemsPosition();
    // The children are clipped to the view; inside a clipping ancestor the
    // context clips to the intersection of both.
    const engine::AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    // toWorld is only for the clip; the base visit gets the parent's transform.
    context.pushScissor(engine::Rect(engine::Vec2(0, 0), _viewSize), toWorld);
    engine::Layer::visit(context, parentToWorld);
    // Each push needs its pop, or the clip would go on to cut nodes drawn after this grid.
    context.popScissor();
}
