/*
 * Connects four hooks of lower-level managers to screen code, so that those managers need not
 * include it. install() registers three functions and one listener object, and installed() asks
 * the same four places whether they are filled.
 */
#include "AppShell/GameSeams.h"

#include <string>

#include "Collection/CollectionTipUtil.h"
#include "Floriculture/AchivementPopup.h"
#include "GameData/AchivementManager.h"
#include "GameData/CollectionDelegateManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/ZVAlertView.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"

void GameSeams::install() {
    VirtualCurrencyManager::shortageDialog().install(
        [](const std::string& message) { ZVAlertView::show(message, true, nullptr); });
    AchivementManager::awardPopup().install(
        [](ACHI_TYPE type, ACHI_FLAG flag) { AchivementPopup::show(type, flag); });
    CollectionDelegateManager::getInstance()->setCollectedItemListener(
        SingleTon<CollectionTipUtil>::getInstance());
    // The guidance object is queried inside the function, so the state describes the moment of the
    // question and not the moment of installation.
    TQAdsManager::tutorialGate().install([] {
        const GuidanceController* guidance = GuidanceController::getInstance();
        TQAdsManager::TutorialState state;
        state.running = guidance->isProgramGuiding();
        state.neverFinished = guidance->isInitialGuidance();
        return state;
    });
}

// The listener is compared by address, so a different listener in its place gives false; the other
// three hooks report for themselves.
bool GameSeams::installed() {
    return VirtualCurrencyManager::shortageDialog().installed() &&
           AchivementManager::awardPopup().installed() &&
           CollectionDelegateManager::getInstance()->collectedItemListener() ==
               SingleTon<CollectionTipUtil>::getInstance() &&
           TQAdsManager::tutorialGate().installed();
}
