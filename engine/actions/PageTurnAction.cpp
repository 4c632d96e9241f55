// The page turn: a fold line perpendicular to the direction of the turn
// rolls across the page from its bottom-right corner. Points the fold has not
// reached lie flat; points just past it wrap round a cylinder of the fold's
// radius (lifted towards the viewer); points further on lie turned over,
// mirrored beyond the fold. At the end the fold has passed the far corner by
// half the cylinder's turn, so the whole page lies outside its own area.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/GridNode.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kMaxTiles = 200; // a side; keeps the corner count within 16-bit indices

class PageTurnAction : public TimedAction {
public:
    PageTurnAction(float duration, int columns, int rows)
        : TimedAction(duration), columns_(std::clamp(columns, 1, kMaxTiles)),
          rows_(std::clamp(rows, 1, kMaxTiles)) {}

    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        node_ = dynamic_cast<GridNode*>(target);
        if (!node_) {
            log("pageTurn3D: the target is not a grid node; nothing turns");
            return;
        }
        node_->setGrid(std::make_unique<DeformGrid>(columns_, rows_, node_->contentSize()));
    }

    void update(float t) override {
        if (!node_ || !node_->grid()) return;
        DeformGrid& grid = *node_->grid();
        const float w = grid.size.width, h = grid.size.height;
        // Towards the top-left, a little upward: the corner leads the turn.
        const Vec2 raw(-1.0f, 0.35f);
        const Vec2 direction = raw * (1.0f / raw.length());
        const Vec2 corner(w, 0);
        const float radius = std::max(1.0f, std::min(w, h) / 10.0f);
        const float reach = w * -direction.x + h * direction.y; // the far corner along the turn
        const float travelled = std::clamp(t, 0.0f, 1.0f) * (reach + kPi * radius);
        for (std::size_t i = 0; i < grid.original.size(); ++i) {
            const Vec2 p = grid.original[i];
            // How far the fold has gone past this point.
            const float past = travelled - (p - corner).dot(direction);
            float shift = 0, depth = 0;
            bool back = false;
            if (past > 0 && past < kPi * radius) {
                const float angle = past / radius;
                shift = past - radius * std::sin(angle);
                depth = radius * (1 - std::cos(angle));
                back = angle > kPi / 2;
            } else if (past >= kPi * radius) {
                shift = 2 * past - kPi * radius;
                depth = 2 * radius;
                back = true;
            }
            grid.current[i] = p + direction * shift;
            grid.depth[i] = depth;
            grid.backSide[i] = back;
        }
    }

    Action* clone() const override { return autoreleased(new PageTurnAction(duration_, columns_, rows_)); }

private:
    int columns_, rows_;
    GridNode* node_ = nullptr; // the target, kept alive by the action manager
};

} // namespace

namespace act {

TimedAction* pageTurn3D(float duration, int columns, int rows) {
    return autoreleased(new PageTurnAction(duration, columns, rows));
}

} // namespace act
} // namespace engine
