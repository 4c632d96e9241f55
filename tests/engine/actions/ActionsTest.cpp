/*
 * Runs the engine's actions on real nodes, with the clock driven by hand through Director::tick.
 * The fixture puts one node with a known state on a running scene; a test gives it actions, ticks
 * chosen amounts of time and reads the node back. A table of actions is checked for end states
 * alone, at two frame lengths, while the other tests follow values, call times and action counts
 * on the way. Where times matter, start() first spends a frame of 0 s, so the ticks after it add
 * up to the action's own clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/actions/Action.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Action;
using engine::Color3B;
using engine::Ease;
using engine::Node;
using engine::Vec2;
namespace act = engine::act;

constexpr float kFrame = 1.0f / 60;

class ActionsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        // This frame passes before node_ exists, so node_'s creation reference still waits in the
        // autorelease pool when a test begins. A test that needs the scene to be the only holder
        // has to tick once more.
        frames(1);
        node_ = Node::create();
        // None of these values is a neutral one, so a relative action and an absolute one cannot
        // give the same result by chance: moving by (5, -5) must end at (15, 15), and scaling by
        // 1.5 must end at 3.
        node_->setPosition(10, 20);
        node_->setScale(2);
        node_->setRotation(30);
        node_->setOpacity(100);
        node_->setColor(Color3B(10, 20, 30));
        scene_->addChild(node_);
    }

    Node* addNode() {
        Node* n = Node::create();
        scene_->addChild(n);
        return n;
    }

    engine::Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

// One row of the end state table. It holds a function that makes the action, not the action
// itself, because the test runs each row twice and needs an unused action each time.
struct EndStateCase {
    const char* name;
    std::function<Action*()> make;
    std::function<void(Node*)> check;
};

// The node starts at (10, 20), scale 2, rotation 30, opacity 100, colour (10, 20, 30).
const std::vector<EndStateCase>& endStateCases() {
    // Built on the first call, so the table is ready whoever asks first: the suite's instantiation
    // for its size and names, or a test body. Rows with an absolute target compare exactly, since
    // the action must land on the very value it was given. Relative rows allow for rounding,
    // because their end is a sum or product with the start value.
    static const std::vector<EndStateCase> cases = {
        {"MoveTo", [] { return act::moveTo(0.7f, Vec2(33.3f, -7.1f)); },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(33.3f, -7.1f)); }},
        {"MoveBy", [] { return act::moveBy(0.5f, Vec2(5, -5)); },
         [](Node* n) { EXPECT_TRUE(n->position().nearlyEquals(Vec2(15, 15))); }},
        {"ScaleTo", [] { return act::scaleTo(0.3f, 0.37f); },
         [](Node* n) {
             EXPECT_EQ(n->scaleX(), 0.37f);
             EXPECT_EQ(n->scaleY(), 0.37f);
         }},
        {"ScaleToXY", [] { return act::scaleTo(0.3f, 1.5f, 0.5f); },
         [](Node* n) {
             EXPECT_EQ(n->scaleX(), 1.5f);
             EXPECT_EQ(n->scaleY(), 0.5f);
         }},
        {"ScaleBy", [] { return act::scaleBy(0.3f, 1.5f); },
         [](Node* n) {
             // The factor applies to the scale at the start: 2 * 1.5 = 3.
             EXPECT_FLOAT_EQ(n->scaleX(), 3.0f);
             EXPECT_FLOAT_EQ(n->scaleY(), 3.0f);
         }},
        {"RotateTo", [] { return act::rotateTo(0.4f, 390); },
         [](Node* n) { EXPECT_EQ(n->rotation(), 390.0f); }},
        {"RotateBy", [] { return act::rotateBy(0.4f, 360); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->rotation(), 390.0f); }},
        {"FadeIn", [] { return act::fadeIn(0.2f); }, [](Node* n) { EXPECT_EQ(n->opacity(), 255); }},
        {"FadeOut", [] { return act::fadeOut(0.2f); }, [](Node* n) { EXPECT_EQ(n->opacity(), 0); }},
        {"FadeTo", [] { return act::fadeTo(0.2f, 77); }, [](Node* n) { EXPECT_EQ(n->opacity(), 77); }},
        {"TintTo", [] { return act::tintTo(0.2f, Color3B(200, 0, 99)); },
         [](Node* n) { EXPECT_EQ(n->color(), Color3B(200, 0, 99)); }},
        {"JumpBy", [] { return act::jumpBy(0.5f, Vec2(40, 0), 30, 3); },
         [](Node* n) { EXPECT_TRUE(n->position().nearlyEquals(Vec2(50, 20))); }},
        {"JumpTo", [] { return act::jumpTo(0.5f, Vec2(-4, 9), 30, 2); },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(-4, 9)); }},
        {"BezierBy", [] { return act::bezierBy(0.5f, Vec2(0, 100), Vec2(50, 100), Vec2(50, 0)); },
         [](Node* n) { EXPECT_TRUE(n->position().nearlyEquals(Vec2(60, 20))); }},
        {"BezierTo", [] { return act::bezierTo(0.5f, Vec2(0, 100), Vec2(50, 100), Vec2(70.7f, 3.3f)); },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(70.7f, 3.3f)); }},
        {"BlinkRestoresVisibility", [] { return act::blink(0.5f, 3); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Hide", [] { return act::hide(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"ShowAfterHide",
         [] {
             return act::sequence({act::hide(), act::show()});
         },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"ElasticEasedMoveTo",
         [] { return act::ease(act::moveTo(0.5f, Vec2(3.1f, 4.2f)), Ease::ElasticOut); },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(3.1f, 4.2f)); }},
        {"BackEasedScaleTo", [] { return act::ease(act::scaleTo(0.5f, 0.9f), Ease::BackInOut); },
         [](Node* n) { EXPECT_EQ(n->scaleX(), 0.9f); }},
        {"BouncedFade", [] { return act::ease(act::fadeTo(0.5f, 12), Ease::BounceOut); },
         [](Node* n) { EXPECT_EQ(n->opacity(), 12); }},
        {"SequenceOfMoves",
         [] {
             // The middle move starts from wherever the first one ended, (1, 1), and reaches (2,
             // 1). The last move is absolute, so the end can be compared exactly whatever rounding
             // came before it.
             return act::sequence({act::moveTo(0.2f, Vec2(1, 1)), act::moveBy(0.2f, Vec2(1, 0)),
                                   act::moveTo(0.1f, Vec2(9.9f, 8.8f))});
         },
         [](Node* n) { EXPECT_EQ(n->position(), Vec2(9.9f, 8.8f)); }},
        {"SpawnOfThree",
         [] {
             return act::spawn({act::moveTo(0.2f, Vec2(1, 2)), act::rotateTo(0.5f, 45), act::fadeOut(0.1f)});
         },
         [](Node* n) {
             // The parts last 0.2, 0.5 and 0.1 s. The move and the fade are over before the
             // rotation is, so this also checks that a finished part keeps its end state until the
             // whole spawn ends.
             EXPECT_EQ(n->position(), Vec2(1, 2));
             EXPECT_EQ(n->rotation(), 45.0f);
             EXPECT_EQ(n->opacity(), 0);
         }},
        {"RepeatedMoveBy", [] { return act::repeat(act::moveBy(0.1f, Vec2(2.5f, 0)), 4); },
         [](Node* n) { EXPECT_TRUE(n->position().nearlyEquals(Vec2(20, 20))); }},
    };
    return cases;
}

// The parameter is an index into endStateCases(), which keeps the parameter a plain number
// although the rows hold functions.
class ActionEndState : public ActionsTest, public ::testing::WithParamInterface<std::size_t> {};

// Stepped in frames of 1/60 s, and in one huge frame: both land on the end state.
TEST_P(ActionEndState, LandsExactlyWithSmallAndHugeFrames) {
    const EndStateCase& c = endStateCases()[GetParam()];
    for (float dt : {kFrame, 100.0f}) {
        SCOPED_TRACE(dt);
        // The pass before this one left the node at the action's end state, so everything the
        // table can change is put back. Without this MoveBy would end its second pass at (20, 10)
        // instead of (15, 15).
        node_->setPosition(10, 20);
        node_->setScale(2);
        node_->setRotation(30);
        node_->setOpacity(100);
        node_->setColor(Color3B(10, 20, 30));
        node_->setVisible(true);
        node_->runAction(c.make());
        // 120 frames of 1/60 s are 2 s, well over the longest row at 0.7 s, so the limit is met
        // only by an action that fails to end. With frames of 100 s the loop stops after the few
        // ticks the action takes.
        for (int i = 0; i < 120 && node_->runningActionCount() > 0; ++i)
            engine::Director::instance().tick(dt);
        // Tells an action that ended by itself from a loop that merely ran out of frames.
        EXPECT_EQ(node_->runningActionCount(), 0u);
        c.check(node_);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionEndState, ::testing::Range<std::size_t>(0, endStateCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // The row's name becomes part of the test's name, so googletest needs
                             // it to be unique in the table and made of letters, digits and
                             // underscores.
                             return std::string(endStateCases()[info.param].name);
                         });

engine::Director& director() { return engine::Director::instance(); }

// Runs the action and ticks a frame of 0 s, so that its clock starts at 0
// whichever way the first step counts; each later tick(dt) adds dt.
template <class A>
A* start(Node* n, A* action) {
    n->runAction(action);
    director().tick(0);
    // Handing the action back in its own type lets callers keep a TimedAction and read its
    // elapsed() or duration().
    return action;
}

// Each move goes from x = 0 to x = 100 in 1 s, so x reads as a percentage of the curve. Curves
// that overshoot do so here as well: BackOut stands at 108.77 at half time and still has to end on
// 100.
TEST_F(ActionsTest, EasedMoveFollowsTheCurveOverTicks) {
    struct Case {
        Ease ease;
        float atHalf; // x at half time: 100 times the curve's value at 0.5
    };
    // No rate is passed, so these are the default curves. In squares the time, 0.5 * 0.5 = 0.25,
    // which gives x = 25; ExponentialIn gives 2 to the power -5 = 0.03125, which gives 3.125.
    const Case cases[] = {{Ease::Linear, 50},          {Ease::In, 25},
                          {Ease::SineOut, 70.710678f}, {Ease::ExponentialIn, 3.125f},
                          {Ease::BackOut, 108.76975f}, {Ease::ElasticOut, 101.5625f},
                          {Ease::BounceOut, 76.5625f}, {Ease::InOut, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        Node* n = addNode();
        // The RefPtr is a reference of the test's own, so reading elapsed() does not depend on the
        // node still holding the action.
        engine::RefPtr<engine::TimedAction> a(start(n, act::ease(act::moveTo(1, Vec2(100, 0)), c.ease)));
        director().tick(0.25f);
        director().tick(0.25f);
        EXPECT_FLOAT_EQ(a->elapsed(), 0.5f);
        EXPECT_NEAR(n->positionX(), c.atHalf, 1e-3f);
        director().tick(0.25f);
        director().tick(0.25f);
        // Halfway a small tolerance is allowed, but the end must be exact for each curve,
        // overshooting ones included.
        EXPECT_EQ(n->position(), Vec2(100, 0));
        EXPECT_EQ(n->runningActionCount(), 0u);
    }
}

TEST_F(ActionsTest, SequenceRunsItsPartsInTurn) {
    std::vector<float> calledAt;
    // Declared before the sequence is built because the calls inside it capture this variable by
    // reference and read the sequence's clock through it when they fire.
    engine::RefPtr<engine::TimedAction> seq;
    seq.reset(act::sequence({
        act::moveBy(0.5f, Vec2(100, 0)),
        act::call([&] {
            // The ticks of 0.125 s are exact in binary and fall right on the part borders at 0.5
            // and 0.75 s, so the clock read inside a call is the border itself.
            calledAt.push_back(seq->elapsed());
            EXPECT_FLOAT_EQ(node_->positionX(), 110);
        }),
        act::delay(0.25f),
        act::call([&] { calledAt.push_back(seq->elapsed()); }),
        act::moveTo(0.25f, Vec2(0, 0)),
    }));
    // Calls take no time, so only the two moves and the delay count: 0.5 + 0.25 + 0.25.
    EXPECT_FLOAT_EQ(seq->duration(), 1.0f);
    start(node_, seq.get());
    director().tick(0.125f);
    director().tick(0.125f);
    // 0.25 s is half of the first move: 10 + 100 / 2 = 60.
    EXPECT_FLOAT_EQ(node_->positionX(), 60);
    EXPECT_TRUE(calledAt.empty());
    // Brings the clock to 0.875 s, past both calls and half way through the last move, which began
    // at 0.75 s.
    for (int i = 0; i < 5; ++i) director().tick(0.125f);
    ASSERT_EQ(calledAt.size(), 2u);
    EXPECT_FLOAT_EQ(calledAt[0], 0.5f);
    EXPECT_FLOAT_EQ(calledAt[1], 0.75f);
    EXPECT_FLOAT_EQ(node_->positionX(), 55); // half way back from 110 to 0
    director().tick(0.125f);
    EXPECT_EQ(node_->position(), Vec2(0, 0));
    EXPECT_EQ(node_->runningActionCount(), 0u);
    EXPECT_EQ(calledAt.size(), 2u);
}

TEST_F(ActionsTest, InstantPartsFireOnceEvenInOneHugeFrame) {
    int a = 0, b = 0, c = 0, d = 0;
    // Four actions run side by side on one node. Between them they put calls first, last, next to
    // each other, inside a repeat and inside a spawn, the places where a long frame could skip a
    // call or fire it twice.
    node_->runAction(act::sequence(
        {act::call([&] { ++a; }), act::delay(0.1f), act::call([&] { ++b; }), act::call([&] { ++b; })}));
    node_->runAction(act::repeat(act::sequence({act::call([&] { ++c; }), act::delay(0.1f)}), 5));
    node_->runAction(act::spawn({act::call([&] { ++d; }), act::moveBy(0.2f, Vec2(1, 0))}));
    node_->runAction(act::sequence({act::call([&] { ++d; }), act::call([&] { ++d; })}));
    // One such frame is far longer than any of the actions, the longest being 5 * 0.1 = 0.5 s. The
    // further ticks would show a call that fires again after its action should be over.
    for (int i = 0; i < 4; ++i) director().tick(1000);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 5);
    // One call comes from the spawn and two from the sequence made of calls alone, which has no
    // length at all.
    EXPECT_EQ(d, 3);
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

TEST_F(ActionsTest, SpawnLastsAsLongAsItsLongestPart) {
    engine::RefPtr<engine::TimedAction> spawn(
        start(node_, act::spawn({act::moveBy(0.25f, Vec2(10, 0)), act::rotateBy(1, 90)})));
    EXPECT_FLOAT_EQ(spawn->duration(), 1.0f);
    director().tick(0.125f);
    // Half of the 0.25 s move is done: 10 + 10 / 2 = 15.
    EXPECT_FLOAT_EQ(node_->positionX(), 15);
    director().tick(0.125f);
    EXPECT_FLOAT_EQ(node_->positionX(), 20);
    director().tick(0.25f);
    EXPECT_FLOAT_EQ(node_->positionX(), 20); // the move has ended and stays put
    EXPECT_FLOAT_EQ(node_->rotation(), 30 + 45);
    // The move ended at 0.25 s, but the spawn counts as a single running action until its rotation
    // ends at 1 s.
    EXPECT_EQ(node_->runningActionCount(), 1u);
    director().tick(0.5f);
    EXPECT_FLOAT_EQ(node_->rotation(), 120);
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

TEST_F(ActionsTest, RepeatRunsItsActionTheGivenTimes) {
    std::vector<float> xs;
    engine::RefPtr<engine::TimedAction> rep(
        start(node_, act::repeat(act::sequence({act::moveBy(0.25f, Vec2(10, 0)),
                                                act::call([&] { xs.push_back(node_->positionX()); })}),
                                 4)));
    EXPECT_FLOAT_EQ(rep->duration(), 1.0f);
    for (int i = 0; i < 4; ++i) director().tick(0.125f);
    // 0.5 s holds two runs of 0.25 s. Each run moves on from where the one before ended, so the
    // call sees 20 and then 30, not 20 twice.
    EXPECT_EQ(xs, (std::vector<float>{20, 30}));
    for (int i = 0; i < 4; ++i) director().tick(0.125f);
    EXPECT_EQ(xs, (std::vector<float>{20, 30, 40, 50}));
    EXPECT_EQ(node_->runningActionCount(), 0u);

    int never = 0;
    // A count of 0 is accepted and gives an action that can be run, but its inner call must not
    // fire even once.
    start(node_, act::repeat(act::call([&] { ++never; }), 0));
    director().tick(1);
    EXPECT_EQ(never, 0);
}

TEST_F(ActionsTest, ForeverRestartsUntilStopped) {
    int calls = 0;
    // A plain pointer is enough here: an endless action does not end by itself, so the node keeps
    // holding it until stopAction below.
    Action* forever =
        start(node_, act::forever(act::sequence({act::delay(0.25f), act::call([&] { ++calls; })})));
    Action* drift = start(node_, act::forever(act::moveBy(0.5f, Vec2(10, 0))));
    // Frames of 0.375 s: time left over from one run counts towards the next.
    for (int i = 0; i < 4; ++i) director().tick(0.375f);
    // Four frames make 1.5 s, which is six runs of 0.25 s. If the time left at the end of a run
    // were lost, each frame would complete only one run and the count would be 4.
    EXPECT_EQ(calls, 6);
    EXPECT_FLOAT_EQ(node_->positionX(), 40); // three whole runs of the move
    EXPECT_EQ(node_->runningActionCount(), 2u);
    // A huge frame ends a bounded number of runs and does not hang.
    director().tick(1e6f);
    EXPECT_GT(calls, 6);
    // 1e6 s would hold four million runs of 0.25 s. The engine gives up after a bounded number in
    // one frame, and 101 is the most this test accepts.
    EXPECT_LE(calls, 6 + 101);
    node_->stopAction(forever);
    node_->stopAction(drift);
    const int stoppedAt = calls;
    director().tick(10);
    EXPECT_EQ(calls, stoppedAt);
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

TEST_F(ActionsTest, CloneIsAFreshIndependentCopy) {
    int calls = 0;
    // Held by the test because the original is stopped half way and cloned again afterwards, when
    // the node no longer has it.
    engine::RefPtr<Action> original(
        act::sequence({act::moveBy(0.5f, Vec2(10, 0)), act::call([&] { ++calls; })}));
    // Cloned before either one runs; both calls add to the same counter because the function they
    // hold refers to it.
    engine::RefPtr<Action> copy(original->clone());
    Node* other = addNode();
    other->setPosition(100, 0);
    start(node_, original.get());
    start(other, copy.get());
    director().tick(0.25f);
    node_->stopAction(original.get()); // stopping one leaves the other running
    director().tick(0.25f);
    // The original got through half of its 0.5 s, 10 + 5 = 15, and was stopped before its call.
    // The one call counted is therefore the copy's.
    EXPECT_FLOAT_EQ(node_->positionX(), 15);
    EXPECT_FLOAT_EQ(other->positionX(), 110);
    EXPECT_EQ(calls, 1);

    // A clone of a used action starts from scratch on its new node.
    Node* third = addNode();
    third->setPosition(-5, 0);
    // The original's clock stands at 0.25 s by now. A clone that took this over would not move the
    // full 10 from -5 to 5.
    start(third, original->clone());
    director().tick(1);
    EXPECT_FLOAT_EQ(third->positionX(), 5);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionsTest, ActionsPauseAndResumeWithTheirNode) {
    int calls = 0;
    start(node_, act::moveBy(1, Vec2(100, 0)));
    start(node_, act::sequence({act::delay(0.75f), act::call([&] { ++calls; })}));
    director().tick(0.5f);
    EXPECT_FLOAT_EQ(node_->positionX(), 60);
    node_->pause();
    // 2 s pass while the node is paused, enough to finish both actions if paused time counted.
    for (int i = 0; i < 4; ++i) director().tick(0.5f);
    EXPECT_FLOAT_EQ(node_->positionX(), 60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node_->runningActionCount(), 2u);
    node_->resume();
    // Both clocks go on from 0.5 s. This tick brings them to 0.75 s, where the delay ends and the
    // call fires; the next one ends the move at 1 s.
    director().tick(0.25f);
    EXPECT_EQ(calls, 1);
    director().tick(0.25f);
    EXPECT_FLOAT_EQ(node_->positionX(), 110);
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

// A call may take its own node off the stage, with cleanup, while it runs;
// the node may be freed then, and nothing after the call runs on it.
TEST_F(ActionsTest, CallActionMayRemoveItsOwnNode) {
    struct Case {
        const char* name;
        // Takes the node because some removers have to capture it, while callWithNode and
        // removeSelf get it from the running action.
        std::function<Action*(Node*)> remover;
    };
    const Case cases[] = {
        {"call", [](Node* n) { return act::call([n] { n->removeFromParent(); }); }},
        {"callWithNode", [](Node*) { return act::callWithNode([](Node* n) { n->removeFromParent(); }); }},
        {"removeSelf", [](Node*) { return act::removeSelf(); }},
        {"stopAll",
         [](Node* n) {
             // Here the sequence that is making this call is itself stopped before its node leaves
             // the stage, so the engine returns into an action that is no longer registered.
             return act::call([n] {
                 n->stopAllActions();
                 n->removeFromParent();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set by the calls placed behind a remover, so it stays false only if nothing goes on
        // after the removal.
        bool after = false;
        // Held by the scene only once the autorelease pool has let go at the frame's end.
        Node* plain = addNode();
        Node* nested = addNode();
        director().tick(0);
        // Makes sure the case is a real one: with any other holder the node would survive its
        // removal, and the test would prove nothing about a freed node.
        ASSERT_EQ(plain->refCount(), 1);
        plain->runAction(
            act::sequence({act::delay(0.1f), c.remover(plain), act::call([&] { after = true; })}));
        // The remover sits deep inside here, in a sequence in a spawn in a repeat in a sequence.
        // The removal has to stop all of these levels, while the spawn still has a move under way
        // on the same node.
        nested->runAction(act::sequence(
            {act::delay(0.1f),
             act::repeat(act::spawn({act::moveBy(0.1f, Vec2(1, 1)),
                                     act::sequence({c.remover(nested), act::call([&] { after = true; })})}),
                         3),
             act::call([&] { after = true; })}));
        // About 0.33 s, which takes both nodes past the 0.1 s delay before their removers.
        for (int i = 0; i < 20; ++i) director().tick(kFrame);
        EXPECT_FALSE(after);
        EXPECT_EQ(scene_->childCount(), 1u); // only the fixture's node is left
    }
}

TEST_F(ActionsTest, NullAndEndlessPartsAreRefused) {
    engine::LogCapture log;
    EXPECT_EQ(act::repeat(nullptr, 2), nullptr);
    EXPECT_EQ(act::forever(act::forever(act::delay(1))), nullptr);
    // Unlike repeat and forever, which give null for a bad argument, a sequence drops the bad
    // parts and keeps the rest. Only the delay remains, so the length is 0.5 s. The log counts
    // parts from 0, which makes the null one part 1.
    engine::TimedAction* seq = act::sequence({act::delay(0.5f), nullptr, act::forever(act::delay(1))});
    EXPECT_FLOAT_EQ(seq->duration(), 0.5f);
    EXPECT_TRUE(log.contains("Failed to add part 1 to a sequence: the action is null"));
    EXPECT_TRUE(log.contains("Failed to add part 2 to a sequence: an endless action has no end"));
    node_->runAction(seq);
    director().tick(1);
    director().tick(1);
    // What is left of the sequence is an ordinary action that runs and ends.
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

} // namespace
