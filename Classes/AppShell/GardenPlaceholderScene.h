// Where the play button leads until the garden scene exists: a plain scene
// that says it is the garden, so the launch can be followed to its end.
#pragma once

#include "engine/scene/Scene.h"

class GardenPlaceholderScene : public engine::Scene {
public:
    static GardenPlaceholderScene* scene();
    bool init() override;

protected:
    GardenPlaceholderScene() = default;
};
