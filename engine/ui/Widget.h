// Base of the UI widgets that layout files and screens are built from. A
// widget takes touches through its own touch listener, bound to its place in
// the scene graph, with its own hit test in world space; it reports the phases
// of a touch to one callback and a completed tap to another, keeps the custom
// property text of the layout editor and the layout parameter that panels read.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/EditorData.h"

namespace engine {

class InputEvent;
class Touch;
class TouchListener;

// Touch phases reported to a widget's touch callback. A touch that began on
// the widget and ends outside it (or that an ancestor scroll view took over
// for a drag) ends with Cancelled; only Ended is followed by the click.
enum WidgetTouchPhase { kTouchBegan = 0, kTouchMoved = 1, kTouchEnded = 2, kTouchCancelled = 3 };

using WidgetTouchCallback = std::function<void(Ref* sender, int phase)>;
using WidgetClickCallback = std::function<void(Ref* sender)>;
// Kind-specific events (check box, slider, text field, scroll and page views).
using WidgetEventCallback = std::function<void(Ref* sender, int event)>;

struct Margin {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Margin& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Where a panel with a linear or relative layout puts the widget.
struct LayoutParameter {
    enum class Align {
        None,
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Center,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    // Cross-axis placement inside a linear layout.
    enum class Gravity { None, Start, Center, End };
    Margin margin;
    Align align = Align::None;
    Gravity gravity = Gravity::None;
};

class Widget : public Node, public EditorData {
public:
    static Widget* create();
    bool init() override;
    ~Widget() override;
    // A widget moved with cleanup (which drops its listener) takes touches
    // again when it is back on stage.
    void onEnter() override;
    // Leaving the stage drops a touch in progress.
    void onExit() override;

    // --- touch ---------------------------------------------------------------
    // A widget claims a touch only while enabled, touch-enabled, visible with
    // all its ancestors, and when the touch lands inside it.
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    // Swallowing (the default) keeps a claimed touch from the listeners behind.
    bool swallowsTouches() const { return swallow_; }
    void setSwallowTouches(bool swallow);
    // Propagated touches go up the ancestors to the first widget that takes
    // them (scroll and page views), so a drag that starts on a child scrolls.
    bool propagatesTouches() const { return propagate_; }
    void setPropagateTouches(bool propagate) { propagate_ = propagate; }

    void setTouchCallback(WidgetTouchCallback callback) { touchCallback_ = std::move(callback); }
    const WidgetTouchCallback& touchCallback() const { return touchCallback_; }
    void setClickCallback(WidgetClickCallback callback) { clickCallback_ = std::move(callback); }
    const WidgetClickCallback& clickCallback() const { return clickCallback_; }

    // World point inside the widget (edges included) and not cut off by a
    // clipping ancestor.
    virtual bool hitTest(Vec2 worldPoint) const;
    // The widget and every ancestor visible.
    bool isVisibleOnStage() const;
    // An ancestor took the current touch over (a drag in a scroll view): the
    // widget drops its highlight and the touch ends cancelled.
    void giveUpTouch();
    TouchListener* touchListener() const { return listener_; }

    Vec2 touchBeganPosition() const { return touchBegan_; }
    Vec2 touchMovePosition() const { return touchMoved_; }
    Vec2 touchEndPosition() const { return touchEnded_; }

    // --- editor data ---------------------------------------------------------
    const std::string& customProperty() const { return customProperty_; }
    void setCustomProperty(const std::string& text) { customProperty_ = text; }
    const std::string& callbackName() const { return callbackName_; }
    void setCallbackName(const std::string& name) { callbackName_ = name; }
    const std::string& callbackType() const { return callbackType_; }
    void setCallbackType(const std::string& type) { callbackType_ = type; }

    // Null when the widget has none.
    LayoutParameter* layoutParameter() { return param_ ? &*param_ : nullptr; }
    const LayoutParameter* layoutParameter() const { return param_ ? &*param_ : nullptr; }
    void setLayoutParameter(const LayoutParameter& param) { param_ = param; }
    void clearLayoutParameter() { param_.reset(); }
    // The parameter's margin (zero without one); setting creates the parameter.
    Margin margin() const { return param_ ? param_->margin : Margin{}; }
    void setMargin(const Margin& margin);

    // Does this widget clip what its children draw (and where they are hit)?
    virtual bool clipsChildren() const { return false; }

protected:
    Widget();

    // Hooks for the kinds; called after the widget's own state changed.
    virtual void onHighlightChanged() {}
    virtual void onEnabledChanged() {}
    virtual void handleTouchBegan(Touch*) {}
    virtual void handleTouchMoved(Touch*) {}
    // inside: the touch ended on the widget and was not given up.
    virtual void handleTouchEnded(Touch*, bool /*inside*/) {}
    virtual void handleTouchCancelled(Touch*) {}
    // A descendant propagates a touch: return true to take it (the climb stops).
    virtual bool interceptTouch(int /*phase*/, Widget* /*sender*/, Touch* /*touch*/) { return false; }

    void fireTouch(int phase);
    void fireClick();

private:
    bool onListenerBegan(Touch* touch, InputEvent* event);
    void onListenerMoved(Touch* touch, InputEvent* event);
    void onListenerEnded(Touch* touch, InputEvent* event);
    void onListenerCancelled(Touch* touch, InputEvent* event);
    void propagate(int phase, Touch* touch);
    void registerListener();
    void unregisterListener();

    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool propagate_ = false;
    bool givenUp_ = false;
    int activeTouch_ = -1;              // id of the touch the widget follows, -1 none
    TouchListener* listener_ = nullptr; // retained
    WidgetTouchCallback touchCallback_;
    WidgetClickCallback clickCallback_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    std::string customProperty_, callbackName_, callbackType_;
    std::optional<LayoutParameter> param_;
};

} // namespace engine
