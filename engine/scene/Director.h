// The director runs one scene at a time and steps the main loop. Everything
// happens on the engine thread inside tick(); a scene change asked for during
// a frame takes effect at the start of the next one.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class InputDispatcher;
class Node;
class Scene;
class Scheduler;

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

// The drawing surface: frame size in pixels and the design resolution.
class View : public Ref {
public:
    static View* create(const std::string& name, Size frameSize = Size(640, 960));
    const std::string& name() const { return name_; }
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size);
    void setDesignResolution(Size size, ResolutionPolicy policy);
    Size designResolution() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }
    // Scale from design points to pixels on each axis.
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The part of the design area the frame shows, in design points.
    Size visibleSize() const;
    Vec2 visibleOrigin() const;

private:
    View() = default;
    void recompute();
    std::string name_;
    Size frameSize_;
    Size design_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scaleX_ = 1, scaleY_ = 1;
};

class Director {
public:
    static Director& instance();

    View* view() const { return view_.get(); }
    // Retained; null removes it. There is none until the launch code or a test sets one.
    void setView(View* view);
    // The design resolution (the frame size when no design resolution is set;
    // zero without a view).
    Size designSize() const;
    Size visibleSize() const;
    Vec2 visibleOrigin() const;

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // Scenes. The first scene and replacements wait for the next tick.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Pops back to the scene underneath; popping the last scene ends the
    // director's run: the stage becomes empty and the scene exits.
    void popScene();
    Scene* runningScene() const { return running_.get(); }
    // Whether the scene is on the stack; a popped or replaced scene leaves it
    // at once, though it keeps running until the next tick.
    bool isSceneInStack(const Scene* scene) const;
    Scene* pendingScene() const { return next_.get(); }
    std::size_t sceneStackSize() const { return stack_.size(); }

    // One frame of the main loop: switch to a pending scene, run the engine
    // thread queue, scheduler (timers, then actions), visit the running scene
    // as a draw pass that rasterises nothing, then drain the autorelease pool.
    void tick(float dt);
    // tick(frameInterval()) n times.
    void stepFrames(int n);
    // Seconds of ticks so far and frames ticked.
    double elapsed() const { return elapsed_; }
    unsigned long frameCount() const { return frames_; }

    Scheduler& scheduler();
    ActionManager& actionManager();
    InputDispatcher& input();

    // Drops every scene, timer, action and listener (between tests, at exit).
    void reset();

    // Used by transitions: whether the running scene should get enter calls
    // when it replaces a transition scene (it already entered).
    void setNextSceneAlreadyEntered(bool entered) { nextAlreadyEntered_ = entered; }

private:
    Director();
    void switchToNextScene();
    void setNext(Scene* scene);
    RefPtr<View> view_;
    double frameInterval_ = 1.0 / 60;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    RefVector<Scene> stack_;
    bool popToEmpty_ = false;
    bool nextAlreadyEntered_ = false;
    double elapsed_ = 0;
    unsigned long frames_ = 0;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
    InputDispatcher* input_;
};

} // namespace engine
