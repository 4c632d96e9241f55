// The helper's armature operations.
#include "VimbaFramework/Util/VXHelper.h"

#include <cstdarg>
#include <cstring>
#include <list>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/ArmatureNode.h"
#include "engine/skeleton/ArmatureSkin.h"

// ---- Armature helpers ----

namespace {

// Names are compared with this by content, so a movement with this very name cannot be part of a
// sequence.
constexpr const char* kSequenceEnd = "SequenceEnd";

// One sequence for the whole program, as callers expect.
std::list<std::string>& animationQueue() {
    // Built on first use and shared by all armatures: a new sequence discards the names still
    // waiting from the one before.
    static std::list<std::string> s_animationQueue;
    return s_animationQueue;
}

std::string& currentAnimation() {
    static std::string s_currentAnimation;
    return s_currentAnimation;
}

// Runs for each movement event, not just completions. While names are waiting, an event other than
// the current movement's Complete changes nothing.
void onSequenceMovement(engine::ArmatureNode* armature, engine::ArmatureEvent type,
                        const std::string& movement) {
    std::list<std::string>& queue = animationQueue();
    std::string& current = currentAnimation();
    const int typeNumber = static_cast<int>(type);
    engine::log("%s = %s, t = %d, size = %d", movement.c_str(), current.c_str(), typeNumber,
                static_cast<int>(queue.size()));
    // For the names a and b, current is a and the queue holds b: the Complete of a makes b
    // current, empties the queue and plays b. The next event, whatever its type, then finds the
    // queue empty and detaches the listener.
    if (movement == current && type == engine::ArmatureEvent::Complete && !queue.empty()) {
        current = queue.front();
        queue.pop_front();
        armature->animation().play(current);
    } else if (queue.empty()) {
        // This listener is the one being called: clearing it must come last.
        queue.clear();
        current.clear();
        armature->animation().setMovementListener(nullptr);
    }
}

} // namespace

void VXHelper::sequenceAniamtions(engine::ArmatureNode* armature, const char* first, ...) {
    std::list<std::string>& queue = animationQueue();
    // Emptied before the armature is checked, so a call with a null armature still drops the names
    // waiting from an earlier sequence.
    queue.clear();
    // A null first name adds nothing, but the names after it are still read.
    if (first) queue.push_back(first);
    va_list names;
    va_start(names, first);
    // A null entry also ends the list.
    for (const char* name = va_arg(names, const char*); name && std::strcmp(name, kSequenceEnd) != 0;
         name = va_arg(names, const char*))
        queue.push_back(name);
    va_end(names);
    if (!armature || queue.empty()) return;
    // The name and the listener are set before play, so that events of the first movement already
    // find both in place.
    currentAnimation() = queue.front();
    queue.pop_front();
    armature->animation().setMovementListener(onSequenceMovement);
    armature->animation().play(currentAnimation());
}

void VXHelper::changeBoneSkin(engine::ArmatureNode* armature, const std::string& boneName,
                              const std::string& picturePath) {
    // A picture that gives no sprite leaves the bone's picture alone, but the other overload still
    // switches the bone to display 0.
    changeBoneSkin(armature, boneName, engine::Sprite::create(picturePath));
}

void VXHelper::changeBoneSkin(engine::ArmatureNode* armature, const std::string& boneName,
                              engine::Sprite* sprite) {
    if (!armature) {
        engine::assertFailed("The Armature is nullptr", kSourcePath, "changeBoneSkin", __LINE__);
        return;
    }
    engine::ArmatureBone* bone = armature->bone(boneName);
    if (!bone) return;
    // Display 0 must be selected first: the node tested below is then the one whose picture is to
    // change.
    bone->changeDisplay(0, true);
    // An existing skin stays the bone's display and only takes over the sprite's picture; the
    // sprite itself is added just when display 0 is no skin.
    if (auto* skin = dynamic_cast<engine::ArmatureSkin*>(bone->displayNode())) {
        if (sprite) skin->takePictureOf(sprite);
        return;
    }
    if (!sprite) return;
    bone->addDisplay(sprite, 0);
    bone->changeDisplay(0, true);
}

void VXHelper::hideBone(engine::ArmatureNode* armature, const std::string& boneName) {
    if (!armature) {
        engine::log("Armature can not be nullptr!");
        return;
    }
    engine::ArmatureBone* bone = armature->bone(boneName);
    if (!bone) return;
    // The display node is looked up before index -1 deselects it; showBone works in the opposite
    // order, selecting first and then restoring the opacity.
    if (engine::Node* display = bone->displayNode()) display->setOpacity(0);
    bone->changeDisplay(-1, true);
}

void VXHelper::showBone(engine::ArmatureNode* armature, const std::string& boneName) {
    if (!armature) {
        engine::log("Armature can not be nullptr!");
        return;
    }
    engine::ArmatureBone* bone = armature->bone(boneName);
    if (!bone) return;
    // Only a negative index is replaced: a bone already on display 2 stays there.
    if (bone->displayIndex() < 0) bone->changeDisplay(0, true);
    if (engine::Node* display = bone->displayNode()) display->setOpacity(255);
}

void VXHelper::setBonesBlendFuncAlpha(engine::ArmatureNode* armature) {
    if (!armature) return;
    // Covers the bones present at the time of the call; one added later keeps its own blending.
    for (const auto& entry : armature->bones())
        entry.second->setBlendFunc(engine::BlendFunc::premultipliedAlpha());
}

void VXHelper::changeSkinWithScale(engine::ArmatureNode* armature, const std::string& boneName,
                                   engine::Node* node, float scale) {
    if (!armature || !node) return;
    engine::ArmatureBone* bone = armature->bone(boneName);
    const engine::ArmatureBoneData* data = armature->boneData(boneName);
    if (!bone || !data) return;
    // Makes up for the shift that scaling causes: with data->x = 100 and scale 0.8 the offset is
    // 20, and 100 * 0.8 + 20 is 100 again. Scale 1 gives no offset. The scale is not applied to
    // the node here.
    node->setPosition(engine::Vec2(data->x * (1 - scale), data->y * (1 - scale)));
    bone->addDisplay(node, 0);
    bone->changeDisplay(0, true);
}
