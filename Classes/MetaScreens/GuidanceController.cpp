/*
 * Starts the first-run tutorial, takes its overlay off the stage and puts it back, and lets go of
 * it at the end. m_bRunning tells whether a tutorial is under way, while the overlay having a
 * parent tells whether it is on stage or paused. The stored flag decides across sessions whether
 * the tutorial is still due.
 */
#include "MetaScreens/GuidanceController.h"

#include <new>

#include "GameData/PlayerController.h"
#include "MetaScreens/GuidanceLayer.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

const char* const KEY_INIT_GUIDANCE = "key_init_guidance";

GuidanceController* GuidanceController::m_pInstance = nullptr;

namespace {

void markDone() {
    engine::Settings& settings = engine::Settings::instance();
    settings.setBool(KEY_INIT_GUIDANCE, true);
    settings.flush();
}

} // namespace

GuidanceController* GuidanceController::getInstance() {
    // If memory runs out the pointer stays null, so the caller gets null and the next call tries
    // again.
    if (!m_pInstance) m_pInstance = new (std::nothrow) GuidanceController;
    return m_pInstance;
}

bool GuidanceController::isInitialGuidance() const {
    return !engine::Settings::instance().getBool(KEY_INIT_GUIDANCE, false);
}

void GuidanceController::startGuidance() {
    // A player above level 1 counts as having finished; storing the flag makes isInitialGuidance
    // agree from then on.
    if (engine::Settings::instance().getBool(KEY_INIT_GUIDANCE, false) ||
        PlayerController::getInstance()->getLevel() > 1) {
        markDone();
        return;
    }
    if (m_bRunning) return;
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) {
        engine::log("GuidanceController::startGuidance no running scene");
        return;
    }
    GuidanceLayer* layer = GuidanceLayer::create(kConfigFile);
    if (!layer) {
        // Without steps there is nothing to play: the tutorial counts as
        // done, so that ads are not held back for good.
        engine::log("GuidanceController: no tutorial to play, marked as done");
        markDone();
        return;
    }
    scene->addChild(layer, kZOrder);
    layer->setEndCallback([this]() { gameGuidanceEnded(); });
    // This reference keeps the overlay alive while pauseGuidance has it out of the scene.
    m_pGuidanceLayer = layer;
    m_bRunning = true;
}

void GuidanceController::pauseGuidance() {
    if (!m_bRunning || !m_pGuidanceLayer || !m_pGuidanceLayer->parent()) return;
    // Removed without cleanup, so that the overlay can carry on when resumeGuidance adds it again;
    // gameGuidanceEnded removes it with cleanup.
    m_pGuidanceLayer->removeFromParent(false);
}

void GuidanceController::resumeGuidance() {
    if (!m_bRunning || !m_pGuidanceLayer || m_pGuidanceLayer->parent()) return;
    engine::Scene* scene = engine::Director::instance().runningScene();
    // Without a scene the overlay simply stays paused, and a later call can bring it back.
    if (!scene) return;
    scene->addChild(m_pGuidanceLayer.get(), kZOrder);
    m_pGuidanceLayer->resumeGuidance();
}

void GuidanceController::gameGuidanceEnded() {
    m_bRunning = false;
    // The controller's reference goes first; this one keeps the overlay
    // alive through its removal, which may come from inside its own callbacks.
    engine::RefPtr<GuidanceLayer> layer = m_pGuidanceLayer;
    m_pGuidanceLayer = nullptr;
    if (!layer) return;
    layer->stopAllActions();
    layer->removeFromParent(true);
}

void GuidanceController::setStepCompleted(int step) {
    // Steps reported while the overlay is paused or gone are dropped, not kept for later.
    if (!m_bRunning || !m_pGuidanceLayer || !m_pGuidanceLayer->parent()) return;
    m_pGuidanceLayer->stepComlete(step);
}
