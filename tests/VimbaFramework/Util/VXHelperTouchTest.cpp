// Node touch wiring, the touch lock, the tutorial hand and the debug
// overlays of the helper singleton, driven by injected touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelperTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/ArmatureNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetKinds.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using Params = VXHelper::_EventParams;

// A plain node of the size at the position, anchored at its centre.
engine::Node* box(engine::Node* parent, Vec2 position, Size size, int z = 0) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(size);
    // With a centred anchor the position is the middle of the box: 40 x 20 at (100, 100) starts at
    // (80, 90) in the parent.
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(position);
    // The parent is used unchecked, so it must not be null. A higher z puts the node in front,
    // which decides who is offered a touch first.
    parent->addChild(node, z);
    return node;
}

struct Seen {
    engine::Ref* node;
    // The phase as a number: 0 began, 1 moved, 2 ended, 3 cancelled.
    int type;
    Vec2 position; // of the node when the callback ran
};

class VXHelperTouchTest : public HelperTest {
protected:
    // The callback keeps a reference to the caller's vector, so the vector must outlive every
    // touch injected while the listener is attached. Tests clear it between touches instead of
    // wiring the node again.
    VXHelper::NodeTouchCallback record(std::vector<Seen>& seen) {
        return [&seen](Params p) {
            // The event carries a general Ref. The cast reaches the node's position, and anything
            // that is not a node is recorded at (0, 0).
            auto* node = dynamic_cast<engine::Node*>(p.node);
            // The position is copied now because a drag changes it later; this is what lets a test
            // see whether the node moved before or after the report.
            seen.push_back({p.node, p.type, node ? node->position() : Vec2()});
            EXPECT_NE(p.touch, nullptr);
            EXPECT_NE(p.event, nullptr);
        };
    }
    // Reduces the records to their phases, so that one comparison checks number, kind and order
    // together.
    static std::vector<int> types(const std::vector<Seen>& seen) {
        std::vector<int> out;
        for (const Seen& s : seen) out.push_back(s.type);
        return out;
    }
};

TEST_F(VXHelperTouchTest, ATouchThatBeginsInTheNodesBoxReportsEveryPhase) {
    // 100 x 50 centred at (200, 300): x 150..250, y 275..325.
    engine::Node* node = box(scene, Vec2(200, 300), Size(100, 50));
    std::vector<Seen> seen;
    // The false keeps the node in place under a moving finger, and the final true makes it swallow
    // the touches it claims.
    ASSERT_NE(helper->setNodeEvent(node, false, record(seen), true), nullptr);

    struct Case {
        Vec2 at;
        bool claimed;
    };
    const Case cases[] = {
        {Vec2(200, 300), true},  {Vec2(150, 275), true},  {Vec2(250, 325), true}, // edges included
        {Vec2(149, 300), false}, {Vec2(200, 326), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        seen.clear();
        engine::inject::tap(c.at);
        // A declined touch must report nothing at all, not even its end: (149, 300) lies one unit
        // left of the box and gives an empty list.
        EXPECT_EQ(types(seen), c.claimed ? std::vector<int>({0, 2}) : std::vector<int>());
        for (const Seen& s : seen) EXPECT_EQ(s.node, node);
    }

    seen.clear();
    // Only the start is tested against the box. Once claimed, the touch reports its later phases
    // wherever it goes.
    engine::inject::touchBegan(Vec2(200, 300));
    engine::inject::touchMoved(Vec2(400, 500)); // moves are reported outside too
    engine::inject::touchCancelled(Vec2(400, 500));
    EXPECT_EQ(types(seen), std::vector<int>({0, 1, 3}));
    // Not a drag: the node stays.
    EXPECT_EQ(node->position(), Vec2(200, 300));
}

TEST_F(VXHelperTouchTest, TheHitTestUsesTheBoundingBoxInTheParent) {
    // A parent that is moved and scaled: the box is tested in its space.
    engine::Node* parent = engine::Node::create();
    parent->setPosition(Vec2(100, 100));
    parent->setScale(2);
    scene->addChild(parent);
    engine::Node* node = box(parent, Vec2(50, 50), Size(20, 20)); // world 180..220
    node->setRotation(45);                                        // box in the parent: 50 ± 14.14
    std::vector<Seen> seen;
    helper->addNodeEvent(node, record(seen), true);

    // A parent coordinate p is at world 100 + 2p. The box runs from 35.86 to 64.14, so 37 is
    // inside it. The turned square reaches only 14.14 from its centre along the axes, and this
    // point is 13 away on both, outside its slanted edge.
    engine::inject::tap(Vec2(100 + 2 * 37, 100 + 2 * 37)); // a corner of the box, outside the turned square
    EXPECT_EQ(types(seen), std::vector<int>({0, 2}));
    seen.clear();
    // 35 is below the box's lower edge of 35.86, so the touch is declined.
    engine::inject::tap(Vec2(100 + 2 * 35, 100 + 2 * 35)); // beyond the box
    EXPECT_TRUE(seen.empty());
}

TEST_F(VXHelperTouchTest, AHiddenNodeOrAncestorDeclinesTheTouch) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    engine::Node* node = box(parent, Vec2(200, 300), Size(100, 100));
    std::vector<Seen> seen;
    helper->addNodeEvent(node, record(seen), true);

    // The node's own flag stays visible here; the hidden parent alone must be enough to decline
    // the touch.
    parent->setVisible(false);
    EXPECT_FALSE(helper->isAncestorsVisible(node));
    engine::inject::tap(Vec2(200, 300));
    EXPECT_TRUE(seen.empty());

    parent->setVisible(true);
    node->setVisible(false);
    engine::inject::tap(Vec2(200, 300));
    EXPECT_TRUE(seen.empty());

    // The listener stayed attached all along: visibility is looked up at each touch, so showing
    // the node again needs no new wiring.
    node->setVisible(true);
    EXPECT_TRUE(helper->isAncestorsVisible(node));
    // With no node there is nothing hidden, so the answer is true.
    EXPECT_TRUE(helper->isAncestorsVisible(nullptr));
    engine::inject::tap(Vec2(200, 300));
    EXPECT_EQ(types(seen), std::vector<int>({0, 2}));
}

TEST_F(VXHelperTouchTest, ANodeWithoutParentDeclinesTheTouch) {
    // The running scene has no parent to test the touch in.
    std::vector<Seen> seen;
    // Wiring succeeds even without a parent, and the touch is declined only when it arrives. A
    // null node gets no listener at all.
    ASSERT_NE(helper->addNodeEvent(scene, record(seen), true), nullptr);
    engine::inject::tap(Vec2(100, 100));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(helper->setNodeEvent(nullptr, false, record(seen), true), nullptr);
}

TEST_F(VXHelperTouchTest, AnEmptyCallbackStillClaimsAndSwallowsWhenAsked) {
    for (bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "swallowing" : "passing on");
        // Clears the nodes of the previous pass, so that only the new pair can answer the taps.
        scene->removeAllChildren();
        engine::Node* behind = box(scene, Vec2(300, 300), Size(200, 200), 0);
        engine::Node* front = box(scene, Vec2(300, 300), Size(100, 100), 1);
        std::vector<Seen> seen;
        helper->addNodeEvent(behind, record(seen), true);
        // The front node has no callback of its own, so its effect shows only in what the node
        // behind hears: nothing when it swallows, the full tap when it does not.
        helper->addNodeEvent(front, nullptr, swallow);
        engine::inject::tap(Vec2(300, 300));
        EXPECT_EQ(seen.empty(), swallow);
        seen.clear();
        // (390, 390) is inside the rear box, 200 to 400, but outside the front one, 250 to 350, so
        // the result is the same in both passes.
        engine::inject::tap(Vec2(390, 390)); // only the node behind
        EXPECT_EQ(types(seen), std::vector<int>({0, 2}));
    }
}

TEST_F(VXHelperTouchTest, ADragMovesTheNodeBeforeEachMovedReport) {
    engine::Node* node = box(scene, Vec2(100, 100), Size(50, 50));
    std::vector<Seen> seen;
    helper->addNodeMoveEvent(node, record(seen));
    // Two steps over (50, 20) put the first move at the halfway point (125, 110).
    engine::inject::drag(Vec2(100, 100), Vec2(150, 120), 2);
    ASSERT_EQ(types(seen), std::vector<int>({0, 1, 1, 2}));
    EXPECT_EQ(seen[0].position, Vec2(100, 100));
    // The node is already at the new place when the callback runs; were the report sent first,
    // this would still read (100, 100).
    EXPECT_EQ(seen[1].position, Vec2(125, 110));
    EXPECT_EQ(seen[2].position, Vec2(150, 120));
    EXPECT_EQ(node->position(), Vec2(150, 120));
}

TEST_F(VXHelperTouchTest, AddCSBEventWiresTheNamedWidgetOfALayout) {
    engine::Node* root = helper->loadCSB("csb/still.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    std::vector<Seen> seen;
    // An unknown name or a null root gives a null listener instead of a failure.
    EXPECT_EQ(helper->addCSBEvent(root, "missing", record(seen)), nullptr);
    EXPECT_EQ(helper->addCSBEvent(nullptr, "btn_go", record(seen)), nullptr);
    auto* button = engine::findAs<engine::Widget>(root, "btn_go");
    ASSERT_NE(button, nullptr);
    // The button already handles touches itself, so the tap below reaches two listeners on the
    // same widget.
    ASSERT_TRUE(button->isTouchEnabled());
    ASSERT_NE(helper->addCSBEvent(root, "btn_go", record(seen)), nullptr);
    engine::inject::tap(Vec2(100, 50));
    ASSERT_EQ(types(seen), std::vector<int>({0, 2}));
    // The event names the widget that was found, not the layout root passed in.
    EXPECT_EQ(seen[0].node, button);
}

// The button's own listener, added when the layout was loaded, swallows its
// touches; the helper's callback still hears every phase, and the button
// still clicks. A click that takes the layout off the stage comes after the
// helper heard the end.
TEST_F(VXHelperTouchTest, TheHelperHearsEveryPhaseOfATouchOnALayoutButtonThatClicksAsBefore) {
    engine::Node* root = helper->loadCSB("csb/still.csb");
    ASSERT_NE(root, nullptr);
    // The click removes the layout from the scene and with it the scene's hold on it. This
    // reference keeps the root alive for the parent check at the end.
    engine::RefPtr<engine::Node> keep(root);
    scene->addChild(root);
    auto* button = engine::findAs<engine::Widget>(root, "btn_go");
    ASSERT_NE(button, nullptr);
    std::vector<Seen> seen;
    int clicks = 0;
    button->setClickCallback([&clicks, root](engine::Ref*) {
        ++clicks;
        root->removeFromParent();
    });
    // Lies behind the layout and covers the whole path of the touches, so it would hear them if
    // the button let them through.
    engine::Node* behind = box(scene, Vec2(100, 50), Size(400, 400), -1);
    std::vector<Seen> behindSeen;
    helper->addNodeEvent(behind, record(behindSeen), false);
    ASSERT_NE(helper->addCSBEvent(root, "btn_go", record(seen)), nullptr);

    engine::inject::touchBegan(Vec2(100, 50));
    // A cancelled touch reports 0 and 3 but is no click; the single click counted below comes from
    // the drag.
    engine::inject::touchCancelled(Vec2(100, 50));
    // The drag ends at (110, 55), still on the button, so its release counts as a click despite
    // the two moves.
    engine::inject::drag(Vec2(100, 50), Vec2(110, 55), 2);
    EXPECT_EQ(types(seen), std::vector<int>({0, 3, 0, 1, 1, 2}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(behindSeen.empty());
}

TEST_F(VXHelperTouchTest, TheNodeRectStartsAtTheWorldOrigin) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(Vec2(10, 20));
    scene->addChild(parent);
    engine::Node* node = box(parent, Vec2(100, 100), Size(40, 20)); // local (0, 0) at world (90, 110)
    EXPECT_EQ(helper->getNodeRect(node), Rect(90, 110, 40, 20));
    EXPECT_TRUE(helper->isPointInNode(Vec2(90, 110), node));
    // The far corner, 90 + 40 and 110 + 20, still counts as inside; one unit further does not.
    EXPECT_TRUE(helper->isPointInNode(Vec2(130, 130), node));
    EXPECT_FALSE(helper->isPointInNode(Vec2(131, 130), node));
    EXPECT_FALSE(helper->isPointInNode(Vec2(100, 100), nullptr));
    // The values are added to the current position: (100, 100) becomes (105, 95) in the parent's
    // space.
    helper->setPositionBy(node, 5, -5);
    EXPECT_EQ(node->position(), Vec2(105, 95));
}

TEST_F(VXHelperTouchTest, ColourLayersAreCentredOnTheirPoint) {
    engine::LayerColor* layer = helper->createLayerColor(Rect(100, 200, 60, 40), engine::Color4B(1, 2, 3, 4));
    ASSERT_NE(layer, nullptr);
    // The rectangle's x and y name the centre, not a corner: 100 - 30 and 200 - 20 give the corner
    // (70, 180).
    EXPECT_EQ(layer->boundingBox(), Rect(70, 180, 60, 40));
    EXPECT_EQ(layer->color(), engine::Color3B(1, 2, 3));
    // The alpha of the colour ends up as the layer's opacity.
    EXPECT_EQ(layer->opacity(), 4);
    // More than a move: the 60 x 40 layer covers the full 640 x 960 afterwards.
    helper->setLayerColorCenterOfScreen(layer);
    EXPECT_EQ(layer->boundingBox(), Rect(0, 0, 640, 960));
}

TEST_F(VXHelperTouchTest, TheLockSwallowsEveryTouchBehindItUntilUnlocked) {
    std::vector<engine::Ref*> clicks;
    engine::Button* button = engine::Button::create();
    button->setContentSize(Size(100, 100));
    button->setPosition(Vec2(320, 480));
    button->setTouchEnabled(true);
    button->setClickCallback([&clicks](engine::Ref* sender) { clicks.push_back(sender); });
    scene->addChild(button);
    // A popup in front of the lock stays touchable.
    engine::Node* popup = box(scene, Vec2(100, 100), Size(50, 50), 2147483647);
    std::vector<Seen> popupSeen;
    helper->addNodeEvent(popup, record(popupSeen), true);

    // Null stands for the running scene, so both calls aim at the same one. The second finds the
    // lock by its tag and adds no other, which lets a single unlock remove it.
    helper->lockScreen(nullptr);
    helper->lockScreen(scene);
    int locks = 0;
    // Each comparison adds 0 or 1, so the sum is the number of children that carry the lock's tag.
    for (engine::Node* child : scene->children()) locks += child->tag() == VXHelper::kLockLayerTag;
    EXPECT_EQ(locks, 1);
    engine::Node* lock = scene->childByTag(VXHelper::kLockLayerTag);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->localZOrder(), 65534);
    EXPECT_EQ(lock->boundingBox(), Rect(0, 0, 640, 960));
    // Fully transparent but still visible to the engine, so it blocks touches without showing.
    EXPECT_EQ(lock->opacity(), 0);

    // The button sits at the default z-order, below 65534, so the lock gets this tap first.
    engine::inject::tap(Vec2(320, 480));
    EXPECT_TRUE(clicks.empty());
    engine::inject::tap(Vec2(100, 100));
    EXPECT_EQ(types(popupSeen), std::vector<int>({0, 2}));

    helper->unlockScreen(nullptr);
    EXPECT_EQ(scene->childByTag(VXHelper::kLockLayerTag), nullptr);
    engine::inject::tap(Vec2(320, 480));
    EXPECT_EQ(clicks.size(), 1u);
    helper->unlockScreen(scene); // nothing left to remove
}

TEST_F(VXHelperTouchTest, WithoutARunningSceneTheLockDoesNothing) {
    // Takes away the scene the fixture started, so null no longer leads to any scene to lock.
    engine::Director::instance().reset();
    helper->lockScreen(nullptr);
    helper->unlockScreen(nullptr);
    EXPECT_EQ(engine::Director::instance().runningScene(), nullptr);
}

TEST_F(VXHelperTouchTest, TheHandPulsesOnceOnANode) {
    engine::Node* node = box(scene, Vec2(320, 480), Size(200, 100));
    helper->addGuidanceToNode(node);
    // The hand is recognised by its tag; a second call neither adds one nor moves the first to (5,
    // 5).
    helper->addGuidanceToNode(node, Vec2(5, 5)); // kept at its first place
    ASSERT_EQ(node->childCount(), 1u);
    engine::Node* hand = node->childByTag(VXHelper::kGuidanceTag);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->localZOrder(), 100);
    // The 40 x 20 hand half a hand inside the top-right corner.
    EXPECT_EQ(hand->position(), Vec2(180, 90));
    // The pulse grows for 60 frames to 1.2, shrinks for 60 back to 1.0 and starts again: 30 frames
    // later it is halfway up, at 1.1. The tolerance absorbs small differences in frame timing.
    frames(60);
    EXPECT_NEAR(hand->scale(), 1.2f, 0.01f);
    frames(60);
    EXPECT_NEAR(hand->scale(), 1.0f, 0.01f);
    frames(30);
    EXPECT_NEAR(hand->scale(), 1.1f, 0.01f);

    helper->removeGuidance(node);
    EXPECT_EQ(node->childCount(), 0u);
    helper->removeGuidance(node);
    // After removal the tag is free again, so this call creates a new hand and its position takes
    // effect.
    helper->addGuidanceToNode(node, Vec2(5, 6));
    ASSERT_NE(node->childByTag(VXHelper::kGuidanceTag), nullptr);
    EXPECT_EQ(node->childByTag(VXHelper::kGuidanceTag)->position(), Vec2(5, 6));
}

TEST_F(VXHelperTouchTest, DebugOverlaysStayAwayWhileTheFlagIsOff) {
    engine::Node* node = box(scene, Vec2(320, 480), Size(200, 100));
    // Taken after the node was added, so any overlay that still appears changes the count.
    const std::size_t before = scene->childCount();
    bool called = false;
    helper->debugRect(Rect(0, 0, 50, 50), nullptr);
    helper->debugEnter(Vec2(100, 100), node, [&called] { called = true; });
    helper->debugPosition(node, Vec2());
    helper->debugScale(node, 0.5f);
    EXPECT_EQ(scene->childCount(), before);
    EXPECT_EQ(node->childCount(), 0u);
    // debugPosition would make the node draggable. Trying a drag shows that no listener was
    // attached either, which the child counts cannot tell.
    engine::inject::drag(Vec2(320, 480), Vec2(330, 480), 2);
    EXPECT_EQ(node->position(), Vec2(320, 480));
    EXPECT_FALSE(called);
}

TEST_F(VXHelperTouchTest, DebugOverlaysPlaceMeasureAndScale) {
    // Must come before the overlay calls: each of them adds nothing while the flag is off.
    helper->setDebugEnable(true);
    ASSERT_TRUE(helper->debugEnabled);

    // A draggable rectangle that logs where it ends up.
    helper->debugRect(Rect(10, 20, 100, 50), nullptr);
    // The drag shifts the rectangle by (10, 5), so its corner goes from (10, 20) to (20, 25). Here
    // x and y are the corner, unlike in createLayerColor.
    engine::inject::drag(Vec2(50, 40), Vec2(60, 45), 2);
    EXPECT_TRUE(log.contains("Rect(20.0, 25.0, 100.0, 50.0);"));

    // A tap tile that calls the function on release.
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder, 10);
    int entered = 0;
    helper->debugEnter(Vec2(400, 400), holder, [&entered] { ++entered; });
    // Without a parent no tile is made. Were there one, its function would add 100 and the count
    // of 1 below would fail.
    helper->debugEnter(Vec2(400, 400), nullptr, [&entered] { entered += 100; });
    // 49 units from the centre on both axes, so close to a corner of the tile.
    engine::inject::tap(Vec2(449, 351));
    EXPECT_EQ(entered, 1);

    // A node that logs its offset from an origin after a drag.
    engine::Node* node = box(scene, Vec2(300, 700), Size(100, 100), 20);
    helper->debugPosition(node, Vec2(100, 100));
    // The log gives the end position minus the origin: 310.5 - 100 and 690 - 100, with two
    // decimals.
    engine::inject::drag(Vec2(300, 700), Vec2(310.5f, 690), 1);
    EXPECT_TRUE(log.contains("Vec2(210.50f, 590.00f)"));

    // Tiles left and right of the centre that shrink and grow the node.
    engine::Node* scaled = box(scene, Vec2(320, 200), Size(200, 100), 30);
    helper->debugScale(scaled, 0.25f);
    ASSERT_EQ(scaled->childCount(), 2u);
    // Node space (65, 50) and (135, 50); the node's origin is at world (220, 150).
    engine::inject::tap(Vec2(220 + 135, 150 + 50));
    EXPECT_FLOAT_EQ(scaled->scale(), 1.25f);
    EXPECT_TRUE(log.contains("scaleX:1.250000, scaleY:1.250000"));
    // The tiles are children and scale with the node. At 1.25 the left one would be centred at
    // world x 276.25 instead of 285, and the next step would start from 1.25 instead of 1.
    scaled->setScale(1);
    engine::inject::tap(Vec2(220 + 65, 150 + 50));
    EXPECT_FLOAT_EQ(scaled->scale(), 0.75f);
}

TEST_F(VXHelperTouchTest, ABoneTouchAreaSitsOverTheBonesDisplay) {
    engine::ArmatureNode* armature = engine::ArmatureNode::create("armature/hero.json");
    ASSERT_NE(armature, nullptr);
    scene->addChild(armature);
    frames(1);
    std::vector<Seen> seen;
    helper->addBoneEvent(scene, armature, "body", record(seen));
    // The touch area is a separate node in the given parent, findable under the bone's name.
    engine::Node* proxy = scene->childByName("body");
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->contentSize(), Size(16, 16));
    EXPECT_EQ(proxy->anchorPoint(), Vec2(0.5f, 0.5f));
    // The area keeps the display's 16 x 16 size and takes over its scale, which gives a box of 32
    // x 8.
    EXPECT_FLOAT_EQ(proxy->scaleX(), 2);
    EXPECT_FLOAT_EQ(proxy->scaleY(), 0.5f);
    engine::Node* display = armature->bone("body")->displayNode();
    ASSERT_NE(display, nullptr);
    // (8, 8) is the middle of the display in its own space.
    const Vec2 centre = display->convertToWorldSpace(Vec2(8, 8));
    EXPECT_EQ(proxy->position(), centre);
    // The box reaches 16 to each side and 4 up and down. An unscaled area would reach only 8
    // sideways and miss this tap.
    engine::inject::tap(centre + Vec2(15, 3)); // inside the 32 x 8 box
    ASSERT_EQ(types(seen), std::vector<int>({0, 2}));
    EXPECT_EQ(seen[0].node, proxy);
}

TEST_F(VXHelperTouchTest, ABoneWithoutDisplayOrAMissingBoneAddsNothing) {
    engine::ArmatureNode* armature = engine::ArmatureNode::create("armature/hero.json");
    ASSERT_NE(armature, nullptr);
    scene->addChild(armature);
    // Counted once the armature is in the scene; the three calls that follow must all leave this
    // number unchanged.
    const std::size_t before = scene->childCount();

    helper->addBoneEvent(scene, armature, "bare", nullptr);
    // A bone that exists but shows nothing gets a plain log message, while an unknown bone name
    // trips the logged assertion.
    EXPECT_TRUE(log.contains("Failed to add a touch area over bone 'bare': it shows no display"));

    // Needed for the exact count of two lines below, the assertion and its place.
    log.clear();
    helper->addBoneEvent(scene, armature, "nobody", nullptr);
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Assert failed: The Bone is nullptr");
    EXPECT_EQ(lines[1].rfind("Classes/VimbaFramework/Util/VXHelper function:addBoneEvent line:", 0), 0u);

    helper->addBoneEvent(scene, nullptr, "body", nullptr);
    EXPECT_EQ(scene->childCount(), before);
}

} // namespace
