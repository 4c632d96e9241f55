// One bone of an armature: a node placed by the bone's setup and the
// playing movement, showing one of its list of display nodes (or none).
#pragma once

#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/ArmatureModel.h"

namespace engine {

class ArmatureBone : public Node {
public:
    static ArmatureBone* create(const ArmatureBoneData* data);

    // The bone's setup (position and scale); owned by the armature's model.
    const ArmatureBoneData* boneData() const { return data_; }

    const RefVector<Node>& displays() const { return displays_; }
    // Puts the node at that index of the list, replacing what is there; an
    // index past the end appends it.
    void addDisplay(Node* display, int index);
    // -1 shows nothing. Without force an unchanged index does nothing.
    void changeDisplay(int index, bool force);
    int displayIndex() const { return displayIndex_; }
    // The node drawn now, or null.
    Node* displayNode() const;

    // Given to every sprite among the displays, now and when added.
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend);

protected:
    ArmatureBone() = default;

private:
    const ArmatureBoneData* data_ = nullptr;
    RefVector<Node> displays_;
    int displayIndex_ = -1;
    Node* shown_ = nullptr; // the display now a child
    BlendFunc blend_ = BlendFunc::premultipliedAlpha();
};

} // namespace engine
