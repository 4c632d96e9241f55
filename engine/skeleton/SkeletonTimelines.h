// Keyframe lists behind spAnimation::timelines, and how they pose a skeleton.
// Internal to the skeleton runtime (the reader fills them, tracks apply them).
#pragma once

#ifndef GARDENROBE_ENGINE_SOURCES
#error "engine/skeleton/SkeletonTimelines.h is the engine's own: only engine sources (and engine tests) may include it"
#endif

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonRuntime.h"

namespace engine {

struct SkeletonKey {
    enum Curve { Linear, Stepped, Bezier };
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    Curve curve = Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1; // bezier handles, 0 to 1 of the step
};

struct SkeletonTimelines {
    enum BoneProperty { Rotate, Translate, Scale, Shear };
    struct BoneTimeline {
        int boneIndex = 0;
        BoneProperty property = Rotate;
        std::vector<SkeletonKey> keys;
    };
    struct AttachmentKey {
        float time = 0;
        std::string name; // "" clears the slot
        bool clear = false;
    };
    struct AttachmentTimeline {
        int slotIndex = 0;
        std::vector<AttachmentKey> keys;
    };
    struct ColorTimeline {
        int slotIndex = 0;
        std::vector<SkeletonKey> keys; // r, g, b, a
    };
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;
};

// Poses the skeleton at the animation's time (wrapped when looping, held at
// the end otherwise). Only keyed properties change.
void applySkeletonAnimation(const spAnimation* animation, spSkeleton* skeleton, float time, bool loop);

} // namespace engine
