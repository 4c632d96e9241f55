/*
 * Plays animations on the tracks of a SkeletonModel, steps the scene at 60 frames a second and
 * checks when completions and ends are reported. Several frame counts stop just before and just
 * after an expected moment, so rounding in the summed time doesn't decide the result. The fixture
 * records the listeners' calls in order, and the model advances while it is on the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "SkeletonTestSupport.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonModel.h"

namespace {

using engine::SkeletonModel;
using Completion = std::pair<int, int>; // track, loop count

// Animations of the fixture: "animation" 1 s, "wave" 0.5 s (body moves 8
// points right), "blink" 0.5 s (the dress goes at 0.25 s).
class SkeletonTracksTest : public skeleton_tests::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        model_ = SkeletonModel::create("model/skeleton.json", "model/skeleton.atlas");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use model_
        // unchecked.
        ASSERT_NE(model_, nullptr);
        // The scene's reference keeps the model alive; model_ is a bare pointer.
        scene_->addChild(model_);
        model_->setCompleteListener([this](int track, int loops) { completed_.emplace_back(track, loops); });
        model_->setEndListener([this](int track) { ended_.push_back(track); });
    }

    SkeletonModel* model_ = nullptr;
    std::vector<Completion> completed_;
    std::vector<int> ended_;
};

TEST_F(SkeletonTracksTest, OneShotCompletesOnceAtItsEnd) {
    ASSERT_TRUE(model_->setAnimation(0, "wave", false));
    frames(29); // 0.483 s
    EXPECT_TRUE(completed_.empty());
    EXPECT_NEAR(model_->findBone("body")->x, 8 * 29 / 30.0f, 0.01f);
    frames(2);
    EXPECT_EQ(completed_, (std::vector<Completion>{{0, 1}}));
    frames(60);
    EXPECT_EQ(completed_.size(), 1u);
    EXPECT_EQ(model_->tracks().currentName(0), "wave"); // held at its last pose
    EXPECT_FLOAT_EQ(model_->findBone("body")->x, 8);
    EXPECT_TRUE(ended_.empty());
}

TEST_F(SkeletonTracksTest, LoopReportsEveryRoundWithItsCount) {
    ASSERT_TRUE(model_->addAnimation(3, "animation", true)); // empty track, no delay: plays at once
    frames(61);
    EXPECT_EQ(completed_, (std::vector<Completion>{{3, 1}}));
    frames(120);
    EXPECT_EQ(completed_, (std::vector<Completion>{{3, 1}, {3, 2}, {3, 3}}));
    model_->clearTracks();
    EXPECT_EQ(ended_, std::vector<int>{3});
    EXPECT_EQ(model_->tracks().currentName(3), "");
    frames(120);
    EXPECT_EQ(completed_.size(), 3u);
}

TEST_F(SkeletonTracksTest, QueuedAnimationFollowsTheOneBeforeIt) {
    ASSERT_TRUE(model_->setAnimation(0, "wave", false));
    ASSERT_TRUE(model_->addAnimation(0, "blink", false));
    frames(29);
    EXPECT_EQ(model_->tracks().currentName(0), "wave");
    frames(2);
    EXPECT_EQ(model_->tracks().currentName(0), "blink");
    // The end of track 0 is reported when the queued animation takes over. In the one-shot test,
    // with nothing queued, the last pose is held and no end comes.
    EXPECT_EQ(ended_, std::vector<int>{0});
    EXPECT_EQ(completed_, (std::vector<Completion>{{0, 1}}));
    // Blink takes the dress off a quarter second in.
    frames(15);
    EXPECT_EQ(model_->findSlot("dress_1")->attachment, nullptr);

    // A delay on an empty track holds the start back.
    ASSERT_TRUE(model_->addAnimation(1, "wave", false, 0.25f));
    // The time starts below zero and reaches 0 when the delay is over. 15 frames of delay and 30
    // of wave put the completion at frame 45, between the two checks.
    EXPECT_LT(model_->tracks().currentTime(1), 0);
    frames(44); // 0.733 s
    // Track 0 completes blink in the meantime, so the list is searched for track 1 instead of
    // being compared whole.
    EXPECT_EQ(std::count(completed_.begin(), completed_.end(), Completion{1, 1}), 0);
    frames(2);
    EXPECT_EQ(std::count(completed_.begin(), completed_.end(), Completion{1, 1}), 1);
}

TEST_F(SkeletonTracksTest, ListenerMayClearAndRefillTheTracks) {
    // A one-shot, then three idle loops, then the next one-shot, as the handbook's preview does.
    int oneShots = 0;
    // Takes the place of the fixture's listener, so completed_ stays empty here, while ended_ is
    // still filled.
    model_->setCompleteListener([&](int track, int loops) {
        if (track == 101002) {
            model_->clearTracks();
            model_->setAnimation(101001, "animation", true);
        } else if (track == 101001 && loops == 3) {
            model_->clearTracks();
            ++oneShots;
            model_->setAnimation(101002, "wave", false);
        }
    });
    ASSERT_TRUE(model_->setAnimation(101002, "wave", false));
    // Wave ends at 0.5 s and the third idle round at 3.5 s, which starts the second wave; at 3.6 s
    // that one is still playing. oneShots counts the restarts from the listener, not the first
    // call.
    advance(0.5 + 3 + 0.1);
    EXPECT_EQ(oneShots, 1);
    EXPECT_EQ(model_->tracks().currentName(101002), "wave");
    EXPECT_EQ(model_->tracks().activeTracks(), std::vector<int>{101002});
    EXPECT_EQ(ended_, (std::vector<int>{101002, 101001}));
}

TEST_F(SkeletonTracksTest, HigherTrackOverridesAndReplacingEndsTheOldOne) {
    ASSERT_TRUE(model_->setAnimation(0, "wave", true));
    ASSERT_TRUE(model_->setAnimation(5, "blink", true));
    frames(15);
    EXPECT_EQ(model_->findSlot("dress_1")->attachment, nullptr);
    ASSERT_TRUE(model_->setAnimation(0, "animation", true));
    // Replacing reports the end at once, without a frame in between, and leaves track 5 alone.
    EXPECT_EQ(ended_, std::vector<int>{0});
    EXPECT_EQ(model_->tracks().currentTime(0), 0);
}

TEST_F(SkeletonTracksTest, UnknownAnimationIsRefusedWithALogLine) {
    engine::LogCapture log;
    EXPECT_FALSE(model_->setAnimation(0, "dance", true));
    EXPECT_FALSE(model_->addAnimation(0, "dance", true));
    EXPECT_TRUE(log.contains("Failed to play animation 'dance': the skeleton has no animation of that name"));
    EXPECT_EQ(model_->tracks().currentName(0), "");
}

TEST_F(SkeletonTracksTest, ModelOffStageDoesNotAdvance) {
    ASSERT_TRUE(model_->setAnimation(0, "wave", false));
    // Off the scene no parent holds the model, so this reference must be taken before the removal
    // and given back after addChild.
    model_->retain();
    model_->removeFromParent();
    frames(60);
    EXPECT_TRUE(completed_.empty());
    scene_->addChild(model_);
    model_->release();
    frames(31);
    EXPECT_EQ(completed_, (std::vector<Completion>{{0, 1}}));
}

} // namespace
