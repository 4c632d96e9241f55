/*
 * Keeps a bone's list of display nodes and makes at most one of them a child at a time. Hidden
 * displays have no place in the tree, so the list is what holds them.
 */
#include "engine/skeleton/ArmatureBone.h"

#include "engine/scene/Sprite.h"

namespace engine {

ArmatureBone* ArmatureBone::create(const ArmatureBoneData* data) {
    auto* bone = new ArmatureBone();
    if (!data || !bone->init()) {
        bone->release();
        return nullptr;
    }
    // Only the pointer is kept, so the model must outlive the bone.
    bone->data_ = data;
    bone->setName(data->name);
    bone->autorelease();
    return bone;
}

void ArmatureBone::addDisplay(Node* display, int index) {
    if (!display) return;
    if (auto* sprite = dynamic_cast<Sprite*>(display)) sprite->setBlendFunc(blend_);
    if (index >= 0 && index < static_cast<int>(displays_.size())) {
        Node* old = displays_[index];
        // Without this return, erasing could drop the node's last reference before it is inserted
        // again.
        if (old == display) return;
        if (old == shown_) {
            old->removeFromParent();
            shown_ = nullptr;
        }
        displays_.eraseAt(index);
        displays_.insert(index, display);
    } else {
        displays_.push_back(display);
    }
}

void ArmatureBone::changeDisplay(int index, bool force) {
    if (index >= static_cast<int>(displays_.size())) return;
    if (index < -1) index = -1;
    // The shown_ test lets the same index through after addDisplay replaced the shown node and
    // left shown_ null. With three displays, index 3 is ignored above, while -4 counts as -1 and
    // hides the display.
    if (index == displayIndex_ && !force && (index < 0 || shown_ == displays_[index])) return;
    Node* next = index >= 0 ? displays_[index] : nullptr;
    if (shown_ && shown_ != next) shown_->removeFromParent();
    if (next && next != shown_) {
        if (next->parent()) next->removeFromParent();
        addChild(next);
    }
    shown_ = next;
    displayIndex_ = index;
}

Node* ArmatureBone::displayNode() const { return shown_; }

void ArmatureBone::setBlendFunc(BlendFunc blend) {
    blend_ = blend;
    for (Node* d : displays_)
        if (auto* sprite = dynamic_cast<Sprite*>(d)) sprite->setBlendFunc(blend);
}

} // namespace engine
