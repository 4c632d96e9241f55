/*
 * Tests whether a point lies inside a polygon by counting the edges that a ray toward larger x
 * crosses; an odd count means inside.
 */
#include "VimbaFramework/Util/Polygon.h"

#include <algorithm>

bool ptInPolygon(const engine::Vec2& point, const vimbaFramework::Polygon& polygon) {
    const int n = polygon.getVecNum();
    if (n < 2) return false;
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const engine::Vec2& a = polygon.getVectAt(i);
        const engine::Vec2& b = polygon.getVectAt((i + 1) % n);
        if (a.y == b.y) continue;
        // The upper end is excluded, so a vertex shared by two rising edges counts once.
        if (point.y < std::min(a.y, b.y) || point.y >= std::max(a.y, b.y)) continue;
        const double x = (static_cast<double>(point.y) - a.y) * (static_cast<double>(b.x) - a.x) /
                             (static_cast<double>(b.y) - a.y) +
                         a.x;
        if (x > point.x) ++crossings;
    }
    return (crossings % 2) == 1;
}
