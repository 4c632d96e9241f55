// The logo scene, the first of every run: the logo fades in on white, then
// the function it was given runs (the launch swaps in the title screen).
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

class DefaultScene : public engine::Layer {
public:
    static constexpr const char* kLogo = "ui/home/logo.png";
    static constexpr float kFadeSeconds = 1.2f;
    static constexpr float kWaitSeconds = 0.75f;

    // A new scene holding one logo layer.
    static engine::Scene* sceneWithDelegate(std::function<void()> delegate);
    static DefaultScene* createWithDelegate(std::function<void()> delegate);

    ~DefaultScene() override;
    bool initWithDelegate(std::function<void()> delegate);
    void onEnter() override;
    void onExit() override;

    virtual std::function<void()> getDelegate();
    virtual void setDelegate(std::function<void()> delegate);

protected:
    DefaultScene() = default;

    std::function<void()> _delegate;
};
