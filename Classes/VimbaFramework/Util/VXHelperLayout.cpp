// The helper's layouts, timelines and widgets.
#include "VimbaFramework/Util/VXHelper.h"

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

// ---- Layouts, timelines and widgets ----

engine::Widget* VXHelper::findViewByName(engine::Node* root, const std::string& name,
                                         const engine::WidgetTouchCallback& callback) const {
    // The plain overload is the template with its type fixed to Widget.
    return findViewByName<engine::Widget>(root, name, callback);
}

// Lays the layout out before reading any size. The root takes the content size of the node called
// sizingName; with an empty or unknown name it keeps its own.
engine::Node* VXHelper::loadCSB(const std::string& path, const std::string& sizingName) {
    engine::Node* root = engine::LayoutReader::load(path);
    if (!root) return nullptr;
    engine::LayoutReader::layout(root);
    if (!sizingName.empty())
        if (engine::Node* sizing = findViewByName<engine::Node>(root, sizingName))
            root->setContentSize(sizing->contentSize());
    return root;
}

// Attaches the timeline to the node but starts no animation: that takes a play() call, as in
// loadRunCSBAction.
engine::Timeline* VXHelper::getActionTimeLine(const std::string& path, engine::Node* node) {
    if (!node) return nullptr;
    engine::Timeline* timeline = engine::LayoutReader::loadTimeline(path);
    if (timeline) node->runAction(timeline);
    return timeline;
}

// Null means the layout failed to load. A layout without a timeline is still returned, but then
// nothing plays and the callback is never called.
engine::Node* VXHelper::loadRunCSBAction(const std::string& path, const std::string& animationName, bool loop,
                                         TimelineDoneCallback callback) {
    engine::Node* root = loadCSB(path, "");
    if (!root) return nullptr;
    engine::Timeline* timeline = getActionTimeLine(path, root);
    if (!timeline) return root;
    // The timeline becomes the root's only action.
    engine::RefPtr<engine::Timeline> keep(timeline);
    // getActionTimeLine has already run the timeline on the root, so this stops it too, perhaps
    // dropping its last reference; keep holds it until it runs again.
    root->stopAllActions();
    root->runAction(timeline);
    // The callback clears itself on its first call, so even a looping animation reports once.
    timeline->setLastFrameCallback([root, timeline, callback]() {
        // Clearing the callback destroys this function object and its
        // captures, so what the call needs is moved out first.
        engine::Node* doneRoot = root;
        engine::Timeline* doneTimeline = timeline;
        TimelineDoneCallback done = callback;
        doneTimeline->clearLastFrameCallback();
        if (done) done(doneRoot, doneTimeline);
    });
    // Played after the callback is set, so that no last frame can go by unreported.
    timeline->play(animationName, loop);
    return root;
}

engine::Widget* VXHelper::loadWidgetFromJson(const std::string& path) {
    return engine::LayoutReader::loadWidgetFile(path);
}

void VXHelper::addWidgetEvent(engine::Node* root, const std::string& name,
                              const engine::WidgetTouchCallback& callback) {
    if (engine::Widget* widget = findViewByName(root, name)) widget->setTouchCallback(callback);
}

namespace {

// Attaches the callback to every T met under the node without looking inside it.
template <class T>
void wireOutermost(engine::Node* node, const engine::WidgetTouchCallback& callback) {
    if (!node) return;
    // A copy: a callback may not run now, but a child list that changes
    // under the walk must not break it.
    const std::vector<engine::Node*> children = node->children();
    for (engine::Node* child : children) {
        // A match ends the descent on its branch: with T as Widget, a button inside a panel widget
        // is not wired, the panel is.
        if (T* typed = dynamic_cast<T*>(child))
            typed->setTouchCallback(callback);
        else
            wireOutermost<T>(child, callback);
    }
}

} // namespace

void VXHelper::setWidgetsEvent(engine::Node* node, const engine::WidgetTouchCallback& callback) {
    wireOutermost<engine::Widget>(node, callback);
}

void VXHelper::setButtonsEvent(engine::Node* node, const engine::WidgetTouchCallback& callback) {
    wireOutermost<engine::Button>(node, callback);
}

// A side passed as kMarginKeep stays as it is; any other value replaces it.
void VXHelper::widgetMarginTo(engine::Widget* widget, float left, float top, float right, float bottom) {
    engine::LayoutParameter* param = widget ? widget->layoutParameter() : nullptr;
    if (!param) return;
    engine::Margin& m = param->margin;
    if (left != kMarginKeep) m.left = left;
    if (top != kMarginKeep) m.top = top;
    if (right != kMarginKeep) m.right = right;
    if (bottom != kMarginKeep) m.bottom = bottom;
}

// Here kMarginKeep counts as 0, so the marker itself is never added as a distance.
void VXHelper::widgetMarginBy(engine::Widget* widget, float left, float top, float right, float bottom) {
    engine::LayoutParameter* param = widget ? widget->layoutParameter() : nullptr;
    if (!param) return;
    engine::Margin& m = param->margin;
    m.left += left == kMarginKeep ? 0 : left;
    m.top += top == kMarginKeep ? 0 : top;
    m.right += right == kMarginKeep ? 0 : right;
    m.bottom += bottom == kMarginKeep ? 0 : bottom;
}

// Moves the margin along with the position, so the two stay in step. The caller has to run the
// returned action.
engine::Action* VXHelper::widgetMoveBy(engine::Widget* widget, float duration, engine::Vec2 offset) {
    // Without a layout parameter there is no margin to keep; the move still happens.
    const bool hasMargin = widget && widget->layoutParameter();
    engine::Margin margin = hasMargin ? widget->layoutParameter()->margin : engine::Margin{};
    // With margins of 10 all round, an offset of (5, 3) gives left 15, right 5, top 7 and bottom
    // 13.
    margin.left += offset.x;
    margin.right -= offset.x;
    margin.top -= offset.y;
    margin.bottom += offset.y;
    // A zero duration moves the widget at once. The offset is then cleared, so running the
    // returned action does not move it a second time.
    if (duration == 0 && widget) {
        if (hasMargin) widget->layoutParameter()->margin = margin;
        widget->setPosition(widget->position() + offset);
        offset = engine::Vec2(0, 0);
    }
    engine::RefPtr<engine::Widget> target(widget);
    return engine::act::sequence({
        engine::act::moveBy(duration, offset),
        engine::act::call([target, margin]() {
            // Writes the margin worked out when the action was created, replacing any change made
            // during the move.
            if (target && target->layoutParameter()) target->layoutParameter()->margin = margin;
        }),
    });
}
