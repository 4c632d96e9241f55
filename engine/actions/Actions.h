// The concrete actions, made by the functions of the namespace engine::act.
// Every function returns a new autoreleased action.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Math.h"

namespace engine {

enum class Ease {
    Linear,
    In,
    Out,
    InOut, // power curves with a rate
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut, // with a period (0.3 by default)
    BounceIn,
    BounceOut,
    BounceInOut,
};

// The eased value of t in [0, 1] (0 at 0 and 1 at 1 for every curve); rate is
// the power of In/Out/InOut (0: the default 2) and the period of the elastic
// eases (0: the default 0.3). The other curves ignore it.
float easeValue(Ease ease, float t, float rate = 0.0f);

namespace act {

TimedAction* moveTo(float duration, Vec2 position);
TimedAction* moveBy(float duration, Vec2 offset);
TimedAction* scaleTo(float duration, float scale);
TimedAction* scaleTo(float duration, float sx, float sy);
TimedAction* scaleBy(float duration, float scale);
TimedAction* scaleBy(float duration, float sx, float sy);
TimedAction* rotateTo(float duration, float degrees);
TimedAction* rotateBy(float duration, float degrees);
TimedAction* fadeIn(float duration);
TimedAction* fadeOut(float duration);
TimedAction* fadeTo(float duration, uint8_t opacity);
TimedAction* tintTo(float duration, Color3B color);
TimedAction* delay(float duration);
TimedAction* jumpBy(float duration, Vec2 offset, float height, int jumps);
TimedAction* jumpTo(float duration, Vec2 position, float height, int jumps);
// Cubic bezier from the current position through two control points to the end.
TimedAction* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);
TimedAction* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
TimedAction* blink(float duration, int blinks);
// Turns a GridNode's picture away like a book's page over a columns x rows
// grid of tiles: the page curls up from its bottom-right corner around a
// rolling fold and lies turned over beyond its top-left corner at the end.
// On another node it logs and does nothing.
TimedAction* pageTurn3D(float duration, int columns, int rows);

TimedAction* sequence(std::initializer_list<Action*> actions);
TimedAction* sequence(const std::vector<Action*>& actions);
TimedAction* spawn(std::initializer_list<Action*> actions);
TimedAction* spawn(const std::vector<Action*>& actions);
TimedAction* repeat(Action* action, unsigned times);
Action* forever(Action* action);
TimedAction* ease(TimedAction* action, Ease ease, float rate = 0.0f);

// Instant actions (duration 0).
TimedAction* call(std::function<void()> fn);
TimedAction* callWithNode(std::function<void(Node*)> fn);
TimedAction* removeSelf(bool cleanup = true);
TimedAction* show();
TimedAction* hide();

} // namespace act
} // namespace engine
