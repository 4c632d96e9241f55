// The first-run tutorial's overlay. For now only what the controller relays
// to it: a step the game itself completed (the seed dropped on plot 4).
#pragma once

#include "engine/scene/Scene.h"

class GuidanceLayer : public engine::Layer {
public:
    virtual void stepComlete(int step);

protected:
    GuidanceLayer() = default;
};
