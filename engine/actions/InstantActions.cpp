// Actions that take no time: calls, removing the node, showing and hiding.
// Each does its work once per start, on its first update.
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

class InstantAction : public TimedAction {
public:
    InstantAction() : TimedAction(0) {}
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        fired_ = false;
    }
    void update(float) override {
        if (fired_ || !target_) return;
        fired_ = true;
        // The work may remove or release the node and, through the node's
        // cleanup, this action: both stay alive until it returns.
        RefPtr<Action> self(this);
        RefPtr<Node> node(target_);
        fire(node.get());
    }

protected:
    virtual void fire(Node* node) = 0;

private:
    bool fired_ = false;
};

class CallAction : public InstantAction {
public:
    explicit CallAction(std::function<void()> fn) : fn_(std::move(fn)) {}
    Action* clone() const override { return autoreleased(new CallAction(fn_)); }

protected:
    void fire(Node*) override {
        if (!fn_) return;
        auto fn = fn_; // the copy keeps what the function holds alive during the call
        fn();
    }

private:
    std::function<void()> fn_;
};

class CallWithNodeAction : public InstantAction {
public:
    explicit CallWithNodeAction(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    Action* clone() const override { return autoreleased(new CallWithNodeAction(fn_)); }

protected:
    void fire(Node* node) override {
        if (!fn_) return;
        auto fn = fn_;
        fn(node);
    }

private:
    std::function<void(Node*)> fn_;
};

class RemoveSelfAction : public InstantAction {
public:
    explicit RemoveSelfAction(bool cleanup) : cleanup_(cleanup) {}
    Action* clone() const override { return autoreleased(new RemoveSelfAction(cleanup_)); }

protected:
    void fire(Node* node) override { node->removeFromParent(cleanup_); }

private:
    bool cleanup_;
};

class VisibilityAction : public InstantAction {
public:
    explicit VisibilityAction(bool visible) : visible_(visible) {}
    Action* clone() const override { return autoreleased(new VisibilityAction(visible_)); }

protected:
    void fire(Node* node) override { node->setVisible(visible_); }

private:
    bool visible_;
};

} // namespace

namespace act {

TimedAction* call(std::function<void()> fn) { return autoreleased(new CallAction(std::move(fn))); }
TimedAction* callWithNode(std::function<void(Node*)> fn) {
    return autoreleased(new CallWithNodeAction(std::move(fn)));
}
TimedAction* removeSelf(bool cleanup) { return autoreleased(new RemoveSelfAction(cleanup)); }
TimedAction* show() { return autoreleased(new VisibilityAction(true)); }
TimedAction* hide() { return autoreleased(new VisibilityAction(false)); }

} // namespace act
} // namespace engine
