// Picture helpers shared by the widget kinds: the size of a picture file found
// through the search paths, and drawing a picture into a widget's rectangle.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

class RenderContext;

namespace ui_picture {

// The picture's size in points; false when it cannot be found or read.
bool sizeOf(const std::string& path, Size& out);

// Draws the picture stretched over dest (node space); nothing for an empty
// path or a picture that cannot be loaded.
void draw(RenderContext& context, const std::string& path, const Rect& dest, const AffineTransform& nodeToWorld,
          Color3B color, uint8_t opacity);

} // namespace ui_picture
} // namespace engine
