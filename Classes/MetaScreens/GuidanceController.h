// The process-wide state of the first-run tutorial: whether it runs at all,
// its one overlay kept alive while the player moves between the garden and
// the dressing room, the step the game reports (a seed dropped on plot 4),
// and the two answers the ads facade holds ads back on.
#pragma once

#include "engine/base/Ref.h"

class GuidanceLayer;

// Settings-store key: true once the tutorial counts as done.
extern const char* const KEY_INIT_GUIDANCE;

class GuidanceController {
public:
    static constexpr int kZOrder = 65555;
    static constexpr const char* kConfigFile = "config/guidance_cfg1.csv";

    static GuidanceController* getInstance();

    // At a garden arrival: marks the tutorial done for a player past level 1
    // (or who finished it before); otherwise starts it once in this run.
    void startGuidance();
    // Puts a detached overlay on the running scene and continues its step.
    void resumeGuidance();
    // Takes the overlay off its scene without cleanup (its timers wait).
    void pauseGuidance();
    // The overlay's end callback: the tutorial is over.
    void gameGuidanceEnded();

    // The tutorial overlay exists and has not ended.
    bool isProgramGuiding() const { return m_bRunning; }
    // The tutorial has never been finished ("key_init_guidance" is not true).
    bool isInitialGuidance() const;
    // Tells the running tutorial's overlay, when it is on a scene, that the
    // game completed the step; otherwise nothing (harmless outside the tutorial).
    void setStepCompleted(int step);

    GuidanceLayer* getGuidanceLayer() const { return m_pGuidanceLayer.get(); }

private:
    friend struct GuidanceControllerTestAccess;
    GuidanceController() = default;

    static GuidanceController* m_pInstance;
    engine::RefPtr<GuidanceLayer> m_pGuidanceLayer; // held while running
    bool m_bRunning = false;
};
