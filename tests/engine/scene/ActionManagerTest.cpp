/*
 * Steps timed actions through whole engine frames and checks when they advance, end and let go of
 * their node. A probe action counts its steps and stops and can run a hook from inside a step, so
 * a test can remove the node or start another action while the manager is stepping. Nodes go under
 * a running scene, because actions wait while their node is off stage. The expected numbers rest
 * on 60 frames to the second. Actions that are read after they end are kept in a RefPtr.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using engine::Director;
using engine::Node;

namespace {

// Moves its node along x by 100 over its duration; can run a hook at a given t.
class Slide : public engine::TimedAction {
public:
    static Slide* create(float duration) {
        // The pool owns the new action, so a caller must run it or keep it in a RefPtr before the
        // next frame ends.
        auto* a = new Slide(duration);
        a->autorelease();
        return a;
    }
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        // The start is read when the action begins, not when it is created, so the slide is
        // relative to where the node is by then.
        startX_ = target->positionX();
    }
    void update(float t) override {
        ++updates;
        lastT = t;
        // Computed from the start each time rather than added up, so no rounding error builds up
        // over the frames: t = 0.5 gives start + 50.
        target()->setPositionX(startX_ + 100 * t);
        if (hook && t >= hookAt) {
            // The hook is copied out and cleared before the call, so it fires once and may drop
            // the last reference to this action. Nothing here touches a member after fn().
            auto fn = hook;
            hook = nullptr;
            fn();
        }
    }
    engine::Action* clone() const override { return create(duration_); }
    // Counts natural ends and early stops alike; the base class then clears the target.
    void stop() override {
        ++stops;
        TimedAction::stop();
    }

    int updates = 0, stops = 0;
    float lastT = -1;
    float hookAt = 0;
    std::function<void()> hook;

private:
    explicit Slide(float duration) : TimedAction(duration) {}
    float startX_ = 0;
};

class ActionManagerTest : public testing_support::EngineTest {
protected:
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        Director::instance().runWithScene(scene);
        // A scene only goes on stage at the next tick, so one frame passes before the tests add to
        // it.
        frames(1);
        return scene;
    }
};

TEST_F(ActionManagerTest, TimedActionEndsExactlyAfterItsDuration) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    engine::RefPtr<Slide> slide(Slide::create(1.0f));
    node->runAction(slide.get());
    EXPECT_EQ(node->runningActionCount(), 1u);
    // 30 of 60 frames give t = 0.5 and x = 50. After 59 the action is still listed; the 60th steps
    // it to exactly 1 and removes it in the same frame.
    frames(30);
    EXPECT_NEAR(node->positionX(), 50, 1e-3);
    frames(29);
    EXPECT_EQ(node->runningActionCount(), 1u);
    frames(1);
    EXPECT_FLOAT_EQ(slide->lastT, 1.0f);
    EXPECT_FLOAT_EQ(node->positionX(), 100);
    EXPECT_EQ(node->runningActionCount(), 0u);
    EXPECT_EQ(slide->stops, 1);
    EXPECT_EQ(slide->target(), nullptr);
}

TEST_F(ActionManagerTest, ActionsWaitWhileTheirNodeIsOffStageOrPaused) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    node->runAction(Slide::create(1.0f));
    frames(10);
    EXPECT_EQ(node->positionX(), 0); // not on stage yet
    scene->addChild(node);
    frames(15);
    EXPECT_NEAR(node->positionX(), 25, 1e-3);
    node->pause();
    frames(15);
    EXPECT_NEAR(node->positionX(), 25, 1e-3);
    node->resume();
    // Only frames on stage and unpaused count: 15 + 45 make the 60 that the action needs.
    frames(45);
    EXPECT_FLOAT_EQ(node->positionX(), 100);
}

TEST_F(ActionManagerTest, StopByTagAndActionLookup) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    Slide* a = Slide::create(1.0f);
    a->setTag(4);
    node->runAction(a);
    node->runAction(Slide::create(2.0f));
    EXPECT_EQ(node->actionByTag(4), a);
    EXPECT_EQ(node->actionByTag(5), nullptr);
    node->stopActionByTag(4);
    EXPECT_EQ(node->actionByTag(4), nullptr);
    EXPECT_EQ(node->runningActionCount(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, ActionRunTwiceAtOnceIsRefused) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    Slide* a = Slide::create(1.0f);
    node->runAction(a);
    // The refused call must neither move the action to the other node nor list it twice.
    Node::create()->runAction(a);
    EXPECT_EQ(a->target(), node);
    EXPECT_EQ(Director::instance().actionManager().countForTarget(node), 1u);
}

// A step may stop every action of its node and remove and release the node.
TEST_F(ActionManagerTest, ActionMayRemoveItsNodeWhileItSteps) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    Slide* first = Slide::create(1.0f);
    Slide* second = Slide::create(1.0f);
    first->hookAt = 0.1f;
    // Runs in the middle of the manager's pass, with second still waiting for its turn. The
    // cleanup stops both actions and may free the node, so neither node nor first is used after
    // the frames run.
    first->hook = [node] { node->removeFromParent(true); };
    node->runAction(first);
    node->runAction(second);
    engine::RefPtr<Slide> keepSecond(second);
    frames(30);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(keepSecond->stops, 1); // stopped by the cleanup, never stepped after it
    const int secondUpdates = keepSecond->updates;
    frames(5);
    EXPECT_EQ(keepSecond->updates, secondUpdates);
}

TEST_F(ActionManagerTest, ActionStartedInsideAStepRunsFromTheNextFrame) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    Slide* first = Slide::create(0.1f);
    engine::RefPtr<Slide> later(Slide::create(1.0f));
    // 0.1 s is six frames, so the hook fires on the last step, as first itself ends. The action it
    // starts is not stepped in that frame and gets its first update in the seventh.
    first->hookAt = 1.0f;
    first->hook = [node, &later] { node->runAction(later.get()); };
    node->runAction(first);
    frames(6);
    EXPECT_EQ(later->updates, 0);
    frames(1);
    EXPECT_EQ(later->updates, 1);
}

} // namespace
