/*
 * Drives per-frame updates, keyed timers and functions posted from other threads, all from one
 * update(dt) call per frame. A step first runs the posted functions, then the updates in priority
 * order, then the timers in the order they were scheduled, and finally frees entries marked as
 * removed. Callbacks may unschedule or pause anything, themselves included, because the walks
 * recheck the flags before each call. Only the posted-function queue is guarded by a mutex;
 * everything else belongs to the engine thread.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/base/Log.h"

namespace engine {

// Entries are never deleted while update() walks them: removal marks them and
// purge() frees them once no walk is in progress. The callback sits behind a
// shared pointer so that a running callback survives its own unscheduling.
struct Scheduler::Update {
    // Serves purely as an identity to compare; it is never dereferenced or retained here.
    const void* target;
    int priority;
    unsigned arrival;
    bool paused;
    bool removed = false;
    std::shared_ptr<Callback> callback;
};

struct Scheduler::Timer {
    const void* target;
    std::string key;
    std::shared_ptr<Callback> callback;
    float interval;
    // Calls wanted after the first one, so 0 means a single call.
    unsigned repeat;
    bool paused;
    bool removed = false;
    // Grows by scaled frame time and only while the timer is not paused, so a pause postpones the
    // next call by its full length.
    double elapsed = 0;  // seconds since scheduling
    double nextFire = 0; // elapsed time of the next call
    double lastFire = 0; // elapsed time of the previous call
    unsigned fired = 0;
};

namespace {
// Frame times are sums of float steps: a call due at 0.5 s must not slip a
// frame because thirty steps of 1/60 add up to 0.49999997.
constexpr double kTimeSlack = 1e-6;
} // namespace

struct Scheduler::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> functions;
};

Scheduler::Scheduler() : queue_(new Queue) {}

Scheduler::~Scheduler() {
    for (Update* u : updates_) delete u;
    for (Timer* t : timers_) delete t;
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    if (!callback) {
        log("Failed to schedule update for %p: empty callback", target);
        return;
    }
    // A target has at most one live update, so scheduling again replaces the callback and
    // priority.
    unscheduleUpdate(target);
    auto* u = new Update{target,         priority,
                         nextArrival_++, paused || pausedTargets_.count(target) > 0,
                         false,          std::make_shared<Callback>(std::move(callback))};
    // Lower priorities run first. The newcomer has the latest arrival number, so it lands behind
    // its equals: adding priority 0 to -1, 0, 5 gives -1, 0, 0, 5. The search relies on the list
    // already being sorted.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), u, [](const Update* a, const Update* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->arrival < b->arrival;
    });
    updates_.insert(pos, u);
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto it = updates_.begin(); it != updates_.end(); ++it) {
        Update* u = *it;
        if (u->target != target || u->removed) continue;
        if (updating_) {
            u->removed = true;
            needsPurge_ = true;
        } else {
            updates_.erase(it);
            delete u;
        }
        return;
    }
}

void Scheduler::schedule(const void* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!callback) {
        log("Failed to schedule '%s' for %p: empty callback", key.c_str(), target);
        return;
    }
    if (interval < 0) interval = 0;
    if (delay < 0) delay = 0;
    // A key is unique per target: scheduling it again drops the old timer along with its elapsed
    // time and call count.
    unschedule(target, key);
    auto* t = new Timer{target,   key,    std::make_shared<Callback>(std::move(callback)),
                        interval, repeat, paused || pausedTargets_.count(target) > 0};
    // The delay comes on top of the first interval: delay 1 and interval 0.5 give a first call at
    // 1.5 s, then 2.0 s.
    t->nextFire = static_cast<double>(delay) + interval;
    timers_.push_back(t);
}

void Scheduler::scheduleOnce(const void* target, const std::string& key, Callback callback, float delay) {
    // With interval 0 and repeat 0 the timer is due as soon as the delay has passed, and its first
    // call is also its last.
    schedule(target, key, std::move(callback), 0, 0, delay);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    for (const Timer* t : timers_)
        if (!t->removed && t->target == target && t->key == key) return true;
    return false;
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        Timer* t = *it;
        if (t->removed || t->target != target || t->key != key) continue;
        if (updating_) {
            t->removed = true;
            needsPurge_ = true;
        } else {
            timers_.erase(it);
            delete t;
        }
        return;
    }
}

// Marks first and frees afterwards, so the same path works inside and outside a walk. The target's
// paused state stays: whatever it schedules later still starts paused.
void Scheduler::unscheduleAllForTarget(const void* target) {
    bool found = false;
    for (Update* u : updates_)
        if (u->target == target && !u->removed) found = u->removed = true;
    for (Timer* t : timers_)
        if (t->target == target && !t->removed) found = t->removed = true;
    if (!found) return;
    needsPurge_ = true;
    if (!updating_) purge();
}

void Scheduler::unscheduleAll() {
    for (Update* u : updates_) u->removed = true;
    for (Timer* t : timers_) t->removed = true;
    pausedTargets_.clear();
    needsPurge_ = true;
    if (!updating_) purge();
}

void Scheduler::forgetTarget(const void* target) {
    unscheduleAllForTarget(target);
    // Without this, a new object allocated at the same address would find its timers paused from
    // the start.
    pausedTargets_.erase(target);
}

void Scheduler::pauseTarget(const void* target) {
    // The set remembers the pause for entries scheduled later; the loops below cover those that
    // already exist.
    pausedTargets_.insert(target);
    for (Update* u : updates_)
        if (u->target == target) u->paused = true;
    for (Timer* t : timers_)
        if (t->target == target) t->paused = true;
}

// Also wakes entries that were scheduled with paused set to true, since both kinds of pause share
// one flag.
void Scheduler::resumeTarget(const void* target) {
    pausedTargets_.erase(target);
    for (Update* u : updates_)
        if (u->target == target) u->paused = false;
    for (Timer* t : timers_)
        if (t->target == target) t->paused = false;
}

// Reports only pauses made through pauseTarget, not entries that were individually scheduled as
// paused.
bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) > 0; }

void Scheduler::runOnEngineThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->functions.push_back(std::move(fn));
}

std::size_t Scheduler::pendingEngineThreadFunctions() const {
    std::lock_guard<std::mutex> lock(queue_->mutex);
    return queue_->functions.size();
}

void Scheduler::clearEngineThreadQueue() {
    // Declared outside the locked block so the functions are destroyed after the mutex is
    // released; a captured object whose destructor posts or queries the queue would otherwise lock
    // it twice.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(queue_->mutex);
        dropped.swap(queue_->functions);
    }
}

void Scheduler::runQueued() {
    // Functions posted while these run (from any thread) wait for the next frame.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queue_->mutex);
        batch.swap(queue_->functions);
    }
    // Runs without the lock, so a function can post another one without deadlocking.
    for (auto& fn : batch) fn();
}

void Scheduler::purge() {
    if (!needsPurge_) return;
    needsPurge_ = false;
    // remove_if tests each element exactly once, which is what allows the predicate to delete the
    // entry it rejects.
    auto deadUpdate = [](Update* u) {
        if (!u->removed) return false;
        delete u;
        return true;
    };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), deadUpdate), updates_.end());
    auto deadTimer = [](Timer* t) {
        if (!t->removed) return false;
        delete t;
        return true;
    };
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), deadTimer), timers_.end());
}

void Scheduler::update(float dt) {
    if (updating_) {
        log("Failed to step the scheduler: already inside its update");
        return;
    }
    dt *= timeScale_;
    // Runs before updating_ is set, so entries these functions remove are freed at once and
    // entries they add take part in this frame.
    runQueued();

    updating_ = true;
    // Entries added by callbacks during this frame start with the next one.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        Update* u = updates_[i];
        if (u->removed || u->paused) continue;
        std::shared_ptr<Callback> fn = u->callback;
        (*fn)(dt);
    }

    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer* t = timers_[i];
        if (t->removed || t->paused) continue;
        t->elapsed += dt;
        // An interval shorter than the frame fires several times to keep up;
        // an interval of 0 fires once a frame.
        while (!t->removed && !t->paused && t->elapsed + kTimeSlack >= t->nextFire) {
            // For interval 0 this is what the callback receives. On the first call it spans the
            // whole time since scheduling, delay included.
            const float sinceLast = static_cast<float>(t->elapsed - t->lastFire);
            // fired still counts only earlier calls: with repeat 2 the calls see 0, 1 and 2, and
            // the third is the last.
            const bool last = t->repeat != kForever && t->fired >= t->repeat;
            if (last) {
                // Marked before the call, so the callback can schedule the same key again without
                // its new timer being mistaken for this one.
                t->removed = true;
                needsPurge_ = true;
            }
            t->lastFire = t->elapsed;
            ++t->fired;
            std::shared_ptr<Callback> fn = t->callback;
            (*fn)(t->interval > 0 ? t->interval : sinceLast);
            if (t->interval <= 0) break; // still due: fires again next frame
            // Advances from the due time, not from the current time, so lateness does not add up.
            // With interval 0.25 and a frame of 1 s, the loop calls four times, for 0.25, 0.5,
            // 0.75 and 1.0, and leaves 1.25 as the next due time.
            t->nextFire += t->interval;
        }
    }
    updating_ = false;
    purge();
}

} // namespace engine
