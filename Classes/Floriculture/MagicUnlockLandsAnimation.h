// The bottle animation played over a plot as it unlocks; it removes itself
// after one run of "in".
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

// "csb/land_bottle.csb"
extern const char* CSB_FILE_NAME;

class MagicUnlockLandsAnimation : public StudioLayer {
public:
    static MagicUnlockLandsAnimation* play(int plotId);
    static MagicUnlockLandsAnimation* create(int plotId);

    void onEnter() override;
    using StudioLayer::init;
    virtual bool init(int plotId);

protected:
    MagicUnlockLandsAnimation() = default;
};
