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
void draw(RenderContext& context, const std::string& path, const Rect& dest,
          const AffineTransform& nodeToWorld, Color3B color, uint8_t opacity);

// Draws only a part of the picture over dest: part gives fractions of the
// picture (0..1, from its left end and first row), so a loading bar shows the
// filled share of its picture instead of squeezing all of it.
void drawPart(RenderContext& context, const std::string& path, const Rect& part, const Rect& dest,
              const AffineTransform& nodeToWorld, Color3B color, uint8_t opacity);

} // namespace ui_picture
} // namespace engine
