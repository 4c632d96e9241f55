#include "VimbaFramework/Util/VXHelper.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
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

bool isLeapYear(int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days from 1 January 1970 to 1 January of the year (negative before).
int64_t daysBeforeYear(int64_t year)
{
    const int64_t a = year - 1;
    const int64_t fromYearOne = 365 * a + floorDiv(a, 4) + floorDiv(a, 400) - floorDiv(a, 100);
    return fromYearOne - 719162;
}

const int kMonthStart[2][12] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

} // namespace

VXHelper* VXHelper::getInstance()
{
    if (!_pHelper)
        _pHelper = new VXHelper();
    return _pHelper;
}

// ---- Layouts, timelines and widgets ----

engine::Widget* VXHelper::findViewByName(engine::Node* root, const std::string& name,
                                         const engine::WidgetTouchCallback& callback) const
{
    return findViewByName<engine::Widget>(root, name, callback);
}

engine::Node* VXHelper::loadCSB(const std::string& path, const std::string& sizingName)
{
    engine::Node* root = engine::LayoutReader::load(path);
    if (!root)
        return nullptr;
    engine::LayoutReader::layout(root);
    if (!sizingName.empty())
        if (engine::Node* sizing = findViewByName<engine::Node>(root, sizingName))
            root->setContentSize(sizing->contentSize());
    return root;
}

engine::Timeline* VXHelper::getActionTimeLine(const std::string& path, engine::Node* node)
{
    if (!node)
        return nullptr;
    engine::Timeline* timeline = engine::LayoutReader::loadTimeline(path);
    if (timeline)
        node->runAction(timeline);
    return timeline;
}

engine::Node* VXHelper::loadRunCSBAction(const std::string& path, const std::string& animationName, bool loop,
                                         TimelineDoneCallback callback)
{
    engine::Node* root = loadCSB(path, "");
    if (!root)
        return nullptr;
    engine::Timeline* timeline = getActionTimeLine(path, root);
    if (!timeline)
        return root;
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
        if (done)
            done(doneRoot, doneTimeline);
    });
    timeline->play(animationName, loop);
    return root;
}

engine::Widget* VXHelper::loadWidgetFromJson(const std::string& path)
{
    return engine::LayoutReader::loadWidgetFile(path);
}

void VXHelper::addWidgetEvent(engine::Node* root, const std::string& name,
                              const engine::WidgetTouchCallback& callback)
{
    if (engine::Widget* widget = findViewByName(root, name))
        widget->setTouchCallback(callback);
}

namespace {

// Attaches the callback to every T met under the node without looking inside it.
template <class T>
void wireOutermost(engine::Node* node, const engine::WidgetTouchCallback& callback)
{
    if (!node)
        return;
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

void VXHelper::setWidgetsEvent(engine::Node* node, const engine::WidgetTouchCallback& callback)
{
    wireOutermost<engine::Widget>(node, callback);
}

void VXHelper::setButtonsEvent(engine::Node* node, const engine::WidgetTouchCallback& callback)
{
    wireOutermost<engine::Button>(node, callback);
}

void VXHelper::widgetMarginTo(engine::Widget* widget, float left, float top, float right, float bottom)
{
    engine::LayoutParameter* param = widget ? widget->layoutParameter() : nullptr;
    if (!param)
        return;
    engine::Margin& m = param->margin;
    if (left != kMarginKeep)
        m.left = left;
    if (top != kMarginKeep)
        m.top = top;
    if (right != kMarginKeep)
        m.right = right;
    if (bottom != kMarginKeep)
        m.bottom = bottom;
}

void VXHelper::widgetMarginBy(engine::Widget* widget, float left, float top, float right, float bottom)
{
    engine::LayoutParameter* param = widget ? widget->layoutParameter() : nullptr;
    if (!param)
        return;
    engine::Margin& m = param->margin;
    m.left += left == kMarginKeep ? 0 : left;
    m.top += top == kMarginKeep ? 0 : top;
    m.right += right == kMarginKeep ? 0 : right;
    m.bottom += bottom == kMarginKeep ? 0 : bottom;
}

engine::Action* VXHelper::widgetMoveBy(engine::Widget* widget, float duration, engine::Vec2 offset)
{
    // Without a layout parameter there is no margin to keep; the move still happens.
    const bool hasMargin = widget && widget->layoutParameter();
    engine::Margin margin = hasMargin ? widget->layoutParameter()->margin : engine::Margin{};
    margin.left += offset.x;
    margin.right -= offset.x;
    margin.top -= offset.y;
    margin.bottom += offset.y;
    if (duration == 0 && widget) {
        if (hasMargin)
            widget->layoutParameter()->margin = margin;
        widget->setPosition(widget->position() + offset);
        offset = engine::Vec2(0, 0);
    }
    engine::RefPtr<engine::Widget> target(widget);
    return engine::act::sequence({
        engine::act::moveBy(duration, offset),
        engine::act::call([target, margin]() {
            if (target && target->layoutParameter())
                target->layoutParameter()->margin = margin;
        }),
    });
}

int64_t VXHelper::currentTimeMillis()
{
    const int64_t micros = engine::Clock::nowMicros();
    return (micros / 1000000) * 1000 + (micros % 1000000) / 1000;
}

std::string VXHelper::currentTimeMillisString()
{
    return atos<long long>(currentTimeMillis());
}

VXHelper::kDate VXHelper::convertToDate(int64_t millis, int hourOffset)
{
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
    while (month > 0 && starts[month] > dayOfYear)
        --month;
    date.year = static_cast<int32_t>(year);
    date.month = month + 1;
    date.day = static_cast<int32_t>(dayOfYear - starts[month] + 1);
    return date;
}

VXHelper::kDate VXHelper::currentTimeDate()
{
    return convertToDate(currentTimeMillis(), 8);
}

std::string VXHelper::convertToDateFormat(const kDate& date, const char* format)
{
    if (!format)
        return "";
    char small[128];
    const int n = std::snprintf(small, sizeof small, format, date.year, date.month, date.day, date.hour,
                                date.minute, date.second);
    if (n < 0)
        return "";
    if (static_cast<std::size_t>(n) < sizeof small)
        return std::string(small, static_cast<std::size_t>(n));
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, date.year, date.month, date.day, date.hour, date.minute,
                  date.second);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::string VXHelper::getCurrentTimeFormat(const char* format)
{
    return convertToDateFormat(currentTimeDate(), format);
}

int VXHelper::absDay(const kDate& date)
{
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int a = date.year - 1;
    int days = 365 * a + a / 4 + a / 400 - a / 100;
    for (int m = 1; m < date.month && m <= 12; ++m)
        days += (m == 2 && isLeapYear(date.year)) ? 29 : kMonthDays[m - 1];
    return days + date.day - 1;
}

bool VXHelper::isNewDay()
{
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

void VXHelper::resetNewDay()
{
    const engine::CivilTime now = engine::Clock::localNow();
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(kKeyYear, now.year);
    settings.setInt(kKeyDay, now.yearDay);
    settings.flush();
}

bool VXHelper::isFirstTimeToDo(const std::string& key)
{
    engine::Settings& settings = engine::Settings::instance();
    if (!settings.getBool(key, true))
        return false;
    settings.setBool(key, false);
    settings.flush();
    return true;
}

int VXHelper::randomI(int min, int max)
{
    if (max < min) {
        engine::assertFailed(kMinAboveMax, kSourcePath, "randomI", __LINE__);
        return min;
    }
    // In 64 bits: max - min + 1 overflows an int for the widest ranges.
    const int64_t span = static_cast<int64_t>(max) - min + 1;
    return static_cast<int>(std::rand() % span + min);
}

float VXHelper::randomF(float min, float max, float digits)
{
    if (max < min) {
        engine::assertFailed(kMinAboveMax, kSourcePath, "randomF", __LINE__);
        return min;
    }
    const float scale = static_cast<float>(std::pow(10.0, static_cast<double>(digits)));
    const double steps = static_cast<double>((max - min) * scale);
    // A grid finer than rand() can reach, or no grid at all, draws from all of rand().
    int64_t n = std::numeric_limits<int64_t>::max();
    if (std::isfinite(steps) && steps < 4.0e18)
        n = static_cast<int64_t>(steps) + 1;
    return (static_cast<float>(std::rand() % n) + min * scale) / scale;
}

bool VXHelper::percentToDo(float probability)
{
    const int d = std::rand() % 100 + 1;
    return d <= probability * 100;
}

std::string VXHelper::randomUUID(bool lowerCase)
{
    std::string id(36, '-');
    const char first = lowerCase ? 'a' : 'A';
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            continue;
        id[static_cast<std::size_t>(i)] = static_cast<char>(first + std::rand() % 26);
    }
    return id;
}

std::string VXHelper::delayInvoked(float delay, std::function<void()> fn, engine::Node* node)
{
    const std::string id = randomUUID(false);
    engine::Node* parent = node ? node : engine::Director::instance().runningScene();
    if (!parent)
        return id; // no stage to wait on: the function never runs
    engine::Node* holder = engine::Node::create();
    parent->addChild(holder);
    holder->runAction(engine::act::sequence({
        engine::act::delay(delay),
        engine::act::call([fn]() {
            if (fn)
                fn();
        }),
        engine::act::removeSelf(true),
    }));
    return id;
}

std::vector<std::string> VXHelper::split(std::string text, std::string delimiter)
{
    if (delimiter.empty())
        return {text};
    text += delimiter;
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    for (std::size_t found; (found = text.find(delimiter, pos)) != std::string::npos; pos = found + delimiter.size())
        pieces.push_back(text.substr(pos, found - pos));
    return pieces;
}

std::string VXHelper::splitEdges(std::string text, std::string left, std::string right)
{
    const std::size_t a = text.find_last_of(left);
    if (a == std::string::npos || right.empty())
        return "";
    const std::size_t b = text.find(right, a + 1);
    if (b == std::string::npos)
        return "";
    // The text between the mark and the delimiter, whatever the delimiter's length.
    return text.substr(a + 1, b - a - 1);
}
