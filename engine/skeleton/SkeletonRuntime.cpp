/*
 * Manages the memory of setup data and posed skeletons, looks things up by name and turns local
 * bone values into world transforms. Setup data owns its bones, slots, animations and skins, and
 * the skins own the attachments; a posed skeleton owns its own bones and slots and points into the
 * setup data for the rest, so the data must outlive it. Creating a skeleton sets the setup pose
 * and then computes world transforms; after later changes to bones,
 * spSkeleton_updateWorldTransform has to run again before drawing.
 */
#include "engine/skeleton/SkeletonRuntime.h"

#include <cmath>
#include <cstring>

#include "engine/skeleton/AttachmentRenderRecord.h"
#include "engine/skeleton/SkeletonTimelines.h"

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// A null never matches, not even another null, so lookups with a null name find nothing.
bool sameName(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// Maps region UVs (v down within the picture) to page UVs; a rotated region
// holds the picture turned a quarter turn clockwise, so its picture x runs
// down the box and its picture y runs right to left.
void mapRegionUVs(int count, const float* regionUVs, float* uvs, float u, float v, float u2, float v2,
                  int rotate) {
    const float w = u2 - u, h = v2 - v;
    for (int i = 0; i + 1 < count; i += 2) {
        const float ru = regionUVs[i], rv = regionUVs[i + 1];
        if (rotate) {
            // In a box spanning u 0.2 to 0.4 and v 0.5 to 0.9, the picture's top left (0, 0) lands
            // at (0.4, 0.5) and its top right (1, 0) at (0.4, 0.9).
            uvs[i] = u + (1 - rv) * w;
            uvs[i + 1] = v + ru * h;
        } else {
            uvs[i] = u + ru * w;
            uvs[i + 1] = v + rv * h;
        }
    }
}

} // namespace

extern "C" {

// --- attachments -------------------------------------------------------------

void spRegionAttachment_setUVs(spRegionAttachment* self, float u, float v, float u2, float v2, int rotate) {
    if (!self) return;
    float* t = self->uvs;
    // Corner names are those of the upright picture and v grows downwards, so an unrotated bottom
    // left gets v2. When rotated, the picture's upper left sits at the box's top right (u2, v) and
    // its upper right at (u2, v2), the same turn as in mapRegionUVs.
    if (rotate) {
        t[SP_VERTEX_BLX] = u;
        t[SP_VERTEX_BLY] = v;
        t[SP_VERTEX_ULX] = u2;
        t[SP_VERTEX_ULY] = v;
        t[SP_VERTEX_URX] = u2;
        t[SP_VERTEX_URY] = v2;
        t[SP_VERTEX_BRX] = u;
        t[SP_VERTEX_BRY] = v2;
    } else {
        t[SP_VERTEX_BLX] = u;
        t[SP_VERTEX_BLY] = v2;
        t[SP_VERTEX_ULX] = u;
        t[SP_VERTEX_ULY] = v;
        t[SP_VERTEX_URX] = u2;
        t[SP_VERTEX_URY] = v;
        t[SP_VERTEX_BRX] = u2;
        t[SP_VERTEX_BRY] = v2;
    }
}

// Works out the quad's corners in the space of the slot's bone. Drawing reads these corners, so
// run it after changing the attachment's size, position, rotation, scale or region values.
void spRegionAttachment_updateOffset(spRegionAttachment* self) {
    if (!self) return;
    const float origW = self->regionOriginalWidth > 0 ? self->regionOriginalWidth : 1;
    const float origH = self->regionOriginalHeight > 0 ? self->regionOriginalHeight : 1;
    const float regionScaleX = self->width / origW * self->scaleX;
    const float regionScaleY = self->height / origH * self->scaleY;
    // The full picture is centred on the attachment's origin and the packed region is placed
    // inside it. With width 100, original width 200 and scale 1, the region scale is 0.5; offset
    // 20 and region width 120 then give x from -50 + 10 = -40 to -40 + 60 = 20.
    const float localX = -self->width / 2 * self->scaleX + self->regionOffsetX * regionScaleX;
    const float localY = -self->height / 2 * self->scaleY + self->regionOffsetY * regionScaleY;
    const float localX2 = localX + self->regionWidth * regionScaleX;
    const float localY2 = localY + self->regionHeight * regionScaleY;
    const float r = self->rotation * kDegToRad;
    const float cosR = std::cos(r), sinR = std::sin(r);
    // Rotation turns the corner about the picture's centre before x and y move it. i is the index
    // of an x value, and its y must follow directly.
    auto corner = [&](int i, float lx, float ly) {
        self->offset[i] = lx * cosR - ly * sinR + self->x;
        self->offset[i + 1] = lx * sinR + ly * cosR + self->y;
    };
    corner(SP_VERTEX_BLX, localX, localY);
    corner(SP_VERTEX_ULX, localX, localY2);
    corner(SP_VERTEX_URX, localX2, localY2);
    corner(SP_VERTEX_BRX, localX2, localY);
}

// Recomputes the page UVs from regionUVs, which stay unchanged, so it can run again whenever the
// region fields change. The old array is freed, which makes earlier copies of the uvs pointer
// invalid.
void spMeshAttachment_updateUVs(spMeshAttachment* self) {
    if (!self) return;
    spFree(self->uvs);
    self->uvs = static_cast<float*>(spCalloc(self->uvsCount > 0 ? self->uvsCount : 1, sizeof(float)));
    mapRegionUVs(self->uvsCount, self->regionUVs, self->uvs, self->regionU, self->regionV, self->regionU2,
                 self->regionV2, self->regionRotate);
}

void spWeightedMeshAttachment_updateUVs(spWeightedMeshAttachment* self) {
    if (!self) return;
    spFree(self->uvs);
    self->uvs = static_cast<float*>(spCalloc(self->uvsCount > 0 ? self->uvsCount : 1, sizeof(float)));
    mapRegionUVs(self->uvsCount, self->regionUVs, self->uvs, self->regionU, self->regionV, self->regionU2,
                 self->regionV2, self->regionRotate);
}

// Frees the render record along with the arrays. Slots that still show the attachment are not
// cleared, so they must let go of it first.
void spAttachment_dispose(spAttachment* self) {
    if (!self) return;
    // rendererObject is untyped; whatever is stored there must be an AttachmentRenderRecord made
    // with new, or null.
    delete static_cast<engine::AttachmentRenderRecord*>(self->rendererObject);
    switch (self->type) {
    case SP_ATTACHMENT_REGION: {
        auto* a = reinterpret_cast<spRegionAttachment*>(self);
        spFree(const_cast<char*>(a->path));
        break;
    }
    case SP_ATTACHMENT_MESH: {
        auto* a = reinterpret_cast<spMeshAttachment*>(self);
        spFree(const_cast<char*>(a->path));
        spFree(a->vertices);
        spFree(a->regionUVs);
        spFree(a->uvs);
        spFree(a->triangles);
        break;
    }
    case SP_ATTACHMENT_WEIGHTED_MESH: {
        auto* a = reinterpret_cast<spWeightedMeshAttachment*>(self);
        spFree(const_cast<char*>(a->path));
        spFree(a->bones);
        spFree(a->weights);
        spFree(a->regionUVs);
        spFree(a->uvs);
        spFree(a->triangles);
        break;
    }
    case SP_ATTACHMENT_BOUNDING_BOX: {
        auto* a = reinterpret_cast<spBoundingBoxAttachment*>(self);
        spFree(a->vertices);
        break;
    }
    }
    spFree(const_cast<char*>(self->name));
    spFree(self);
}

// --- skins -------------------------------------------------------------------

spSkin* spSkin_create(const char* name) {
    spSkin* skin = static_cast<spSkin*>(spCalloc(1, sizeof(spSkin)));
    skin->name = spCopyText(name ? name : "");
    return skin;
}

// The skin owns its attachments, so an attachment may sit in only one entry of one skin; a second
// would free it twice.
void spSkin_dispose(spSkin* self) {
    if (!self) return;
    for (int i = 0; i < self->entriesCount; ++i) {
        spFree(const_cast<char*>(self->entries[i].name));
        spAttachment_dispose(self->entries[i].attachment);
    }
    spFree(self->entries);
    spFree(const_cast<char*>(self->name));
    spFree(self);
}

// Slot index and name together form the key, so several slots may use the same name. Ownership of
// the attachment passes to the skin, except on the early return for a null skin or name, when the
// caller keeps it.
void spSkin_addAttachment(spSkin* self, int slotIndex, const char* name, spAttachment* attachment) {
    if (!self || !name) return;
    for (int i = 0; i < self->entriesCount; ++i) {
        spSkinEntry& e = self->entries[i];
        if (e.slotIndex == slotIndex && sameName(e.name, name)) {
            // A duplicate key replaces the entry in place. The old attachment is destroyed, so the
            // new one must be a different object and no slot may still show the old one.
            spAttachment_dispose(e.attachment);
            e.attachment = attachment;
            return;
        }
    }
    if (self->entriesCount == self->entriesCapacity) {
        const int capacity = self->entriesCapacity ? self->entriesCapacity * 2 : 8;
        auto* entries = static_cast<spSkinEntry*>(spCalloc(capacity, sizeof(spSkinEntry)));
        if (self->entriesCount) std::memcpy(entries, self->entries, sizeof(spSkinEntry) * self->entriesCount);
        spFree(self->entries);
        self->entries = entries;
        self->entriesCapacity = capacity;
    }
    spSkinEntry& e = self->entries[self->entriesCount++];
    e.slotIndex = slotIndex;
    e.name = spCopyText(name);
    e.attachment = attachment;
}

spAttachment* spSkin_getAttachment(const spSkin* self, int slotIndex, const char* name) {
    if (!self || !name) return nullptr;
    for (int i = 0; i < self->entriesCount; ++i) {
        const spSkinEntry& e = self->entries[i];
        if (e.slotIndex == slotIndex && sameName(e.name, name)) return e.attachment;
    }
    return nullptr;
}

// --- setup data --------------------------------------------------------------

void spSkeletonData_dispose(spSkeletonData* self) {
    // Entries below each count are dereferenced unchecked, so a count may cover only entries
    // already filled in, also when loading stops half-way.
    if (!self) return;
    for (int i = 0; i < self->bonesCount; ++i) {
        spFree(const_cast<char*>(self->bones[i]->name));
        spFree(self->bones[i]);
    }
    spFree(self->bones);
    for (int i = 0; i < self->slotsCount; ++i) {
        spFree(const_cast<char*>(self->slots[i]->name));
        spFree(const_cast<char*>(self->slots[i]->attachmentName));
        spFree(self->slots[i]);
    }
    spFree(self->slots);
    for (int i = 0; i < self->skinsCount; ++i) spSkin_dispose(self->skins[i]);
    spFree(self->skins);
    for (int i = 0; i < self->animationsCount; ++i) {
        delete static_cast<engine::SkeletonTimelines*>(self->animations[i]->timelines);
        spFree(const_cast<char*>(self->animations[i]->name));
        spFree(self->animations[i]);
    }
    spFree(self->animations);
    spFree(const_cast<char*>(self->version));
    spFree(self);
}

spBoneData* spSkeletonData_findBone(const spSkeletonData* self, const char* boneName) {
    const int i = spSkeletonData_findBoneIndex(self, boneName);
    return i < 0 ? nullptr : self->bones[i];
}

int spSkeletonData_findBoneIndex(const spSkeletonData* self, const char* boneName) {
    if (!self) return -1;
    for (int i = 0; i < self->bonesCount; ++i)
        if (sameName(self->bones[i]->name, boneName)) return i;
    return -1;
}

spSlotData* spSkeletonData_findSlot(const spSkeletonData* self, const char* slotName) {
    const int i = spSkeletonData_findSlotIndex(self, slotName);
    return i < 0 ? nullptr : self->slots[i];
}

int spSkeletonData_findSlotIndex(const spSkeletonData* self, const char* slotName) {
    if (!self) return -1;
    for (int i = 0; i < self->slotsCount; ++i)
        if (sameName(self->slots[i]->name, slotName)) return i;
    return -1;
}

spSkin* spSkeletonData_findSkin(const spSkeletonData* self, const char* skinName) {
    if (!self) return nullptr;
    for (int i = 0; i < self->skinsCount; ++i)
        if (sameName(self->skins[i]->name, skinName)) return self->skins[i];
    return nullptr;
}

spAnimation* spSkeletonData_findAnimation(const spSkeletonData* self, const char* animationName) {
    if (!self) return nullptr;
    for (int i = 0; i < self->animationsCount; ++i)
        if (sameName(self->animations[i]->name, animationName)) return self->animations[i];
    return nullptr;
}

// --- the posed skeleton ------------------------------------------------------

spSkeleton* spSkeleton_create(spSkeletonData* data) {
    if (!data) return nullptr;
    spSkeleton* s = static_cast<spSkeleton*>(spCalloc(1, sizeof(spSkeleton)));
    s->data = data;
    s->color = {1, 1, 1, 1};
    s->bonesCount = data->bonesCount;
    s->bones = static_cast<spBone**>(spCalloc(data->bonesCount, sizeof(spBone*)));
    for (int i = 0; i < data->bonesCount; ++i) {
        spBone* bone = static_cast<spBone*>(spCalloc(1, sizeof(spBone)));
        bone->data = data->bones[i];
        // The reader puts parents before children.
        if (bone->data->parent) bone->parent = s->bones[bone->data->parent->index];
        s->bones[i] = bone;
    }
    s->slotsCount = data->slotsCount;
    s->slots = static_cast<spSlot**>(spCalloc(data->slotsCount, sizeof(spSlot*)));
    // A second list of the same slots: the drawing order can be shuffled while slots keeps
    // matching the setup data's indices.
    s->drawOrder = static_cast<spSlot**>(spCalloc(data->slotsCount, sizeof(spSlot*)));
    for (int i = 0; i < data->slotsCount; ++i) {
        spSlot* slot = static_cast<spSlot*>(spCalloc(1, sizeof(spSlot)));
        slot->data = data->slots[i];
        slot->bone = s->bones[slot->data->boneData->index];
        s->slots[i] = slot;
        s->drawOrder[i] = slot;
    }
    // Setup values come first: the bones' local values are still zero here, and a world transform
    // from zero scales would collapse everything to a point.
    spSkeleton_setToSetupPose(s);
    spSkeleton_updateWorldTransform(s);
    return s;
}

void spSkeleton_dispose(spSkeleton* self) {
    if (!self) return;
    for (int i = 0; i < self->bonesCount; ++i) spFree(self->bones[i]);
    spFree(self->bones);
    for (int i = 0; i < self->slotsCount; ++i) spFree(self->slots[i]);
    spFree(self->slots);
    spFree(self->drawOrder);
    spFree(self);
}

void spSkeleton_updateWorldTransform(const spSkeleton* self) {
    if (!self) return;
    // One pass is enough because parents come before children, so a parent's matrix is already
    // current when a child reads it.
    for (int i = 0; i < self->bonesCount; ++i) {
        spBone* b = self->bones[i];
        // The x axis points along rotation + shearX and the y axis a quarter turn further on, plus
        // shearY. Rotation 90 with scale 2 by 1 and no shear gives a 0, b -1, c 2, d 0, so the
        // point (1, 0) goes to (0, 2).
        const float rx = (b->rotation + b->shearX) * kDegToRad;
        const float ry = (b->rotation + 90 + b->shearY) * kDegToRad;
        const float la = std::cos(rx) * b->scaleX, lb = std::cos(ry) * b->scaleY;
        const float lc = std::sin(rx) * b->scaleX, ld = std::sin(ry) * b->scaleY;
        if (!b->parent) {
            b->a = la;
            b->b = lb;
            b->c = lc;
            b->d = ld;
            b->worldX = b->x;
            b->worldY = b->y;
            continue;
        }
        const spBone* p = b->parent;
        // The child's x and y are in the parent's space: under an unscaled parent at (100, 50)
        // turned 90 degrees, x 10 and y 0 land at (100, 60).
        b->worldX = p->a * b->x + p->b * b->y + p->worldX;
        b->worldY = p->c * b->x + p->d * b->y + p->worldY;
        b->a = p->a * la + p->b * lc;
        b->b = p->a * lb + p->b * ld;
        b->c = p->c * la + p->d * lc;
        b->d = p->c * lb + p->d * ld;
    }
}

void spSkeleton_setToSetupPose(const spSkeleton* self) {
    // Resets local values only; world transforms keep the old pose until
    // spSkeleton_updateWorldTransform runs.
    spSkeleton_setBonesToSetupPose(self);
    spSkeleton_setSlotsToSetupPose(self);
}

void spSkeleton_setBonesToSetupPose(const spSkeleton* self) {
    if (!self) return;
    for (int i = 0; i < self->bonesCount; ++i) {
        spBone* b = self->bones[i];
        const spBoneData* d = b->data;
        b->x = d->x;
        b->y = d->y;
        b->rotation = d->rotation;
        b->scaleX = d->scaleX;
        b->scaleY = d->scaleY;
        b->shearX = d->shearX;
        b->shearY = d->shearY;
    }
}

void spSkeleton_setSlotsToSetupPose(const spSkeleton* self) {
    if (!self) return;
    for (int i = 0; i < self->slotsCount; ++i) {
        spSlot* slot = self->slots[i];
        self->drawOrder[i] = slot;
        spSlot_setToSetupPose(slot);
        // Must follow spSlot_setToSetupPose, which clears the attachment. The lookup goes through
        // the current skin, and a null setup name leaves the slot empty.
        slot->attachment = spSkeleton_getAttachmentForSlotIndex(self, i, slot->data->attachmentName);
    }
}

spBone* spSkeleton_findBone(const spSkeleton* self, const char* boneName) {
    if (!self) return nullptr;
    for (int i = 0; i < self->bonesCount; ++i)
        if (sameName(self->bones[i]->data->name, boneName)) return self->bones[i];
    return nullptr;
}

spSlot* spSkeleton_findSlot(const spSkeleton* self, const char* slotName) {
    if (!self) return nullptr;
    for (int i = 0; i < self->slotsCount; ++i)
        if (sameName(self->slots[i]->data->name, slotName)) return self->slots[i];
    return nullptr;
}

spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* self, int slotIndex,
                                                   const char* attachmentName) {
    if (!self || !attachmentName) return nullptr;
    // The current skin wins and the default skin fills the gaps, so a skin need hold only the
    // attachments it changes.
    if (self->skin) {
        if (spAttachment* a = spSkin_getAttachment(self->skin, slotIndex, attachmentName)) return a;
    }
    return spSkin_getAttachment(self->data->defaultSkin, slotIndex, attachmentName);
}

int spSkeleton_setAttachment(spSkeleton* self, const char* slotName, const char* attachmentName) {
    spSlot* slot = spSkeleton_findSlot(self, slotName);
    if (!slot) return 0;
    // A null name empties the slot and counts as success, whereas an unknown name returns 0 and
    // leaves the slot's attachment alone.
    if (!attachmentName) {
        spSlot_setAttachment(slot, nullptr);
        return 1;
    }
    spAttachment* a = spSkeleton_getAttachmentForSlotIndex(self, slot->data->index, attachmentName);
    if (!a) return 0;
    spSlot_setAttachment(slot, a);
    return 1;
}

int spSkeleton_setSkinByName(spSkeleton* self, const char* skinName) {
    if (!self) return 0;
    if (!skinName) {
        // Removing the skin leaves the attachments on show as they are; later lookups use the
        // default skin alone.
        self->skin = nullptr;
        return 1;
    }
    spSkin* skin = spSkeletonData_findSkin(self->data, skinName);
    if (!skin) return 0;
    // Slots showing a setup attachment take the new skin's attachment of that name.
    for (int i = 0; i < self->slotsCount; ++i) {
        // Goes by the setup name, whatever the slot shows at the moment. Slots for which the new
        // skin has no such attachment keep their current one, even if it came from the previous
        // skin.
        spSlot* slot = self->slots[i];
        const char* name = slot->data->attachmentName;
        if (!name) continue;
        if (spAttachment* a = spSkin_getAttachment(skin, i, name)) spSlot_setAttachment(slot, a);
    }
    self->skin = skin;
    return 1;
}

void spSlot_setAttachment(spSlot* self, spAttachment* attachment) {
    if (self) self->attachment = attachment;
}

void spSlot_setToSetupPose(spSlot* self) {
    if (!self) return;
    self->color = self->data->color;
    // A slot does not know its skeleton's skin: spSkeleton_setSlotsToSetupPose
    // puts the setup attachment back.
    self->attachment = nullptr;
}

} // extern "C"
