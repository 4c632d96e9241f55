// The loading screen drawn in the loading scene: a random background, an ad
// (the native one, or every n-th time an interstitial video) and a looping
// animation.
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

class LoadingLayer : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/loading.csb";
    static constexpr int kBackgroundCount = 35;

    static LoadingLayer* create();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The number the next loading screen gets; 1 for the first of the run.
    static int loadingCount();
    // The background picture of number r (1 to 35).
    static std::string backgroundPath(int r);

protected:
    LoadingLayer() = default;
};
