#include "engine/skeleton/ArmatureSkin.h"

#include "engine/render/RenderContext.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

ArmatureSkin* ArmatureSkin::create(const std::string& picturePath) {
    SpriteFrame* frame = SpriteFrame::create(picturePath);
    if (!frame) return nullptr;
    auto* skin = new ArmatureSkin();
    if (!skin->Node::init()) {
        skin->release();
        return nullptr;
    }
    skin->picturePath_ = picturePath;
    skin->setAnchorPoint(Vec2(0.5f, 0.5f));
    skin->setFrame(frame);
    skin->autorelease();
    return skin;
}

ArmatureSkin::~ArmatureSkin() {
    if (frame_) frame_->release();
}

void ArmatureSkin::setFrame(SpriteFrame* frame) {
    if (!frame || frame == frame_) return;
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    setContentSize(frame->size());
}

bool ArmatureSkin::takePictureOf(const Sprite* sprite) {
    if (!sprite || sprite->picturePath().empty()) return false;
    if (const auto* skin = dynamic_cast<const ArmatureSkin*>(sprite)) {
        setFrame(skin->frame());
        picturePath_ = skin->picturePath();
        return true;
    }
    SpriteFrame* frame = SpriteFrame::create(sprite->picturePath());
    if (!frame) return false;
    setFrame(frame);
    picturePath_ = sprite->picturePath();
    return true;
}

void ArmatureSkin::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    if (!frame_) return;
    TextureDraw d;
    d.texture = frame_->texture();
    d.source = frame_->storedRect();
    d.rotated = frame_->isRotated();
    d.dest = Rect(Vec2(0, 0), contentSize());
    d.flipX = flipX_;
    d.flipY = flipY_;
    d.color = displayedColor();
    d.opacity = displayedOpacity();
    d.blend = blend_;
    context.drawTexture(d, nodeToWorld);
}

} // namespace engine
