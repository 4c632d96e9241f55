// An armature on the stage: bones (nested nodes, each showing one of its
// display nodes) built from an armature file in our own JSON format, with a
// player for its named movements.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/ArmatureBone.h"
#include "engine/skeleton/ArmatureModel.h"
#include "engine/skeleton/ArmaturePlayer.h"

namespace engine {

class ArmatureNode : public Node {
public:
    // Null (and a log line) when the file is missing or damaged. A display
    // picture that cannot be loaded leaves that display out (logged).
    static ArmatureNode* create(const std::string& path);
    static ArmatureNode* createWithModel(std::shared_ptr<const ArmatureModel> model);

    const ArmatureModel& model() const { return *model_; }
    // Null when there is none of that name.
    ArmatureBone* bone(const std::string& name) const;
    const ArmatureBoneData* boneData(const std::string& name) const { return model_->boneData(name); }
    // Every bone by name.
    const std::map<std::string, ArmatureBone*>& bones() const { return bones_; }

    ArmaturePlayer& animation() { return player_; }

    // Sets the blend function of every bone.
    void setBlendFunc(BlendFunc blend);

    void onEnter() override;
    void update(float dt) override;

protected:
    ArmatureNode() : player_(this) {}
    bool initWithModel(std::shared_ptr<const ArmatureModel> model);

private:
    std::shared_ptr<const ArmatureModel> model_;
    std::map<std::string, ArmatureBone*> bones_; // children (or deeper), kept alive by the tree
    ArmaturePlayer player_;
};

} // namespace engine
