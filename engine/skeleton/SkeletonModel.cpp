/*
 * Loads an atlas and a skeleton, poses the skeleton by its animation tracks and turns the pose
 * into triangles. update() moves the tracks on and applies them; draw() then writes
 * bone-transformed positions and colours into the attachments' render records and submits them in
 * draw order. Textures and texture coordinates in the records are left alone here, so swapped
 * pictures last from frame to frame.
 */
#include "engine/skeleton/SkeletonModel.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/skeleton/AttachmentRenderRecord.h"
#include "engine/skeleton/SkeletonJsonReader.h"

namespace engine {
namespace {

// Clamping comes first because converting a float outside the byte's range is undefined; adding
// 0.5 rounds to nearest, so 0.5 gives 128 and 1 gives 255.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// updateRenderRecords reads through the result without a check, so an attachment type that carries
// a render record needs a case here.
const spColor* attachmentColor(const spAttachment* a) {
    switch (a->type) {
    case SP_ATTACHMENT_REGION: return &reinterpret_cast<const spRegionAttachment*>(a)->color;
    case SP_ATTACHMENT_MESH: return &reinterpret_cast<const spMeshAttachment*>(a)->color;
    case SP_ATTACHMENT_WEIGHTED_MESH: return &reinterpret_cast<const spWeightedMeshAttachment*>(a)->color;
    default: return nullptr;
    }
}

// Slots in these three modes ignore setBlendFunc. Screen computes source + destination * (1 -
// source), so 0.5 over 0.5 gives 0.75.
BlendFunc slotBlend(spBlendMode mode, BlendFunc normal) {
    switch (mode) {
    case SP_BLEND_MODE_ADDITIVE: return {BlendFactor::One, BlendFactor::One};
    case SP_BLEND_MODE_MULTIPLY: return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
    case SP_BLEND_MODE_SCREEN: return {BlendFactor::One, BlendFactor::OneMinusSrcColor};
    default: return normal;
    }
}

} // namespace

SkeletonModel* SkeletonModel::create(const std::string& skeletonPath, const std::string& atlasPath,
                                     float scale) {
    return engine::initCreatedBy(new SkeletonModel(), &SkeletonModel::initWithFiles, skeletonPath, atlasPath,
                                 scale);
}

bool SkeletonModel::initWithFiles(const std::string& skeletonPath, const std::string& atlasPath,
                                  float scale) {
    // The atlas is loaded first because the reader resolves attachments against its regions. A
    // failure part-way leaves what was loaded in the members for the destructor to free.
    if (!Node::init()) return false;
    atlas_ = AtlasReader::readFile(atlasPath);
    if (!atlas_) return false;
    data_ = SkeletonJsonReader::readFile(skeletonPath, atlas_, scale);
    if (!data_) return false;
    skeleton_ = spSkeleton_create(data_);
    tracks_ = SkeletonTracks(data_);
    tracks_.apply(skeleton_);
    return true;
}

SkeletonModel::~SkeletonModel() {
    // Freed in reverse order of loading: the skeleton points into the data, and the atlas has to
    // outlive the data.
    spSkeleton_dispose(skeleton_);
    spSkeletonData_dispose(data_);
    spAtlas_dispose(atlas_);
}

spSlot* SkeletonModel::findSlot(const std::string& slotName) const {
    return spSkeleton_findSlot(skeleton_, slotName.c_str());
}

spBone* SkeletonModel::findBone(const std::string& boneName) const {
    return spSkeleton_findBone(skeleton_, boneName.c_str());
}

bool SkeletonModel::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    // c_str() is never null, so this call cannot empty a slot; spSkeleton_setAttachment with a
    // null name does.
    return spSkeleton_setAttachment(skeleton_, slotName.c_str(), attachmentName.c_str()) != 0;
}

bool SkeletonModel::setSkin(const std::string& skinName) {
    return spSkeleton_setSkinByName(skeleton_, skinName.c_str()) != 0;
}

bool SkeletonModel::setAnimation(int trackIndex, const std::string& name, bool loop) {
    if (!tracks_.setAnimation(trackIndex, name, loop)) return false;
    tracks_.apply(skeleton_);
    return true;
}

bool SkeletonModel::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    if (!tracks_.addAnimation(trackIndex, name, loop, delay)) return false;
    tracks_.apply(skeleton_);
    return true;
}

void SkeletonModel::clearTracks() { tracks_.clearTracks(); }
void SkeletonModel::clearTrack(int trackIndex) { tracks_.clearTrack(trackIndex); }

void SkeletonModel::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonModel::update(float dt) {
    RefPtr<SkeletonModel> keep(this); // a listener may remove the model
    tracks_.update(dt * timeScale_);
    tracks_.apply(skeleton_);
}

void SkeletonModel::updateRenderRecords() {
    const Color3B tint = displayedColor();
    const float nodeAlpha = displayedOpacity() / 255.0f;
    for (int i = 0; i < skeleton_->slotsCount; ++i) {
        const spSlot* slot = skeleton_->drawOrder[i];
        const spAttachment* a = slot->attachment;
        AttachmentRenderRecord* record = AttachmentRenderRecord::of(a);
        if (!record) continue;
        const spColor* ac = attachmentColor(a);
        const spColor& sc = slot->color;
        const spColor& kc = skeleton_->color;
        // Skeleton, slot, attachment and node colours multiply: slot red 0.5 with tint red 128 and
        // the rest at 1 gives 0.251, stored as 64.
        const Color4B color(
            toByte(kc.r * sc.r * ac->r * tint.r / 255.0f), toByte(kc.g * sc.g * ac->g * tint.g / 255.0f),
            toByte(kc.b * sc.b * ac->b * tint.b / 255.0f), toByte(kc.a * sc.a * ac->a * nodeAlpha));
        const spBone* bone = slot->bone;
        // (a, c) is where the bone's x axis points in model space and (b, d) its y axis. A quarter
        // turn (0, -1, 1, 0) at (10, 20) takes (5, 0) to (10, 25).
        auto place = [bone](float x, float y) {
            return Vec2(bone->a * x + bone->b * y + bone->worldX, bone->c * x + bone->d * y + bone->worldY);
        };
        std::vector<TexturedVertex>& out = record->vertices;
        if (a->type == SP_ATTACHMENT_REGION) {
            const auto* r = reinterpret_cast<const spRegionAttachment*>(a);
            const size_t n = std::min<size_t>(out.size(), 4);
            for (size_t k = 0; k < n; ++k) out[k].position = place(r->offset[k * 2], r->offset[k * 2 + 1]);
        } else if (a->type == SP_ATTACHMENT_MESH) {
            const auto* m = reinterpret_cast<const spMeshAttachment*>(a);
            const size_t n = std::min<size_t>(out.size(), m->verticesCount / 2);
            for (size_t k = 0; k < n; ++k)
                out[k].position = place(m->vertices[k * 2], m->vertices[k * 2 + 1]);
        } else {
            const auto* m = reinterpret_cast<const spWeightedMeshAttachment*>(a);
            // bones holds, for each vertex, a count and then that many bone indices; weights holds
            // one x, y, weight triple per index. With bones starting 2, 0, 3, vertex 0 uses bones
            // 0 and 3 and the first six weights. Points at 10 and 20 weighted 0.25 and 0.75 blend
            // to 17.5; nothing is normalised, so a vertex's weights need to add up to 1.
            int b = 0, w = 0;
            for (size_t k = 0; k < out.size() && b < m->bonesCount; ++k) {
                const int count = m->bones[b++];
                Vec2 p;
                for (int j = 0; j < count && b < m->bonesCount && w + 2 < m->weightsCount; ++j) {
                    const spBone* wb = skeleton_->bones[m->bones[b++]];
                    const float vx = m->weights[w], vy = m->weights[w + 1], weight = m->weights[w + 2];
                    w += 3;
                    p.x += (wb->a * vx + wb->b * vy + wb->worldX) * weight;
                    p.y += (wb->c * vx + wb->d * vy + wb->worldY) * weight;
                }
                out[k].position = p;
            }
        }
        for (TexturedVertex& v : out) v.color = color;
    }
}

void SkeletonModel::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    updateRenderRecords();
    for (int i = 0; i < skeleton_->slotsCount; ++i) {
        const spSlot* slot = skeleton_->drawOrder[i];
        const AttachmentRenderRecord* record = AttachmentRenderRecord::of(slot->attachment);
        if (!record || record->vertices.empty() || record->indices.empty()) continue;
        // updateRenderRecords gives every vertex of a record the same colour, so the first one's
        // alpha stands for the whole attachment.
        if (record->vertices.front().color.a == 0) continue;
        // Indices past the vertex list would read outside it.
        const size_t n = record->vertices.size();
        if (std::any_of(record->indices.begin(), record->indices.end(), [n](uint16_t k) { return k >= n; }))
            continue;
        context.drawTriangles(record->texture(), record->vertices.data(), n, record->indices.data(),
                              record->indices.size(), nodeToWorld, slotBlend(slot->data->blendMode, blend_));
    }
}

} // namespace engine
