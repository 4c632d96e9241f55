// Time-driven callbacks: per-frame updates by priority, keyed timers with
// interval, repeat and delay, and a thread-safe queue of functions that run
// on the engine thread at the start of the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    // A timer with this repeat count runs until unscheduled.
    static constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

    Scheduler();
    ~Scheduler();

    // Called every frame with the frame's dt, lower priority first, then by
    // arrival. One per target; scheduling again replaces it.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);

    // Fires first after delay + interval, then every interval, repeat + 1 times
    // in all (kForever: until unscheduled). An interval of 0 fires every frame.
    // The same key on the same target replaces the timer's settings. The
    // callback gets the interval, or with an interval of 0 the time since
    // scheduling or since its previous call.
    void schedule(const void* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kForever, float delay = 0, bool paused = false);
    void scheduleOnce(const void* target, const std::string& key, Callback callback, float delay);
    bool isScheduled(const void* target, const std::string& key) const;
    void unschedule(const void* target, const std::string& key);
    // Drops the target's updates and timers; a paused target stays paused.
    void unscheduleAllForTarget(const void* target);
    // Drops every update and timer and forgets every pause.
    void unscheduleAll();
    // unscheduleAllForTarget and forgets the pause too (a node being destroyed).
    void forgetTarget(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: run fn on the engine thread during the next update().
    void runOnEngineThread(std::function<void()> fn);
    std::size_t pendingEngineThreadFunctions() const;
    // Drops queued functions without running them (director reset).
    void clearEngineThreadQueue();

    // One frame: queued engine-thread functions, then updates, then timers.
    // Callbacks may schedule, unschedule (themselves too) and release their
    // owners while they run.
    void update(float dt);

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }

private:
    struct Update;
    struct Timer;
    void runQueued();
    void purge();
    std::vector<Update*> updates_; // sorted by priority, then arrival
    std::vector<Timer*> timers_;   // in order of scheduling
    std::unordered_set<const void*> pausedTargets_;
    unsigned nextArrival_ = 0;
    bool needsPurge_ = false;
    struct Queue; // the functions posted for the engine thread, behind their lock
    std::unique_ptr<Queue> queue_;
    float timeScale_ = 1.0f;
    bool updating_ = false;
};

} // namespace engine
