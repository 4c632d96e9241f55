/*
 * Tests how the input dispatcher hands touches and keys to listeners, using injected events on a
 * real scene. Listeners belong to a node, and are then asked by drawing order, or have a fixed
 * priority. Most tests have recording listeners write what they hear into one shared list and
 * compare the whole list, so order, extra calls and missing calls are all checked together. A
 * listener that returns true from onBegan claims the touch and gets its later phases, and a claim
 * with the swallow flag set also hides the touch from those behind. The later tests change the
 * stage or the listeners from inside a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::InputEvent;
using engine::KeyListener;
using engine::Node;
using engine::Touch;
using engine::TouchListener;
using engine::Vec2;
namespace inject = engine::inject;

engine::Director& director() { return engine::Director::instance(); }
engine::InputDispatcher& input() { return director().input(); }

class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        frames(1);
    }

    Node* addNode(Node* parent, int z, const std::string& name) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }

    // A listener that writes "<name>:<phase>" into events_ and claims when told.
    TouchListener* listen(Node* node, const std::string& name, bool claims = true, bool swallows = false) {
        // The swallow flag is set before the listener is added, so a test sees it in force from
        // the first touch.
        TouchListener* l = recorder(name, claims, swallows);
        input().addListener(l, node);
        return l;
    }
    TouchListener* listenFixed(int priority, const std::string& name, bool claims = true,
                               bool swallows = false) {
        TouchListener* l = recorder(name, claims, swallows);
        // A number instead of a node picks the fixed priority form, where the node order plays no
        // part.
        input().addListener(l, priority);
        return l;
    }
    TouchListener* recorder(const std::string& name, bool claims, bool swallows) {
        TouchListener* l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // The name is captured by value because the handlers are called long after this function
        // has returned. The list they write to belongs to the fixture.
        l->onBegan = [this, name, claims](Touch*, InputEvent*) {
            events_.push_back(name + ":began");
            // The answer to the dispatcher: true claims the touch, false means that this listener
            // hears nothing more of it.
            return claims;
        };
        l->onMoved = [this, name](Touch*, InputEvent*) { events_.push_back(name + ":moved"); };
        l->onEnded = [this, name](Touch*, InputEvent*) { events_.push_back(name + ":ended"); };
        l->onCancelled = [this, name](Touch*, InputEvent*) { events_.push_back(name + ":cancelled"); };
        return l;
    }

    engine::Scene* scene_ = nullptr;
    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

// Scene-graph listeners are asked front-most first: the reverse of the draw
// order (negative z children, the node, the other children; equal z by arrival).
TEST_F(InputTest, SceneGraphListenersAreAskedFrontMostFirst) {
    Node* back = addNode(scene_, 0, "back");
    Node* under = addNode(back, -1, "under"); // drawn before back
    Node* inner = addNode(back, 0, "inner");
    Node* front = addNode(scene_, 5, "front");
    Node* sameZLater = addNode(scene_, 0, "later"); // same z as back, arrived later: in front of it
    // No listener claims, so the touch goes past all of them and the list shows the full order.
    for (Node* n : {back, under, inner, front, sameZLater}) listen(n, n->name(), false);
    // The scene is a node like the others and is drawn before its children of z 0 and above, so it
    // is asked after them.
    listen(scene_, "scene", false);

    inject::touchBegan(Vec2(1, 1));
    EXPECT_EQ(events_, (Events{"front:began", "later:began", "inner:began", "back:began", "under:began",
                               "scene:began"}));

    // Reordering changes who is in front at the next touch.
    events_.clear();
    // With a negative z the child is drawn before the scene itself. It therefore goes from first
    // place to last, even behind the scene's own listener.
    scene_->reorderChild(front, -3);
    // Another touch id, since the first touch was never ended.
    inject::touchBegan(Vec2(1, 1), 1);
    EXPECT_EQ(events_, (Events{"later:began", "inner:began", "back:began", "under:began", "scene:began",
                               "front:began"}));
}

TEST_F(InputTest, FixedPrioritiesGoAroundTheSceneGraph) {
    Node* a = addNode(scene_, 0, "a");
    // The listeners are added out of order on purpose. They are asked from the lowest number up,
    // negative ones before the scene graph and positive ones after it.
    listenFixed(5, "plus5", false);
    listen(a, "a", false);
    listenFixed(-1, "minus1", false);
    listenFixed(-7, "minus7", false);
    listenFixed(2, "plus2", false);
    inject::tap(Vec2(0, 0));
    // Nobody claimed the tap, so its end reaches no one and only the began entries appear.
    EXPECT_EQ(events_, (Events{"minus7:began", "minus1:began", "a:began", "plus2:began", "plus5:began"}));
}

// One way for the front listener to treat a touch. The two swallow flags differ in the rows that
// change the flag during onBegan.
struct ClaimCase {
    const char* name;
    bool frontClaims;
    bool swallowBefore;  // flag before onBegan
    bool swallowInBegan; // flag set inside onBegan
    Events expected;
};

void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class TouchClaiming : public InputTest, public ::testing::WithParamInterface<ClaimCase> {};

// The front listener's claim and its swallow flag as it stands after onBegan
// returned decide whether the back listener sees the touch; moves and the end
// go to the claimers only.
TEST_P(TouchClaiming, ClaimAndSwallowDecideWhoHearsTheTouch) {
    const ClaimCase& c = GetParam();
    Node* backNode = addNode(scene_, 0, "back");
    Node* frontNode = addNode(scene_, 1, "front");
    listen(backNode, "back", true);
    TouchListener* front = listen(frontNode, "front", c.frontClaims, c.swallowBefore);
    const bool swallowInBegan = c.swallowInBegan;
    // Keeps a copy of the recording handler, as the next statement replaces the member. The
    // wrapper changes the flag first and then lets the copy record and answer.
    auto record = front->onBegan;
    front->onBegan = [front, record, swallowInBegan](Touch* t, InputEvent* e) {
        front->setSwallowTouches(swallowInBegan);
        return record(t, e);
    };

    // Two steps give each claimer one began, two moved and one ended. With two claimers each move
    // goes to the front one and then to the back one before the next move comes.
    inject::drag(Vec2(0, 0), Vec2(10, 0), 2);
    EXPECT_EQ(events_, c.expected);
}

// NotClaimed leaves the swallow flag on, which shows that swallowing has no effect without a
// claim. In the last two rows the flag before the touch says the opposite of the flag set in
// onBegan, and the later one wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchClaiming,
    ::testing::Values(ClaimCase{"NotClaimed",
                                false,
                                true,
                                true,
                                {"front:began", "back:began", "back:moved", "back:moved", "back:ended"}},
                      ClaimCase{"ClaimedNotSwallowed",
                                true,
                                false,
                                false,
                                {"front:began", "back:began", "front:moved", "back:moved", "front:moved",
                                 "back:moved", "front:ended", "back:ended"}},
                      ClaimCase{"ClaimedAndSwallowed",
                                true,
                                true,
                                true,
                                {"front:began", "front:moved", "front:moved", "front:ended"}},
                      ClaimCase{"SwallowTurnedOnInBegan",
                                true,
                                false,
                                true,
                                {"front:began", "front:moved", "front:moved", "front:ended"}},
                      ClaimCase{"SwallowTurnedOffInBegan",
                                true,
                                true,
                                false,
                                {"front:began", "back:began", "front:moved", "back:moved", "front:moved",
                                 "back:moved", "front:ended", "back:ended"}}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return info.param.name; });

TEST_F(InputTest, SwallowFlagHoldsForTheTouchItWasReadFor) {
    Node* backNode = addNode(scene_, 0, "back");
    Node* frontNode = addNode(scene_, 1, "front");
    listen(backNode, "back", true);
    TouchListener* front = listen(frontNode, "front", true, true);
    // The flag is read here, once onBegan has returned, and the back listener is passed over for
    // the whole of this touch.
    inject::touchBegan(Vec2(0, 0));
    front->setSwallowTouches(false); // too late for this touch
    inject::touchMoved(Vec2(1, 0));
    inject::touchEnded(Vec2(1, 0));
    EXPECT_EQ(events_, (Events{"front:began", "front:moved", "front:ended"}));
    events_.clear();
    inject::tap(Vec2(0, 0)); // the next touch reads the new flag
    EXPECT_EQ(events_, (Events{"front:began", "back:began", "front:ended", "back:ended"}));
}

// A listener first on its node hears every touch of that node, before the
// node's own listener that swallows (added earlier), which still hears it;
// either swallowing still keeps the touch from the nodes behind.
TEST_F(InputTest, AListenerFirstOnItsNodeHearsTouchesItsNodesOtherListenersSwallow) {
    Node* backNode = addNode(scene_, 0, "back");
    Node* node = addNode(scene_, 1, "node");
    listen(backNode, "back", true);
    listen(node, "own", true, true);
    // Added after own, which claims and swallows, so without the flag set on the next line it
    // would not be asked. Both swallow here and both still hear the touch, but back does not.
    TouchListener* first = listen(node, "first", true, true);
    first->setFirstOnNode(true);
    inject::drag(Vec2(0, 0), Vec2(10, 0), 1);
    EXPECT_EQ(events_,
              (Events{"first:began", "own:began", "first:moved", "own:moved", "first:ended", "own:ended"}));

    // Without the flag the listener added later is never asked.
    events_.clear();
    first->setFirstOnNode(false);
    inject::tap(Vec2(0, 0));
    EXPECT_EQ(events_, (Events{"own:began", "own:ended"}));

    // A first listener that does not swallow lets the touch go on behind as before.
    events_.clear();
    first->setFirstOnNode(true);
    first->setSwallowTouches(false);
    // Takes both listeners off the node, so first is added again after a new own that does not
    // swallow. Its flag, set above, still puts it ahead although it is again the later one.
    input().removeListenersForNode(node);
    listen(node, "own", true, false);
    input().addListener(first, node);
    inject::tap(Vec2(0, 0));
    EXPECT_EQ(events_,
              (Events{"first:began", "own:began", "back:began", "first:ended", "own:ended", "back:ended"}));
}

TEST_F(InputTest, TouchCarriesItsLocations) {
    Node* n = addNode(scene_, 0, "n");
    std::vector<Vec2> seen;
    TouchListener* l = TouchListener::create();
    l->onBegan = [&](Touch* t, InputEvent*) {
        // At the start there is no earlier point, so the previous location equals the current one
        // and (5, 6) is seen twice.
        seen.push_back(t->location());
        seen.push_back(t->previousLocation());
        return true;
    };
    l->onMoved = [&](Touch* t, InputEvent*) {
        // Measured from the last event: (8, 10) - (5, 6) = (3, 4). The start location stays at (5,
        // 6) for the whole touch.
        seen.push_back(t->delta());
        seen.push_back(t->startLocation());
    };
    l->onCancelled = [&](Touch* t, InputEvent*) { seen.push_back(t->location()); };
    input().addListener(l, n);
    // All events carry the id 3, which is what ties them together as one touch.
    inject::touchBegan(Vec2(5, 6), 3);
    inject::touchMoved(Vec2(8, 10), 3);
    inject::touchCancelled(Vec2(9, 9), 3);
    inject::touchMoved(Vec2(20, 20), 3); // the touch is over: nobody hears it
    EXPECT_EQ(seen, (std::vector<Vec2>{{5, 6}, {5, 6}, {3, 4}, {5, 6}, {9, 9}}));
}

TEST_F(InputTest, DragMovesAlongTheLineAndTicksBetweenSteps) {
    Node* n = addNode(scene_, 0, "n");
    std::vector<Vec2> moves;
    // Frame counts noted at the start and at the end; their difference is the time the drag took,
    // whatever frame the test began at.
    std::vector<unsigned long> frameAtEvent;
    TouchListener* l = TouchListener::create();
    l->onBegan = [&](Touch*, InputEvent*) {
        frameAtEvent.push_back(director().frameCount());
        return true;
    };
    l->onMoved = [&](Touch* t, InputEvent*) { moves.push_back(t->location()); };
    l->onEnded = [&](Touch*, InputEvent*) { frameAtEvent.push_back(director().frameCount()); };
    input().addListener(l, n);
    // Four steps over (40, 20) move by (10, 5) each, and the last one lands on the end point
    // itself. With 2 frames before each of the 4 moves and 2 before the end, 2 * 4 + 2 = 10 frames
    // pass.
    inject::drag(Vec2(0, 0), Vec2(40, 20), 4, 2);
    EXPECT_EQ(moves, (std::vector<Vec2>{{10, 5}, {20, 10}, {30, 15}, {40, 20}}));
    ASSERT_EQ(frameAtEvent.size(), 2u);
    EXPECT_EQ(frameAtEvent[1] - frameAtEvent[0], 10u); // 2 frames before each move and before the end
}

// A listener removed during a dispatch is not called after its removal, and
// a handler may take its own node off the stage and free it.
TEST_F(InputTest, ListenersRemovedDuringDispatchAreNotCalled) {
    Node* backNode = addNode(scene_, 0, "back");
    Node* frontNode = addNode(scene_, 1, "front");
    TouchListener* back = listen(backNode, "back", true);
    TouchListener* front = listen(frontNode, "front", true);
    front->onBegan = [this, back](Touch*, InputEvent*) {
        events_.push_back("front:began");
        // Back is next in line for this very touch. It must be dropped from the dispatch under
        // way, not just from later ones.
        input().removeListener(back);
        return true;
    };
    inject::tap(Vec2(0, 0));
    EXPECT_EQ(events_, (Events{"front:began", "front:ended"}));
    EXPECT_EQ(input().listenerCount(), 1u);

    // A claimer removed by another claimer's move handler hears neither the
    // rest of that move nor the end.
    events_.clear();
    // A new listener on the same node, because the first one is gone. This time both claim, and
    // the removal comes during the move.
    TouchListener* again = listen(backNode, "back", true);
    front->onMoved = [this, again](Touch*, InputEvent*) {
        events_.push_back("front:moved");
        // The dispatcher is going through the claimers at this moment, with this one still to
        // come.
        input().removeListener(again);
    };
    inject::drag(Vec2(0, 0), Vec2(1, 1), 1);
    EXPECT_EQ(events_, (Events{"front:began", "back:began", "front:moved", "front:ended"}));
}

TEST_F(InputTest, HandlerMayRemoveAndFreeItsOwnNode) {
    Node* backNode = addNode(scene_, 0, "back");
    Node* doomed = addNode(scene_, 1, "doomed");
    Node* doomedChild = addNode(doomed, 0, "child");
    listen(backNode, "back", true);
    listen(doomedChild, "child", false);
    TouchListener* l = TouchListener::create();
    l->onBegan = [this, doomed, l](Touch*, InputEvent*) {
        events_.push_back("doomed:began");
        doomed->removeFromParent(); // the scene held the last reference
        // Emptying the member destroys the function stored in it while its body is running. The
        // next line still uses the captured values, so the dispatcher has to be calling a copy
        // that outlives the member.
        l->onBegan = nullptr;       // and the handler clears itself
        // Reads the node after its removal, which works only if the dispatch keeps the node alive
        // until the handler has returned.
        events_.push_back(doomed->name() + ":still readable");
        return false;
    };
    input().addListener(l, doomed);
    // Without this the pool would still hold doomed, and removing it from the scene would not give
    // up the last reference.
    director().tick(0); // let the autorelease pool go
    inject::tap(Vec2(0, 0));
    // The handler did not claim, so the touch goes on to the back node even though the node just
    // asked has gone.
    EXPECT_EQ(events_,
              (Events{"child:began", "doomed:began", "doomed:still readable", "back:began", "back:ended"}));
    EXPECT_EQ(scene_->childCount(), 1u);
    // Only the listener on the back node remains.
    EXPECT_EQ(input().listenerCount(), 1u); // removed with the node and its child
}

TEST_F(InputTest, PausedAndOffStageNodesAreSkipped) {
    Node* a = addNode(scene_, 0, "a");
    Node* b = addNode(scene_, 1, "b");
    listen(a, "a", false);
    listen(b, "b", false);
    b->pause();
    inject::tap(Vec2(0, 0));
    EXPECT_EQ(events_, (Events{"a:began"}));

    events_.clear();
    b->resume();
    // The scene drops its reference when the node is removed, so the test holds one to be able to
    // add the node again.
    engine::RefPtr<Node> keep(a);
    // False means no cleanup: the listener stays registered with the node but is passed over while
    // the node is off stage.
    a->removeFromParent(false); // off stage, listener kept
    inject::tap(Vec2(0, 0));
    EXPECT_EQ(events_, (Events{"b:began"}));

    events_.clear();
    // Back on stage with z 2, in front of b at z 1, so it is now asked first without its listener
    // being added again.
    scene_->addChild(a, 2);
    inject::tap(Vec2(0, 0));
    EXPECT_EQ(events_, (Events{"a:began", "b:began"}));

    // A listener added while its node is paused stays quiet until it resumes.
    events_.clear();
    Node* c = addNode(scene_, 3, "c");
    c->pause();
    listen(c, "c", false);
    inject::tap(Vec2(0, 0));
    c->resume();
    inject::tap(Vec2(0, 0));
    // The entries of two taps: c is silent in the first, a and b only, and leads in the second
    // because its z of 3 is the highest.
    EXPECT_EQ(events_, (Events{"a:began", "b:began", "c:began", "a:began", "b:began"}));
}

TEST_F(InputTest, DisabledListenerIsSkippedAndStopPropagationEndsTheDispatch) {
    Node* a = addNode(scene_, 0, "a");
    Node* b = addNode(scene_, 1, "b");
    Node* c = addNode(scene_, 2, "c");
    listen(a, "a", false);
    TouchListener* lb = listen(b, "b", false);
    // c is the front-most node, so a disabled listener that was still asked would come first in
    // the list.
    listen(c, "c", false)->setEnabled(false);
    lb->onBegan = [this](Touch*, InputEvent* e) {
        events_.push_back("b:began");
        // Ends the dispatch without a claim: a is not asked although this handler returns false,
        // and b gets no end either.
        e->stopPropagation();
        return false;
    };
    inject::tap(Vec2(0, 0));
    EXPECT_EQ(events_, (Events{"b:began"}));
}

TEST_F(InputTest, BackKeyReachesKeyListeners) {
    Node* n = addNode(scene_, 0, "n");
    std::vector<std::string> keys;
    KeyListener* onNode = KeyListener::create();
    // Handlers get the key's number, and the back key is 6, which is where the 6 in the expected
    // texts comes from.
    onNode->onPressed = [&](int code, InputEvent*) {
        keys.push_back("node pressed " + std::to_string(code));
    };
    onNode->onReleased = [&](int code, InputEvent*) {
        keys.push_back("node released " + std::to_string(code));
    };
    input().addListener(onNode, n);
    KeyListener* fixed = KeyListener::create();
    // Only onReleased is set. The press finds no handler here and is passed over, so this listener
    // adds a single entry.
    fixed->onReleased = [&](int code, InputEvent*) {
        keys.push_back("fixed released " + std::to_string(code));
    };
    input().addListener(fixed, 1);

    inject::backKey();
    // The press goes to all listeners before the release does. Priority 1 is positive, so the
    // fixed listener comes after the one on the node.
    EXPECT_EQ(keys, (std::vector<std::string>{"node pressed 6", "node released 6", "fixed released 6"}));

    keys.clear();
    // Pausing silences listeners tied to the node, while one with a fixed priority has no node to
    // be paused with.
    n->pause();
    inject::keyReleased(engine::KEY_BACK);
    EXPECT_EQ(keys, (std::vector<std::string>{"fixed released 6"}));

    keys.clear();
    n->resume();
    n->removeFromParent(); // cleanup takes the node's listener along
    inject::backKey();
    EXPECT_EQ(keys, (std::vector<std::string>{"fixed released 6"}));
    // Only the fixed listener is left.
    EXPECT_EQ(input().listenerCount(), 1u);
}

TEST_F(InputTest, BadListenersAreReportedAndIgnored) {
    engine::LogCapture log;
    TouchListener* l = TouchListener::create();
    input().addListener(l, static_cast<Node*>(nullptr));
    EXPECT_TRUE(log.contains("Failed to add touch listener: node is null"));
    Node* n = addNode(scene_, 0, "n");
    input().addListener(l, n);
    // The listener already belongs to a node. The second request is refused even though it uses a
    // fixed priority, and the first registration stays as it was.
    input().addListener(l, 3);
    EXPECT_TRUE(log.contains("already added"));
    EXPECT_EQ(input().listenerCount(), 1u);
    // Must simply do nothing: the test passes by getting through this call.
    inject::touchMoved(Vec2(1, 1), 9); // no touch 9 is down
}

} // namespace
