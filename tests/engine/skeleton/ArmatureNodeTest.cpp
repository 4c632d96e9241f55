/*
 * Checks that an armature file turns into a tree of bones with displays, that movements pose those
 * bones as frames pass, and that bad input is refused with a log line. The fixture puts one
 * armature on the stage. Tests start a movement, let frames run and then read the bones, the shown
 * displays or the events a listener gathered. Playing has to come before the frames, since ticks
 * carry a movement forward. Frame counts stand for time at 60 a second, so 15 frames are 0.25 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/ArmatureModel.h"
#include "engine/skeleton/ArmatureNode.h"
#include "engine/skeleton/ArmatureSkin.h"

namespace {

using engine::ArmatureBone;
using engine::ArmatureEvent;
using engine::ArmatureNode;

// One event as the listener got it. The frame is counted from the end of SetUp, so the expected
// tables can start at 1.
struct Heard {
    unsigned long frame;
    ArmatureEvent type;
    std::string movement;
};

// "dancer": bone "body" at (10, 20), scale (2, 0.5), displays red.png and
// star.png; bone "hand" inside it. "idle" loops 0.5 s raising the body by
// 10; "jump" plays 0.25 s once and switches to display 1 at 0.125 s.
class ArmatureNodeTest : public skeleton_tests::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        armature_ = ArmatureNode::create("armature/dancer.json");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use armature_
        // without a null check of their own.
        ASSERT_NE(armature_, nullptr);
        scene_->addChild(armature_);
        // The Director is one shared instance, so its counter is kept as a starting point to
        // subtract and is not assumed to be zero.
        start_ = engine::Director::instance().frameCount();
    }

    void listen() {
        armature_->animation().setMovementListener(
            [this](ArmatureNode* a, ArmatureEvent type, const std::string& name) {
                EXPECT_EQ(a, armature_);
                heard_.push_back({engine::Director::instance().frameCount() - start_, type, name});
            });
    }

    ArmatureNode* armature_ = nullptr;
    unsigned long start_ = 0;
    std::vector<Heard> heard_;
};

TEST_F(ArmatureNodeTest, BuildsBonesWithTheirDisplaysAndData) {
    // The counts and pointers that later lines rely on are asserted, which ends the test before a
    // null is dereferenced. The plain values are only expected, so one run can report several of
    // them.
    ASSERT_EQ(armature_->bones().size(), 2u);
    ArmatureBone* body = armature_->bone("body");
    ArmatureBone* hand = armature_->bone("hand");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(armature_->bone("tail"), nullptr);
    EXPECT_EQ(hand->parent(), body);
    EXPECT_EQ(body->displays().size(), 2u);
    EXPECT_EQ(body->displayIndex(), 0);
    // The cast gives null for a display that is not a Sprite, so the assertion below covers both a
    // missing display and one of the wrong kind.
    auto* shown = dynamic_cast<engine::Sprite*>(body->displayNode());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->picturePath(), "pictures/red.png");
    EXPECT_EQ(shown->parent(), body);

    const engine::ArmatureBoneData* data = armature_->boneData("body");
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->x, 10);
    EXPECT_FLOAT_EQ(data->y, 20);
    EXPECT_FLOAT_EQ(data->scaleX, 2);
    EXPECT_FLOAT_EQ(data->scaleY, 0.5f);
    // This compares addresses: the bone and the armature must hand out the same data record, not
    // two equal copies.
    EXPECT_EQ(body->boneData(), data);
    EXPECT_EQ(body->position(), engine::Vec2(10, 20));
    EXPECT_FLOAT_EQ(body->scaleX(), 2);
    EXPECT_EQ(armature_->boneData("tail"), nullptr);
}

TEST_F(ArmatureNodeTest, ReportsStartLoopCompleteAndCompleteOverTicks) {
    listen();
    ASSERT_TRUE(armature_->animation().play("idle"));
    // The second round ends at frame 60; the extra frame makes sure its LoopComplete is heard
    // before "jump" takes over, whose Start then falls on frame 62.
    frames(61); // two rounds of 0.5 s
    ASSERT_TRUE(armature_->animation().play("jump"));
    frames(30);
    const std::vector<Heard> expected = {
        {1, ArmatureEvent::Start, "idle"},         {30, ArmatureEvent::LoopComplete, "idle"},
        {60, ArmatureEvent::LoopComplete, "idle"}, {62, ArmatureEvent::Start, "jump"},
        {76, ArmatureEvent::Complete, "jump"},
    };
    // Asserted because the loop below indexes heard_ by the expected length and would read past
    // its end if events were missing.
    ASSERT_EQ(heard_.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(heard_[i].type, expected[i].type) << i;
        EXPECT_EQ(heard_[i].movement, expected[i].movement) << i;
        // Adding up steps of 1/60 s can cross a boundary one frame early or late, hence the
        // tolerance of 1. The casts come before the subtraction because unsigned frame numbers
        // would wrap below zero.
        EXPECT_NEAR(static_cast<double>(heard_[i].frame), static_cast<double>(expected[i].frame), 1) << i;
    }
    EXPECT_FALSE(armature_->animation().isPlaying());
    // The numbers themselves are fixed here, and the next test relies on them: it writes an event
    // as number plus name, such as "0jump".
    EXPECT_EQ(static_cast<int>(ArmatureEvent::Start), 0);
    EXPECT_EQ(static_cast<int>(ArmatureEvent::Complete), 1);
    EXPECT_EQ(static_cast<int>(ArmatureEvent::LoopComplete), 2);
}

TEST_F(ArmatureNodeTest, ListenerMayPlayTheNextMovementAndClearItself) {
    std::vector<std::string> log;
    auto& player = armature_->animation();
    // The player is called back into from its own listener, first to start a movement and then to
    // drop the listener while it is still running. Dropping it also ends the use of log, which is
    // captured by reference and lives only as long as this test body.
    player.setMovementListener([&](ArmatureNode*, ArmatureEvent type, const std::string& name) {
        log.push_back(std::to_string(static_cast<int>(type)) + name);
        if (type == ArmatureEvent::Complete && name == "jump")
            player.play("idle");
        else if (type == ArmatureEvent::Start && name == "idle")
            player.setMovementListener(nullptr);
    });
    ASSERT_TRUE(player.play("jump"));
    // One second holds the 0.25 s of "jump" and at least one full 0.5 s round of "idle". That
    // round would add "2idle" to the log if the listener were still set.
    frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"0jump", "1jump", "0idle"}));
    EXPECT_FALSE(player.hasMovementListener());
    EXPECT_EQ(player.currentMovement(), "idle");
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(ArmatureNodeTest, KeysMoveBonesAndSwitchDisplays) {
    ArmatureBone* body = armature_->bone("body");
    ASSERT_TRUE(armature_->animation().play("idle"));
    frames(15);
    // Half of the 0.5 s movement has passed, so half of the rise of 10 is added to the body's own
    // 20.
    EXPECT_NEAR(body->positionY(), 25, 0.05f);
    ASSERT_TRUE(armature_->animation().play("jump"));
    frames(12); // 0.2 s
    EXPECT_EQ(body->displayIndex(), 1);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(body->displayNode())->picturePath(), "particles/star.png");
    EXPECT_NEAR(body->opacity(), 128, 1);
    // Stopping puts the bone back to the pose in its data; it does not stay where the last key
    // left it.
    armature_->animation().stop();
    EXPECT_EQ(body->position(), engine::Vec2(10, 20));
}

TEST_F(ArmatureNodeTest, DisplaysCanBeHiddenReplacedAndBlended) {
    ArmatureBone* body = armature_->bone("body");
    engine::Node* own = body->displayNode();
    body->changeDisplay(-1, true);
    EXPECT_EQ(body->displayNode(), nullptr);
    EXPECT_EQ(body->displayIndex(), -1);
    EXPECT_EQ(own->parent(), nullptr); // kept by the display list, off the stage
    body->changeDisplay(0, true);
    ASSERT_NE(body->displayNode(), nullptr);

    engine::Sprite* star = engine::Sprite::create("particles/star.png");
    ASSERT_NE(star, nullptr);
    // Index 0 is already taken, so the star replaces that entry and the count stays 2. The new
    // display is not shown by itself; it needs the changeDisplay that follows.
    body->addDisplay(star, 0);
    EXPECT_EQ(body->displays().size(), 2u);
    EXPECT_EQ(body->displayNode(), nullptr); // the shown display was replaced
    body->changeDisplay(0, true);
    EXPECT_EQ(body->displayNode(), star);
    EXPECT_EQ(star->parent(), body);

    // Set twice so that the second value has to overwrite the first on displays that already carry
    // a blend function, including the star added from outside and the skin on the inner bone.
    armature_->setBlendFunc(engine::BlendFunc::premultipliedAlpha());
    armature_->setBlendFunc(engine::BlendFunc::additive());
    EXPECT_EQ(star->blendFunc(), engine::BlendFunc::additive());
    auto* handSkin = dynamic_cast<engine::ArmatureSkin*>(armature_->bone("hand")->displayNode());
    ASSERT_NE(handSkin, nullptr);
    EXPECT_EQ(handSkin->blendFunc(), engine::BlendFunc::additive());

    // The armature's own picture takes over another sprite's picture.
    engine::Sprite* red = engine::Sprite::create("pictures/red.png");
    ASSERT_TRUE(handSkin->takePictureOf(red));
    EXPECT_EQ(handSkin->texture(), red->texture());
    EXPECT_EQ(handSkin->contentSize(), engine::Size(16, 16));
}

// One file that must not load. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct BadArmature {
    const char* name;
    const char* path;
    const char* logLine;
};

class ArmatureLoadFailureTest : public skeleton_tests::StageTest,
                                public ::testing::WithParamInterface<BadArmature> {};

TEST_P(ArmatureLoadFailureTest, GivesNullAndALogLine) {
    // The capture has to exist before create runs, or the line logged during loading would be
    // missed.
    engine::LogCapture log;
    EXPECT_EQ(ArmatureNode::create(GetParam().path), nullptr);
    EXPECT_TRUE(log.contains(GetParam().logLine)) << (log.lines().empty() ? "" : log.lines().back());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ArmatureLoadFailureTest,
    ::testing::Values(
        BadArmature{"Missing", "armature/none.json",
                    "Failed to load armature 'armature/none.json': no such file"},
        BadArmature{
            "UnknownParent", "armature/broken.json",
            "Failed to load armature 'armature/broken.json': bone 'arm' has an unknown parent 'shoulder'"},
        BadArmature{"NotJson", "broken/truncated.json",
                    "Failed to load armature 'broken/truncated.json': not a JSON object"}),
    [](const ::testing::TestParamInfo<BadArmature>& info) { return std::string(info.param.name); });

// A number beyond a float reads as infinity and is refused; keys of huge
// opposite values that interpolate to NaN pose the bone with no opacity.
TEST(ArmatureModelTest, ValuesBeyondAFloatAreRefusedAndNaNPosesAreHeld) {
    engine::LogCapture log;
    // The largest float is about 3.4e38, so 1e39 is valid JSON and fits a double but not a float.
    // Both parses write to the same log, and the file name tells their lines apart.
    EXPECT_EQ(engine::ArmatureModel::parse(R"({ "bones": [ { "name": "body", "x": 1e39 } ] })", "big.json"),
              nullptr);
    EXPECT_EQ(engine::ArmatureModel::parse(R"({ "bones": [ { "name": "body" } ], "movements": [ { "name": "m",
                  "duration": 1, "bones": { "body": [ { "time": 0, "opacity": -1e39 } ] } } ] })",
                                           "key.json"),
              nullptr);
    EXPECT_TRUE(
        log.contains("Failed to load armature 'big.json': bone 'body': 'x' is beyond the range of a float"));
    EXPECT_TRUE(
        log.contains("Failed to load armature 'key.json': movement 'm': 'opacity' is beyond the range of a "
                     "float"));
}

// Has only the stage, because its test loads an armature of its own and has no use for the dancer.
class ArmatureFadeTest : public skeleton_tests::StageTest {};

TEST_F(ArmatureFadeTest, KeysThatInterpolateToNaNLeaveNoOpacity) {
    ArmatureNode* armature = ArmatureNode::create("armature/huge-opacity.json");
    ASSERT_NE(armature, nullptr);
    scene_->addChild(armature);
    ASSERT_TRUE(armature->animation().play("fade"));
    // At 0.5 s exactly: 3e38 + (-3e38 - 3e38) * 0, infinity times zero.
    engine::Director::instance().tick(0.5f);
    ArmatureBone* body = armature->bone("body");
    ASSERT_NE(body, nullptr);
    // The difference of -6e38 overflows to minus infinity, and times 0 that gives NaN. Converting
    // NaN to an integer is undefined, so the pose must settle on a definite 0.
    EXPECT_EQ(body->opacity(), 0);
}

TEST_F(ArmatureNodeTest, UnknownMovementIsRefusedWithALogLine) {
    engine::LogCapture log;
    EXPECT_FALSE(armature_->animation().play("fly"));
    EXPECT_TRUE(log.contains("Failed to play movement 'fly' on armature 'dancer': no such movement"));
    // Nothing was played before, and the refused name must not be recorded as the current
    // movement.
    EXPECT_EQ(armature_->animation().currentMovement(), "");
}

} // namespace
