/*
 * Drives the director's scheduler frame by frame at 60 frames a second and records which callbacks
 * ran, in which order and in which frame. A frame first runs the functions queued for the engine
 * thread, then the updates by priority, then the timers. Timers are identified by a target address
 * together with a key, so plain int variables serve as targets. The tests advance through
 * tickFrames, which keeps the fixture's frame number in step with the frames run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "EngineTest.h"
#include "Recorder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using engine::Director;
using engine::Scheduler;

namespace {

class SchedulerTest : public testing_support::EngineTest {
protected:
    Scheduler& scheduler() { return Director::instance().scheduler(); }
    // Frame numbers (1-based, counted from the call) at which fired[...] grew.
    int frame_ = 0;
    // The number goes up before the frame runs, so a callback sees the number of its own frame. It
    // carries on across calls, which is why tests with several calls expect running totals.
    void tickFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            frames(1);
        }
    }
    int target_ = 0; // any address serves as a target
};

// An interval of 0 means every frame, and repeat counts the calls after the first, so repeat 2
// gives three calls. The delay has to pass before the first interval starts.
struct TimingCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    int framesToRun;
    std::vector<int> firingFrames; // at 60 frames a second
};
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.what; }

class SchedulerTimingTest : public SchedulerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SchedulerTimingTest, FiresAtTheExpectedFrames) {
    const TimingCase& c = GetParam();
    std::vector<int> fired;
    scheduler().schedule(
        &target_, "t", [&](float) { fired.push_back(frame_); }, c.interval, c.repeat, c.delay);
    tickFrames(c.framesToRun);
    EXPECT_EQ(fired, c.firingFrames) << c.what;
    // A timer that ran out is no longer scheduled.
    const bool finite = c.repeat != Scheduler::kForever;
    // With repeat 2 the timer is done after three calls: 3 < 3 is false, so it must be gone. For
    // an endless timer the first half of the condition decides and the sum is not evaluated.
    EXPECT_EQ(scheduler().isScheduled(&target_, "t"), !finite || fired.size() < c.repeat + 1) << c.what;
}

// In the delay case 0.5 s + 0.25 s = 0.75 s is frame 45, and the next interval ends at frame 60.
// In the last case a frame of about 0.0167 s holds three intervals of 0.005 s; the second frame
// brings the time to about 0.0333 s, which makes six calls, and repeat 5 ends it there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerTimingTest,
    ::testing::Values(TimingCase{"every frame", 0, Scheduler::kForever, 0, 3, {1, 2, 3}},
                      TimingCase{"every half second", 0.5f, Scheduler::kForever, 0, 95, {30, 60, 90}},
                      TimingCase{"repeat 2 means three calls", 0.25f, 2, 0, 120, {15, 30, 45}},
                      TimingCase{"delay comes before the first interval", 0.25f, 1, 0.5f, 120, {45, 60}},
                      TimingCase{"once after a delay", 0, 0, 1.0f, 120, {60}},
                      TimingCase{"every frame after a delay", 0, 2, 0.05f, 10, {3, 4, 5}},
                      // A frame longer than the interval catches up within the frame.
                      TimingCase{"interval shorter than a frame", 0.005f, 5, 0, 2, {1, 1, 1, 2, 2, 2}}),
    scene_tests::caseName<TimingCase>);

TEST_F(SchedulerTest, PausedTimersDoNotAdvance) {
    std::vector<int> fired;
    scheduler().schedule(
        &target_, "t", [&](float) { fired.push_back(frame_); }, 0.5f);
    tickFrames(20);
    scheduler().pauseTarget(&target_);
    EXPECT_TRUE(scheduler().isTargetPaused(&target_));
    tickFrames(100);
    EXPECT_TRUE(fired.empty());
    scheduler().resumeTarget(&target_);
    tickFrames(10);
    // 20 frames before the pause and 10 after it make the 30 frames of half a second; the 100
    // paused ones count in the frame number but not for the timer.
    EXPECT_EQ(fired, std::vector<int>{130});
}

TEST_F(SchedulerTest, TimerScheduledPausedWaitsForResume) {
    int calls = 0;
    // The last argument registers the timer paused, so it exists but gets no time until its target
    // is resumed.
    scheduler().schedule(
        &target_, "t", [&](float) { ++calls; }, 0, Scheduler::kForever, 0, true);
    tickFrames(3);
    EXPECT_EQ(calls, 0);
    scheduler().resumeTarget(&target_);
    tickFrames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, SameKeyReplacesTheTimer) {
    std::vector<std::string> calls;
    scheduler().schedule(
        &target_, "t", [&](float) { calls.push_back("old"); }, 0);
    scheduler().schedule(
        &target_, "t", [&](float) { calls.push_back("new"); }, 0);
    int other = 0;
    // The same key under another address is a separate timer: it neither replaces the first one
    // nor goes away when the first target is cleared.
    scheduler().schedule(
        &other, "t", [&](float) { calls.push_back("other"); }, 0);
    tickFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "other"}));

    scheduler().unscheduleAllForTarget(&target_);
    EXPECT_FALSE(scheduler().isScheduled(&target_, "t"));
    EXPECT_TRUE(scheduler().isScheduled(&other, "t"));
    scheduler().unscheduleAll();
    EXPECT_FALSE(scheduler().isScheduled(&other, "t"));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArrivalBeforeTimers) {
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0, d = 0;
    // Scheduled first on purpose: it still runs last, because timers come after the updates
    // whatever the order of arrival.
    scheduler().schedule(
        &d, "timer", [&](float) { order.push_back("timer"); }, 0);
    scheduler().scheduleUpdate(&a, 5, false, [&](float) { order.push_back("a5"); });
    scheduler().scheduleUpdate(&b, -1, false, [&](float) { order.push_back("b-1"); });
    scheduler().scheduleUpdate(&c, 5, false, [&](float) { order.push_back("c5"); });
    tickFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"b-1", "a5", "c5", "timer"}));

    order.clear();
    // The target moves from priority 5 to 10 and keeps a single entry, so it now runs once, behind
    // c5.
    scheduler().scheduleUpdate(&a, 10, false, [&](float) { order.push_back("a10"); }); // replaces
    scheduler().unscheduleUpdate(&b);
    tickFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"c5", "a10", "timer"}));
}

TEST_F(SchedulerTest, CallbacksMayChangeTheSchedulerWhileTheyRun) {
    std::vector<std::string> calls;
    int other = 0;
    // Registered ahead of "victim", so it runs first in the frame and can remove that timer before
    // its turn.
    scheduler().schedule(
        &target_, "self",
        [&](float) {
            calls.push_back("self");
            scheduler().unschedule(&target_, "self"); // clears itself
            scheduler().unschedule(&other, "victim"); // and a later timer
            // Still uses its captures after the timer has been unscheduled, so the running
            // function must outlive its own entry.
            scheduler().schedule(
                &target_, "new", [&](float) { calls.push_back("new"); }, 0); // next frame
        },
        0);
    scheduler().schedule(
        &other, "victim", [&](float) { calls.push_back("victim"); }, 0);
    tickFrames(2);
    // The first frame runs "self" alone, and the second runs just the timer added during the
    // first.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "new"}));
}

TEST_F(SchedulerTest, TimeScaleStretchesTime) {
    int calls = 0;
    scheduler().setTimeScale(0.5f);
    scheduler().schedule(
        &target_, "t", [&](float) { ++calls; }, 1.0f);
    // At half speed 119 frames give 119 / 60 / 2, about 0.992 s, just short of the interval; the
    // next frame completes 1.0 s.
    tickFrames(119);
    EXPECT_EQ(calls, 0);
    tickFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, EngineThreadQueueTakesFunctionsFromManyThreads) {
    constexpr int kThreads = 4, kEach = 500;
    // Each posting thread has a vector of its own, but the appending happens when the queue runs
    // inside a frame. That is why the vectors need no lock.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, as the loop changes the variable while earlier
        // threads may still be starting.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                Director::instance().scheduler().runOnEngineThread([&seen, t, i] { seen[t].push_back(i); });
        });
    }
    // All posting has to be over before the count is taken: 4 * 500 = 2000 functions waiting.
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(scheduler().pendingEngineThreadFunctions(), static_cast<std::size_t>(kThreads * kEach));
    for (const auto& s : seen) EXPECT_TRUE(s.empty()); // nothing runs before the frame

    tickFrames(1);
    EXPECT_EQ(scheduler().pendingEngineThreadFunctions(), 0u);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(s[i], i); // each thread's order is kept
    }
}

TEST_F(SchedulerTest, QueuedFunctionsRunBeforeUpdatesAndPostsFromThemWait) {
    std::vector<std::string> order;
    scheduler().scheduleUpdate(&target_, 0, false, [&](float) { order.push_back("update"); });
    // The function posts another one while the queue is being run; that one has to wait for the
    // next frame, or a function that keeps posting itself would never let the frame end.
    scheduler().runOnEngineThread([&] {
        order.push_back("queued");
        scheduler().runOnEngineThread([&] { order.push_back("posted inside"); });
    });
    tickFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"queued", "update"}));
    tickFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"queued", "update", "posted inside", "update"}));
}

TEST_F(SchedulerTest, ResetDropsQueuedFunctions) {
    bool ran = false;
    scheduler().runOnEngineThread([&] { ran = true; });
    // No frame has run since the function was queued, so it is still waiting when the reset comes.
    Director::instance().reset();
    tickFrames(1);
    EXPECT_FALSE(ran);
}

} // namespace
