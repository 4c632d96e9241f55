// Touch and key input: listeners, their dispatcher, and the injector that
// tests and the command-line player use to feed touches and keys.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Touch : public Ref {
public:
    int id() const { return id_; }
    // In world (design) coordinates.
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }
    void setTouchInfo(int id, Vec2 location); // moves previous along
    void setStartLocation(Vec2 start) { start_ = start; }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
    bool hasLocation_ = false; // the first location is also the previous one
};

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// Event object that comes with a touch or key; a handler may stop it from
// reaching later listeners.
class InputEvent {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

// One-touch-at-a-time listener. A touch is claimed when onBegan returns true;
// the claimed touch's moves, end and cancel go to the claiming listeners.
// When the listener swallows (its flag as it stands after onBegan returned),
// listeners after it never see that touch.
class TouchListener : public Ref {
public:
    static TouchListener* create();
    std::function<bool(Touch*, InputEvent*)> onBegan;
    std::function<void(Touch*, InputEvent*)> onMoved;
    std::function<void(Touch*, InputEvent*)> onEnded;
    std::function<void(Touch*, InputEvent*)> onCancelled;
    bool swallows() const { return swallow_; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // A scene-graph listener first on its node is asked before the node's
    // other listeners, and its swallowing keeps the touch from the listeners
    // of other nodes only: it hears every touch that begins on its node
    // whatever else listens there, and they still hear it too.
    bool isFirstOnNode() const { return firstOnNode_; }
    void setFirstOnNode(bool first) { firstOnNode_ = first; }
    Node* node() const { return node_; }
    // Meaningful for listeners added with a fixed priority (node() is null).
    int fixedPriority() const { return fixedPriority_; }

private:
    friend class InputDispatcher;
    TouchListener() = default;
    bool swallow_ = false;
    bool enabled_ = true;
    bool firstOnNode_ = false;
    Node* node_ = nullptr; // scene-graph listeners only; not retained
    int fixedPriority_ = 0;
    bool paused_ = false;
    bool removed_ = false;
    std::vector<int> claimed_; // ids of touches this listener claimed
};

// Key codes of the keys the game reads.
enum KeyCode { KEY_BACK = 6, KEY_MENU = 15 };

class KeyListener : public Ref {
public:
    static KeyListener* create();
    std::function<void(int keyCode, InputEvent*)> onPressed;
    std::function<void(int keyCode, InputEvent*)> onReleased;
    Node* node() const { return node_; }
    int fixedPriority() const { return fixedPriority_; }

private:
    friend class InputDispatcher;
    KeyListener() = default;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    bool paused_ = false;
    bool removed_ = false;
};

class InputDispatcher {
public:
    InputDispatcher();
    ~InputDispatcher();

    // Scene-graph priority: listeners of front-most nodes (reverse draw order)
    // are asked first; they are paused while their node is off stage or
    // paused and are removed with the node.
    void addListener(TouchListener* listener, Node* node);
    // Fixed priority: lower values first; negative ones before the scene-graph
    // listeners, positive ones after them.
    void addListener(TouchListener* listener, int fixedPriority);
    void addListener(KeyListener* listener, Node* node);
    void addListener(KeyListener* listener, int fixedPriority);
    void removeListener(Ref* listener);
    void removeListenersForNode(Node* node, bool recursive = false);
    void pauseListenersForNode(Node* node);
    void resumeListenersForNode(Node* node);
    void removeAll();
    std::size_t listenerCount() const;

    // Dispatch, in world coordinates. Listeners may be added or removed, and
    // their nodes released, during a dispatch.
    void dispatchTouch(TouchPhase phase, int touchId, Vec2 location);
    void dispatchKey(int keyCode, bool pressed);

private:
    struct Impl;
    Impl* impl_;
};

// Feeds input to the director's dispatcher as a device would.
namespace inject {
void touchBegan(Vec2 p, int id = 0);
void touchMoved(Vec2 p, int id = 0);
void touchEnded(Vec2 p, int id = 0);
void touchCancelled(Vec2 p, int id = 0);
// Began and ended at one point.
void tap(Vec2 p);
// Began at from, `steps` moves along the line, ended at to; with
// framesPerStep > 0 the director ticks that many frames between events.
void drag(Vec2 from, Vec2 to, int steps = 5, int framesPerStep = 0);
void keyPressed(int keyCode);
void keyReleased(int keyCode);
// Press and release of the back key.
void backKey();
} // namespace inject

} // namespace engine
