// The process-wide state of the first-run tutorial: whether its overlay runs
// now and whether the player has ever got through it. The ads facade holds
// ads back on these two answers.
#pragma once

class GuidanceLayer;

// Settings-store key: true once the tutorial counts as done.
extern const char* const KEY_INIT_GUIDANCE;

class GuidanceController {
public:
    static GuidanceController* getInstance();

    // The tutorial overlay exists and has not ended.
    bool isProgramGuiding() const { return m_bRunning; }
    // The tutorial has never been finished ("key_init_guidance" is not true).
    bool isInitialGuidance() const;
    // Tells the running tutorial's overlay, when it is on a scene, that the
    // game completed the step; otherwise nothing (harmless outside the tutorial).
    void setStepCompleted(int step);

private:
    friend struct GuidanceControllerTestAccess;
    GuidanceController() = default;

    static GuidanceController* m_pInstance;
    GuidanceLayer* m_pGuidanceLayer = nullptr; // retained while running
    bool m_bRunning = false;
};
