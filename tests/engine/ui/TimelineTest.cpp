/*
 * Steps a staged layout's Timeline and checks the node properties, events and callbacks it
 * produces. The fixture loads the tree and its timeline from the same file and runs the timeline
 * as an action on the root; play then picks a named range, and frames() moves it on by one
 * timeline frame per stage frame. Some tests change the timeline, or remove its node, from inside
 * its own callback.
 */
#include "UiTest.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

using namespace engine;

namespace {

class TimelineTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root_ = stage(LayoutReader::load("csb/screen.csb"));
        ASSERT_NE(root_, nullptr);
        timeline_ = LayoutReader::loadTimeline("csb/screen.csb");
        ASSERT_NE(timeline_, nullptr);
        root_->runAction(timeline_);
        ok_ = findAs<Button>(root_, "btn_ok");
        close_ = findAs<Button>(root_, "btn_close");
    }
    Node* root_ = nullptr;
    Timeline* timeline_ = nullptr;
    Button* ok_ = nullptr;
    Button* close_ = nullptr;
};

TEST_F(TimelineTest, NamedAnimationStepsFrameByFrame) {
    std::vector<std::string> events;
    int ends = 0;
    timeline_->setFrameEventCallback([&](Node* node, const std::string& e, int frame) {
        events.push_back(e + "@" + std::to_string(frame) + ":" + node->name());
    });
    timeline_->setLastFrameCallback([&] { ++ends; });
    ASSERT_TRUE(timeline_->play("in", false));
    // play shows the first frame at once; no stage frame has passed yet.
    EXPECT_EQ(ok_->position(), Vec2(0, 0));
    EXPECT_EQ(ok_->opacity(), 0);
    EXPECT_FALSE(close_->isVisible());
    for (int f = 1; f <= 10; ++f) {
        frames(1);
        EXPECT_EQ(timeline_->currentFrame(), f);
        // Linear from (0, 0) to (100, 50) over ten frames: frame 3 gives (30, 15).
        EXPECT_TRUE(ok_->position().nearlyEquals(Vec2(10.0f * f, 5.0f * f))) << "frame " << f;
        EXPECT_EQ(ok_->opacity(), f < 10 ? 0 : 255) << "frame " << f; // a step keyframe
        EXPECT_EQ(close_->isVisible(), f >= 5) << "frame " << f;
        EXPECT_EQ(ends, f == 10 ? 1 : 0) << "frame " << f;
    }
    EXPECT_EQ(events, std::vector<std::string>{"pop@5:screen"});
    EXPECT_FALSE(timeline_->isPlaying());
    frames(5); // once played, the animation holds its last frame
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ok_->position(), Vec2(100, 50));
}

TEST_F(UiTest, TimelineAnimatesEveryKindOfProperty) {
    Node* root = stage(LayoutReader::load("csb/props.csb"));
    ASSERT_NE(root, nullptr);
    Timeline* t = LayoutReader::loadTimeline("csb/props.csb");
    ASSERT_NE(t, nullptr);
    root->runAction(t);
    Sprite* star = findAs<Sprite>(root, "star");
    ASSERT_NE(star, nullptr);
    t->play("all", false);
    // Halfway through ten frames: red goes from 255 to 55 and stands at 155. Linear opacity would
    // be 155 here as well, so a greater value shows the easing.
    frames(5);
    EXPECT_FLOAT_EQ(star->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(star->scaleY(), 2.0f);
    EXPECT_FLOAT_EQ(star->rotation(), 45);
    EXPECT_EQ(star->color(), Color3B(155, 205, 255));
    EXPECT_GT(star->opacity(), 155); // eased in: slower at the start
    EXPECT_EQ(star->picturePath(), "ui/btn_red.png");
    frames(1);
    EXPECT_EQ(star->picturePath(), "ui/btn_blue.png");
    frames(4);
    EXPECT_EQ(star->opacity(), 55);
    EXPECT_EQ(star->color(), Color3B(55, 155, 255));
}

TEST_F(TimelineTest, UnknownAnimationIsReportedAndNothingPlays) {
    LogCapture logs;
    EXPECT_FALSE(timeline_->play("fly", false));
    EXPECT_FALSE(timeline_->isPlaying());
    EXPECT_TRUE(logs.contains("Failed to play animation 'fly'"));
}

TEST_F(TimelineTest, LoopingAnimationCallsBackOncePerPass) {
    int tick = 0;
    std::vector<int> at; // ticks at which a pass ended
    timeline_->setLastFrameCallback([&] { at.push_back(tick); });
    timeline_->play("standby", true); // frames 20..24: five frames a pass
    // The callback reads tick by reference, so it records the step that is running. play shows
    // frame 20 at tick 0, frame 24 comes at tick 4 and tick 5 is back at 20, hence 4, 9 and 14.
    for (tick = 1; tick <= 15; ++tick) frames(1);
    EXPECT_EQ(at, (std::vector<int>{4, 9, 14}));
    EXPECT_TRUE(timeline_->isPlaying());
}

TEST_F(TimelineTest, CallbackThatClearsItselfFiresOnceEvenWhenLooping) {
    int calls = 0;
    timeline_->setLastFrameCallback([&] {
        // The callback removes itself and then still uses its capture, so the timeline has to keep
        // the function alive until the call returns.
        timeline_->clearLastFrameCallback();
        ++calls;
    });
    timeline_->play("standby", true);
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timeline_->hasLastFrameCallback());
}

TEST_F(TimelineTest, CallbackMayPlayAnotherAnimation) {
    timeline_->setLastFrameCallback([&] {
        timeline_->clearLastFrameCallback();
        timeline_->play("standby", true);
    });
    timeline_->play("in", false);
    frames(10);
    // The tenth step ends on the new animation's first frame; its own stepping starts with the
    // next stage frame.
    EXPECT_EQ(timeline_->currentFrame(), 20);
    frames(4);
    EXPECT_TRUE(ok_->position().nearlyEquals(Vec2(140, 50)));
    frames(1);
    EXPECT_EQ(timeline_->currentFrame(), 20);
}

TEST_F(TimelineTest, CallbackMayRemoveTheTimelinesNode) {
    // The popup pattern: at the end of "out" the layout removes itself.
    int calls = 0;
    timeline_->setLastFrameCallback([&] {
        ++calls;
        // Takes away the node that runs the timeline in the middle of a step, so no further pass
        // may follow although the animation loops. root_ and timeline_ aren't used after this in
        // the test.
        root_->removeFromParent(true);
    });
    timeline_->play("in", true);
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene_->childCount(), 0u);
}

TEST_F(TimelineTest, GotoFrameAndPauseAndResume) {
    timeline_->gotoFrameAndPause(5);
    EXPECT_TRUE(ok_->position().nearlyEquals(Vec2(50, 25)));
    frames(3);
    EXPECT_EQ(timeline_->currentFrame(), 5);

    // play starts again from the range's first frame, not from the paused frame 5, so two steps
    // lead to frame 2.
    timeline_->play("in", false);
    frames(2);
    timeline_->pause();
    frames(4);
    EXPECT_EQ(timeline_->currentFrame(), 2);
    timeline_->resume();
    frames(1);
    EXPECT_EQ(timeline_->currentFrame(), 3);
}

TEST_F(TimelineTest, PlayingBeforeTheTimelineRunsShowsTheFirstFrameOnStart) {
    Node* root = stage(LayoutReader::load("csb/screen.csb"));
    Timeline* t = LayoutReader::loadTimeline("csb/screen.csb");
    // The timeline has no node to act on yet, so its first frame is shown when runAction starts
    // it; no stage frame is stepped before the check.
    ASSERT_TRUE(t->play("standby", false));
    root->runAction(t);
    EXPECT_TRUE(findAs<Button>(root, "btn_ok")->position().nearlyEquals(Vec2(100, 50)));
}

} // namespace
