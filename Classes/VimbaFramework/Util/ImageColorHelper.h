// Hue, saturation and brightness changes on an RGBA picture in memory, in
// integer arithmetic, and the colour of one pixel. Framework tools; the game
// itself does not call them.
#pragma once

#include "engine/base/Math.h"

namespace engine {
class Image;
}

class ImageColorHelper {
public:
    // Changes the picture in place and returns it: hue in degrees, saturation
    // and brightness in percent. Black pixels and alpha never change. Null
    // (logged) for a picture without pixels.
    static engine::Image* imageWithHSB(engine::Image* image, int hue, int saturation, int brightness);
    // The pixel at column (int) x, row (int) y; transparent black outside the picture.
    static engine::Color4B readImageRGBA(const engine::Image* image, engine::Vec2 point);
};
