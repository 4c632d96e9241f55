// What a skeletal model draws for one region or mesh attachment: the texture
// and the triangles with their texture coordinates. The attachment owns it
// (its rendererObject); the game may replace the texture and rewrite the
// texture coordinates to show another picture on that attachment. Positions
// and colours are refreshed from the pose every time the model draws.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/RenderContext.h"

struct spAttachment;

namespace engine {

class Texture;

class AttachmentRenderRecord {
public:
    AttachmentRenderRecord();
    ~AttachmentRenderRecord();
    AttachmentRenderRecord(const AttachmentRenderRecord&) = delete;
    AttachmentRenderRecord& operator=(const AttachmentRenderRecord&) = delete;

    // The record of a region or mesh attachment; null for other kinds or null.
    static AttachmentRenderRecord* of(const spAttachment* attachment);

    Texture* texture() const { return texture_.get(); }
    // Retains the new texture and releases the old one.
    void setTexture(Texture* texture);

    // A region's four corners in the order bottom-left, upper-left,
    // upper-right, bottom-right; a mesh's vertices in its own order.
    std::vector<TexturedVertex> vertices;
    std::vector<uint16_t> indices; // triangles, three per triangle

private:
    RefPtr<Texture> texture_;
};

} // namespace engine
