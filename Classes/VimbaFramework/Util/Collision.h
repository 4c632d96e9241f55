// Overlap tests between polygons, circles and axis-aligned rectangles by
// separating axes; touching counts as overlap.
#pragma once

#include "VimbaFramework/Util/Polygon.h"
#include "engine/base/Math.h"

struct Circle {
    engine::Vec2 center;
    float radius = 0;
};

// y points up: bottom < top.
struct Rectangl {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// A polygon without vertices overlaps nothing (logged).
bool polygonCollision(const vimbaFramework::Polygon& a, const vimbaFramework::Polygon& b);
bool polygonCircleCollision(const vimbaFramework::Polygon& polygon, const Circle& circle);
bool circleCollision(const Circle& a, const Circle& b);
bool rectangleCircleCollision(const Rectangl& rectangle, const Circle& circle);
