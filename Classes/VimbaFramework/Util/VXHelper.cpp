#include "VimbaFramework/Util/VXHelper.h"

#include "VimbaFramework/Util/StringHelper.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <list>

#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/ArmatureNode.h"
#include "engine/skeleton/ArmatureSkin.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

VXHelper* VXHelper::_pHelper = nullptr;

namespace {

// Assertion lines name the source as the game's own tree does.
constexpr const char* kSourcePath = "Classes/VimbaFramework/Util/VXHelper";
constexpr const char* kMinAboveMax = "最小值大于最大值错误";

const char* const kKeyYear = "Year";
const char* const kKeyDay = "Day";

bool isLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days from 1 January 1970 to 1 January of the year (negative before).
int64_t daysBeforeYear(int64_t year) {
    const int64_t a = year - 1;
    const int64_t fromYearOne = 365 * a + floorDiv(a, 4) + floorDiv(a, 400) - floorDiv(a, 100);
    return fromYearOne - 719162;
}

const int kMonthStart[2][12] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

} // namespace

VXHelper* VXHelper::getInstance() {
    if (!_pHelper) _pHelper = new VXHelper();
    return _pHelper;
}

// ---- Layouts, timelines and widgets ----

engine::Widget* VXHelper::findViewByName(engine::Node* root, const std::string& name,
                                         const engine::WidgetTouchCallback& callback) const {
    return findViewByName<engine::Widget>(root, name, callback);
}

engine::Node* VXHelper::loadCSB(const std::string& path, const std::string& sizingName) {
    engine::Node* root = engine::LayoutReader::load(path);
    if (!root) return nullptr;
    engine::LayoutReader::layout(root);
    if (!sizingName.empty())
        if (engine::Node* sizing = findViewByName<engine::Node>(root, sizingName))
            root->setContentSize(sizing->contentSize());
    return root;
}

engine::Timeline* VXHelper::getActionTimeLine(const std::string& path, engine::Node* node) {
    if (!node) return nullptr;
    engine::Timeline* timeline = engine::LayoutReader::loadTimeline(path);
    if (timeline) node->runAction(timeline);
    return timeline;
}

engine::Node* VXHelper::loadRunCSBAction(const std::string& path, const std::string& animationName, bool loop,
                                         TimelineDoneCallback callback) {
    engine::Node* root = loadCSB(path, "");
    if (!root) return nullptr;
    engine::Timeline* timeline = getActionTimeLine(path, root);
    if (!timeline) return root;
    // The timeline becomes the root's only action.
    engine::RefPtr<engine::Timeline> keep(timeline);
    root->stopAllActions();
    root->runAction(timeline);
    timeline->setLastFrameCallback([root, timeline, callback]() {
        // Clearing the callback destroys this function object and its
        // captures, so what the call needs is moved out first.
        engine::Node* doneRoot = root;
        engine::Timeline* doneTimeline = timeline;
        TimelineDoneCallback done = callback;
        doneTimeline->clearLastFrameCallback();
        if (done) done(doneRoot, doneTimeline);
    });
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

void VXHelper::widgetMarginTo(engine::Widget* widget, float left, float top, float right, float bottom) {
    engine::LayoutParameter* param = widget ? widget->layoutParameter() : nullptr;
    if (!param) return;
    engine::Margin& m = param->margin;
    if (left != kMarginKeep) m.left = left;
    if (top != kMarginKeep) m.top = top;
    if (right != kMarginKeep) m.right = right;
    if (bottom != kMarginKeep) m.bottom = bottom;
}

void VXHelper::widgetMarginBy(engine::Widget* widget, float left, float top, float right, float bottom) {
    engine::LayoutParameter* param = widget ? widget->layoutParameter() : nullptr;
    if (!param) return;
    engine::Margin& m = param->margin;
    m.left += left == kMarginKeep ? 0 : left;
    m.top += top == kMarginKeep ? 0 : top;
    m.right += right == kMarginKeep ? 0 : right;
    m.bottom += bottom == kMarginKeep ? 0 : bottom;
}

engine::Action* VXHelper::widgetMoveBy(engine::Widget* widget, float duration, engine::Vec2 offset) {
    // Without a layout parameter there is no margin to keep; the move still happens.
    const bool hasMargin = widget && widget->layoutParameter();
    engine::Margin margin = hasMargin ? widget->layoutParameter()->margin : engine::Margin{};
    margin.left += offset.x;
    margin.right -= offset.x;
    margin.top -= offset.y;
    margin.bottom += offset.y;
    if (duration == 0 && widget) {
        if (hasMargin) widget->layoutParameter()->margin = margin;
        widget->setPosition(widget->position() + offset);
        offset = engine::Vec2(0, 0);
    }
    engine::RefPtr<engine::Widget> target(widget);
    return engine::act::sequence({
        engine::act::moveBy(duration, offset),
        engine::act::call([target, margin]() {
            if (target && target->layoutParameter()) target->layoutParameter()->margin = margin;
        }),
    });
}

// ---- Touch wiring, screen lock, tutorial hand and debug overlays ----

namespace {

constexpr const char* kGuidancePicture = "ui/public/guidance.png";
const engine::Color4B kLockColor(255, 0, 0, 0);
const engine::Color4B kDebugColor(255, 255, 0, 160);
constexpr int kDebugZOrder = 65534;
constexpr float kDebugEnterSide = 100;
constexpr float kDebugScaleSide = 50;
constexpr float kDebugScaleSpread = 35;

engine::Node* orRunningScene(engine::Node* node) {
    return node ? node : engine::Director::instance().runningScene();
}

} // namespace

engine::TouchListener* VXHelper::setNodeEvent(engine::Node* node, bool drag, NodeTouchCallback callback,
                                              bool swallow) {
    if (!node) return nullptr;
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(swallow);
    // Asked before the node's own listeners (a layout button's, added when it
    // was loaded), so that theirs swallowing never hides the touch from it.
    listener->setFirstOnNode(true);
    // The listener goes with the node, so the node outlives every call here.
    auto report = [node, callback](int32_t type, engine::Touch* touch, engine::InputEvent* event) {
        if (callback) callback(_EventParams{node, type, touch, event});
    };
    listener->onBegan = [this, node, report](engine::Touch* touch, engine::InputEvent* event) {
        if (!isAncestorsVisible(node)) return false;
        // The hit test is in the parent's space; a node off the tree has none.
        engine::Node* parent = node->parent();
        if (!parent) return false;
        if (!node->boundingBox().contains(parent->convertToNodeSpace(touch->location()))) return false;
        report(0, touch, event);
        return true;
    };
    listener->onMoved = [node, drag, report](engine::Touch* touch, engine::InputEvent* event) {
        if (drag) node->setPosition(node->position() + touch->delta());
        report(1, touch, event);
    };
    listener->onEnded = [report](engine::Touch* touch, engine::InputEvent* event) {
        report(2, touch, event);
    };
    listener->onCancelled = [report](engine::Touch* touch, engine::InputEvent* event) {
        report(3, touch, event);
    };
    engine::Director::instance().input().addListener(listener, node);
    return listener;
}

engine::TouchListener* VXHelper::addNodeEvent(engine::Node* node, NodeTouchCallback callback, bool swallow) {
    return setNodeEvent(node, false, std::move(callback), swallow);
}

engine::TouchListener* VXHelper::addNodeMoveEvent(engine::Node* node, NodeTouchCallback callback) {
    return setNodeEvent(node, true, std::move(callback), true);
}

engine::TouchListener* VXHelper::addCSBEvent(engine::Node* root, const std::string& name,
                                             NodeTouchCallback callback) {
    engine::Widget* widget = findViewByName(root, name);
    if (!widget) return nullptr;
    return setNodeEvent(widget, false, std::move(callback), true);
}

void VXHelper::addBoneEvent(engine::Node* parent, engine::ArmatureNode* armature, const std::string& boneName,
                            NodeTouchCallback callback) {
    engine::ArmatureBone* bone = armature ? armature->bone(boneName) : nullptr;
    if (!bone) {
        engine::assertFailed("The Bone is nullptr", kSourcePath, "addBoneEvent", __LINE__);
        return;
    }
    engine::Node* display = bone->displayNode();
    const engine::ArmatureBoneData* data = bone->boneData();
    if (!display || !data) {
        engine::log("Failed to add a touch area over bone '%s': it shows no display", boneName.c_str());
        return;
    }
    if (!parent) return;
    const engine::Size size = display->contentSize();
    engine::Node* proxy = engine::Node::create();
    proxy->setName(boneName);
    proxy->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    proxy->setContentSize(size);
    proxy->setPosition(display->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    proxy->setScale(data->scaleX, data->scaleY);
    parent->addChild(proxy);
    setNodeEvent(proxy, false, std::move(callback), true);
}

bool VXHelper::isAncestorsVisible(engine::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

engine::Rect VXHelper::getNodeRect(engine::Node* node) {
    if (!node) return engine::Rect();
    return engine::Rect(node->convertToWorldSpace(engine::Vec2(0, 0)), node->contentSize());
}

bool VXHelper::isPointInNode(engine::Vec2 worldPoint, engine::Node* node) {
    return node && getNodeRect(node).contains(worldPoint);
}

void VXHelper::setPositionBy(engine::Node* node, float dx, float dy) {
    if (node) node->setPosition(node->position() + engine::Vec2(dx, dy));
}

engine::LayerColor* VXHelper::createLayerColor(const engine::Rect& rect, engine::Color4B color) {
    engine::LayerColor* layer = engine::LayerColor::create(color, rect.size.width, rect.size.height);
    if (!layer) return nullptr;
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->setIgnoreAnchorForPosition(false);
    layer->setPosition(rect.origin);
    return layer;
}

void VXHelper::setLayerColorCenterOfScreen(engine::LayerColor* layer) {
    if (!layer) return;
    const engine::Size visible = engine::Director::instance().visibleSize();
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->setIgnoreAnchorForPosition(false);
    layer->setContentSize(visible);
    layer->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
}

void VXHelper::lockScreen(engine::Node* node) {
    node = orRunningScene(node);
    if (!node || node->childByTag(kLockLayerTag)) return;
    const engine::Size visible = engine::Director::instance().visibleSize();
    engine::LayerColor* layer =
        createLayerColor(engine::Rect(0, 0, visible.width, visible.height), kLockColor);
    if (!layer) return;
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setLocalZOrder(kLockLayerZOrder);
    layer->setTag(kLockLayerTag);
    node->addChild(layer, kLockLayerZOrder, kLockLayerTag);
    addNodeEvent(layer, nullptr, true);
}

void VXHelper::unlockScreen(engine::Node* node) {
    node = orRunningScene(node);
    if (!node) return;
    if (engine::Node* layer = node->childByTag(kLockLayerTag)) layer->removeFromParent(true);
}

void VXHelper::addGuidanceToNode(engine::Node* node, engine::Vec2 position) {
    if (!node || node->childByTag(kGuidanceTag)) return;
    engine::Sprite* hand = engine::Sprite::create(kGuidancePicture);
    if (!hand) return;
    if (position == engine::Vec2(0, 0)) {
        const engine::Size area = node->contentSize();
        const engine::Size own = hand->contentSize();
        position = engine::Vec2(area.width - own.width / 2, area.height - own.height / 2);
    }
    hand->setPosition(position);
    hand->setTag(kGuidanceTag);
    hand->runAction(engine::act::forever(engine::act::sequence({
        engine::act::scaleTo(1.0f, 1.2f),
        engine::act::scaleTo(1.0f, 1.0f),
    })));
    node->addChild(hand, kGuidanceZOrder, kGuidanceTag);
}

void VXHelper::removeGuidance(engine::Node* node) {
    if (!node) return;
    if (engine::Node* hand = node->childByTag(kGuidanceTag)) hand->removeFromParent(true);
}

void VXHelper::debugRect(const engine::Rect& rect, engine::Node* node) {
    if (!debugEnabled) return;
    node = orRunningScene(node);
    if (!node) return;
    engine::LayerColor* layer = createLayerColor(rect, kDebugColor);
    if (!layer) return;
    layer->setAnchorPoint(engine::Vec2(0, 0));
    node->addChild(layer, kDebugZOrder);
    addNodeMoveEvent(layer, [layer](_EventParams params) {
        if (params.type != 2) return;
        const engine::Rect box = layer->boundingBox();
        engine::log("Rect(%.01f, %.01f, %.01f, %.01f);", box.origin.x, box.origin.y, box.size.width,
                    box.size.height);
    });
}

void VXHelper::debugEnter(engine::Vec2 point, engine::Node* node, std::function<void()> fn) {
    if (!debugEnabled || !node) return;
    engine::LayerColor* tile =
        createLayerColor(engine::Rect(point.x, point.y, kDebugEnterSide, kDebugEnterSide), kDebugColor);
    if (!tile) return;
    node->addChild(tile, kDebugZOrder);
    addNodeEvent(
        tile,
        [fn](_EventParams params) {
            if (params.type == 2 && fn) fn();
        },
        true);
}

void VXHelper::debugPosition(engine::Node* node, engine::Vec2 origin) {
    if (!debugEnabled || !node) return;
    addNodeMoveEvent(node, [node, origin](_EventParams params) {
        if (params.type != 2) return;
        const engine::Vec2 offset = node->position() - origin;
        engine::log("Vec2(%.2ff, %.2ff)", offset.x, offset.y);
    });
}

void VXHelper::debugScale(engine::Node* node, float step) {
    if (!debugEnabled || !node) return;
    const engine::Size size = node->contentSize();
    const float sides[2] = {-1, 1};
    for (float side : sides) {
        const engine::Vec2 centre(size.width / 2 + side * kDebugScaleSpread, size.height / 2);
        engine::LayerColor* tile =
            createLayerColor(engine::Rect(centre.x, centre.y, kDebugScaleSide, kDebugScaleSide), kDebugColor);
        if (!tile) continue;
        node->addChild(tile);
        addNodeEvent(
            tile,
            [node, step, side](_EventParams params) {
                if (params.type != 2) return;
                node->setScale(node->scale() + side * step);
                engine::log("scaleX:%f, scaleY:%f", node->scaleX(), node->scaleY());
            },
            true);
    }
}

int64_t VXHelper::currentTimeMillis() {
    const int64_t micros = engine::Clock::nowMicros();
    return (micros / 1000000) * 1000 + (micros % 1000000) / 1000;
}

std::string VXHelper::currentTimeMillisString() { return atos<long long>(currentTimeMillis()); }

VXHelper::kDate VXHelper::convertToDate(int64_t millis, int hourOffset) {
    // Floor division keeps times before 1970 on the right calendar day.
    const int64_t s = millis / 1000 + static_cast<int64_t>(hourOffset) * 3600;
    kDate date;
    date.millis = millis;
    const int64_t days = floorDiv(s, 86400);
    const int64_t secondsOfDay = s - days * 86400;
    date.second = static_cast<int32_t>(secondsOfDay % 60);
    date.minute = static_cast<int32_t>((secondsOfDay / 60) % 60);
    date.hour = static_cast<int32_t>(secondsOfDay / 3600);

    int64_t year = 1970 + floorDiv(days, 366);
    int64_t dayOfYear = days - daysBeforeYear(year);
    while (dayOfYear >= (isLeapYear(year) ? 366 : 365)) {
        ++year;
        dayOfYear = days - daysBeforeYear(year);
    }
    const int* starts = kMonthStart[isLeapYear(year) ? 1 : 0];
    int month = 11;
    while (month > 0 && starts[month] > dayOfYear) --month;
    date.year = static_cast<int32_t>(year);
    date.month = month + 1;
    date.day = static_cast<int32_t>(dayOfYear - starts[month] + 1);
    return date;
}

VXHelper::kDate VXHelper::currentTimeDate() { return convertToDate(currentTimeMillis(), 8); }

std::string VXHelper::convertToDateFormat(const kDate& date, const char* format) {
    if (!format) return "";
    return engine::formatText(format, date.year, date.month, date.day, date.hour, date.minute, date.second);
}

std::string VXHelper::getCurrentTimeFormat(const char* format) {
    return convertToDateFormat(currentTimeDate(), format);
}

int VXHelper::absDay(const kDate& date) {
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int a = date.year - 1;
    int days = 365 * a + a / 4 + a / 400 - a / 100;
    for (int m = 1; m < date.month && m <= 12; ++m)
        days += (m == 2 && isLeapYear(date.year)) ? 29 : kMonthDays[m - 1];
    return days + date.day - 1;
}

bool VXHelper::isNewDay() {
    const engine::CivilTime now = engine::Clock::localNow();
    const engine::Settings& settings = engine::Settings::instance();
    const int storedYear = settings.getInt(kKeyYear, 0);
    const int storedDay = settings.getInt(kKeyDay, 0);
    if (now.yearDay != storedDay) {
        engine::log("==== New Day !!! ====");
        return true;
    }
    if (now.year != storedYear) {
        engine::log("==== Same day, New Year, Also a New Day !!! ====");
        return true;
    }
    engine::log("==== Same day, Same year ====");
    return false;
}

void VXHelper::resetNewDay() {
    const engine::CivilTime now = engine::Clock::localNow();
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(kKeyYear, now.year);
    settings.setInt(kKeyDay, now.yearDay);
    settings.flush();
}

bool VXHelper::isFirstTimeToDo(const std::string& key) {
    engine::Settings& settings = engine::Settings::instance();
    if (!settings.getBool(key, true)) return false;
    settings.setBool(key, false);
    settings.flush();
    return true;
}

int VXHelper::randomI(int min, int max) {
    if (max < min) {
        engine::assertFailed(kMinAboveMax, kSourcePath, "randomI", __LINE__);
        return min;
    }
    // In 64 bits: max - min + 1 overflows an int for the widest ranges.
    const int64_t span = static_cast<int64_t>(max) - min + 1;
    return static_cast<int>(std::rand() % span + min);
}

float VXHelper::randomF(float min, float max, float digits) {
    if (max < min) {
        engine::assertFailed(kMinAboveMax, kSourcePath, "randomF", __LINE__);
        return min;
    }
    const float scale = static_cast<float>(std::pow(10.0, static_cast<double>(digits)));
    const double steps = static_cast<double>((max - min) * scale);
    // A grid finer than rand() can reach, or no grid at all, draws from all of rand().
    int64_t n = std::numeric_limits<int64_t>::max();
    if (std::isfinite(steps) && steps < 4.0e18) n = static_cast<int64_t>(steps) + 1;
    return (static_cast<float>(std::rand() % n) + min * scale) / scale;
}

bool VXHelper::percentToDo(float probability) {
    const int d = std::rand() % 100 + 1;
    return d <= probability * 100;
}

std::string VXHelper::randomUUID(bool lowerCase) {
    std::string id(36, '-');
    const char first = lowerCase ? 'a' : 'A';
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) continue;
        id[static_cast<std::size_t>(i)] = static_cast<char>(first + std::rand() % 26);
    }
    return id;
}

std::string VXHelper::delayInvoked(float delay, std::function<void()> fn, engine::Node* node) {
    const std::string id = randomUUID(false);
    engine::Node* parent = node ? node : engine::Director::instance().runningScene();
    if (!parent) return id; // no stage to wait on: the function never runs
    engine::Node* holder = engine::Node::create();
    parent->addChild(holder);
    holder->runAction(engine::act::sequence({
        engine::act::delay(delay),
        engine::act::call([fn]() {
            if (fn) fn();
        }),
        engine::act::removeSelf(true),
    }));
    return id;
}

std::vector<std::string> VXHelper::split(std::string text, std::string delimiter) {
    // Every piece, the one after the last delimiter included; the whole text
    // for an empty delimiter.
    std::vector<std::string> pieces;
    StringHelper::split(text, delimiter, &pieces);
    return pieces;
}

std::string VXHelper::splitEdges(std::string text, std::string left, std::string right) {
    const std::size_t a = text.find_last_of(left);
    if (a == std::string::npos || right.empty()) return "";
    const std::size_t b = text.find(right, a + 1);
    if (b == std::string::npos) return "";
    // The text between the mark and the delimiter, whatever the delimiter's length.
    return text.substr(a + 1, b - a - 1);
}

// ---- Screen and node captures ----

namespace {

// What a capture changes on a node, put back afterwards.
struct SavedNodeState {
    engine::Node* node;
    float scaleX, scaleY;
    bool ignoresAnchor;
    engine::Vec2 position;
    engine::Vec2 anchor;
};

std::vector<SavedNodeState> saveStates(const std::vector<engine::Node*>& nodes) {
    std::vector<SavedNodeState> saved;
    for (engine::Node* node : nodes)
        if (node)
            saved.push_back({node, node->scaleX(), node->scaleY(), node->ignoresAnchorForPosition(),
                             node->position(), node->anchorPoint()});
    return saved;
}

void restoreStates(const std::vector<SavedNodeState>& saved) {
    for (const SavedNodeState& s : saved) {
        s.node->setScale(s.scaleX, s.scaleY);
        s.node->setIgnoreAnchorForPosition(s.ignoresAnchor);
        s.node->setPosition(s.position);
        s.node->setAnchorPoint(s.anchor);
    }
}

// A canvas of the integer parts of the size, or null (logged) when a side
// is under one pixel.
engine::RenderTarget* newCanvas(engine::Size size, const char* what, engine::DepthStencilFormat depth) {
    const float w = std::floor(size.width), h = std::floor(size.height);
    // Also refuses NaN.
    if (!(w >= 1 && h >= 1)) {
        engine::log("Failed to capture %s: the picture would be %.1f x %.1f pixels", what, size.width,
                    size.height);
        return nullptr;
    }
    if (w > std::numeric_limits<int>::max() || h > std::numeric_limits<int>::max()) {
        engine::log("Failed to capture %s: the picture would be %.1f x %.1f pixels", what, size.width,
                    size.height);
        return nullptr;
    }
    return engine::RenderTarget::create(static_cast<int>(w), static_cast<int>(h),
                                        engine::PixelFormat::RGBA8888, depth);
}

void drawInto(engine::RenderTarget* canvas, const std::vector<engine::Node*>& nodes) {
    canvas->beginWithClear(engine::Color4B(0, 0, 0, 0));
    for (engine::Node* node : nodes)
        if (node) canvas->drawNode(node);
    canvas->end();
    canvas->flush();
    if (engine::Texture* texture = canvas->sprite() ? canvas->sprite()->texture() : nullptr)
        texture->setAntialiased(true);
}

// The larger of the two ratios of the size to the visible size.
float fitScale(engine::Size size) {
    const engine::Size visible = engine::Director::instance().visibleSize();
    if (visible.width <= 0 || visible.height <= 0) return 0;
    return std::fmax(size.width / visible.width, size.height / visible.height);
}

} // namespace

engine::RenderTarget* VXHelper::captureScreen(std::vector<engine::Node*> nodes, engine::Size size,
                                              bool keepScale) {
    const float f = keepScale ? 1 : fitScale(size);
    engine::RenderTarget* canvas = newCanvas(size, "the screen", engine::DepthStencilFormat::Depth24Stencil8);
    if (!canvas) return nullptr;
    const std::vector<SavedNodeState> saved = saveStates(nodes);
    for (const SavedNodeState& s : saved) {
        s.node->setIgnoreAnchorForPosition(false);
        s.node->setScale(f);
        s.node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        s.node->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    }
    drawInto(canvas, nodes);
    restoreStates(saved);
    return canvas;
}

engine::RenderTarget* VXHelper::captureScreenWithSize(std::vector<engine::Node*> nodes, engine::Size size) {
    const float f = fitScale(size);
    if (!(f > 0)) {
        engine::log("Failed to capture the screen: the requested size is %.1f x %.1f", size.width,
                    size.height);
        return nullptr;
    }
    const engine::Size visible = engine::Director::instance().visibleSize();
    const engine::Size render = size / f;
    const engine::Vec2 offset((render.width - visible.width) * 0.5f, (render.height - visible.height) * 0.5f);
    engine::RenderTarget* canvas =
        newCanvas(render, "the screen", engine::DepthStencilFormat::Depth24Stencil8);
    if (!canvas) return nullptr;
    const std::vector<SavedNodeState> saved = saveStates(nodes);
    for (const SavedNodeState& s : saved) {
        s.node->setIgnoreAnchorForPosition(false);
        s.node->setAnchorPoint(engine::Vec2(0, 0));
        s.node->setPosition(offset);
    }
    drawInto(canvas, nodes);
    restoreStates(saved);
    return canvas;
}

engine::RenderTarget* VXHelper::captureNodeImage(engine::Node* node) {
    if (!node) return nullptr;
    const engine::Size size = node->contentSize();
    engine::RenderTarget* canvas = newCanvas(size, "a node", engine::DepthStencilFormat::Depth24Stencil8);
    if (!canvas) return nullptr;
    const engine::Vec2 position = node->position();
    node->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    drawInto(canvas, {node});
    node->setPosition(position);
    return canvas;
}

engine::Sprite* VXHelper::getScaleSprite(engine::Sprite* sprite, float scale) {
    if (!sprite) {
        engine::assertFailed("", kSourcePath, "getScaleSprite", __LINE__);
        return nullptr;
    }
    const engine::Size size = sprite->contentSize() * scale;
    engine::RenderTarget* canvas = newCanvas(size, "a sprite", engine::DepthStencilFormat::None);
    if (!canvas) return nullptr;
    const engine::Vec2 anchor = sprite->anchorPoint();
    const engine::Vec2 position = sprite->position();
    const float scaleX = sprite->scaleX(), scaleY = sprite->scaleY();
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(0, 0));
    sprite->setScale(scale);
    canvas->begin();
    canvas->drawNode(sprite);
    canvas->end();
    canvas->flush();
    // The source leaves as it came, its scale included.
    sprite->setScale(scaleX, scaleY);
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);

    engine::Sprite* shown = canvas->sprite();
    if (!shown || !shown->texture()) return nullptr;
    shown->texture()->setAntialiased(true);
    shown->setFlippedY(true);
    engine::Sprite* result = engine::Sprite::createWithTexture(shown->texture(), shown->textureRect(),
                                                               shown->isTextureRectRotated());
    // The canvas keeps its bottom row first: the copy is flipped too, so it
    // shows the picture upright.
    if (result) result->setFlippedY(true);
    return result;
}

// ---- Armature helpers ----

namespace {

constexpr const char* kSequenceEnd = "SequenceEnd";

// One sequence for the whole program, as callers expect.
std::list<std::string>& animationQueue() {
    static std::list<std::string> s_animationQueue;
    return s_animationQueue;
}

std::string& currentAnimation() {
    static std::string s_currentAnimation;
    return s_currentAnimation;
}

void onSequenceMovement(engine::ArmatureNode* armature, engine::ArmatureEvent type,
                        const std::string& movement) {
    std::list<std::string>& queue = animationQueue();
    std::string& current = currentAnimation();
    const int typeNumber = static_cast<int>(type);
    engine::log("%s = %s, t = %d, size = %d", movement.c_str(), current.c_str(), typeNumber,
                static_cast<int>(queue.size()));
    if (movement == current && type == engine::ArmatureEvent::Complete && !queue.empty()) {
        current = queue.front();
        queue.pop_front();
        armature->animation().play(current);
    } else if (queue.empty()) {
        // This listener is the one being called: clearing it must come last.
        queue.clear();
        current.clear();
        armature->animation().setMovementListener(nullptr);
    }
}

} // namespace

void VXHelper::sequenceAniamtions(engine::ArmatureNode* armature, const char* first, ...) {
    std::list<std::string>& queue = animationQueue();
    queue.clear();
    if (first) queue.push_back(first);
    va_list names;
    va_start(names, first);
    // A null entry also ends the list.
    for (const char* name = va_arg(names, const char*); name && std::strcmp(name, kSequenceEnd) != 0;
         name = va_arg(names, const char*))
        queue.push_back(name);
    va_end(names);
    if (!armature || queue.empty()) return;
    currentAnimation() = queue.front();
    queue.pop_front();
    armature->animation().setMovementListener(onSequenceMovement);
    armature->animation().play(currentAnimation());
}

void VXHelper::changeBoneSkin(engine::ArmatureNode* armature, const std::string& boneName,
                              const std::string& picturePath) {
    changeBoneSkin(armature, boneName, engine::Sprite::create(picturePath));
}

void VXHelper::changeBoneSkin(engine::ArmatureNode* armature, const std::string& boneName,
                              engine::Sprite* sprite) {
    if (!armature) {
        engine::assertFailed("The Armature is nullptr", kSourcePath, "changeBoneSkin", __LINE__);
        return;
    }
    engine::ArmatureBone* bone = armature->bone(boneName);
    if (!bone) return;
    bone->changeDisplay(0, true);
    if (auto* skin = dynamic_cast<engine::ArmatureSkin*>(bone->displayNode())) {
        if (sprite) skin->takePictureOf(sprite);
        return;
    }
    if (!sprite) return;
    bone->addDisplay(sprite, 0);
    bone->changeDisplay(0, true);
}

void VXHelper::hideBone(engine::ArmatureNode* armature, const std::string& boneName) {
    if (!armature) {
        engine::log("Armature can not be nullptr!");
        return;
    }
    engine::ArmatureBone* bone = armature->bone(boneName);
    if (!bone) return;
    if (engine::Node* display = bone->displayNode()) display->setOpacity(0);
    bone->changeDisplay(-1, true);
}

void VXHelper::showBone(engine::ArmatureNode* armature, const std::string& boneName) {
    if (!armature) {
        engine::log("Armature can not be nullptr!");
        return;
    }
    engine::ArmatureBone* bone = armature->bone(boneName);
    if (!bone) return;
    if (bone->displayIndex() < 0) bone->changeDisplay(0, true);
    if (engine::Node* display = bone->displayNode()) display->setOpacity(255);
}

void VXHelper::setBonesBlendFuncAlpha(engine::ArmatureNode* armature) {
    if (!armature) return;
    for (const auto& entry : armature->bones())
        entry.second->setBlendFunc(engine::BlendFunc::premultipliedAlpha());
}

void VXHelper::changeSkinWithScale(engine::ArmatureNode* armature, const std::string& boneName,
                                   engine::Node* node, float scale) {
    if (!armature || !node) return;
    engine::ArmatureBone* bone = armature->bone(boneName);
    const engine::ArmatureBoneData* data = armature->boneData(boneName);
    if (!bone || !data) return;
    node->setPosition(engine::Vec2(data->x * (1 - scale), data->y * (1 - scale)));
    bone->addDisplay(node, 0);
    bone->changeDisplay(0, true);
}
