/*
 * Plays a change between two scenes and hands the stage to the incoming one. The outgoing scene
 * must be given through takeOutgoing before onEnter, which notifies both scenes and calls start.
 * The subclass then animates in update, steering visit through the draw flags, and calls finish,
 * which asks the director for the replacement. The director's switch brings onExit, where the two
 * scenes get their closing calls according to finished_.
 */
#include "engine/scene/Transition.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {

TransitionScene::~TransitionScene() {
    if (in_) in_->release();
    if (out_) out_->release();
}

bool TransitionScene::initWithScene(float duration, Scene* incoming) {
    if (!Scene::init()) return false;
    if (!incoming) {
        log("Failed to make a transition: the incoming scene is null");
        return false;
    }
    // Both refusals come before the retain, so a failed init leaves in_ null and the destructor
    // has nothing to release for it.
    if (dynamic_cast<TransitionScene*>(incoming)) {
        log("Failed to make a transition: the incoming scene is itself a transition");
        return false;
    }
    incoming->retain();
    in_ = incoming;
    // A negative or NaN duration fails the comparison and becomes 0.
    duration_ = duration > 0 ? duration : 0;
    return true;
}

void TransitionScene::takeOutgoing(Scene* outgoing) {
    // Retaining first keeps the scene alive when the same one is passed again.
    if (outgoing) outgoing->retain();
    if (out_) out_->release();
    out_ = outgoing;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    start();
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    Director& director = Director::instance();
    // Replaced or popped while playing: whatever replaced it takes over.
    if (director.runningScene() != this || !director.isSceneInStack(this)) return;
    // in_ already had its onEnter when the transition began, so the director is told this before
    // the replacement is requested.
    director.setNextSceneAlreadyEntered(true);
    director.replaceScene(in_);
}

// Runs when the director switches away from the transition: at the next tick
// after finish(), or earlier when something else replaces the transition.
void TransitionScene::onExit() {
    Scene::onExit();
    Director& director = Director::instance();
    // These references keep both scenes alive through the callbacks below, even after out_ is
    // released.
    RefPtr<Scene> out(out_);
    RefPtr<Scene> in(in_);
    if (out_) {
        out_->release();
        out_ = nullptr;
    }
    if (out) {
        out->onExit();
        // A scene still in the stack can come back, so it is exited but not cleaned up.
        if (!director.isSceneInStack(out.get())) out->cleanup();
    }
    if (finished_) {
        in->onEnterTransitionDidFinish();
    } else {
        // Cut short: the incoming scene had onEnter, so it gets the matching exit calls.
        in->onExitTransitionDidStart();
        in->onExit();
        if (!director.isSceneInStack(in.get())) in->cleanup();
    }
}

// The two scenes are not children; onExit decides about their cleanup.
void TransitionScene::cleanup() { Scene::cleanup(); }

void TransitionScene::visit(RenderContext& context, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    Scene* first = incomingOnTop_ ? out_ : in_;
    Scene* second = incomingOnTop_ ? in_ : out_;
    const bool drawFirst = incomingOnTop_ ? drawOut_ : drawIn_;
    const bool drawSecond = incomingOnTop_ ? drawIn_ : drawOut_;
    if (first && drawFirst) first->visit(context, parentToWorld);
    if (second && drawSecond) second->visit(context, parentToWorld);
    // Drawn last, so the transition's own children, such as a fade's overlay, cover both scenes.
    Scene::visit(context, parentToWorld);
}

FadeTransition* FadeTransition::create(float duration, Scene* incoming, Color3B color) {
    auto* t = new FadeTransition();
    if (!t->initWithScene(duration, incoming)) {
        t->release();
        return nullptr;
    }
    t->color_ = color;
    LayerColor* overlay = LayerColor::create(Color4B(color, 0));
    t->overlay_ = overlay;
    t->addChild(overlay);
    t->autorelease();
    return t;
}

void FadeTransition::start() {
    time_ = 0;
    drawOut_ = true;
    drawIn_ = false;
    overlay_->setOpacity(0);
    scheduleUpdate();
}

// First half: the colour covers the outgoing scene; second half: it uncovers
// the incoming one.
void FadeTransition::update(float dt) {
    time_ += dt;
    const float half = duration_ / 2;
    // The small tolerance ends the fade on this tick when summed frame times fall just short of
    // the duration. A duration of 0 also ends here, before any division by half.
    if (duration_ <= 0 || time_ + 1e-4f >= duration_) {
        overlay_->setOpacity(0);
        drawOut_ = false;
        drawIn_ = true;
        unscheduleUpdate();
        finish();
        return;
    }
    if (time_ < half) {
        // With a duration of 1, time 0.25 gives 255 * 0.5, cut to 127; time 0.75 gives 127 again
        // on the way down.
        overlay_->setOpacity(static_cast<uint8_t>(255 * (time_ / half)));
    } else {
        drawOut_ = false;
        drawIn_ = true;
        overlay_->setOpacity(static_cast<uint8_t>(255 * (1 - (time_ - half) / half)));
    }
}

} // namespace engine
