// Actions made of other actions: sequence, spawn, repeat and repeat forever.
// They drive their parts through update(t) and guarantee that every part that
// finishes gets its update(1) exactly once, however big the frame's dt, so the
// node always lands on the parts' end states. A part may stop the whole
// action or release its node while it runs (a call that removes its node):
// the composite then returns at once without touching the parts again.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Null and endless parts are logged and dropped instead of failing the whole composite, so the
// result keeps the order of the rest and can be empty. An empty composite has duration 0 and
// finishes on its first step.
std::vector<RefPtr<TimedAction>> timedParts(const std::vector<Action*>& actions, const char* what) {
    std::vector<RefPtr<TimedAction>> parts;
    parts.reserve(actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Action* a = actions[i];
        if (!a) {
            log("Failed to add part %zu to a %s: the action is null", i, what);
            continue;
        }
        auto* timed = dynamic_cast<TimedAction*>(a);
        if (!timed) {
            log("Failed to add part %zu to a %s: an endless action has no end", i, what);
            continue;
        }
        parts.emplace_back(timed);
    }
    return parts;
}

// Composites clone their parts as well, because a part holds its own target and progress and so
// cannot serve two running copies. The cast relies on a timed action's clone() being a timed
// action again.
std::vector<RefPtr<TimedAction>> cloneParts(const std::vector<RefPtr<TimedAction>>& parts) {
    std::vector<RefPtr<TimedAction>> copies;
    copies.reserve(parts.size());
    for (const auto& p : parts) copies.emplace_back(static_cast<TimedAction*>(p->clone()));
    return copies;
}

// Plays its parts one after another on a shared timeline. current_ only moves forward between
// starts, so a part that has finished is not run again until the sequence is restarted.
class SequenceAction : public TimedAction {
public:
    explicit SequenceAction(std::vector<RefPtr<TimedAction>> parts)
        : TimedAction(0), parts_(std::move(parts)) {
        // The base starts with duration 0 because the total is known only after this walk. Parts
        // of 0.5, 0 and 1 second give ends_ of 0.5, 0.5 and 1.5 and a duration of 1.5.
        float end = 0;
        ends_.reserve(parts_.size());
        for (const auto& p : parts_) {
            end += std::max(p->duration(), 0.0f);
            ends_.push_back(end);
        }
        duration_ = end;
    }

    // No part is started here. Each one starts in update() when its turn comes, so whatever it
    // reads from the node at its start already includes the work of the parts before it.
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        current_ = 0;
        currentStarted_ = false;
    }

    void update(float t) override {
        RefPtr<Action> self(this); // a part may release this action's last owner
        const bool finishing = t >= 1;
        const float now = t * duration_;
        // One call may pass several parts. With parts of 0.5, 0 and 1 second, a first call with t
        // = 0.5 gives now = 0.75: the first two parts each get update(1), and the third starts and
        // gets (0.75 - 0.5) / 1 = 0.25.
        while (target_ && current_ < parts_.size()) {
            TimedAction* part = parts_[current_].get();
            if (!currentStarted_) {
                currentStarted_ = true;
                part->startWithTarget(target_);
            }
            const float start = current_ == 0 ? 0 : ends_[current_ - 1];
            const float end = ends_[current_];
            if (finishing || now >= end) {
                part->update(1);
                // In that case stop() has already stopped the part and cleared currentStarted_, so
                // neither the part nor the index may be touched again.
                if (!target_) return; // stopped from inside the part
                part->stop();
                ++current_;
                currentStarted_ = false;
                continue;
            }
            const float length = end - start;
            // The length test keeps a part without duration from dividing by zero.
            part->update(length > 0 ? (now - start) / length : 1);
            return;
        }
    }

    void stop() override {
        // Only the part under way needs stopping: earlier ones were stopped as they finished and
        // later ones never started. The flag is cleared first so that a nested call does not stop
        // the part twice.
        if (current_ < parts_.size() && currentStarted_) {
            currentStarted_ = false;
            TimedAction* part = parts_[current_].get();
            if (part->target()) part->stop();
        }
        TimedAction::stop();
    }

    Action* clone() const override { return autoreleased(new SequenceAction(cloneParts(parts_))); }

private:
    std::vector<RefPtr<TimedAction>> parts_;
    std::vector<float> ends_; // end time of each part from the sequence's start
    // Index of the part under way; equals parts_.size() once all have finished.
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs all its parts side by side from the same start and lasts as long as the longest. Each part
// is measured against its own duration, so shorter ones finish and are stopped while the others go
// on.
class SpawnAction : public TimedAction {
public:
    explicit SpawnAction(std::vector<RefPtr<TimedAction>> parts)
        : TimedAction(0), parts_(std::move(parts)), state_(parts_.size(), kWaiting) {
        float longest = 0;
        for (const auto& p : parts_) longest = std::max(longest, p->duration());
        duration_ = longest;
    }

    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        std::fill(state_.begin(), state_.end(), kWaiting);
    }

    void update(float t) override {
        RefPtr<Action> self(this);
        const bool finishing = t >= 1;
        const float now = t * duration_;
        for (std::size_t i = 0; i < parts_.size() && target_; ++i) {
            if (state_[i] == kDone) continue;
            TimedAction* part = parts_[i].get();
            if (state_[i] == kWaiting) {
                // Marked before the start, so that a stop() arriving from inside startWithTarget()
                // also finds this part and stops it.
                state_[i] = kRunning;
                part->startWithTarget(target_);
                if (!target_) return;
            }
            const float length = part->duration();
            // With parts of 0.5 and 2 seconds the duration is 2, and t = 0.25 gives now = 0.5: the
            // first part gets its update(1) and is done, the second gets 0.5 / 2 = 0.25.
            if (finishing || now >= length) {
                part->update(1);
                if (!target_) return;
                state_[i] = kDone;
                part->stop();
            } else {
                part->update(length > 0 ? now / length : 1);
            }
        }
    }

    void stop() override {
        // Waiting parts never started and done parts are stopped already, so only running ones are
        // handled.
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (state_[i] != kRunning) continue;
            state_[i] = kDone;
            if (parts_[i]->target()) parts_[i]->stop();
        }
        TimedAction::stop();
    }

    Action* clone() const override { return autoreleased(new SpawnAction(cloneParts(parts_))); }

private:
    enum State : unsigned char { kWaiting, kRunning, kDone };
    // Must stay declared before state_, whose size the constructor takes from this member after
    // the move.
    std::vector<RefPtr<TimedAction>> parts_;
    std::vector<State> state_;
};

// Plays one inner action times_ times, restarting the same object for each run. With times_ = 0
// the duration is 0 and update() does nothing.
class RepeatAction : public TimedAction {
public:
    RepeatAction(TimedAction* inner, unsigned times)
        : TimedAction(std::max(inner->duration(), 0.0f) * static_cast<float>(times)), inner_(inner),
          times_(times) {}

    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        done_ = 0;
        innerStarted_ = false;
    }

    void update(float t) override {
        RefPtr<Action> self(this);
        const bool finishing = t >= 1;
        // Progress is counted in runs, not seconds. With times_ = 3, t = 0.5 gives 1.5: the first
        // run is completed with update(1) and the second gets 0.5. An inner action of duration 0
        // makes the whole duration 0, so step() passes t = 1 and all runs happen in one frame.
        const float runs = t * static_cast<float>(times_); // inner runs elapsed
        while (target_ && done_ < times_) {
            if (!innerStarted_) {
                innerStarted_ = true;
                inner_->startWithTarget(target_);
            }
            if (finishing || runs >= static_cast<float>(done_ + 1)) {
                inner_->update(1);
                if (!target_) return;
                inner_->stop();
                ++done_;
                // The next pass of the loop starts the inner action anew, from the state this run
                // left on the node.
                innerStarted_ = false;
                continue;
            }
            inner_->update(runs - static_cast<float>(done_));
            return;
        }
    }

    void stop() override {
        if (innerStarted_) {
            innerStarted_ = false;
            if (inner_->target()) inner_->stop();
        }
        TimedAction::stop();
    }

    Action* clone() const override {
        return autoreleased(new RepeatAction(static_cast<TimedAction*>(inner_->clone()), times_));
    }

private:
    RefPtr<TimedAction> inner_;
    unsigned times_;
    unsigned done_ = 0;
    bool innerStarted_ = false;
};

// Restarts its inner action each time it ends; time left over from one run
// carries into the next. Never done: it ends when stopped.
class ForeverAction : public Action {
public:
    explicit ForeverAction(TimedAction* inner) : inner_(inner) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
        elapsed_ = 0;
    }

    void step(float dt) override {
        RefPtr<Action> self(this);
        if (!target_) return;
        elapsed_ += dt;
        const float length = inner_->duration();
        if (length <= 0) {
            // An instant inner action runs once a frame.
            inner_->update(1);
            if (!target_) return;
            inner_->stop();
            // Restarted at once, so that between steps the inner action is always started and
            // ready for the next update.
            inner_->startWithTarget(target_);
            return;
        }
        // A huge dt ends at most a bounded number of runs, each with its update(1).
        constexpr int kMaxRunsPerFrame = 100;
        // Past 100 lengths the surplus runs are skipped but the position within a run is kept.
        // With length 0.5 and elapsed_ = 60.2 this leaves 0.2 + 0.5 = 0.7: one run ends and the
        // next gets 0.2 / 0.5 = 0.4.
        if (elapsed_ >= length * kMaxRunsPerFrame) elapsed_ = std::fmod(elapsed_, length) + length;
        while (elapsed_ >= length) {
            inner_->update(1);
            if (!target_) return;
            inner_->stop();
            elapsed_ -= length;
            inner_->startWithTarget(target_);
            if (!target_) return;
        }
        // The loop has left elapsed_ below length, so this fraction stays under 1 and a run's end
        // is reported only by the update(1) above.
        inner_->update(elapsed_ / length);
    }

    bool isDone() const override { return false; }

    void stop() override {
        if (inner_->target()) inner_->stop();
        Action::stop();
    }

    Action* clone() const override {
        return autoreleased(new ForeverAction(static_cast<TimedAction*>(inner_->clone())));
    }

private:
    RefPtr<TimedAction> inner_;
    float elapsed_ = 0;
};

} // namespace

namespace act {

TimedAction* sequence(std::initializer_list<Action*> actions) {
    return sequence(std::vector<Action*>(actions));
}
TimedAction* sequence(const std::vector<Action*>& actions) {
    return autoreleased(new SequenceAction(timedParts(actions, "sequence")));
}
TimedAction* spawn(std::initializer_list<Action*> actions) { return spawn(std::vector<Action*>(actions)); }
TimedAction* spawn(const std::vector<Action*>& actions) {
    return autoreleased(new SpawnAction(timedParts(actions, "spawn")));
}

TimedAction* repeat(Action* action, unsigned times) {
    // The cast gives null both for a null action and for a ForeverAction, which is not a
    // TimedAction. The null returned then can still be handed to sequence() or spawn(), which log
    // it and leave it out.
    auto* timed = dynamic_cast<TimedAction*>(action);
    if (!timed) {
        log("Failed to repeat an action: %s", action ? "an endless action has no end" : "the action is null");
        return nullptr;
    }
    return autoreleased(new RepeatAction(timed, times));
}

Action* forever(Action* action) {
    auto* timed = dynamic_cast<TimedAction*>(action);
    if (!timed) {
        log("Failed to repeat an action forever: %s",
            action ? "it is endless already" : "the action is null");
        return nullptr;
    }
    return autoreleased(new ForeverAction(timed));
}

} // namespace act
} // namespace engine
