/*
 * Draws one picture at any size as a grid of up to nine textured pieces. Both init paths end in
 * initWithFrame, which records the texture and frame, and setCapInsets turns the caller's insets
 * into the centre rectangle that draw reads. draw cuts the frame along that rectangle, splits the
 * node's content size to match and sends the pieces that are not empty to the render context.
 * Since the split is made at each draw, a new content size needs no further call.
 */
#include "engine/render/NineSliceSprite.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

NineSliceSprite* NineSliceSprite::create(const std::string& picturePath, const Rect& capInsets) {
    return engine::initCreatedBy(new NineSliceSprite(), &NineSliceSprite::initWithFile, picturePath,
                                 capInsets);
}

NineSliceSprite* NineSliceSprite::createWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    return engine::initCreatedBy(new NineSliceSprite(), &NineSliceSprite::initWithFrame, frame, capInsets);
}

NineSliceSprite::~NineSliceSprite() = default;

bool NineSliceSprite::initWithFile(const std::string& picturePath, const Rect& capInsets) {
    Texture* texture = TextureCache::instance().load(picturePath);
    if (!texture) return false;
    SpriteFrame* frame = SpriteFrame::create(texture);
    if (!initWithFrame(frame, capInsets)) return false;
    picturePath_ = picturePath;
    return true;
}

// The order matters: frameRect_ must be set before setCapInsets, which measures the insets against
// it. A null frame is refused here, so initWithFile passes on what SpriteFrame::create returns
// unchecked.
bool NineSliceSprite::initWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->texture() || !Node::init()) return false;
    texture_ = frame->texture();
    frameRect_ = frame->rect();
    frameRotated_ = frame->isRotated();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(frameRect_.size);
    setCapInsets(capInsets);
    return true;
}

void NineSliceSprite::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    const float w = frameRect_.size.width, h = frameRect_.size.height;
    // Only when all four values are zero or less do the thirds apply: a 90 x 60 frame then gets
    // the centre (30, 20, 30, 20).
    if (insets.size.width <= 0 && insets.size.height <= 0 && insets.origin.x <= 0 && insets.origin.y <= 0) {
        centre_ = Rect(w / 3, h / 3, w / 3, h / 3);
        return;
    }
    // Kept inside the picture.
    const float x0 = std::clamp(insets.minX(), 0.0f, w), x1 = std::clamp(insets.maxX(), x0, w);
    // The far edge is clamped from the near one up, so the centre never has a negative size: with
    // h = 90, insets from 80 to 110 give 80 to 90.
    const float y0 = std::clamp(insets.minY(), 0.0f, h), y1 = std::clamp(insets.maxY(), y0, h);
    centre_ = Rect(x0, y0, x1 - x0, y1 - y0);
}

namespace {

// Splits a shown length into its three pieces; the caps shrink in proportion
// when the length is shorter than both together.
void splitLength(float total, float capA, float capB, float out[3]) {
    const float caps = capA + capB;
    // Caps of 40 and 20 in a length of 30 become 20 and 10, with nothing between; in a length of
    // 100 they keep their size and leave 40.
    if (total < caps && caps > 0) {
        out[0] = total * capA / caps;
        out[1] = 0;
        out[2] = total * capB / caps;
    } else {
        out[0] = capA;
        out[1] = total - caps;
        out[2] = capB;
    }
}

} // namespace

void NineSliceSprite::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    if (!texture_) return;
    const Size size = contentSize();
    TextureDraw piece;
    piece.texture = texture_.get();
    piece.color = displayedColor();
    piece.opacity = displayedOpacity();
    piece.blend = blend_;
    if (frameRotated_) { // turned frames are stretched whole
        piece.source = Rect(frameRect_.origin, Size(frameRect_.size.height, frameRect_.size.width));
        piece.rotated = true;
        piece.dest = Rect(Vec2(), size);
        context.drawTexture(piece, nodeToWorld);
        return;
    }
    const float fw = frameRect_.size.width, fh = frameRect_.size.height;
    // Source columns left to right and rows top to bottom, in frame texels.
    const float srcX[4] = {0, centre_.minX(), centre_.maxX(), fw};
    const float srcY[4] = {0, centre_.minY(), centre_.maxY(), fh};
    float cols[3], rows[3];
    splitLength(size.width, srcX[1], fw - srcX[2], cols);
    splitLength(size.height, srcY[1], fh - srcY[2], rows);
    const float dstX[4] = {0, cols[0], cols[0] + cols[1], size.width};
    // Node space grows upwards: the top row of the picture sits at the top.
    const float dstTop[4] = {size.height, size.height - rows[0], size.height - rows[0] - rows[1], 0};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const float sw = srcX[c + 1] - srcX[c], sh = srcY[r + 1] - srcY[r];
            const float dw = dstX[c + 1] - dstX[c], dh = dstTop[r] - dstTop[r + 1];
            // Empty pieces are normal: caps of zero width, or a centre squeezed to nothing by
            // splitLength.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            piece.source = Rect(frameRect_.minX() + srcX[c], frameRect_.minY() + srcY[r], sw, sh);
            // dest starts at the piece's lower edge, which is the next entry: with a height of 100
            // and rows of 20, 50 and 30, the top row starts at 80.
            piece.dest = Rect(dstX[c], dstTop[r + 1], dw, dh);
            context.drawTexture(piece, nodeToWorld);
        }
    }
}

} // namespace engine
