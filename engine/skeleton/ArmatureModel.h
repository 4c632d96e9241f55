// The setup of an armature read from its JSON file:
// bones with their place, scale and pictures, and named movements that key
// the bones over time. Shared read-only by the armature node that uses it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ArmatureBoneData {
    std::string name;
    std::string parent; // "" for a bone on the armature itself
    float x = 0, y = 0;
    float rotation = 0; // degrees, clockwise
    float scaleX = 1, scaleY = 1;
    int z = 0;                         // draw order among the bones of one parent
    std::vector<std::string> displays; // picture paths
    int display = 0;                   // shown at setup; -1 for none
};

// One key of a bone in a movement: offsets from the bone's setup place and
// rotation, factors on its scale, its opacity and the display it shows.
struct ArmatureKey {
    float time = 0;
    float x = 0, y = 0, rotation = 0;
    float scaleX = 1, scaleY = 1;
    float opacity = 255;
    int display = 0; // switches at the key (no blending)
};

struct ArmatureMotion {
    std::string name;
    float duration = 0; // seconds
    bool loop = false;
    std::map<std::string, std::vector<ArmatureKey>> bones; // keys in time order
};

class ArmatureModel {
public:
    // Null and a log line when the file is missing or damaged.
    static std::shared_ptr<const ArmatureModel> readFile(const std::string& path);
    static std::shared_ptr<const ArmatureModel> parse(const std::string& text, const std::string& nameForLog);

    const std::string& name() const { return name_; }
    // Parents before children.
    const std::vector<ArmatureBoneData>& bones() const { return bones_; }
    const std::vector<ArmatureMotion>& motions() const { return motions_; }
    const ArmatureBoneData* boneData(const std::string& boneName) const;
    const ArmatureMotion* motion(const std::string& motionName) const;

private:
    std::string name_;
    std::vector<ArmatureBoneData> bones_;
    std::vector<ArmatureMotion> motions_;
};

} // namespace engine
