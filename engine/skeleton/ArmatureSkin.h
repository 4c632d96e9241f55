// A picture display that an armature makes for its bones from the picture
// paths of its file; it can take over another sprite's picture (texture and
// rectangle), which is how a bone's own picture is swapped.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class ArmatureSkin : public Sprite {
public:
    // Null (and a log line) when the picture cannot be loaded.
    static ArmatureSkin* create(const std::string& picturePath);

    // Shows the other sprite's texture and rectangle; false for a sprite without a texture.
    bool takePictureOf(const Sprite* sprite);

protected:
    ArmatureSkin() = default;
};

} // namespace engine
