#include "DressUp/PhotoLayer.h"

#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/scene/Scene.h"

void PhotoLayer::show() {
    TQAudioUtil::getInstance()->playEffect(kOpenSound, false);
    engine::Scene* scene = PopupFlow::runningScene("PhotoLayer::show no running scene");
    if (!scene) return;
    // Held while it moves: the scene it was on may hold the last other reference.
    engine::RefPtr<PhotoLayer> keep(this);
    removeFromParent();
    removeAllChildren();
    if (!CFLayer::init()) return;
    scene->addChild(this, kZOrder);
}
