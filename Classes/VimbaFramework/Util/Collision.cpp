#include "VimbaFramework/Util/Collision.h"

#include <cmath>

#include "VimbaFramework/Util/Geometry.h"
#include "engine/base/Log.h"

using vimbaFramework::dotProduct;
using vimbaFramework::pointDifference;
using vimbaFramework::Polygon;

namespace {

struct Interval {
    float min;
    float max;
};

float vectorLength(const engine::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

engine::Vec2 perpendicular(const engine::Vec2& v) { return engine::Vec2(std::trunc(-v.y), std::trunc(v.x)); }

float squaredDistance(const engine::Vec2& a, const engine::Vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

Interval project(const engine::Vec2& axis, const Polygon& polygon) {
    const float first = dotProduct(axis, polygon.getVectAt(0));
    Interval r{first, first};
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        const float d = dotProduct(axis, polygon.getVectAt(i));
        if (d < r.min)
            r.min = d;
        else if (d > r.max)
            r.max = d;
    }
    return r;
}

Interval project(const engine::Vec2& axis, const Circle& circle) {
    const float c = dotProduct(axis, circle.center);
    const float l = vectorLength(axis);
    return {c - circle.radius * l, c + circle.radius * l};
}

// Above 0: the intervals are apart.
float intervalDistance(const Interval& a, const Interval& b) {
    return a.min < b.min ? b.min - a.max : a.min - b.max;
}

// The edge of vertex i runs from vertex i back to vertex i - 1.
engine::Vec2 edgeAxis(const Polygon& polygon, int i) {
    const int n = polygon.getVecNum();
    const engine::Vec2& current = polygon.getVectAt(i);
    const engine::Vec2& previous = polygon.getVectAt((i + n - 1) % n);
    return perpendicular(pointDifference(current, previous));
}

bool separatedByEdges(const Polygon& edges, const Polygon& a, const Polygon& b) {
    for (int i = 0; i < edges.getVecNum(); ++i) {
        const engine::Vec2 axis = edgeAxis(edges, i);
        if (intervalDistance(project(axis, a), project(axis, b)) > 0) return true;
    }
    return false;
}

// A polygon without vertices has no extent to project; it overlaps nothing.
bool hasNoVertices(const Polygon& polygon) {
    if (polygon.getVecNum() > 0) return false;
    engine::log("Collision test with a polygon without vertices: no overlap");
    return true;
}

} // namespace

bool polygonCollision(const Polygon& a, const Polygon& b) {
    if (hasNoVertices(a) || hasNoVertices(b)) return false;
    return !separatedByEdges(a, a, b) && !separatedByEdges(b, a, b);
}

bool polygonCircleCollision(const Polygon& polygon, const Circle& circle) {
    if (hasNoVertices(polygon)) return false;
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        const engine::Vec2 axis = edgeAxis(polygon, i);
        if (intervalDistance(project(axis, polygon), project(axis, circle)) > 0) return false;
    }
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        const engine::Vec2 axis = pointDifference(circle.center, polygon.getVectAt(i));
        if (intervalDistance(project(axis, polygon), project(axis, circle)) > 0) return false;
    }
    return true;
}

bool circleCollision(const Circle& a, const Circle& b) {
    const float reach = a.radius + b.radius;
    return reach * reach >= squaredDistance(a.center, b.center);
}

bool rectangleCircleCollision(const Rectangl& rect, const Circle& circle) {
    const float cx = circle.center.x;
    const float cy = circle.center.y;
    const float r = circle.radius;
    if (!(rect.left - r < cx && cx < rect.right + r && rect.bottom - r < cy && cy < rect.top + r))
        return false;

    bool beyondCorner = true;
    engine::Vec2 corner;
    if (cx < rect.left && cy > rect.top)
        corner = engine::Vec2(rect.left, rect.top);
    else if (cx > rect.right && cy > rect.top)
        corner = engine::Vec2(rect.right, rect.top);
    else if (cx < rect.left && cy < rect.bottom)
        corner = engine::Vec2(rect.left, rect.bottom);
    else if (cx > rect.right && cy < rect.bottom)
        corner = engine::Vec2(rect.right, rect.bottom);
    else
        beyondCorner = false;
    if (beyondCorner) {
        corner = engine::Vec2(std::trunc(corner.x), std::trunc(corner.y));
        if (r * r < squaredDistance(corner, circle.center)) return false;
    }
    return true;
}
