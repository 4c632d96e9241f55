// The garden's fortune-wheel button, shown while the remote switch
// "littlegame" is on. For now only what the garden needs of it: the node the
// garden places and adds.
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

class FortuneWheelUI : public StudioLayer {
public:
    // Null when the build fails.
    static FortuneWheelUI* create();

    virtual bool initlize();

protected:
    FortuneWheelUI() = default;
};
