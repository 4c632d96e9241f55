// The scene-graph node: a tree of children drawn in z-order then arrival,
// with a transform, visibility, opacity and colour, lifecycle callbacks,
// timers and actions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class RenderContext;
class Scheduler;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree ---------------------------------------------------------------
    // A child added to a running parent enters at once (and finishes its
    // enter transition at once unless the parent is still in its own).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // cleanup stops the child's actions and timers and removes its input
    // listeners (recursively) after its exit; without it they wait, paused.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* parent() const { return parent_; }
    // Sorted by local z-order, then by arrival.
    const std::vector<Node*>& children() const;
    std::size_t childCount() const { return children_.size(); }
    Node* childByTag(int tag) const; // direct children only
    Node* childByName(const std::string& name) const;
    // Depth first, the node itself first, then each child subtree in order.
    Node* findByName(const std::string& name);
    void reorderChild(Node* child, int localZOrder);
    int localZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);
    // The scene at the top of the tree, or null.
    Node* root();

    // --- identity -----------------------------------------------------------
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Ref* userObject() const { return userObject_; }
    void setUserObject(Ref* object); // retained
    void* userData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    // --- geometry -----------------------------------------------------------
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 anchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPointInPoints() const;
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool ignore);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    virtual void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float rotation() const { return rotation_; } // degrees, clockwise
    virtual void setRotation(float degrees);
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);

    // Parent space rectangle of the content.
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // --- appearance ---------------------------------------------------------
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity);
    // Own opacity times the cascaded parent opacity.
    uint8_t displayedOpacity() const { return displayedOpacity_; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool cascade);
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color);
    Color3B displayedColor() const { return displayedColor_; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadeColor(bool cascade);

    // --- lifecycle ----------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers and removes input listeners of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- timers -------------------------------------------------------------
    Scheduler& scheduler() const;
    // Calls update(dt) every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(Scheduler::Callback callback, const std::string& key, float interval = 0,
                  unsigned repeat = Scheduler::kForever, float delay = 0);
    void scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // --- actions ------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    std::size_t runningActionCount() const;

    // Timers, actions and input listeners of this node stop advancing / being
    // called until resume(). A node that leaves the stage is paused; entering resumes.
    void pause();
    void resume();

    // --- drawing ------------------------------------------------------------
    // Draws children with negative z, itself, then the rest.
    virtual void visit(RenderContext& context, const AffineTransform& parentToWorld);
    // Draws this node's own content with the given node-to-world transform.
    virtual void draw(RenderContext& context, const AffineTransform& nodeToWorld);

    // How many of children() come before the node itself in draw order: those
    // with negative z. Drawing and touch order both follow it.
    std::size_t childrenBehind() const;

    // Arrival among siblings: children of equal z-order are drawn in this order.
    unsigned arrivalOrder() const { return arrival_; }

protected:
    Node();
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(Color3B parentColor);
    void sortChildrenIfNeeded() const;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_; // retained
    mutable bool childrenDirty_ = false;
    int localZOrder_ = 0;
    unsigned arrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    Ref* userObject_ = nullptr;
    void* userData_ = nullptr;

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;

    bool visible_ = true;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_, displayedColor_;
    bool cascadeColor_ = false;

    bool running_ = false;
    // Between onEnterTransitionDidFinish and the next exit: children added
    // now get onEnterTransitionDidFinish at once too.
    bool transitionFinished_ = false;
};

} // namespace engine
