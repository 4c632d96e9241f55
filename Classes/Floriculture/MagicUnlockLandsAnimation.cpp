/*
 * Puts a short bottle effect on the running scene, at the position of the given plot. Creation
 * loads the layout and swaps in the plot's own bottle pictures, and entering the stage starts the
 * timeline. From then on the scene owns the node, which ends its own life, so callers need not
 * remove it.
 */
#include "Floriculture/MagicUnlockLandsAnimation.h"

#include <cstdio>

#include "Floriculture/FarmLandsController.h"
#include "Floriculture/GroundNode.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Timeline.h"

const char* CSB_FILE_NAME = "csb/land_bottle.csb";

MagicUnlockLandsAnimation* MagicUnlockLandsAnimation::play(int plotId) {
    engine::Scene* scene =
        PopupFlow::runningScene("MagicUnlockLandsAnimation::play no running scene for plot %d", plotId);
    if (!scene) return nullptr;
    MagicUnlockLandsAnimation* animation = create(plotId);
    if (!animation) return nullptr;
    // With no such plot the effect still plays, at its default position.
    if (GroundNode* plot = FarmLandsController::getInstance()->getFarmLand(plotId))
        animation->setPosition(plot->position());
    scene->addChild(animation, PopupFlow::kTopZOrder);
    return animation;
}

MagicUnlockLandsAnimation* MagicUnlockLandsAnimation::create(int plotId) {
    return engine::initCreated(new MagicUnlockLandsAnimation(), plotId);
}

bool MagicUnlockLandsAnimation::init(int plotId) {
    if (!initWithCSBFile(CSB_FILE_NAME) || !_rootNode) return false;
    char path[64];
    // The layout's node names stay the same for every plot; only the picture varies, so plot 5
    // loads bottle1_up.png and plot 8 bottle4_up.png.
    if (auto* up = findViewByName<engine::Sprite*>(_rootNode, "bottle4_up_1")) {
        std::snprintf(path, sizeof path, "ui/plant/land/bottle/bottle%d_up.png", plotId - 4);
        up->setPicture(path);
    }
    if (auto* down = findViewByName<engine::Sprite*>(_rootNode, "bottle4_up_1_0")) {
        std::snprintf(path, sizeof path, "ui/plant/land/bottle/bottle%d_down.png", plotId - 4);
        down->setPicture(path);
    }
    return true;
}

void MagicUnlockLandsAnimation::onEnter() {
    StudioLayer::onEnter();
    if (!_timeline || !_timeline->hasAnimation("in")) {
        // Without an "in" animation no last frame would ever trigger the removal.
        runAction(engine::act::removeSelf(true));
        return;
    }
    engine::Timeline* timeline = _timeline;
    _timeline->setLastFrameCallback([this, timeline] {
        timeline->clearLastFrameCallback();
        // Holds a reference so that leaving the parent cannot destroy the node while
        // removeFromParent still runs.
        engine::RefPtr<MagicUnlockLandsAnimation> keep(this);
        removeFromParent(true);
    });
    _timeline->play("in", false);
}
