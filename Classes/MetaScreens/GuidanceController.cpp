#include "MetaScreens/GuidanceController.h"

#include "MetaScreens/GuidanceLayer.h"
#include "engine/platform/Settings.h"

const char* const KEY_INIT_GUIDANCE = "key_init_guidance";

GuidanceController* GuidanceController::m_pInstance = nullptr;

GuidanceController* GuidanceController::getInstance() {
    if (!m_pInstance) m_pInstance = new GuidanceController;
    return m_pInstance;
}

bool GuidanceController::isInitialGuidance() const {
    return !engine::Settings::instance().getBool(KEY_INIT_GUIDANCE, false);
}

void GuidanceController::setStepCompleted(int step) {
    if (!m_bRunning || !m_pGuidanceLayer || !m_pGuidanceLayer->parent()) return;
    m_pGuidanceLayer->stepComlete(step);
}
