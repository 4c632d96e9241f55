// The garden scene. For now only what the dressing room needs of it: a new
// engine scene holding a new garden, handed to the scene switcher.
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class Scene;
}

class FloricultureScene : public StudioLayer {
public:
    static constexpr const char* kNodeName = "FloricultureScene";

    static engine::Scene* scene();
    static FloricultureScene* create();
    bool init() override;

protected:
    FloricultureScene() = default;
};
