#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

namespace {
// Frame steps are float sums: sixty steps of 1/60 must finish a one-second action.
constexpr float kDoneSlack = 1e-4f;
} // namespace

TimedAction::TimedAction(float duration) : duration_(duration > 0 ? duration : 0) {}

void TimedAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
}

void TimedAction::step(float dt) {
    if (firstStep_) {
        firstStep_ = false;
        elapsed_ = dt;
    } else {
        elapsed_ += dt;
    }
    float t = 1;
    if (duration_ > 0 && elapsed_ + kDoneSlack < duration_) t = std::max(0.0f, elapsed_ / duration_);
    update(t);
}

bool TimedAction::isDone() const { return elapsed_ + kDoneSlack >= duration_ && !firstStep_; }

// One entry per node with actions. Removal during update() nulls the action's
// slot or marks the entry dead; purge() compacts once no walk is in progress.
// References are dropped at once: the walk holds its own on what it steps.
struct ActionManager::Entry {
    Node* target = nullptr;       // retained while the entry lives
    std::vector<Action*> actions; // retained; null once removed
    bool paused = false;
    bool dead = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAll();
    for (Entry* e : entries_) delete e;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::add(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("Failed to run action: %s is null", action ? "node" : "action");
        return;
    }
    if (action->target()) {
        log("Failed to run action %p on node %p: it is already running", static_cast<void*>(action),
            static_cast<void*>(target));
        return;
    }
    Entry* e = find(target);
    if (!e) {
        e = new Entry;
        e->target = target;
        target->retain();
        e->paused = paused;
        entries_.push_back(e);
        byTarget_[target] = e;
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::remove(Action* action) {
    if (!action || !action->target()) return;
    Entry* e = find(action->target());
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    *it = nullptr;
    needsPurge_ = true;
    action->stop();
    action->release();
    if (!updating_) purge();
}

void ActionManager::removeByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e || tag == Action::kInvalidTag) return;
    for (Action* a : e->actions) {
        if (a && a->tag() == tag) {
            remove(a);
            return;
        }
    }
}

void ActionManager::removeAllFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    // Collect first: stopping or releasing an action may run code that adds or
    // removes other actions.
    std::vector<Action*> dropped;
    for (Action*& a : e->actions) {
        if (a) dropped.push_back(a);
        a = nullptr;
    }
    e->dead = true;
    byTarget_.erase(target);
    Node* node = e->target;
    e->target = nullptr;
    needsPurge_ = true;
    for (Action* a : dropped) {
        a->stop();
        a->release();
    }
    if (!updating_) purge();
    node->release();
}

void ActionManager::removeAll() {
    std::vector<Node*> targets;
    for (Entry* e : entries_)
        if (!e->dead) targets.push_back(e->target);
    for (Node* n : targets) removeAllFromTarget(n);
}

Action* ActionManager::byTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e || tag == Action::kInvalidTag) return nullptr;
    for (Action* a : e->actions)
        if (a && a->tag() == tag) return a;
    return nullptr;
}

std::size_t ActionManager::countForTarget(const Node* target) const {
    Entry* e = find(target);
    if (!e) return 0;
    return static_cast<std::size_t>(
        std::count_if(e->actions.begin(), e->actions.end(), [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::purge() {
    if (updating_ || !needsPurge_) return;
    needsPurge_ = false;
    std::vector<Entry*> kept;
    std::vector<Node*> emptied;
    kept.reserve(entries_.size());
    for (Entry* e : entries_) {
        if (!e->dead) {
            e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
            if (e->actions.empty()) {
                e->dead = true;
                byTarget_.erase(e->target);
                emptied.push_back(e->target);
                e->target = nullptr;
            }
        }
        if (e->dead) {
            delete e;
        } else {
            kept.push_back(e);
        }
    }
    entries_.swap(kept);
    // Last: releasing a node may destroy it and others, which calls back in here.
    for (Node* n : emptied) n->release();
}

void ActionManager::update(float dt) {
    if (updating_) {
        log("Failed to step actions: already inside the action update");
        return;
    }
    updating_ = true;
    // Entries and actions added while stepping start with the next frame.
    const std::size_t entryCount = entries_.size();
    for (std::size_t i = 0; i < entryCount; ++i) {
        Entry* e = entries_[i];
        if (e->dead || e->paused) continue;
        RefPtr<Node> keep(e->target);
        const std::size_t actionCount = e->actions.size();
        for (std::size_t j = 0; j < actionCount && !e->dead && !e->paused; ++j) {
            Action* a = e->actions[j];
            if (!a) continue;
            RefPtr<Action> holding(a);
            a->step(dt);
            // The step may have stopped the action, or every action of the node.
            if (e->dead || e->actions[j] != a) continue;
            if (a->isDone()) {
                e->actions[j] = nullptr;
                needsPurge_ = true;
                a->stop();
                a->release();
            }
        }
    }
    updating_ = false;
    purge();
}

} // namespace engine
