/*
 * Checks the geometry helpers: vertex storage in Polygon, the point-in-polygon test, and the
 * overlap tests between polygons, circles and rectangles. The cases sit mostly on or just beside a
 * boundary, because the helpers treat contact differently. Polygon and circle overlaps count
 * touching as a hit, the rectangle test does not, and a point on a polygon's edge counts on some
 * sides only. The functions are called directly with shapes built in place, so the tests depend on
 * no set-up or order.
 */
#include "VimbaFramework/Util/Collision.h"
#include "VimbaFramework/Util/Polygon.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"

using engine::Vec2;
using vimbaFramework::Polygon;

namespace {

// The corners run counter-clockwise from (x, y) when y points up.
Polygon square(float x, float y, float side) {
    return Polygon({Vec2(x, y), Vec2(x + side, y), Vec2(x + side, y + side), Vec2(x, y + side)});
}

TEST(PolygonTest, HoldsVerticesInOrder) {
    Polygon p;
    p.addVec(Vec2(1, 2));
    p.addVec(Vec2(3, 4));
    Polygon copy = p;
    copy.addVec(Vec2(5, 6));
    EXPECT_EQ(p.getVecNum(), 2);
    EXPECT_EQ(copy.getVecNum(), 3);
    EXPECT_EQ(p.getVectAt(1), Vec2(3, 4));
}

// The lower and left edges of the box belong to it, the upper and right ones do not. A point on
// the border between two adjoining boxes therefore falls in just one of them.
TEST(PolygonTest, PointInPolygonUsesHalfOpenEdges) {
    const Polygon box = square(0, 0, 100);
    // A diamond whose left and right vertices sit at y = 50, and a shape
    // with a vertex at (50, 50) where both edges lie above (a notch).
    const Polygon diamond({Vec2(50, 0), Vec2(100, 50), Vec2(50, 100), Vec2(0, 50)});
    // Both edges at the tip rise from y = 50, so a level line through it meets two edges at one
    // point. Counting crossings to the right of (20, 50) gives those two and the side x = 100, an
    // odd three, so inside. From (-5, 50) the left side is added, which makes four, so outside.
    const Polygon notch({Vec2(0, 0), Vec2(100, 0), Vec2(100, 100), Vec2(50, 50), Vec2(0, 100)});
    // All edges lie level at y = 10 and enclose no area, so even a point on the line is outside.
    const Polygon flat({Vec2(0, 10), Vec2(50, 10), Vec2(100, 10)});
    struct Case {
        const char* name;
        const Polygon* polygon;
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {"centre", &box, Vec2(50, 50), true},
        {"right of it", &box, Vec2(150, 50), false},
        {"left of it", &box, Vec2(-1, 50), false},
        {"bottom edge", &box, Vec2(50, 0), true},
        {"top edge", &box, Vec2(50, 100), false},
        {"left edge", &box, Vec2(0, 50), true},
        {"right edge", &box, Vec2(100, 50), false},
        {"level with a side vertex, inside", &diamond, Vec2(40, 50), true},
        {"level with a side vertex, outside", &diamond, Vec2(-10, 50), false},
        {"level with a notch vertex, left of it", &notch, Vec2(20, 50), true},
        {"level with a notch vertex, right of it", &notch, Vec2(80, 50), true},
        {"level with the notch tip, outside", &notch, Vec2(-5, 50), false},
        {"a flat outline", &flat, Vec2(50, 10), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ptInPolygon(c.point, *c.polygon), c.inside) << c.name;
    }
    // Outlines of no or one vertex enclose nothing and must give false without reading a missing
    // vertex.
    EXPECT_FALSE(ptInPolygon(Vec2(0, 0), Polygon()));
    EXPECT_FALSE(ptInPolygon(Vec2(0, 0), Polygon({Vec2(0, 0)})));
}

// Two convex shapes are apart when their projections on the normal of some edge do not meet. In
// the last case the x and y ranges overlap, 0 to 10 against 0 to 30. Along the slanted edge's
// normal, though, x + y reaches only 20 on the square and starts at 30 on the triangle.
TEST(CollisionTest, PolygonsOverlapUnlessAnAxisSeparatesThem) {
    const Polygon a = square(0, 0, 100);
    const Polygon triangle({Vec2(150, 0), Vec2(250, 0), Vec2(150, 100)});
    EXPECT_TRUE(polygonCollision(a, square(100, 0, 100))); // shared edge: touching
    EXPECT_TRUE(polygonCollision(a, square(50, 50, 100)));
    EXPECT_FALSE(polygonCollision(a, square(101, 0, 100)));
    EXPECT_FALSE(polygonCollision(a, triangle));
    EXPECT_FALSE(polygonCollision(square(0, 0, 10), Polygon({Vec2(15, 0), Vec2(30, 0), Vec2(15, 15)})));
    // Separated only along the triangle's slanted edge.
    EXPECT_FALSE(polygonCollision(square(0, 0, 10), Polygon({Vec2(30, 0), Vec2(0, 30), Vec2(30, 30)})));
}

TEST(CollisionTest, PolygonAgainstCircle) {
    const Polygon box = square(0, 0, 100);
    EXPECT_TRUE(polygonCircleCollision(box, Circle{Vec2(50, 50), 5}));
    EXPECT_TRUE(polygonCircleCollision(box, Circle{Vec2(110, 50), 10})); // touching the side
    // The circle's nearest point is at x = 101, one unit off the side.
    EXPECT_FALSE(polygonCircleCollision(box, Circle{Vec2(111, 50), 10}));
    // Beyond a corner: only the corner axis separates them.
    EXPECT_FALSE(polygonCircleCollision(box, Circle{Vec2(108, 108), 10}));
    // The centre is sqrt(72), about 8.5, from the corner and so within the radius; at (108, 108)
    // it is sqrt(128), about 11.3.
    EXPECT_TRUE(polygonCircleCollision(box, Circle{Vec2(106, 106), 10}));
}

// No vertices means nothing to project, so the answer is false on either side of the call, and the
// case is logged.
TEST(CollisionTest, APolygonWithoutVerticesOverlapsNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(polygonCollision(Polygon(), square(0, 0, 10)));
    EXPECT_FALSE(polygonCollision(square(0, 0, 10), Polygon()));
    EXPECT_FALSE(polygonCircleCollision(Polygon(), Circle{Vec2(0, 0), 10}));
    EXPECT_TRUE(log.contains("polygon without vertices"));
}

// The radii add up to 20, and a distance equal to that sum still counts.
TEST(CollisionTest, CirclesTouchingCollide) {
    EXPECT_TRUE(circleCollision(Circle{Vec2(0, 0), 10}, Circle{Vec2(20, 0), 10}));
    EXPECT_FALSE(circleCollision(Circle{Vec2(0, 0), 10}, Circle{Vec2(20.001f, 0), 10}));
}

TEST(CollisionTest, RectangleAgainstCircle) {
    // The rectangle spans 0 to 100 on both axes, with y pointing up.
    const Rectangl rect{0, 100, 100, 0};
    struct Case {
        Vec2 centre;
        bool hit;
    };
    // Grown by the radius, the box spans -10 to 110 with its border excluded, so a centre at x =
    // -10 or y = 110 misses. Past a corner the distance to that corner decides: 11.3 misses and
    // 7.1 hits.
    const Case cases[] = {
        {Vec2(50, 50), true},   {Vec2(-8, 108), false}, // beyond the top-left corner, sqrt(128) from it
        {Vec2(-5, 105), true},                          // sqrt(50) from the corner
        {Vec2(108, -8), false},                         // bottom-right corner
        {Vec2(-9, 50), true},                           // beside the left edge, no corner check
        {Vec2(-10, 50), false},                         // the expanded box is strict
        {Vec2(50, 110), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rectangleCircleCollision(rect, Circle{c.centre, 10}), c.hit)
            << c.centre.x << "," << c.centre.y;
    }
}

} // namespace
