// The skeleton runtime's C-style interface: setup data read from a skeleton
// file (bones, slots, skins with their attachments, animations), and the
// posed skeleton that a SkeletonModel node draws. The game reads and changes
// these structs directly (slot colours, attachments, UV lists), so their
// fields are part of the interface. Arrays they own come from spMalloc.
#pragma once

#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonMemory.h"

extern "C" {

typedef struct spColor {
    float r, g, b, a; // 0 to 1
} spColor;

typedef enum {
    SP_BLEND_MODE_NORMAL,
    SP_BLEND_MODE_ADDITIVE,
    SP_BLEND_MODE_MULTIPLY,
    SP_BLEND_MODE_SCREEN
} spBlendMode;

typedef struct spBoneData {
    int index;
    const char* name;
    struct spBoneData* parent;
    float length;
    float x, y, rotation, scaleX, scaleY, shearX, shearY; // setup pose, rotation in degrees counter-clockwise
} spBoneData;

typedef struct spSlotData {
    int index;
    const char* name;
    spBoneData* boneData;
    const char* attachmentName; // setup attachment, or null
    spColor color;
    spBlendMode blendMode;
} spSlotData;

// --- attachments -------------------------------------------------------------

typedef enum {
    SP_ATTACHMENT_REGION = 0,
    SP_ATTACHMENT_BOUNDING_BOX = 1,
    SP_ATTACHMENT_MESH = 2,
    SP_ATTACHMENT_WEIGHTED_MESH = 3
} spAttachmentType;

typedef struct spAttachment {
    const char* name;
    spAttachmentType type;
    // Region and mesh attachments: their render record (engine::AttachmentRenderRecord*),
    // owned by the attachment. Null for other kinds.
    void* rendererObject;
} spAttachment;

// Corner order of a region's quad, two floats each: bottom-left, upper-left,
// upper-right, bottom-right.
enum {
    SP_VERTEX_BLX,
    SP_VERTEX_BLY,
    SP_VERTEX_ULX,
    SP_VERTEX_ULY,
    SP_VERTEX_URX,
    SP_VERTEX_URY,
    SP_VERTEX_BRX,
    SP_VERTEX_BRY
};

typedef struct spRegionAttachment {
    spAttachment super;
    const char* path;
    float x, y, scaleX, scaleY, rotation, width, height; // placement on the bone
    spColor color;
    float offset[8]; // the quad's corners in bone space
    float uvs[8];    // texture coordinates of the corners within the page
    // The atlas region's metrics, in pixels.
    float regionOffsetX, regionOffsetY, regionWidth, regionHeight, regionOriginalWidth, regionOriginalHeight;
} spRegionAttachment;

typedef struct spMeshAttachment {
    spAttachment super;
    const char* path;
    int verticesCount; // floats in vertices: x, y per vertex, bone space
    float* vertices;
    int uvsCount;       // floats in regionUVs and in uvs: u, v per vertex
    float* regionUVs;   // 0 to 1 within the region, v down
    float* uvs;         // within the page
    int trianglesCount; // indices in triangles
    unsigned short* triangles;
    int hullLength;
    float width, height;
    spColor color;
    float regionU, regionV, regionU2, regionV2;
    int regionRotate;
} spMeshAttachment;

// A mesh whose vertices follow several bones: per vertex, the number of
// bones, then that many bone indices in `bones`, and in `weights` x, y and
// weight for each of those bones.
typedef struct spWeightedMeshAttachment {
    spAttachment super;
    const char* path;
    int bonesCount;
    int* bones;
    int weightsCount;
    float* weights;
    int uvsCount;
    float* regionUVs;
    float* uvs;
    int trianglesCount;
    unsigned short* triangles;
    int hullLength;
    float width, height;
    spColor color;
    float regionU, regionV, regionU2, regionV2;
    int regionRotate;
} spWeightedMeshAttachment;

typedef struct spBoundingBoxAttachment {
    spAttachment super;
    int verticesCount;
    float* vertices;
} spBoundingBoxAttachment;

// Sets the quad's texture coordinates from a box of the page; rotate: the
// picture is stored turned a quarter turn clockwise in that box.
void spRegionAttachment_setUVs(spRegionAttachment* self, float u, float v, float u2, float v2, int rotate);
// Recomputes the quad's corners from its placement and region metrics.
void spRegionAttachment_updateOffset(spRegionAttachment* self);
// Recomputes a mesh's page UVs from its region UVs and region box.
void spMeshAttachment_updateUVs(spMeshAttachment* self);
void spWeightedMeshAttachment_updateUVs(spWeightedMeshAttachment* self);
// Frees the attachment with its arrays and its render record.
void spAttachment_dispose(spAttachment* self);

// --- skins -------------------------------------------------------------------

typedef struct spSkinEntry {
    int slotIndex;
    const char* name;
    spAttachment* attachment;
} spSkinEntry;

typedef struct spSkin {
    const char* name;
    int entriesCount, entriesCapacity;
    spSkinEntry* entries; // the skin owns its attachments
} spSkin;

spSkin* spSkin_create(const char* name);
void spSkin_dispose(spSkin* self);
// Takes ownership; an entry with the same slot and name is replaced.
void spSkin_addAttachment(spSkin* self, int slotIndex, const char* name, spAttachment* attachment);
// The skin's attachment of that name for the slot, or null.
spAttachment* spSkin_getAttachment(const spSkin* self, int slotIndex, const char* name);

// --- animations --------------------------------------------------------------

typedef struct spAnimation {
    const char* name;
    float duration;  // seconds
    void* timelines; // engine-internal keyframe lists
} spAnimation;

// --- setup data --------------------------------------------------------------

typedef struct spSkeletonData {
    const char* version;
    float width, height;
    int bonesCount;
    spBoneData** bones; // parents before children
    int slotsCount;
    spSlotData** slots; // in draw order
    int skinsCount;
    spSkin** skins;
    spSkin* defaultSkin;
    int animationsCount;
    spAnimation** animations;
} spSkeletonData;

void spSkeletonData_dispose(spSkeletonData* self);
spBoneData* spSkeletonData_findBone(const spSkeletonData* self, const char* boneName);
int spSkeletonData_findBoneIndex(const spSkeletonData* self, const char* boneName);
spSlotData* spSkeletonData_findSlot(const spSkeletonData* self, const char* slotName);
// -1 when there is no slot of that name.
int spSkeletonData_findSlotIndex(const spSkeletonData* self, const char* slotName);
spSkin* spSkeletonData_findSkin(const spSkeletonData* self, const char* skinName);
spAnimation* spSkeletonData_findAnimation(const spSkeletonData* self, const char* animationName);

// --- the posed skeleton ------------------------------------------------------

typedef struct spBone {
    spBoneData* data;
    struct spBone* parent;
    float x, y, rotation, scaleX, scaleY, shearX, shearY; // current local pose
    float a, b, c, d, worldX,
        worldY; // bone-to-skeleton transform: x' = a x + b y + worldX, y' = c x + d y + worldY
} spBone;

typedef struct spSlot {
    spSlotData* data;
    spBone* bone;
    spColor color; // alpha 0 hides the slot
    spAttachment* attachment;
} spSlot;

typedef struct spSkeleton {
    spSkeletonData* data;
    int bonesCount;
    spBone** bones;
    int slotsCount;
    spSlot** slots;
    spSlot** drawOrder;
    spSkin* skin; // null: the default skin only
    spColor color;
} spSkeleton;

spSkeleton* spSkeleton_create(spSkeletonData* data);
void spSkeleton_dispose(spSkeleton* self); // the data stays
void spSkeleton_updateWorldTransform(const spSkeleton* self);
void spSkeleton_setToSetupPose(const spSkeleton* self);
void spSkeleton_setBonesToSetupPose(const spSkeleton* self);
void spSkeleton_setSlotsToSetupPose(const spSkeleton* self);
spBone* spSkeleton_findBone(const spSkeleton* self, const char* boneName);
spSlot* spSkeleton_findSlot(const spSkeleton* self, const char* slotName);
// The named attachment for the slot from the current skin, else the default skin.
spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* self, int slotIndex,
                                                   const char* attachmentName);
// False when the slot or the attachment does not exist (null name: clears the slot).
int spSkeleton_setAttachment(spSkeleton* self, const char* slotName, const char* attachmentName);
// False when there is no skin of that name; a null name clears the skin.
int spSkeleton_setSkinByName(spSkeleton* self, const char* skinName);

void spSlot_setAttachment(spSlot* self, spAttachment* attachment);
// Setup colour and no attachment (the skeleton puts the setup attachment back).
void spSlot_setToSetupPose(spSlot* self);

} // extern "C"
