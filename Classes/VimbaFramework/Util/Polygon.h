// A closed outline in design points; the garden's plots use it as the hit
// area that a touch is tested against.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace vimbaFramework {

class Polygon {
public:
    Polygon() = default;
    explicit Polygon(const std::vector<engine::Vec2>& vertices) : _vertices(vertices) {}

    void addVec(const engine::Vec2& point) { _vertices.push_back(point); }
    // Index must be below getVecNum().
    const engine::Vec2& getVectAt(int index) const { return _vertices.at(static_cast<std::size_t>(index)); }
    int getVecNum() const { return static_cast<int>(_vertices.size()); }
    void draw() {}

private:
    std::vector<engine::Vec2> _vertices;
};

} // namespace vimbaFramework

// Even-odd rule with a ray to the right; lower edge ends belong to the edge.
bool ptInPolygon(const engine::Vec2& point, const vimbaFramework::Polygon& polygon);
