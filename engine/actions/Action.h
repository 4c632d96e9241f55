// Actions change a node over time. The action manager steps the actions of
// every running node once a frame; an action pauses with its node.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called once when the action starts on a node.
    virtual void startWithTarget(Node* target);
    // Called once a frame with the frame's dt (the first step included: an
    // action run before a frame's action step advances by that whole frame).
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called when the action ends or is stopped; the target is forgotten.
    virtual void stop();
    // A fresh, unstarted copy.
    virtual Action* clone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr; // not retained; the manager keeps the node alive
    int tag_ = kInvalidTag;
};

// An action with a duration, driven by update(t) with t from 0 to 1.
class TimedAction : public Action {
public:
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // t in [0, 1] (an ease can overshoot).
    virtual void update(float t) = 0;

protected:
    explicit TimedAction(float duration);
    float duration_;
    float elapsed_ = 0;
    bool firstStep_ = true;
};

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    // The node and the action are retained while the action runs.
    void add(Action* action, Node* target, bool paused);
    void remove(Action* action);
    void removeByTag(int tag, Node* target);
    void removeAllFromTarget(Node* target);
    void removeAll();
    Action* byTag(int tag, const Node* target) const;
    std::size_t countForTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Steps every action once; finished actions are stopped and removed.
    void update(float dt);

private:
    struct Entry;
    Entry* find(const Node* target) const;
    void purge();
    std::vector<Entry*> entries_;                      // in order of first action
    std::unordered_map<const Node*, Entry*> byTarget_; // live entries only
    bool updating_ = false;
    bool needsPurge_ = false;
};

} // namespace engine
