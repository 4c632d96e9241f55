/*
 * Fits a design area to a frame, and steps the main loop that moves between scenes. The scene
 * calls change stack_ at once but leave the switch itself to next_ or popToEmpty_, which tick acts
 * on through switchToNextScene before it runs timers, actions and the draw pass. Until then
 * running_ is still the old scene, so stack_ tells what was asked for and running_ what is on the
 * stage. Scenes are retained by each of these places separately, which lets one leave the stack
 * and still run to the end of its frame.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

namespace engine {

// --- view -------------------------------------------------------------------

View* View::create(const std::string& name, Size frameSize) {
    // Autoreleased, so a caller that keeps the view past the next drain must retain it, as setView
    // does.
    auto* view = new View();
    view->name_ = name;
    view->frameSize_ = frameSize;
    view->recompute();
    view->autorelease();
    return view;
}

void View::setFrameSize(Size size) {
    if (size.width <= 0 || size.height <= 0) {
        log("Failed to set frame size %gx%g on view '%s': sizes must be positive", size.width, size.height,
            name_.c_str());
        return;
    }
    frameSize_ = size;
    recompute();
}

void View::setDesignResolution(Size size, ResolutionPolicy policy) {
    if (size.width <= 0 || size.height <= 0) {
        log("Failed to set design resolution %gx%g on view '%s': sizes must be positive", size.width,
            size.height, name_.c_str());
        return;
    }
    design_ = size;
    policy_ = policy;
    recompute();
}

// Must run after each change of frame size, design size or policy, because the scales are stored.
// With a 640x960 frame and a 320x640 design, sx is 2 and sy is 1.5: ExactFit takes both, NoBorder
// takes 2 and ShowAll takes 1.5. A size that is not set gives a scale of 1.
void View::recompute() {
    if (design_.width <= 0 || design_.height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0) {
        scaleX_ = scaleY_ = 1;
        return;
    }
    const float sx = frameSize_.width / design_.width;
    const float sy = frameSize_.height / design_.height;
    switch (policy_) {
    case ResolutionPolicy::ExactFit:
        scaleX_ = sx;
        scaleY_ = sy;
        break;
    case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(sx, sy); break;
    case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(sx, sy); break;
    }
}

// No border fills the frame and crops the design area along one axis; the
// other policies show all of it (stretched, or with borders outside it).
Size View::visibleSize() const {
    if (design_.width <= 0 || design_.height <= 0) return frameSize_;
    // For the 640x960 frame and 320x640 design the scale is 2, so 320x480 design points are
    // visible.
    if (policy_ == ResolutionPolicy::NoBorder)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return design_;
}

// Centres the visible part in the design area. With 320x480 visible out of 320x640, the origin is
// (0, 80): 80 points are cropped below and 80 above.
Vec2 View::visibleOrigin() const {
    if (design_.width <= 0 || design_.height <= 0 || policy_ != ResolutionPolicy::NoBorder) return Vec2();
    const Size visible = visibleSize();
    return Vec2((design_.width - visible.width) / 2, (design_.height - visible.height) / 2);
}

// --- director ---------------------------------------------------------------

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), input_(new InputDispatcher()) {
    setEngineThread();
}

void Director::setView(View* view) { view_ = view; }

Size Director::designSize() const {
    if (!view_) return Size();
    Size design = view_->designResolution();
    return design.width > 0 && design.height > 0 ? design : view_->frameSize();
}

Size Director::visibleSize() const { return view_ ? view_->visibleSize() : Size(); }

Vec2 Director::visibleOrigin() const { return view_ ? view_->visibleOrigin() : Vec2(); }

Scheduler& Director::scheduler() { return *scheduler_; }
ActionManager& Director::actionManager() { return *actionManager_; }
InputDispatcher& Director::input() { return *input_; }

bool Director::isSceneInStack(const Scene* scene) const { return scene && stack_.contains(scene); }

void Director::setNext(Scene* scene) { next_ = scene; }

void Director::runWithScene(Scene* scene) {
    checkEngineThread("Director::runWithScene");
    if (!scene) {
        log("Failed to run scene: scene is null");
        return;
    }
    if (!stack_.empty()) {
        log("Failed to run scene %p: a scene is already running; replace or push it instead",
            static_cast<void*>(scene));
        return;
    }
    stack_.push_back(scene);
    // Overrides a pop that emptied the stack earlier in the same frame.
    popToEmpty_ = false;
    setNext(scene);
}

// Swaps the top of the stack only; scenes beneath it stay. On an empty stack it acts as
// runWithScene.
void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Failed to replace scene: scene is null");
        return;
    }
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    checkEngineThread("Director::replaceScene");
    // The scene it replaces goes last, once the new one holds its place.
    RefPtr<Scene> old(stack_.back());
    stack_.eraseAt(stack_.size() - 1);
    stack_.push_back(scene);
    popToEmpty_ = false;
    setNext(scene);
}

void Director::pushScene(Scene* scene) {
    checkEngineThread("Director::pushScene");
    if (!scene) {
        log("Failed to push scene: scene is null");
        return;
    }
    // The scene underneath stays in stack_, which is what spares it the cleanup when the switch
    // happens.
    stack_.push_back(scene);
    popToEmpty_ = false;
    setNext(scene);
}

void Director::popScene() {
    checkEngineThread("Director::popScene");
    if (stack_.empty()) {
        log("Failed to pop scene: no scene is running");
        return;
    }
    RefPtr<Scene> old(stack_.back());
    stack_.eraseAt(stack_.size() - 1);
    if (stack_.empty()) {
        // A null next_ normally means that nothing is pending, so this flag is needed to tell tick
        // that the stage should become empty.
        popToEmpty_ = true;
        setNext(nullptr);
    } else {
        setNext(stack_.back());
    }
}

void Director::switchToNextScene() {
    // Taking next_ out first leaves it free: a scene change asked for by the enter and exit calls
    // below is kept for the next tick.
    RefPtr<Scene> incoming = std::move(next_);
    popToEmpty_ = false;
    // Used up by this switch even when it returns early, so it cannot affect a later scene.
    const bool alreadyEntered = nextAlreadyEntered_;
    nextAlreadyEntered_ = false;
    // Asked to run what already runs (e.g. push then pop in one frame).
    if (incoming.get() == running_.get()) return;

    auto* transition = dynamic_cast<TransitionScene*>(incoming.get());
    RefPtr<Scene> outgoing = std::move(running_);
    // Set before the exit calls, so during them runningScene() already gives the incoming scene.
    running_ = std::move(incoming);
    if (outgoing) {
        if (transition) {
            // The transition takes the outgoing scene over and ends it.
            transition->takeOutgoing(outgoing.get());
        } else {
            outgoing->onExitTransitionDidStart();
            outgoing->onExit();
            // A scene still on the stack (pushed over) keeps its timers and actions.
            if (!isSceneInStack(outgoing.get())) outgoing->cleanup();
        }
        outgoing.reset(); // before the incoming scene enters
    }
    // A scene that a transition has already entered is not entered twice. The second check is
    // there because onEnter may change running_, for instance through reset, and the finish call
    // must not reach a scene that has left.
    if (running_ && !alreadyEntered) {
        RefPtr<Scene> keep(running_);
        running_->onEnter();
        if (running_.get() == keep.get()) running_->onEnterTransitionDidFinish();
    }
}

// The switch comes first, so a new scene gets its timers, actions and draw pass in the same frame
// it enters.
void Director::tick(float dt) {
    if (next_ || popToEmpty_) switchToNextScene();
    scheduler_->update(dt);
    // Actions get scaled time while the scheduler is given plain dt: with a time scale of 0.5 and
    // a dt of 0.02, actions advance by 0.01. elapsed_ below counts the unscaled 0.02.
    actionManager_->update(dt * scheduler_->timeScale());
    // A device draws the running scene every frame; the frame visits it the
    // same way, so what nodes do in their draw pass (a list laid out again,
    // items refreshed) happens on the next frame. Nothing is rasterised.
    if (running_) {
        // Keeps the scene alive if something in the pass drops it.
        RefPtr<Scene> keep(running_);
        RenderContext pass{CanvasPixels{}};
        running_->visit(pass, AffineTransform::identity());
    }
    // Last, so objects autoreleased during the frame live through its draw pass.
    AutoreleasePool::drain();
    elapsed_ += dt;
    ++frames_;
}

void Director::stepFrames(int n) {
    // The interval is read again for each tick, so a change made during one frame counts from the
    // next.
    for (int i = 0; i < n; ++i) tick(static_cast<float>(frameInterval_));
}

void Director::reset() {
    // The scene exits while the scheduler, actions and input still hold its entries, and only then
    // are they emptied.
    RefPtr<Scene> running = std::move(running_);
    if (running) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        running.reset();
    }
    // After the exit calls, so a scene they asked for is dropped as well. The view is kept.
    setNext(nullptr);
    stack_.clear();
    popToEmpty_ = false;
    nextAlreadyEntered_ = false;
    scheduler_->unscheduleAll();
    scheduler_->clearEngineThreadQueue();
    scheduler_->setTimeScale(1.0f);
    actionManager_->removeAll();
    input_->removeAll();
    AutoreleasePool::drain();
    elapsed_ = 0;
    frames_ = 0;
    frameInterval_ = 1.0 / 60;
}

} // namespace engine
