// Scene transitions. A transition is a scene that holds the outgoing and
// incoming scenes while it plays. On start the outgoing scene gets
// onExitTransitionDidStart and the incoming one onEnter; at the end the
// outgoing scene gets onExit (and cleanup), the incoming one
// onEnterTransitionDidFinish, and it replaces the transition as running scene.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    Scene* incoming() const { return in_; }
    Scene* outgoing() const { return out_; }
    float duration() const { return duration_; }
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(RenderContext& context, const AffineTransform& parentToWorld) override;
    ~TransitionScene() override;
    // Called by the director when the transition becomes the running scene:
    // the scene it replaces (retained; may be null for a first scene).
    void takeOutgoing(Scene* outgoing);
    bool isFinished() const { return finished_; }

protected:
    bool initWithScene(float duration, Scene* incoming);
    virtual void start() = 0; // runs the transition's actions
    void finish();            // hands over to the incoming scene
    Scene* in_ = nullptr;
    Scene* out_ = nullptr;
    float duration_ = 0;
    bool incomingOnTop_ = true;
    bool drawIn_ = true, drawOut_ = true; // what visit draws under the transition's own children
    bool finished_ = false;
};

// Fades the outgoing scene into a colour over the first half, then out of
// the colour to the incoming scene over the second half.
class FadeTransition : public TransitionScene {
public:
    static FadeTransition* create(float duration, Scene* incoming, Color3B color = Color3B::black());

    void update(float dt) override;

protected:
    void start() override;
    Color3B color_;
    Node* overlay_ = nullptr; // the colour layer, a child of the transition
    float time_ = 0;
};

} // namespace engine
