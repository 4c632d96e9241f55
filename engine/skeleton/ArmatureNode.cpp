/*
 * Builds a tree of bone nodes from a model and lets the player move them each frame. Construction
 * goes through the model's bones once, hanging each under its parent, and ends in the setup pose.
 * From onEnter on, the frame updates are passed to the player.
 */
#include "engine/skeleton/ArmatureNode.h"

#include "engine/base/Log.h"
#include "engine/skeleton/ArmatureSkin.h"

namespace engine {

ArmatureNode* ArmatureNode::create(const std::string& path) {
    std::shared_ptr<const ArmatureModel> model = ArmatureModel::readFile(path);
    if (!model) return nullptr;
    return createWithModel(std::move(model));
}

ArmatureNode* ArmatureNode::createWithModel(std::shared_ptr<const ArmatureModel> model) {
    return engine::initCreatedBy(new ArmatureNode(), &ArmatureNode::initWithModel, std::move(model));
}

bool ArmatureNode::initWithModel(std::shared_ptr<const ArmatureModel> model) {
    if (!model || !Node::init()) return false;
    // Stored before the loop because the bones keep pointers into the model.
    model_ = std::move(model);
    for (const ArmatureBoneData& d : model_->bones()) {
        ArmatureBone* b = ArmatureBone::create(&d);
        if (!b) return false;
        for (const std::string& picture : d.displays) {
            if (ArmatureSkin* skin = ArmatureSkin::create(picture)) {
                // Index -1 appends, so the displays follow the order of the file.
                b->addDisplay(skin, -1);
            } else {
                log("Failed to load a display of bone '%s' of armature '%s': picture '%s' cannot be loaded",
                    d.name.c_str(), model_->name().c_str(), picture.c_str());
            }
        }
        b->changeDisplay(d.display, true);
        // Parents come before their children in the model, so the map already holds the parent
        // here.
        Node* parent = d.parent.empty() ? static_cast<Node*>(this) : bones_[d.parent];
        parent->addChild(b, d.z);
        bones_[d.name] = b;
    }
    player_.stop(); // setup pose
    return true;
}

ArmatureBone* ArmatureNode::bone(const std::string& name) const {
    // Uses find because indexing the map would add a null entry for an unknown name.
    auto it = bones_.find(name);
    return it == bones_.end() ? nullptr : it->second;
}

void ArmatureNode::setBlendFunc(BlendFunc blend) {
    for (auto& [name, b] : bones_) b->setBlendFunc(blend);
}

void ArmatureNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ArmatureNode::update(float dt) {
    RefPtr<ArmatureNode> keep(this); // a listener may remove the armature
    player_.update(dt);
}

} // namespace engine
