// A node whose children a grid action can deform: while a grid is set, the
// children are drawn into an off-screen picture of the node's content size,
// and that picture is drawn as a mesh of tiles whose corners the action moves
// (a page turn curls it away). Without a grid it draws as a plain node.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTarget;

// The tile corners of a grid over a w x h area: (columns + 1) x (rows + 1)
// points, row by row from the bottom, each with its place now and a depth
// that orders the tiles (larger in front) and darkens a tile's back side.
struct DeformGrid {
    int columns = 0, rows = 0;
    Size size;
    std::vector<Vec2> original; // node space, where the corner sits undeformed
    std::vector<Vec2> current;  // where the action has moved it
    std::vector<float> depth;   // 0: flat on the page
    std::vector<bool> backSide; // the tile corner shows the page's back

    DeformGrid(int columns, int rows, Size size);
    int index(int column, int row) const { return row * (columns + 1) + column; }
    // Every corner back in its original place.
    void reset();
};

class GridNode : public Node {
public:
    static GridNode* create();
    ~GridNode() override;

    // The grid the running action deforms; null while none is set.
    DeformGrid* grid() const { return grid_.get(); }
    void setGrid(std::unique_ptr<DeformGrid> grid);

    void visit(RenderContext& context, const AffineTransform& parentToWorld) override;

protected:
    GridNode() = default;

private:
    void drawDeformed(RenderContext& context, const AffineTransform& toWorld);

    std::unique_ptr<DeformGrid> grid_;
    RefPtr<RenderTarget> picture_;
};

} // namespace engine
