// The framework's helper singleton: one object whose operations wrap the
// engine's layouts, widgets, touches, captures, armatures, clock and random
// numbers, so that a screen needs one call where the engine needs several.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Widget.h"

namespace engine {
class ArmatureBone;
class ArmatureNode;
class InputEvent;
class LayerColor;
class Node;
class RenderTarget;
class Sprite;
class Timeline;
class Touch;
class TouchListener;
} // namespace engine

class VXHelper {
public:
    static VXHelper* getInstance();

    // Read by the debug overlays; false after construction.
    bool debugEnabled = false;

    // ---- Layouts, timelines and widgets ----

    // The first node of that name under root (root first, then depth first)
    // when it is a widget, else null. A set callback becomes its touch callback.
    engine::Widget* findViewByName(engine::Node* root, const std::string& name,
                                   const engine::WidgetTouchCallback& callback = nullptr) const;
    // The same node as a T, or null; the callback is attached only when the
    // node is also a widget.
    template <class T>
    T* findViewByName(engine::Node* root, const std::string& name,
                      const engine::WidgetTouchCallback& callback = nullptr) const {
        if (!root) return nullptr;
        engine::Node* found = root->findByName(name);
        T* typed = dynamic_cast<T*>(found);
        if (!typed) return nullptr;
        if (callback)
            if (auto* widget = dynamic_cast<engine::Widget*>(found)) widget->setTouchCallback(callback);
        return typed;
    }

    // The layout's root, laid out; with a sizing name, the root takes the
    // content size of the node of that name. Null when the file cannot be loaded.
    engine::Node* loadCSB(const std::string& path, const std::string& sizingName = "");
    // The layout's timeline, already running on the node; null without one.
    engine::Timeline* getActionTimeLine(const std::string& path, engine::Node* node);
    using TimelineDoneCallback = std::function<void(engine::Node* root, engine::Timeline* timeline)>;
    // The layout's root playing the named animation; the callback runs once,
    // at the first time the animation reaches its last frame.
    engine::Node* loadRunCSBAction(const std::string& path, const std::string& animationName, bool loop,
                                   TimelineDoneCallback callback = nullptr);
    // The root widget of a widget file, as read (no layout pass, no wiring).
    engine::Widget* loadWidgetFromJson(const std::string& path);

    void addWidgetEvent(engine::Node* root, const std::string& name,
                        const engine::WidgetTouchCallback& callback);
    // Attaches the callback to the outermost widgets (buttons) under the node.
    void setWidgetsEvent(engine::Node* node, const engine::WidgetTouchCallback& callback);
    void setButtonsEvent(engine::Node* node, const engine::WidgetTouchCallback& callback);

    // Margin sides of the widget's layout parameter, left, top, right, bottom;
    // kMarginKeep leaves a side as it is. A widget without a layout parameter
    // keeps none.
    static constexpr float kMarginKeep = -32768.0f;
    void widgetMarginTo(engine::Widget* widget, float left, float top, float right, float bottom);
    void widgetMarginBy(engine::Widget* widget, float left, float top, float right, float bottom);
    // A new (not yet run) action moving the widget by the offset and then
    // storing the matching margin, so a later layout pass keeps it there.
    // Duration 0 moves it at once and the action moves it no further.
    engine::Action* widgetMoveBy(engine::Widget* widget, float duration, engine::Vec2 offset);

    // ---- Touch wiring, screen lock, tutorial hand and debug overlays ----

    // What a node touch callback receives; type 0 began, 1 moved, 2 ended, 3 cancelled.
    struct _EventParams {
        engine::Ref* node = nullptr;
        int32_t type = 0;
        engine::Touch* touch = nullptr;
        engine::InputEvent* event = nullptr;
    };
    using NodeTouchCallback = std::function<void(_EventParams)>;

    static constexpr int kLockLayerTag = 34817;
    static constexpr int kLockLayerZOrder = 65534;
    static constexpr int kGuidanceTag = 33333;
    static constexpr int kGuidanceZOrder = 100;

    // A single-touch listener on the node (scene-graph priority) reporting
    // every phase of a touch that begins inside the node's box in its parent;
    // with drag set the node follows the finger before each moved report.
    // Null for a null node.
    engine::TouchListener* setNodeEvent(engine::Node* node, bool drag, NodeTouchCallback callback,
                                        bool swallow);
    engine::TouchListener* addNodeEvent(engine::Node* node, NodeTouchCallback callback, bool swallow);
    engine::TouchListener* addNodeMoveEvent(engine::Node* node, NodeTouchCallback callback);
    // Wires the widget of that name under root; null when there is none.
    engine::TouchListener* addCSBEvent(engine::Node* root, const std::string& name,
                                       NodeTouchCallback callback);
    // Adds under parent (expected at the world origin, unscaled) a node over
    // the bone's display and wires it, swallowing.
    void addBoneEvent(engine::Node* parent, engine::ArmatureNode* armature, const std::string& boneName,
                      NodeTouchCallback callback);

    // The node and all its ancestors visible; true for null.
    bool isAncestorsVisible(engine::Node* node);
    // Origin: the node's (0, 0) in world space; size: its content size.
    engine::Rect getNodeRect(engine::Node* node);
    bool isPointInNode(engine::Vec2 worldPoint, engine::Node* node);
    void setPositionBy(engine::Node* node, float dx, float dy);
    // A colour layer centred on the rectangle's origin, of the rectangle's size.
    engine::LayerColor* createLayerColor(const engine::Rect& rect, engine::Color4B color);
    void setLayerColorCenterOfScreen(engine::LayerColor* layer);

    // An invisible layer over the visible area that swallows every touch
    // behind it; null means the running scene. Added once.
    void lockScreen(engine::Node* node);
    void unlockScreen(engine::Node* node);
    // The pulsing hand; a position of (0, 0) puts it half a hand inside the
    // node's top-right corner. Added once.
    void addGuidanceToNode(engine::Node* node, engine::Vec2 position = engine::Vec2(0, 0));
    void removeGuidance(engine::Node* node);

    // Developer overlays; each does nothing while the debug flag is off.
    void setDebugEnable(bool enable) { debugEnabled = enable; }
    void debugRect(const engine::Rect& rect, engine::Node* node);
    void debugEnter(engine::Vec2 point, engine::Node* node, std::function<void()> fn);
    void debugPosition(engine::Node* node, engine::Vec2 origin);
    void debugScale(engine::Node* node, float step);

    // ---- Time, dates, day change and random numbers ----

    // A civil date and time; millis is the time it was made from.
    struct kDate {
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        int32_t hour = 0;
        int32_t minute = 0;
        int32_t second = 0;
        int64_t millis = 0;
    };

    // Wall-clock milliseconds since the epoch.
    int64_t currentTimeMillis();
    std::string currentTimeMillisString();

    template <typename T>
    std::string atos(T value) const {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }

    // The date at a fixed offset of whole hours from UTC.
    kDate convertToDate(int64_t millis, int hourOffset);
    // Now at UTC+8, whatever the device's time zone.
    kDate currentTimeDate();
    // The format gets year, month, day, hour, minute and second as six ints.
    std::string convertToDateFormat(const kDate& date, const char* format);
    std::string getCurrentTimeFormat(const char* format);
    // Days since 1 January of year 1 (day 0).
    int absDay(const kDate& date);

    // Whether the device's local calendar day differs from the one marked seen.
    bool isNewDay();
    void resetNewDay();
    // True the first time it is asked for a key, false ever after.
    bool isFirstTimeToDo(const std::string& key);

    // From min to max, both included; max below min logs and gives min.
    int randomI(int min, int max);
    // On the grid of 10^-digits; max below min logs and gives min.
    float randomF(float min, float max, float digits);
    bool percentToDo(float probability);
    // 36 random letters in groups of 8, 4, 4, 4 and 12 joined by "-".
    std::string randomUUID(bool lowerCase);
    // Runs fn once after delay seconds on a helper node under node (null:
    // the running scene); returns an identifier.
    std::string delayInvoked(float delay, std::function<void()> fn, engine::Node* node);

    // Cuts at every delimiter, empty pieces included; an empty delimiter
    // gives the whole text.
    std::vector<std::string> split(std::string text, std::string delimiter);
    // The text between the last of the left marks and the next right delimiter.
    std::string splitEdges(std::string text, std::string left, std::string right);

    bool isiPhoneSystem() { return false; }
    bool isAndroidSystem() { return true; }

    // ---- Screen and node captures ----
    // Each returns a new render target holding the picture, or null (and a
    // log line) when a side would be under one pixel. The nodes leave the
    // call as they entered it.

    // The nodes at a uniform scale (fitting the visible area to the size, or
    // 1 with keepScale), centred in a canvas of the size.
    engine::RenderTarget* captureScreen(std::vector<engine::Node*> nodes, engine::Size size, bool keepScale);
    // A canvas of the size's aspect ratio, one side equal to the visible
    // size's, showing the centre of the visible area.
    engine::RenderTarget* captureScreenWithSize(std::vector<engine::Node*> nodes, engine::Size size);
    // The node, anchored at its centre, in a canvas of its content size.
    engine::RenderTarget* captureNodeImage(engine::Node* node);
    // A new sprite showing a rendering of the sprite at the scale; null for
    // a null sprite.
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    // ---- Armature helpers ----

    // Plays the movements one after another; the list after the first name
    // ends with "SequenceEnd". One sequence runs at a time program-wide.
    void sequenceAniamtions(engine::ArmatureNode* armature, const char* first, ...);
    void changeBoneSkin(engine::ArmatureNode* armature, const std::string& boneName,
                        const std::string& picturePath);
    void changeBoneSkin(engine::ArmatureNode* armature, const std::string& boneName, engine::Sprite* sprite);
    void hideBone(engine::ArmatureNode* armature, const std::string& boneName);
    void showBone(engine::ArmatureNode* armature, const std::string& boneName);
    bool isTouchInBone(engine::ArmatureBone*, engine::Vec2) { return false; }
    // Premultiplied-alpha blending on every bone.
    void setBonesBlendFuncAlpha(engine::ArmatureNode* armature);
    // Makes the node the bone's first display, offset for the scale.
    void changeSkinWithScale(engine::ArmatureNode* armature, const std::string& boneName, engine::Node* node,
                             float scale);

private:
    VXHelper() = default;
    ~VXHelper() = default;

    // Assertion lines name the source as the game's own tree does.
    static constexpr const char* kSourcePath = "Classes/VimbaFramework/Util/VXHelper";

    static VXHelper* _pHelper;
};
