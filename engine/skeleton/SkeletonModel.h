// A skeletal model on the stage: a skeleton file with its atlas, posed by
// animation tracks every frame and drawn slot by slot from the render
// records of the slots' attachments. The game swaps pictures on slots by
// rewriting those records (texture and texture coordinates), and changes
// slots, skins and colours through the runtime structs it hands out.
#pragma once

#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonRuntime.h"
#include "engine/skeleton/SkeletonTracks.h"

namespace engine {

class SkeletonModel : public Node {
public:
    using CompleteListener = SkeletonTracks::CompleteListener;
    using EndListener = SkeletonTracks::EndListener;

    // Every model loads its own copy of the files, so swaps on one model do
    // not show on another. Null (and a log line) when a file is missing or damaged.
    static SkeletonModel* create(const std::string& skeletonPath, const std::string& atlasPath,
                                 float scale = 1);
    ~SkeletonModel() override;

    spSkeleton* skeleton() const { return skeleton_; }
    spSkeletonData* skeletonData() const { return data_; }
    spAtlas* atlas() const { return atlas_; }

    // Null when there is none of that name.
    spSlot* findSlot(const std::string& slotName) const;
    spBone* findBone(const std::string& boneName) const;
    // False when the slot or the attachment is missing.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    bool setSkin(const std::string& skinName);

    // Tracks (see SkeletonTracks); false and a log line for a missing animation.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    bool addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    void clearTracks();
    void clearTrack(int trackIndex);
    SkeletonTracks& tracks() { return tracks_; }
    void setCompleteListener(CompleteListener listener) { tracks_.setCompleteListener(std::move(listener)); }
    void setEndListener(EndListener listener) { tracks_.setEndListener(std::move(listener)); }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // Used for slots of the normal blend mode. Premultiplied alpha by default.
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    // Writes the current pose's positions (model space) and colours into
    // the render records of the attachments on show. draw() does this itself.
    void updateRenderRecords();

    void onEnter() override;
    void update(float dt) override;
    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    SkeletonModel() = default;
    bool initWithFiles(const std::string& skeletonPath, const std::string& atlasPath, float scale);

private:
    spAtlas* atlas_ = nullptr;
    spSkeletonData* data_ = nullptr;
    spSkeleton* skeleton_ = nullptr;
    SkeletonTracks tracks_{nullptr};
    float timeScale_ = 1;
    BlendFunc blend_ = BlendFunc::premultipliedAlpha();
};

} // namespace engine
