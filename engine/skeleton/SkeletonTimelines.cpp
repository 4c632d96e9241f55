/*
 * Turns keyframe lists into a pose: the time is wrapped or clamped to the animation, each list is
 * sampled at that time, and the result is written into the skeleton's bones and slots. Bone keys
 * are relative to the setup pose, while colour and attachment keys replace what the slot has.
 * World transforms are not recomputed here, so the caller updates them afterwards.
 */
#include "engine/skeleton/SkeletonTimelines.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float bezierAt(const SkeletonKey& k, float x) {
    // Solve x(s) = x for s by bisection, then read y(s).
    auto coord = [](float p1, float p2, float s) {
        const float inv = 1 - s;
        return 3 * inv * inv * s * p1 + 3 * inv * s * s * p2 + s * s * s;
    };
    // With handle x values within 0 to 1, x(s) never decreases, which bisection relies on. 24
    // halvings narrow s to about 6e-8.
    float lo = 0, hi = 1, s = x;
    for (int i = 0; i < 24; ++i) {
        s = (lo + hi) / 2;
        if (coord(k.cx1, k.cx2, s) < x)
            lo = s;
        else
            hi = s;
    }
    return coord(k.cy1, k.cy2, s);
}

// Values at time t; false before the first key.
bool sample(const std::vector<SkeletonKey>& keys, float t, int count, float* out) {
    // On false, out is left unwritten, so callers must not read it.
    if (keys.empty() || t < keys.front().time) return false;
    if (t >= keys.back().time) {
        std::copy(keys.back().values, keys.back().values + count, out);
        return true;
    }
    // Finds the last key at or before t; of several keys with equal times the last one wins. Key i
    // + 1 exists because t is before the final key.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    const SkeletonKey& a = keys[i];
    const SkeletonKey& b = keys[i + 1];
    // Keys at 1 s and 3 s with values 10 and 30 give f = 0.25 at 1.5 s, so a linear curve yields
    // 15.
    float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1;
    if (a.curve == SkeletonKey::Stepped)
        f = 0;
    else if (a.curve == SkeletonKey::Bezier)
        f = bezierAt(a, f);
    for (int v = 0; v < count; ++v) out[v] = a.values[v] + (b.values[v] - a.values[v]) * f;
    return true;
}

} // namespace

void applySkeletonAnimation(const spAnimation* animation, spSkeleton* skeleton, float time, bool loop) {
    if (!animation || !skeleton || !animation->timelines) return;
    const auto* tl = static_cast<const SkeletonTimelines*>(animation->timelines);
    float t = time;
    if (animation->duration > 0) {
        // With a duration of 2, time 5 becomes 1 when looping and 2 otherwise; a looping time of
        // exactly 2 becomes 0.
        t = loop ? std::fmod(time, animation->duration) : std::min(time, animation->duration);
    }
    for (const auto& bt : tl->bones) {
        if (bt.boneIndex < 0 || bt.boneIndex >= skeleton->bonesCount) continue;
        spBone* bone = skeleton->bones[bt.boneIndex];
        const spBoneData* d = bone->data;
        float v[4];
        switch (bt.property) {
        case SkeletonTimelines::Rotate:
            if (sample(bt.keys, t, 1, v)) bone->rotation = d->rotation + v[0];
            break;
        case SkeletonTimelines::Translate:
            if (sample(bt.keys, t, 2, v)) {
                bone->x = d->x + v[0];
                bone->y = d->y + v[1];
            }
            break;
        case SkeletonTimelines::Scale:
            if (sample(bt.keys, t, 2, v)) {
                // Scale keys multiply the setup scale, unlike the other properties, which add:
                // setup 0.5 with key 2 gives 1.
                bone->scaleX = d->scaleX * v[0];
                bone->scaleY = d->scaleY * v[1];
            }
            break;
        case SkeletonTimelines::Shear:
            if (sample(bt.keys, t, 2, v)) {
                bone->shearX = d->shearX + v[0];
                bone->shearY = d->shearY + v[1];
            }
            break;
        }
    }
    for (const auto& at : tl->attachments) {
        if (at.slotIndex < 0 || at.slotIndex >= skeleton->slotsCount || at.keys.empty()) continue;
        if (t < at.keys.front().time) continue;
        size_t i = 0;
        while (i + 1 < at.keys.size() && at.keys[i + 1].time <= t) ++i;
        spSlot* slot = skeleton->slots[at.slotIndex];
        const auto& key = at.keys[i];
        spAttachment* a =
            key.clear ? nullptr
                      : spSkeleton_getAttachmentForSlotIndex(skeleton, at.slotIndex, key.name.c_str());
        // A name that neither skin can supply leaves the slot's present attachment in place; only
        // a clear key empties it.
        if (key.clear || a) spSlot_setAttachment(slot, a);
    }
    for (const auto& ct : tl->colors) {
        if (ct.slotIndex < 0 || ct.slotIndex >= skeleton->slotsCount) continue;
        float v[4];
        if (sample(ct.keys, t, 4, v)) skeleton->slots[ct.slotIndex]->color = {v[0], v[1], v[2], v[3]};
    }
}

} // namespace engine
