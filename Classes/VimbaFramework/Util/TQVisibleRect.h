// A self-contained screen fit: design size, visible design size, scale and
// centring offset from the view's frame size, and node placement against the
// borders of the visible area. Framework tool; the game's own screen fit is
// the launch base's.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Node;
}

// Which border a coordinate is measured from; the horizontal argument uses
// centre, left and right, the vertical one centre, top and bottom.
enum BorderType {
    BORDER_CENTER = 1,
    BORDER_LEFT = 2,
    BORDER_RIGHT = 4,
    BORDER_TOP = 8,
    BORDER_BOTTOM = 16,
};

class TQVisibleRect {
public:
    // Computes the stored values from the view's frame and sets the view's
    // design resolution to the real design size with the no-border policy.
    static void setupVisibleRect(float width, float height);

    static void setPosition(engine::Node* node, float x, float y, int horizontal, int vertical);
    static void setPosition(engine::Node* node, engine::Vec2 point, int horizontal, int vertical);
    static engine::Vec2 getPosition(float x, float y, int horizontal, int vertical);
    static void getPosition(std::vector<engine::Vec2>& points, int horizontal, int vertical);

    static void setPositionAdapted(engine::Node* node, float x, float y, int horizontal, int vertical);
    static void setPositionAdapted(engine::Node* node, engine::Vec2 point, int horizontal, int vertical);
    static engine::Vec2 getPositionAdapted(engine::Vec2 point, int horizontal, int vertical);
    static void getPositionAdapted(std::vector<engine::Vec2>& points, int horizontal, int vertical);
    static engine::Rect getRectAdapted(float x, float y, float width, float height, int horizontal,
                                       int vertical);
    static engine::Rect getRectAdapted(const engine::Rect& rect, int horizontal, int vertical);
    static void getRectAdapted(std::vector<engine::Rect>& rects, int horizontal, int vertical);

    static engine::Size getDesignSize() { return _designSize; }
    static engine::Size getFrameSize() { return _frameSize; }
    static engine::Size getRealDesignSize() { return _realDesignSize; }
    static float getRealDesignScale() { return _realDesignScale; }
    static engine::Vec2 getDesignOffset() { return _designOffset; }
    static engine::Vec2 getDesignCenter();
    static engine::Vec2 getCenterOfScene();
    // Origin: the lowest position at which the node is fully visible; the
    // size fields hold the highest (not a width and a height).
    static engine::Rect getMoveRect(engine::Node* node);

private:
    static engine::Size _designSize;
    static engine::Size _frameSize;
    static engine::Size _realDesignSize;
    static float _realDesignScale;
    static engine::Vec2 _designOffset;
};
