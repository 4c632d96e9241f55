// The drawing primitives every node kind uses: textured rectangles and
// triangles, filled rectangles, text, scissor rectangles and stencils. A
// context draws at once into an RGBA canvas (a render target's texture or a
// screen capture); nodes reach it through Node::visit and Node::draw.
//
// Coordinates: nodes pass rectangles and vertices in their own space plus
// their node-to-world transform; world space is design points with y up.
// The context maps world points to canvas pixels. Canvas pixels hold
// premultiplied alpha; colours passed in here are straight (not premultiplied).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Texture;

// A drawing of part of a texture into a rectangle of node space.
struct TextureDraw {
    const Texture* texture = nullptr;
    // Texels of the texture, origin at its first row's left end; an empty
    // rectangle means the whole texture.
    Rect source;
    // The source is stored turned a quarter turn clockwise in the texture (a
    // packed frame); source then gives the stored, turned, extent.
    bool rotated = false;
    Rect dest; // node space, points
    bool flipX = false, flipY = false;
    Color3B color = Color3B::white(); // multiplies the texels
    uint8_t opacity = 255;
    BlendFunc blend = BlendFunc::premultipliedAlpha();
};

// One vertex of a textured (or, without a texture, plainly coloured) triangle.
struct TexturedVertex {
    Vec2 position;                        // node space
    Vec2 texCoord;                        // 0..1 across the texture, v = 0 at its first row
    Color4B color = {255, 255, 255, 255}; // straight tint and opacity
};

enum class TextAlignH : uint8_t { Left, Center, Right };
enum class TextAlignV : uint8_t { Top, Center, Bottom };

struct TextStyle {
    // Resolved through the search paths; a missing font falls back to the
    // installed default font (logged once per file).
    std::string fontFile;
    float fontSize = 24; // points, the height of one em
    Color4B color = {255, 255, 255, 255};
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
};

// Pixels a context draws into: width x height, 4 bytes a pixel, premultiplied
// RGBA, row 0 at the bottom (world y grows with the row index).
struct CanvasPixels {
    uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
};

class RenderContext {
public:
    // worldToCanvas maps world points to canvas pixels (identity for a render target).
    RenderContext(CanvasPixels canvas, const AffineTransform& worldToCanvas = AffineTransform::identity());
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    CanvasPixels canvas() const { return canvas_; }
    // False for a context without pixels (the frame's own pass over the
    // running scene): nodes are visited but nothing is drawn.
    bool rasterises() const { return canvas_.data != nullptr; }
    const AffineTransform& worldToCanvas() const { return worldToCanvas_; }

    // Sets every pixel (scissor and stencil ignored).
    void clear(Color4B color);

    // --- drawing -------------------------------------------------------------
    void drawTexture(const TextureDraw& draw, const AffineTransform& nodeToWorld);
    void fillRect(const Rect& rect, const AffineTransform& nodeToWorld, Color4B color,
                  BlendFunc blend = BlendFunc::premultipliedAlpha());
    // Triangles by index triples; a null texture fills with the vertex colours.
    void drawTriangles(const Texture* texture, const TexturedVertex* vertices, std::size_t vertexCount,
                       const uint16_t* indices, std::size_t indexCount, const AffineTransform& nodeToWorld,
                       BlendFunc blend = BlendFunc::premultipliedAlpha());
    // Lays the UTF-8 text out in the box (node space) with line wrapping at
    // the box width (no wrapping when the width is 0) and the style's
    // alignment; a box of width or height 0 takes the text's width or height
    // (from the box's origin). Text taller than the box overflows it.
    void drawText(const std::string& text, const TextStyle& style, const Rect& box,
                  const AffineTransform& nodeToWorld, uint8_t opacity = 255);
    // The size the text takes, wrapped at maxWidth (0: no wrapping).
    static Size measureText(const std::string& text, const TextStyle& style, float maxWidth = 0);

    // --- clipping ------------------------------------------------------------
    // Limits drawing to the rectangle's world bounding box, intersected with
    // the scissor in force. Pops pair with pushes.
    void pushScissor(const Rect& rect, const AffineTransform& nodeToWorld);
    void popScissor();

    // Stencil for clipping nodes, in three steps:
    //   pushStencil(threshold, inverted);  draws now only mark the stencil: a
    //       pixel counts where the drawn alpha exceeds threshold (0..1; at 1 or
    //       above every covered pixel counts);
    //   endStencilMask();  draws again reach the canvas, only where the marks
    //       are (inverted: where they are not), inside any outer stencil;
    //   popStencil();  the outer stencil is in force again.
    void pushStencil(float alphaThreshold, bool inverted);
    void endStencilMask();
    void popStencil();
    int stencilDepth() const;

private:
    struct State;
    CanvasPixels canvas_;
    AffineTransform worldToCanvas_;
    std::unique_ptr<State> state_;
};

} // namespace engine
