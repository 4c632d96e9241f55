// The scene shown between two scenes during a switch: it holds the loading
// layer, frees the pictures the old scene left behind and starts the
// switcher's resource loading once the fade into it has finished.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class Texture;
}

class LoadingScene : public engine::Scene {
public:
    static LoadingScene* create();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Adds the node unless it already has a parent; null is ignored.
    virtual void addLoadingLayer(engine::Node* node);
    // Loads one picture in the background; the loading counts as pending until it has finished.
    virtual void loadRes(const std::string& path);
    virtual void loadCallback(engine::Texture* texture);

    int requestedLoads() const { return _requested; }
    int finishedLoads() const { return _finished; }

protected:
    LoadingScene() = default;

    int _requested = 0;
    int _finished = 0;
    bool _started = false;
};
