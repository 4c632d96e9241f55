/*
 * Builds a sprite from a picture path and lets it take over another sprite's picture; without a
 * source texture the current picture stays.
 */
#include "engine/skeleton/ArmatureSkin.h"

namespace engine {

ArmatureSkin* ArmatureSkin::create(const std::string& picturePath) {
    return engine::initCreatedBy(new ArmatureSkin(), &ArmatureSkin::initWithFile, picturePath);
}

bool ArmatureSkin::takePictureOf(const Sprite* sprite) {
    if (!sprite || !sprite->texture()) return false;
    setTexture(sprite->texture(), sprite->textureRect(), sprite->isTextureRectRotated());
    picturePath_ = sprite->picturePath();
    return true;
}

} // namespace engine
