// Touches, listeners and the dispatcher that hands touches and keys to them
// in stage order.
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Touch::setTouchInfo(int id, Vec2 location) {
    id_ = id;
    previous_ = hasLocation_ ? location_ : location;
    location_ = location;
    hasLocation_ = true;
}

TouchListener* TouchListener::create() {
    auto* listener = new TouchListener();
    listener->autorelease();
    return listener;
}

KeyListener* KeyListener::create() {
    auto* listener = new KeyListener();
    listener->autorelease();
    return listener;
}

namespace {

// Draw order of every node on the running stage: children with negative z,
// the node, then the other children. A node missing from the map is off stage.
void rankNodes(Node* node, std::unordered_map<const Node*, int>& ranks, int& next) {
    const std::vector<Node*>& children = node->children();
    const std::size_t behind = node->childrenBehind();
    for (std::size_t i = 0; i < behind; ++i) rankNodes(children[i], ranks, next);
    ranks[node] = next++;
    for (std::size_t i = behind; i < children.size(); ++i) rankNodes(children[i], ranks, next);
}

std::unordered_map<const Node*, int> stageRanks() {
    std::unordered_map<const Node*, int> ranks;
    int next = 0;
    if (Scene* scene = Director::instance().runningScene()) rankNodes(scene, ranks, next);
    return ranks;
}

bool firstOnNode(const TouchListener* l) { return l->isFirstOnNode(); }
bool firstOnNode(const KeyListener*) { return false; }

// Listeners asked in turn: fixed priorities below zero, then scene-graph
// listeners front-most first, then fixed priorities from zero up. Of one
// node's listeners those first on it come first; other ties keep the order
// the listeners were added in. Scene-graph listeners off stage are left out.
template <class L>
std::vector<RefPtr<L>> orderListeners(const std::vector<RefPtr<L>>& all,
                                      const std::unordered_map<const Node*, int>& ranks) {
    struct Item {
        int group; // 0 negative fixed, 1 scene graph, 2 other fixed
        int key;   // priority, or minus the draw rank
        bool first;
        std::size_t arrival;
        L* listener;
    };
    std::vector<Item> items;
    items.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        L* l = all[i].get();
        if (l->node()) {
            auto it = ranks.find(l->node());
            if (it == ranks.end()) continue;
            items.push_back({1, -it->second, firstOnNode(l), i, l});
        } else {
            int p = l->fixedPriority();
            items.push_back({p < 0 ? 0 : 2, p, false, i, l});
        }
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.key != b.key) return a.key < b.key;
        if (a.first != b.first) return a.first;
        return a.arrival < b.arrival;
    });
    std::vector<RefPtr<L>> ordered;
    ordered.reserve(items.size());
    for (const Item& item : items) ordered.emplace_back(item.listener);
    return ordered;
}

// A handler earlier in the same dispatch may have taken the node off stage.
template <class L>
bool leftStage(const L* l) {
    return l->node() && !l->node()->isRunning();
}

// A node paused before its listener was added keeps the listener quiet too.
bool nodeStartsPaused(Node* node) { return Director::instance().scheduler().isTargetPaused(node); }

} // namespace

// Touch and key listeners are kept alike; the templates below serve both
// lists (as a nested class of the dispatcher they may set the listeners'
// private state).
struct InputDispatcher::Impl {
    std::vector<RefPtr<TouchListener>> touchListeners; // in order of addition
    std::vector<RefPtr<KeyListener>> keyListeners;
    std::map<int, RefPtr<Touch>> touches; // touches in progress by id

    static const char* kind(const TouchListener*) { return "touch"; }
    static const char* kind(const KeyListener*) { return "key"; }
    static void clearClaims(TouchListener* l) { l->claimed_.clear(); }
    static void clearClaims(KeyListener*) {}

    // A scene-graph listener when node is set, else one of fixed priority.
    template <class L>
    static void add(std::vector<RefPtr<L>>& list, L* listener, Node* node, int fixedPriority) {
        for (const auto& l : list) {
            if (l.get() == listener) {
                log("Failed to add %s listener %p: already added", kind(listener),
                    static_cast<void*>(listener));
                return;
            }
        }
        listener->node_ = node;
        listener->fixedPriority_ = node ? 0 : fixedPriority;
        listener->removed_ = false;
        listener->paused_ = node && nodeStartsPaused(node);
        clearClaims(listener);
        list.emplace_back(listener);
    }

    // Marks the listener gone; a dispatch in progress skips it.
    template <class L>
    static void forget(L* l) {
        l->removed_ = true;
        l->node_ = nullptr;
        clearClaims(l);
    }

    template <class L>
    static bool remove(std::vector<RefPtr<L>>& list, const Ref* listener) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (static_cast<const Ref*>(it->get()) == listener) {
                forget(it->get());
                list.erase(it);
                return true;
            }
        }
        return false;
    }

    template <class L>
    static void removeForNode(std::vector<RefPtr<L>>& list, const Node* node) {
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->node_ == node) {
                forget(it->get());
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }

    template <class L>
    static void removeAll(std::vector<RefPtr<L>>& list) {
        std::vector<RefPtr<L>> gone;
        gone.swap(list);
        for (const auto& l : gone) forget(l.get());
    }

    template <class L>
    static void setPaused(const std::vector<RefPtr<L>>& list, const Node* node, bool paused) {
        for (const auto& l : list)
            if (l->node_ == node) l->paused_ = paused;
    }
};

InputDispatcher::InputDispatcher() : impl_(new Impl) {}

InputDispatcher::~InputDispatcher() {
    removeAll();
    delete impl_;
}

void InputDispatcher::addListener(TouchListener* listener, Node* node) {
    if (!listener || !node) {
        log("Failed to add touch listener: %s is null", listener ? "node" : "listener");
        return;
    }
    Impl::add(impl_->touchListeners, listener, node, 0);
}

void InputDispatcher::addListener(TouchListener* listener, int fixedPriority) {
    if (!listener) {
        log("Failed to add touch listener: listener is null");
        return;
    }
    Impl::add(impl_->touchListeners, listener, nullptr, fixedPriority);
}

void InputDispatcher::addListener(KeyListener* listener, Node* node) {
    if (!listener || !node) {
        log("Failed to add key listener: %s is null", listener ? "node" : "listener");
        return;
    }
    Impl::add(impl_->keyListeners, listener, node, 0);
}

void InputDispatcher::addListener(KeyListener* listener, int fixedPriority) {
    if (!listener) {
        log("Failed to add key listener: listener is null");
        return;
    }
    Impl::add(impl_->keyListeners, listener, nullptr, fixedPriority);
}

// Removal takes effect at once: a dispatch in progress holds its own
// references and skips listeners marked removed.
void InputDispatcher::removeListener(Ref* listener) {
    if (!listener) return;
    if (!Impl::remove(impl_->touchListeners, listener)) Impl::remove(impl_->keyListeners, listener);
}

void InputDispatcher::removeListenersForNode(Node* node, bool recursive) {
    if (!node) return;
    Impl::removeForNode(impl_->touchListeners, node);
    Impl::removeForNode(impl_->keyListeners, node);
    if (recursive) {
        // Copy: a removal must not be disturbed by the tree changing under it.
        std::vector<Node*> children = node->children();
        for (Node* child : children) removeListenersForNode(child, true);
    }
}

void InputDispatcher::pauseListenersForNode(Node* node) {
    Impl::setPaused(impl_->touchListeners, node, true);
    Impl::setPaused(impl_->keyListeners, node, true);
}

void InputDispatcher::resumeListenersForNode(Node* node) {
    Impl::setPaused(impl_->touchListeners, node, false);
    Impl::setPaused(impl_->keyListeners, node, false);
}

void InputDispatcher::removeAll() {
    Impl::removeAll(impl_->touchListeners);
    Impl::removeAll(impl_->keyListeners);
    impl_->touches.clear();
}

std::size_t InputDispatcher::listenerCount() const {
    return impl_->touchListeners.size() + impl_->keyListeners.size();
}

void InputDispatcher::dispatchTouch(TouchPhase phase, int touchId, Vec2 location) {
    auto& touches = impl_->touches;

    if (phase == TouchPhase::Began) {
        if (touches.count(touchId)) {
            // A second began for a touch still down: the first one is cancelled.
            log("Touch %d began again before it ended: cancelling the first one", touchId);
            dispatchTouch(TouchPhase::Cancelled, touchId, touches[touchId]->location());
        }
        auto* touch = new Touch();
        RefPtr<Touch> held(touch);
        touch->release();
        touch->setTouchInfo(touchId, location);
        touch->setStartLocation(location);
        touches[touchId] = held;

        InputEvent event;
        std::vector<RefPtr<TouchListener>> order = orderListeners(impl_->touchListeners, stageRanks());
        const Node* swallowedOn = nullptr; // swallowed by a listener first on this node
        for (const auto& l : order) {
            if (l->removed_ || l->paused_ || !l->enabled_ || !l->onBegan || leftStage(l.get())) continue;
            if (swallowedOn && l->node_ != swallowedOn) break;
            RefPtr<Node> node(l->node_);
            auto handler = l->onBegan; // the handler may clear or replace itself
            bool claimed = handler(touch, &event);
            if (claimed && !l->removed_) {
                l->claimed_.push_back(touchId);
                if (l->swallow_) {
                    if (!l->firstOnNode_ || !l->node_) break;
                    swallowedOn = l->node_;
                }
            }
            if (event.isStopped()) break;
        }
        return;
    }

    auto found = touches.find(touchId);
    if (found == touches.end()) return; // no touch down with this id
    RefPtr<Touch> touch = found->second;
    touch->setTouchInfo(touchId, location);

    InputEvent event;
    std::vector<RefPtr<TouchListener>> order = orderListeners(impl_->touchListeners, stageRanks());
    // The claimers hear the rest of the touch in the order of the stage as it
    // is now; those off stage or paused miss it.
    std::vector<RefPtr<TouchListener>> claimers;
    for (const auto& l : order)
        if (std::find(l->claimed_.begin(), l->claimed_.end(), touchId) != l->claimed_.end())
            claimers.push_back(l);

    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        touches.erase(touchId);
        for (const auto& l : impl_->touchListeners) {
            auto& ids = l->claimed_;
            ids.erase(std::remove(ids.begin(), ids.end(), touchId), ids.end());
        }
    }
    for (const auto& l : claimers) {
        if (l->removed_ || l->paused_ || !l->enabled_ || leftStage(l.get())) continue;
        std::function<void(Touch*, InputEvent*)> handler;
        switch (phase) {
        case TouchPhase::Moved: handler = l->onMoved; break;
        case TouchPhase::Ended: handler = l->onEnded; break;
        case TouchPhase::Cancelled: handler = l->onCancelled; break;
        case TouchPhase::Began: break;
        }
        if (!handler) continue;
        RefPtr<Node> node(l->node_);
        handler(touch.get(), &event);
        if (event.isStopped()) break;
    }
}

void InputDispatcher::dispatchKey(int keyCode, bool pressed) {
    InputEvent event;
    std::vector<RefPtr<KeyListener>> order = orderListeners(impl_->keyListeners, stageRanks());
    for (const auto& l : order) {
        if (l->removed_ || l->paused_ || leftStage(l.get())) continue;
        auto handler = pressed ? l->onPressed : l->onReleased;
        if (!handler) continue;
        RefPtr<Node> node(l->node_);
        handler(keyCode, &event);
        if (event.isStopped()) break;
    }
}

} // namespace engine
