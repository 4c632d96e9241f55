/*
 * Fits a fixed design area to a screen of another shape and places nodes, points and rectangles on
 * it. setupVisibleRect has to run first: it widens or heightens the design size to the frame's
 * shape and keeps the margin on each side in _designOffset. setPosition and getPosition take
 * distances from the chosen border, while the Adapted methods take design coordinates and keep a
 * point's distance to that border.
 */
#include "VimbaFramework/Util/TQVisibleRect.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

engine::Size TQVisibleRect::_designSize;
engine::Size TQVisibleRect::_frameSize;
engine::Size TQVisibleRect::_realDesignSize;
float TQVisibleRect::_realDesignScale = 0;
engine::Vec2 TQVisibleRect::_designOffset;

namespace {

engine::Size visibleSize() { return engine::Director::instance().visibleSize(); }

} // namespace

void TQVisibleRect::setupVisibleRect(float width, float height) {
    engine::View* view = engine::Director::instance().view();
    const engine::Size frame = view ? view->frameSize() : engine::Size();
    // A zero side would make the scale infinite: report it and keep the values.
    if (!(width > 0 && height > 0 && frame.width > 0 && frame.height > 0)) {
        engine::log("Failed to set up the visible rect: design size %.1f x %.1f, frame size %.1f x %.1f",
                    width, height, frame.width, frame.height);
        return;
    }
    _designSize = engine::Size(width, height);
    _frameSize = frame;
    // The smaller ratio keeps the whole design area visible. Design 900 x 600 on a 2400 x 1200
    // frame gives min(2.67, 2) = 2, a real design size of 1200 x 600 and an offset of (150, 0).
    const float scale = std::min(frame.width / width, frame.height / height);
    _realDesignScale = 1 / scale;
    _realDesignSize = engine::Size(frame.width / scale, frame.height / scale);
    _designOffset = engine::Vec2((_realDesignSize.width - width) / 2, (_realDesignSize.height - height) / 2);
    // This size has the frame's own proportions, so both axes scale alike and NoBorder crops
    // nothing.
    view->setDesignResolution(_realDesignSize, engine::ResolutionPolicy::NoBorder);
}

void TQVisibleRect::setPosition(engine::Node* node, float x, float y, int horizontal, int vertical) {
    if (!node) return;
    const engine::Size V = visibleSize();
    const engine::Size C = node->contentSize();
    const engine::Vec2 P = node->anchorPoint();
    // Centre is tested first and wins over a side flag; with no flag x is used as it is. For the
    // right border x is the gap to the node's edge: on a width of 1200, a gap of 20 and a node 100
    // wide with anchor 0.5 give 1200 - 20 - 50 = 1130.
    if (horizontal & BORDER_CENTER)
        x = x + _designOffset.x;
    else if (horizontal & BORDER_LEFT)
        x = x + C.width * P.x;
    else if (horizontal & BORDER_RIGHT)
        x = V.width - x - C.width * (1 - P.x);
    if (vertical & BORDER_CENTER)
        y = y + _designOffset.y;
    else if (vertical & BORDER_BOTTOM)
        y = y + C.height * P.y;
    else if (vertical & BORDER_TOP)
        y = V.height - y - C.height * (1 - P.y);
    node->setPosition(engine::Vec2(x, y));
}

void TQVisibleRect::setPosition(engine::Node* node, engine::Vec2 point, int horizontal, int vertical) {
    setPosition(node, point.x, point.y, horizontal, vertical);
}

engine::Vec2 TQVisibleRect::getPosition(float x, float y, int horizontal, int vertical) {
    const engine::Size V = visibleSize();
    // There is no node size to allow for, so left and bottom coordinates need no change.
    if (horizontal & BORDER_CENTER)
        x = x + _designOffset.x;
    else if (horizontal & BORDER_RIGHT)
        x = V.width - x;
    if (vertical & BORDER_CENTER)
        y = y + _designOffset.y;
    else if (vertical & BORDER_TOP)
        y = V.height - y;
    return engine::Vec2(x, y);
}

void TQVisibleRect::getPosition(std::vector<engine::Vec2>& points, int horizontal, int vertical) {
    for (engine::Vec2& p : points) p = getPosition(p.x, p.y, horizontal, vertical);
}

void TQVisibleRect::setPositionAdapted(engine::Node* node, float x, float y, int horizontal, int vertical) {
    if (node) node->setPosition(getPositionAdapted(engine::Vec2(x, y), horizontal, vertical));
}

void TQVisibleRect::setPositionAdapted(engine::Node* node, engine::Vec2 point, int horizontal, int vertical) {
    setPositionAdapted(node, point.x, point.y, horizontal, vertical);
}

engine::Vec2 TQVisibleRect::getPositionAdapted(engine::Vec2 point, int horizontal, int vertical) {
    // The point is first shifted as for the centre, then the shift is undone for left or doubled
    // for right. With an offset of 150, x = 100 becomes 250 centred, 100 at the left and 400 at
    // the right.
    float x = point.x + _designOffset.x;
    if (horizontal & BORDER_LEFT)
        x -= _designOffset.x;
    else if (horizontal & BORDER_RIGHT)
        x += _designOffset.x;
    float y = point.y + _designOffset.y;
    if (vertical & BORDER_TOP)
        y += _designOffset.y;
    else if (vertical & BORDER_BOTTOM)
        y -= _designOffset.y;
    return engine::Vec2(x, y);
}

void TQVisibleRect::getPositionAdapted(std::vector<engine::Vec2>& points, int horizontal, int vertical) {
    // The points are replaced in place, so a second call on the same list would apply the shift
    // again.
    for (engine::Vec2& p : points) p = getPositionAdapted(p, horizontal, vertical);
}

engine::Rect TQVisibleRect::getRectAdapted(float x, float y, float width, float height, int horizontal,
                                           int vertical) {
    // Only the origin moves; width and height stay in design points.
    return engine::Rect(getPositionAdapted(engine::Vec2(x, y), horizontal, vertical),
                        engine::Size(width, height));
}

engine::Rect TQVisibleRect::getRectAdapted(const engine::Rect& rect, int horizontal, int vertical) {
    return engine::Rect(getPositionAdapted(rect.origin, horizontal, vertical), rect.size);
}

void TQVisibleRect::getRectAdapted(std::vector<engine::Rect>& rects, int horizontal, int vertical) {
    for (engine::Rect& r : rects) r = getRectAdapted(r, horizontal, vertical);
}

engine::Vec2 TQVisibleRect::getDesignCenter() {
    // In design coordinates, without the offset: 900 x 600 gives (450, 300), while
    // getCenterOfScene gives (600, 300) for a visible size of 1200 x 600.
    return engine::Vec2(_designSize.width / 2, _designSize.height / 2);
}

engine::Vec2 TQVisibleRect::getCenterOfScene() {
    const engine::Size V = visibleSize();
    return engine::Vec2(V.width / 2, V.height / 2);
}

engine::Rect TQVisibleRect::getMoveRect(engine::Node* node) {
    if (!node) return engine::Rect();
    const engine::Size V = visibleSize();
    const engine::Size C = node->contentSize();
    const engine::Vec2 P = node->anchorPoint();
    return engine::Rect(C.width * P.x, C.height * P.y, V.width - C.width * (1 - P.x),
                        V.height - C.height * (1 - P.y));
}
