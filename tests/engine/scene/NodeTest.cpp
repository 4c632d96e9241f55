/*
 * Builds small node trees and checks child order, lookup, lifecycle callbacks, timers, touch
 * listeners, cascaded colour and coordinate conversion. Tests that need a stage start with
 * runScene, change the tree below that scene and move time on with frames(n); the others work on
 * detached trees. Lifecycle tests give their recording nodes a pointer to the fixture's journal,
 * clear it between stages and compare the exact sequence of entries. A frame also drains the
 * autorelease pool, so a node that has to survive frames without a parent is held by a RefPtr or
 * an extra retain.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "Recorder.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using engine::Director;
using engine::Node;
using engine::Scene;
using engine::Vec2;
using scene_tests::Journal;
using scene_tests::RecordingNode;

namespace {

class NodeTest : public testing_support::EngineTest {
protected:
    // Outlives the test body: the director's reset at tear-down still records exits.
    Journal journal_;
    // A running scene, entered on the first tick.
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        // Without this tick the scene would not be running yet, and a test's addChild would not
        // make the new child enter at once.
        frames(1);
        return scene;
    }

    // Lists the children in the order the parent keeps them, so one comparison checks order, count
    // and identity together.
    static std::vector<std::string> names(const Node* parent) {
        std::vector<std::string> out;
        for (const Node* child : parent->children()) out.push_back(child->name());
        return out;
    }
};

TEST_F(NodeTest, ChildrenAreOrderedByZOrderThenArrival) {
    Node* parent = Node::create();
    struct Add {
        const char* name;
        int z;
    } adds[] = {{"a", 0}, {"b", -1}, {"c", 2}, {"d", 0}, {"e", -1}, {"f", 2}};
    for (const Add& add : adds) parent->addChild(Node::create(), add.z, add.name);
    // The two at -1 come first in arrival order (b, e), then those at 0 (a, d), then those at 2
    // (c, f).
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "e", "a", "d", "c", "f"}));

    // A reordered child goes behind the children already at its new z-order.
    parent->reorderChild(parent->childByName("a"), 2);
    parent->childByName("e")->setLocalZOrder(-1); // unchanged: keeps its place
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "e", "d", "c", "f", "a"}));
    // By now a has moved to 2, so d is alone at 0; b lands behind it and leaves e alone at -1.
    parent->childByName("b")->setLocalZOrder(0);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"e", "d", "b", "c", "f", "a"}));
}

TEST_F(NodeTest, LookupByTagNameAndDepthFirstSearch) {
    Node* root = Node::create();
    root->setName("x");
    Node* a = Node::create();
    Node* deep = Node::create();
    deep->setName("x");
    a->addChild(deep);
    // The child a gets a tag but no name, and b below gets a name but no tag, so each lookup can
    // match one way.
    root->addChild(a, 0, 7);
    Node* b = Node::create();
    root->addChild(b, 0, "x");

    EXPECT_EQ(root->childByTag(7), a);
    // b was added without a tag; asking for the invalid tag must not return such an untagged
    // child.
    EXPECT_EQ(root->childByTag(Node::kInvalidTag), nullptr);
    EXPECT_EQ(root->childByName("x"), b);   // direct children only
    EXPECT_EQ(root->findByName("x"), root); // the node itself first
    // With the root out of the way two nodes named x remain. The search finishes the subtree of a
    // before it looks at b, so the deeper node wins over the direct child.
    root->setName("");
    EXPECT_EQ(root->findByName("x"), deep); // then each subtree in order
    EXPECT_EQ(root->findByName("nobody"), nullptr);
    EXPECT_EQ(deep->root(), nullptr); // no scene on top
}

TEST_F(NodeTest, BadAdditionsAreRefusedAndLogged) {
    engine::LogCapture log;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    Node* other = Node::create();
    other->addChild(child);
    // The parent has no parent of its own here, so it is the ancestor check that refuses this
    // call; accepting it would close a cycle.
    child->addChild(parent);
    parent->addChild(parent);
    parent->addChild(nullptr);
    // After four refused calls the tree is still what the first addChild made, on both sides of
    // each refused link.
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(other->childCount(), 0u);
    EXPECT_EQ(child->childCount(), 0u);
    EXPECT_TRUE(log.contains("it already has a parent"));
    EXPECT_TRUE(log.contains("it is an ancestor"));
    EXPECT_TRUE(log.contains("as its own child"));
    EXPECT_TRUE(log.contains("child is null"));
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtreeInOrder) {
    Scene* scene = runScene();
    Journal& journal = journal_;
    RecordingNode* parent = RecordingNode::create("p", &journal);
    // Nothing is recorded yet, because the parent is still off stage; the child enters later
    // together with it.
    parent->addChild(RecordingNode::create("c", &journal));

    scene->addChild(parent); // enters at once
    // Entering takes two passes: the whole subtree gets its enter before the first finish, with
    // the parent ahead of its child in both.
    EXPECT_EQ(journal, (Journal{"p enter", "c enter", "p finish", "c finish"}));
    EXPECT_TRUE(parent->isRunning());

    journal.clear();
    // This parent is already running, so the newcomer goes through both steps alone and the parent
    // and its first child record nothing more.
    parent->addChild(RecordingNode::create("late", &journal));
    EXPECT_EQ(journal, (Journal{"late enter", "late finish"}));

    journal.clear();
    parent->removeFromParent();
    // Removal makes three full passes over the subtree: exitStart, then exit, then cleanup. A node
    // is therefore cleaned up after the whole subtree has left the stage.
    EXPECT_EQ(journal, (Journal{"p exitStart", "c exitStart", "late exitStart", "p exit", "c exit",
                                "late exit", "p cleanup", "c cleanup", "late cleanup"}));
    EXPECT_FALSE(parent->isRunning());
    // The parent can still be read here: no frame has run since it was created, so the pool's
    // reference keeps it alive although the scene has dropped its own.
    EXPECT_FALSE(parent->children()[0]->isRunning());
}

// A screen whose exit takes a node shared between screens off the scene.
class TakesAlong : public Node {
public:
    // The shared node is kept as a plain pointer without a reference, so the caller must keep it
    // alive until this node has exited.
    static TakesAlong* create(Node* shared) {
        auto* n = new TakesAlong();
        n->init();
        n->shared_ = shared;
        n->autorelease();
        return n;
    }
    // Runs while the parent is passing the exit on to its children, and so changes the list of
    // siblings in the middle of that walk. Passing false leaves the timers of the shared node in
    // place.
    void onExit() override {
        shared_->removeFromParent(false);
        Node::onExit();
    }

private:
    Node* shared_ = nullptr;
};

TEST_F(NodeTest, ANodeASiblingsExitTakesOffTheSceneStillExitsAndWaits) {
    Scene* scene = runScene();
    // Holds the node between its removal and its return to a scene; without this reference the
    // frames in between would destroy it.
    engine::RefPtr<RecordingNode> shared(RecordingNode::create("shared", &journal_));
    scene->addChild(TakesAlong::create(shared.get()));
    // The higher z-order puts the shared node behind its sibling, so the sibling's exit runs first
    // and removes it before its own turn has come.
    scene->addChild(shared.get(), 10);
    int fired = 0;
    shared->scheduleOnce([&](float) { ++fired; }, 0.1f, "later");
    // Drops the enter and finish entries written when the node joined the running scene.
    journal_.clear();
    Director::instance().replaceScene(Scene::create());
    frames(2);
    EXPECT_EQ(shared->parent(), nullptr);
    EXPECT_FALSE(shared->isRunning());
    // One exit, neither skipped nor doubled, and no cleanup entry, because the removal asked for
    // none.
    EXPECT_EQ(journal_, (Journal{"shared exitStart", "shared exit"}));
    frames(30);
    EXPECT_EQ(fired, 0) << "its timers wait, paused, off the stage";
    Director::instance().runningScene()->addChild(shared.get());
    // Ten frames are about 0.167 s, enough for the full 0.1 s delay once the timer runs again.
    frames(10);
    EXPECT_EQ(fired, 1);
}

// A node whose destructor takes another node off its parent (a dragged
// picture its owner removes).
class RemovesOnDestroy : public Node {
public:
    static RemovesOnDestroy* create(Node* other) {
        auto* n = new RemovesOnDestroy();
        n->init();
        n->other_ = other;
        n->autorelease();
        return n;
    }
    // The body runs before the members are destroyed, so the RefPtr still keeps the other node
    // alive while it is taken off its parent.
    ~RemovesOnDestroy() override {
        if (other_) other_->removeFromParent();
    }

private:
    engine::RefPtr<Node> other_;
};

TEST_F(NodeTest, AChildsDestructorMayTakeASiblingOffItsDyingParent) {
    Node* parent = Node::create();
    // A reference of the test's own, so that draining the pool does not destroy the parent early.
    parent->retain();
    Node* sibling = Node::create();
    parent->addChild(RemovesOnDestroy::create(sibling));
    parent->addChild(sibling);
    // After the drain the children live by their parent's references, plus the one the first child
    // holds on its sibling. The release below then destroys the tree at a known point, and the
    // sibling is removed while the parent is letting go of its children.
    engine::AutoreleasePool::drain();
    parent->release(); // both children go with it, each once (AddressSanitizer watches)
    SUCCEED();
}

TEST_F(NodeTest, ChildAddedOffStageDoesNotEnter) {
    Journal& journal = journal_;
    Node* parent = Node::create();
    parent->addChild(RecordingNode::create("c", &journal));
    // The parent was never on stage, so the child gets no exit calls, but it is still cleaned up.
    parent->removeAllChildren();
    EXPECT_EQ(journal, (Journal{"c cleanup"}));
}

TEST_F(NodeTest, CleanupStopsTimersAndActionsRecursively) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    parent->scheduleUpdate();
    frames(2);
    EXPECT_EQ(ticks, 2);

    // The pool was drained by the frames above, so the scene held the last reference; without this
    // one the removal would destroy the parent and its child.
    engine::RefPtr<Node> keep(parent);
    // The timer belongs to the child while the removal is asked of the parent, so the check below
    // shows that cleanup goes down the tree.
    parent->removeFromParent(true);
    EXPECT_FALSE(child->isScheduled("tick"));
    scene->addChild(parent);
    frames(2);
    EXPECT_EQ(ticks, 2); // cleaned up: entering again does not bring timers back
}

TEST_F(NodeTest, NodesOffStagePauseAndResumeOnEnter) {
    Scene* scene = runScene();
    Node* node = Node::create();
    // The node runs through two frames without a parent, and the pool's reference does not last
    // that long.
    engine::RefPtr<Node> keep(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    frames(2);
    EXPECT_EQ(ticks, 0); // scheduled before entering: waits for the stage

    scene->addChild(node);
    frames(2);
    EXPECT_EQ(ticks, 2);

    // Without cleanup the timer stays registered but stands still while the node is away.
    node->removeFromParent(false);
    EXPECT_TRUE(node->isScheduled("tick"));
    frames(3);
    EXPECT_EQ(ticks, 2);

    scene->addChild(node);
    frames(1);
    EXPECT_EQ(ticks, 3);

    node->pause();
    frames(2);
    EXPECT_EQ(ticks, 3);
    node->schedule([&](float) { ticks += 100; }, "later"); // a paused node's new timers wait too
    frames(1);
    EXPECT_EQ(ticks, 3);
    node->resume();
    frames(1);
    // One frame adds 1 from the first timer and 100 from the second: 3 + 1 + 100 = 104.
    EXPECT_EQ(ticks, 104);
}

TEST_F(NodeTest, TouchListenersFollowTheirNode) {
    Scene* scene = runScene();
    Node* node = Node::create();
    node->setContentSize(engine::Size(100, 100));
    scene->addChild(node);
    int began = 0;
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [&](engine::Touch*, engine::InputEvent*) {
        ++began;
        return true;
    };
    engine::InputDispatcher& input = Director::instance().input();
    input.addListener(listener, node);

    engine::inject::tap(Vec2(10, 10));
    EXPECT_EQ(began, 1);
    node->pause();
    engine::inject::tap(Vec2(10, 10));
    EXPECT_EQ(began, 1);
    node->resume();
    engine::inject::tap(Vec2(10, 10));
    EXPECT_EQ(began, 2);

    engine::RefPtr<Node> keep(node);
    node->removeFromParent(false); // kept: comes back with the node
    // The listener still counts as registered while its node is off stage; the removal with
    // cleanup further down is what brings the count to 0.
    EXPECT_EQ(input.listenerCount(), 1u);
    scene->addChild(node);
    engine::inject::tap(Vec2(10, 10));
    EXPECT_EQ(began, 3);

    node->removeFromParent(true);
    EXPECT_EQ(input.listenerCount(), 0u);
}

TEST_F(NodeTest, NodeMayRemoveAndReleaseItselfFromItsOwnCallbacks) {
    Scene* scene = runScene();
    Node* node = Node::create();
    // Creation, this retain and the scene make three references; the frame below drops the pool's,
    // which leaves two for the callback to give up.
    node->retain(); // the test's own reference, dropped inside the callback
    scene->addChild(node);
    frames(1); // the pool lets go of its reference
    int calls = 0, sibling = 0;
    // The node pointer is captured by value, and it is still read after the callback has
    // unscheduled itself. The scheduler therefore has to keep the running function alive until it
    // returns.
    node->schedule(
        [&, node](float) {
            ++calls;
            node->removeFromParent(true);   // drops the scene's reference
            node->unschedule("self");       // clears the running function
            node->release();                // drops the last other reference
            EXPECT_EQ(node->refCount(), 1); // the engine still holds it for the call
        },
        "self");
    scene->schedule([&](float) { ++sibling; }, "sibling");
    frames(3);
    EXPECT_EQ(calls, 1);
    // The other timer fires in all three frames, including the one in which the first timer and
    // its node go away.
    EXPECT_EQ(sibling, 3);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(NodeTest, UpdateMayRemoveItsNode) {
    struct SelfRemoving : Node {
        int updates = 0;
        void update(float) override {
            ++updates;
            removeFromParent();
        }
    };
    Scene* scene = runScene();
    auto* node = new SelfRemoving();
    scene->addChild(node);
    node->scheduleUpdate();
    node->release(); // the scene holds the only reference
    // The first frame removes the node and with it the last lasting reference, so the test looks
    // at the scene and no longer touches the node. The second frame shows that the scheduler has
    // dropped it too.
    frames(2);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(NodeTest, OpacityAndColourCascadeWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->displayedOpacity(), 128); // no cascade

    parent->setCascadeOpacity(true);
    // 128 * 128 / 255 is about 64.25, shown as 64.
    EXPECT_EQ(child->displayedOpacity(), 64);
    parent->setOpacity(255);
    EXPECT_EQ(child->displayedOpacity(), 128);
    parent->setOpacity(0);
    EXPECT_EQ(child->displayedOpacity(), 0);

    parent->setColor(engine::Color3B(255, 0, 128));
    // Opacity and colour cascade separately: opacity is already passed down here, yet the child
    // stays white.
    EXPECT_EQ(child->displayedColor(), engine::Color3B::white());
    parent->setCascadeColor(true);
    EXPECT_EQ(child->displayedColor(), engine::Color3B(255, 0, 128));
    Node* late = Node::create();
    late->setColor(engine::Color3B(0, 255, 255));
    parent->addChild(late);
    // A child added later picks up the parent's colour at once, channel by channel: 255 * 0, 0 *
    // 255 and 128 * 255, each over 255, give (0, 0, 128).
    EXPECT_EQ(late->displayedColor(), engine::Color3B(0, 0, 128));
    parent->setCascadeColor(false);
    // The node's own colour was kept apart from the displayed one, so it comes back unchanged.
    EXPECT_EQ(late->displayedColor(), engine::Color3B(0, 255, 255));
}

// One placement of a 40 x 20 node and one pair of matching points, used in both directions.
struct SpaceCase {
    const char* what;
    Vec2 position, anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Vec2 nodePoint, worldPoint; // under a parent at (100, 50) scaled by 2
};
// Makes GoogleTest print the description of a failing case instead of its raw bytes.
void PrintTo(const SpaceCase& c, std::ostream* os) { *os << c.what; }

class NodeSpaceTest : public NodeTest, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(NodeSpaceTest, ConvertsBetweenWorldAndNodeSpace) {
    const SpaceCase& c = GetParam();
    Node* parent = Node::create();
    // A point (x, y) in this parent's space lies at (100 + 2x, 50 + 2y) in the world, which is how
    // the expected values in the table are written.
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* node = Node::create();
    node->setContentSize(engine::Size(40, 20));
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setIgnoreAnchorForPosition(c.ignoreAnchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    parent->addChild(node);

    EXPECT_TRUE(node->convertToWorldSpace(c.nodePoint).nearlyEquals(c.worldPoint, 1e-3f))
        << c.what << ": " << node->convertToWorldSpace(c.nodePoint).x << ", "
        << node->convertToWorldSpace(c.nodePoint).y;
    EXPECT_TRUE(node->convertToNodeSpace(c.worldPoint).nearlyEquals(c.nodePoint, 1e-3f)) << c.what;
}

// For "scale about the anchor", the corner (40, 20) is (20, 10) away from the centre, scaled to
// (60, 5), so it lands at (220, 60). For "rotation 90 about the centre" the same offset turns
// clockwise to (10, -20), giving (120, 10). For "rotation and scale", (10, 10) doubles to (20,
// 20), turns to (-20, -20) and moves by 5 to (-15, -15), giving (70, 20).
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeSpaceTest,
    ::testing::Values(
        // The anchor sits at the position: content (0, 0) is half the size down-left of it.
        SpaceCase{"centre anchor",
                  {10, 10},
                  {0.5f, 0.5f},
                  false,
                  1,
                  1,
                  0,
                  {0, 0},
                  {100 + 2 * (10 - 20), 50 + 2 * (10 - 10)}},
        SpaceCase{"anchor ignored", {10, 10}, {0.5f, 0.5f}, true, 1, 1, 0, {0, 0}, {120, 70}},
        SpaceCase{"scale about the anchor",
                  {0, 0},
                  {0.5f, 0.5f},
                  false,
                  3,
                  0.5f,
                  0,
                  {40, 20},
                  {100 + 2 * 60, 50 + 2 * 5}},
        // Clockwise: the content's right edge points down.
        SpaceCase{"rotation 90", {0, 0}, {0, 0}, false, 1, 1, 90, {10, 0}, {100, 50 - 20}},
        SpaceCase{"rotation 90 about the centre",
                  {0, 0},
                  {0.5f, 0.5f},
                  false,
                  1,
                  1,
                  90,
                  {40, 20},
                  {100 + 2 * 10, 50 - 2 * 20}},
        SpaceCase{"rotation and scale",
                  {5, 5},
                  {0, 0},
                  false,
                  2,
                  2,
                  180,
                  {10, 10},
                  {100 + 2 * (5 - 20), 50 + 2 * (5 - 20)}}),
    scene_tests::caseName<SpaceCase>);

TEST_F(NodeTest, BoundingBoxIsInParentSpace) {
    Node* node = Node::create();
    node->setContentSize(engine::Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 100);
    EXPECT_EQ(node->boundingBox(), engine::Rect(80, 90, 40, 20));
    node->setRotation(90);
    // A quarter turn about the centre (100, 100) swaps the sides: half of 20 to the left and half
    // of 40 down give the corner (90, 80). The checks allow a small error because rotation is not
    // exact in floating point.
    const engine::Rect box = node->boundingBox();
    EXPECT_NEAR(box.minX(), 90, 1e-3);
    EXPECT_NEAR(box.minY(), 80, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
}

TEST_F(NodeTest, UserObjectIsRetained) {
    Node* node = Node::create();
    Node* object = Node::create();
    node->setUserObject(object);
    // One reference is the pool's, as no frame has drained it yet, and the other is the node's.
    EXPECT_EQ(object->refCount(), 2);
    node->setUserObject(object); // same object: no extra reference
    EXPECT_EQ(object->refCount(), 2);
    node->setUserObject(nullptr);
    EXPECT_EQ(object->refCount(), 1);
}

} // namespace
