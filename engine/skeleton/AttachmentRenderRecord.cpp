/*
 * Finds the drawing record stored on a skeletal attachment and replaces its texture.
 */
#include "engine/skeleton/AttachmentRenderRecord.h"

#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonRuntime.h"

namespace engine {

AttachmentRenderRecord::AttachmentRenderRecord() = default;
AttachmentRenderRecord::~AttachmentRenderRecord() = default;

AttachmentRenderRecord* AttachmentRenderRecord::of(const spAttachment* attachment) {
    if (!attachment) return nullptr;
    // The untyped pointer is cast only for the kinds listed here, since another kind's object must
    // not be read as this type.
    switch (attachment->type) {
    case SP_ATTACHMENT_REGION:
    case SP_ATTACHMENT_MESH:
    case SP_ATTACHMENT_WEIGHTED_MESH: return static_cast<AttachmentRenderRecord*>(attachment->rendererObject);
    default: return nullptr;
    }
}

void AttachmentRenderRecord::setTexture(Texture* texture) { texture_.reset(texture); }

} // namespace engine
