/*
 * Draws a node's children into an off-screen picture, then paints that picture as a mesh of tiles
 * whose corners come from a DeformGrid. An action moves the corners in current and sets depth and
 * backSide, while original stays fixed and supplies the texture coordinates. visit picks the path:
 * plain Node drawing without a grid, a bare walk of the children in a pass that does not
 * rasterise, and drawDeformed otherwise.
 */
#include "engine/scene/GridNode.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"

namespace engine {

// At least one column and row, so the divisions below never meet zero. A 2x1 grid over 100x50 has
// 3x2 = 6 corners, x running 0, 50, 100 for y = 0 and then again for y = 50. This order must match
// index(): index(1, 1) is 1 * 3 + 1 = 4, the corner at (50, 50).
DeformGrid::DeformGrid(int columns_, int rows_, Size size_)
    : columns(std::max(1, columns_)), rows(std::max(1, rows_)), size(size_) {
    const std::size_t count = static_cast<std::size_t>((columns + 1) * (rows + 1));
    original.reserve(count);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            original.emplace_back(size.width * column / columns, size.height * row / rows);
    reset();
}

// Also gives current, depth and backSide their length, so the constructor depends on it.
void DeformGrid::reset() {
    current = original;
    depth.assign(original.size(), 0.0f);
    backSide.assign(original.size(), false);
}

GridNode* GridNode::create() {
    auto* node = new GridNode();
    node->init();
    return autoreleased(node);
}

// Defined here because the header only declares RenderTarget, and destroying picture_ needs the
// full type.
GridNode::~GridNode() = default;

// Takes ownership, so a pointer got earlier from grid() is no longer valid. The picture is freed
// with the last grid; a new grid may reuse it if the size still fits.
void GridNode::setGrid(std::unique_ptr<DeformGrid> grid) {
    grid_ = std::move(grid);
    if (!grid_) picture_.reset();
}

void GridNode::visit(RenderContext& context, const AffineTransform& parentToWorld) {
    if (!grid_ || !isVisible()) {
        Node::visit(context, parentToWorld);
        return;
    }
    const AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    if (!context.rasterises()) {
        // The frame's own pass: the children are visited as always.
        for (Node* child : children()) child->visit(context, toWorld);
        return;
    }
    drawDeformed(context, toWorld);
}

void GridNode::drawDeformed(RenderContext& context, const AffineTransform& toWorld) {
    // Rounded up so a fractional edge still fits: 100.5 wide needs 101 pixels, and the right
    // corners then get u = 100.5 / 101.
    const int width = static_cast<int>(std::ceil(grid_->size.width));
    const int height = static_cast<int>(std::ceil(grid_->size.height));
    if (width < 1 || height < 1) return;
    if (!picture_ || picture_->pixelWidth() != width || picture_->pixelHeight() != height) {
        picture_.reset(RenderTarget::create(width, height));
        if (!picture_) {
            log("GridNode: no %d x %d picture for its children; drawn undeformed", width, height);
            Node::visit(context, toWorld);
            return;
        }
    }
    // The children as the grid sees them: node space is the picture's space.
    picture_->beginWithClear(Color4B(0, 0, 0, 0));
    // Identity, because toWorld is applied once to the whole mesh at the end.
    for (Node* child : children()) child->visit(*picture_->context(), AffineTransform::identity());
    picture_->end();

    // One quad a tile; tiles further back are drawn first.
    const DeformGrid& g = *grid_;
    std::vector<TexturedVertex> vertices(g.current.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = g.current[i];
        // The picture keeps its bottom row first: v grows with y.
        vertices[i].texCoord = Vec2(g.original[i].x / width, g.original[i].y / height);
        // Corners on the back side are tinted to 170 of 255, about two thirds.
        const uint8_t shade = g.backSide[i] ? 170 : 255;
        vertices[i].color = Color4B(shade, shade, shade, 255);
    }
    struct Tile {
        float depth;
        uint16_t corners[4];
    };
    std::vector<Tile> tiles;
    tiles.reserve(static_cast<std::size_t>(g.columns * g.rows));
    for (int row = 0; row < g.rows; ++row) {
        for (int column = 0; column < g.columns; ++column) {
            Tile tile;
            tile.corners[0] = static_cast<uint16_t>(g.index(column, row));
            tile.corners[1] = static_cast<uint16_t>(g.index(column + 1, row));
            tile.corners[2] = static_cast<uint16_t>(g.index(column + 1, row + 1));
            tile.corners[3] = static_cast<uint16_t>(g.index(column, row + 1));
            tile.depth = 0;
            // The sum of four corners orders tiles just as their average would.
            for (uint16_t corner : tile.corners) tile.depth += g.depth[corner];
            tiles.push_back(tile);
        }
    }
    // Stable, so tiles of equal depth keep their row order and a flat grid draws from the bottom
    // row up.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const Tile& a, const Tile& b) { return a.depth < b.depth; });
    std::vector<uint16_t> indices;
    indices.reserve(tiles.size() * 6);
    for (const Tile& tile : tiles) {
        const uint16_t* c = tile.corners;
        // Two triangles sharing the diagonal from c[0] to c[2]. The first tile of a two-column
        // grid has corners 0, 1, 4, 3 and gives 0, 1, 4, 4, 3, 0.
        indices.insert(indices.end(), {c[0], c[1], c[2], c[2], c[3], c[0]});
    }
    context.drawTriangles(picture_->texture(), vertices.data(), vertices.size(), indices.data(),
                          indices.size(), toWorld);
}

} // namespace engine
