// Small vector helpers for the polygon and collision tests. They are static,
// so every source that includes this header has its own copy.
#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace vimbaFramework {

static inline engine::Vec2 makePoint(int x, int y) {
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

static inline float dotProduct(const engine::Vec2& a, const engine::Vec2& b) { return a.x * b.x + a.y * b.y; }

// Components are cut to whole numbers toward zero: the plot outlines are
// whole design points and the separating axes are built the same way.
static inline engine::Vec2 pointDifference(const engine::Vec2& a, const engine::Vec2& b) {
    return engine::Vec2(std::trunc(a.x - b.x), std::trunc(a.y - b.y));
}

} // namespace vimbaFramework
