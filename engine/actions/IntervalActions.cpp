// Actions that change one property of a node over their duration: position,
// scale, rotation, opacity, colour, visibility, and the plain delay.
// Each takes its start value when it starts, so a clone or a repeat begins
// from wherever the node is then; at t == 1 the "to" actions land exactly.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Rounding in a + (b - a) can miss b by a hair at t == 1, which is why the update methods below
// use the stored end value there instead of this result. A t outside 0..1 is not held back: it
// runs on past the ends.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rounds to the nearest step, so 255 to 0 at t = 0.25 gives 191.25 and then 191. The clamp has to
// come before the cast, because converting a float outside the range of uint8_t is undefined, and
// a t beyond 0..1 can produce one.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    const float v = std::round(lerp(a, b, t));
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

class MoveAction : public TimedAction {
public:
    // relative: `value` is an offset; otherwise the end position.
    MoveAction(float duration, Vec2 value, bool relative)
        : TimedAction(duration), value_(value), relative_(relative) {}
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        start_ = target->position();
        // Both forms become an absolute end here, so update need not tell them apart. value_
        // itself stays as given, since clone and a later start need it: an offset of 10 started at
        // x = 5 ends at 15, and started again there ends at 25.
        end_ = relative_ ? start_ + value_ : value_;
    }
    void update(float t) override {
        if (!target_) return;
        // The position is worked out from the start and end, not added to the current one, so
        // updates may skip or repeat values of t without drifting. A position set elsewhere during
        // the move is overwritten by the next update.
        target_->setPosition(t == 1 ? end_ : Vec2(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)));
    }
    // Passes on the settings only; start_ and end_ belong to one run and are taken afresh when the
    // clone starts.
    Action* clone() const override { return autoreleased(new MoveAction(duration_, value_, relative_)); }

private:
    Vec2 value_;
    bool relative_;
    Vec2 start_, end_;
};

class ScaleAction : public TimedAction {
public:
    // relative: the factors multiply the start scale.
    ScaleAction(float duration, float sx, float sy, bool relative)
        : TimedAction(duration), sx_(sx), sy_(sy), relative_(relative) {}
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        startX_ = target->scaleX();
        startY_ = target->scaleY();
        // A factor of 2 on a start scale of 1.5 ends at 3. A start scale of 0 stays 0 whatever the
        // factor, so growing a node from nothing needs the absolute form.
        endX_ = relative_ ? startX_ * sx_ : sx_;
        endY_ = relative_ ? startY_ * sy_ : sy_;
    }
    void update(float t) override {
        if (!target_) return;
        target_->setScaleX(t == 1 ? endX_ : lerp(startX_, endX_, t));
        target_->setScaleY(t == 1 ? endY_ : lerp(startY_, endY_, t));
    }
    Action* clone() const override { return autoreleased(new ScaleAction(duration_, sx_, sy_, relative_)); }

private:
    float sx_, sy_;
    bool relative_;
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Turns straight from the start angle to the end angle (no shortest-way
// wrapping), so rotateTo(d, 360) from 0 makes one full turn.
class RotateAction : public TimedAction {
public:
    RotateAction(float duration, float degrees, bool relative)
        : TimedAction(duration), degrees_(degrees), relative_(relative) {}
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        start_ = target->rotation();
        // The sum is not brought back into 0..360: 90 degrees on top of 300 ends at 390, which
        // keeps the turn going the same way.
        end_ = relative_ ? start_ + degrees_ : degrees_;
    }
    void update(float t) override {
        if (!target_) return;
        target_->setRotation(t == 1 ? end_ : lerp(start_, end_, t));
    }
    Action* clone() const override { return autoreleased(new RotateAction(duration_, degrees_, relative_)); }

private:
    float degrees_;
    bool relative_;
    float start_ = 0, end_ = 0;
};

// Fades from the opacity the node has at the start, so a fade cut short by another one goes on
// from the value reached, without a jump.
class FadeAction : public TimedAction {
public:
    FadeAction(float duration, uint8_t opacity) : TimedAction(duration), end_(opacity) {}
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        start_ = target->opacity();
    }
    void update(float t) override {
        if (target_) target_->setOpacity(t == 1 ? end_ : lerpByte(start_, end_, t));
    }
    Action* clone() const override { return autoreleased(new FadeAction(duration_, end_)); }

private:
    uint8_t end_;
    uint8_t start_ = 255;
};

// Moves red, green and blue separately from the start colour to the end colour; opacity is left
// alone.
class TintAction : public TimedAction {
public:
    TintAction(float duration, Color3B color) : TimedAction(duration), end_(color) {}
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        start_ = target->color();
    }
    void update(float t) override {
        if (!target_) return;
        if (t == 1) {
            target_->setColor(end_);
            return;
        }
        // Each channel is rounded by itself: white to (255, 0, 0) at t = 0.5 gives (255, 128,
        // 128), as 127.5 rounds up.
        target_->setColor(Color3B(lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t),
                                  lerpByte(start_.b, end_.b, t)));
    }
    Action* clone() const override { return autoreleased(new TintAction(duration_, end_)); }

private:
    Color3B end_;
    Color3B start_;
};

// Only takes up time: the duration handed to the base class is its whole effect, and the empty
// update leaves the node untouched.
class DelayAction : public TimedAction {
public:
    explicit DelayAction(float duration) : TimedAction(duration) {}
    void update(float) override {}
    Action* clone() const override { return autoreleased(new DelayAction(duration_)); }
};

// Hops along the line to the end; each hop rises `height` above the line.
class JumpAction : public TimedAction {
public:
    // A negative number of jumps becomes 0. The phase in update is then 0 throughout, and the node
    // slides along the line without hopping.
    JumpAction(float duration, Vec2 value, float height, int jumps, bool relative)
        : TimedAction(duration), value_(value), height_(height), jumps_(std::max(jumps, 0)),
          relative_(relative) {}
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        start_ = target->position();
        // Unlike MoveAction this keeps an offset rather than an end, because update adds the lift
        // to a point on the line from start_.
        offset_ = relative_ ? value_ : value_ - start_;
    }
    void update(float t) override {
        if (!target_) return;
        if (t == 1) {
            target_->setPosition(start_ + offset_);
            return;
        }
        // The phase runs from 0 to 1 within each hop, and 4 * phase * (1 - phase) is a parabola
        // that is 0 at both ends and 1 in the middle. With 2 jumps and a height of 80, t = 0.125
        // gives phase 0.25 and lift 60, t = 0.25 gives phase 0.5 and the full 80, and t = 0.5 is
        // back on the line.
        const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
        const float lift = height_ * 4 * phase * (1 - phase);
        target_->setPosition(start_ + Vec2(offset_.x * t, offset_.y * t + lift));
    }
    Action* clone() const override {
        return autoreleased(new JumpAction(duration_, value_, height_, jumps_, relative_));
    }

private:
    Vec2 value_;
    float height_;
    int jumps_;
    bool relative_;
    Vec2 start_, offset_;
};

// Cubic bezier from the start position; the "to" form takes absolute points
// and turns them into offsets from the start when it starts.
class BezierAction : public TimedAction {
public:
    BezierAction(float duration, Vec2 c1, Vec2 c2, Vec2 end, bool relative)
        : TimedAction(duration), c1_(c1), c2_(c2), end_(end), relative_(relative) {}
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        start_ = target->position();
        // The given points stay unchanged for clone and for another start; the r values hold this
        // run's offsets, so update can use one formula for both forms.
        r1_ = relative_ ? c1_ : c1_ - start_;
        r2_ = relative_ ? c2_ : c2_ - start_;
        rEnd_ = relative_ ? end_ : end_ - start_;
    }
    void update(float t) override {
        if (!target_) return;
        if (t == 1) {
            // The absolute form uses end_ itself, since taking start_ away and adding it back
            // could round to a slightly different place.
            target_->setPosition(relative_ ? start_ + end_ : end_);
            return;
        }
        const float u = 1 - t;
        // The weights of the two control points and the end. The start point's weight, u * u * u,
        // is missing because its offset from itself is zero. At t = 0.5 they are 0.375, 0.375 and
        // 0.125.
        const float b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        target_->setPosition(start_ + r1_ * b1 + r2_ * b2 + rEnd_ * b3);
    }
    Action* clone() const override {
        return autoreleased(new BezierAction(duration_, c1_, c2_, end_, relative_));
    }

private:
    Vec2 c1_, c2_, end_;
    bool relative_;
    Vec2 start_, r1_, r2_, rEnd_;
};

// Hides and shows the node `blinks` times; the node's own visibility comes
// back when the blinking ends or is stopped.
class BlinkAction : public TimedAction {
public:
    BlinkAction(float duration, int blinks) : TimedAction(duration), blinks_(std::max(blinks, 0)) {}
    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        // Must be read before the first update changes the visibility; both update and stop put
        // this value back.
        original_ = target->isVisible();
    }
    void update(float t) override {
        if (!target_) return;
        // Catching zero blinks here also keeps the division below from dividing by 0.
        if (t >= 1 || blinks_ == 0) {
            target_->setVisible(original_);
            return;
        }
        const float slice = 1.0f / static_cast<float>(blinks_);
        const float within = std::fmod(t, slice);
        // Each slice begins hidden and ends shown. With 2 blinks a slice is 0.5 long: hidden up to
        // t = 0.25, shown until 0.5, then the same again. A node that was hidden at the start is
        // shown in those second halves too.
        target_->setVisible(within > slice / 2);
    }
    void stop() override {
        // A stop halfway may fall in a hidden half, so the visibility is put back here, while
        // target_ is still at hand, before the base class does its part.
        if (target_) target_->setVisible(original_);
        TimedAction::stop();
    }
    Action* clone() const override { return autoreleased(new BlinkAction(duration_, blinks_)); }

private:
    int blinks_;
    bool original_ = true;
};

} // namespace

namespace act {

TimedAction* moveTo(float duration, Vec2 position) {
    return autoreleased(new MoveAction(duration, position, false));
}
TimedAction* moveBy(float duration, Vec2 offset) {
    return autoreleased(new MoveAction(duration, offset, true));
}
TimedAction* scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }
TimedAction* scaleTo(float duration, float sx, float sy) {
    return autoreleased(new ScaleAction(duration, sx, sy, false));
}
TimedAction* scaleBy(float duration, float scale) { return scaleBy(duration, scale, scale); }
TimedAction* scaleBy(float duration, float sx, float sy) {
    return autoreleased(new ScaleAction(duration, sx, sy, true));
}
TimedAction* rotateTo(float duration, float degrees) {
    return autoreleased(new RotateAction(duration, degrees, false));
}
TimedAction* rotateBy(float duration, float degrees) {
    return autoreleased(new RotateAction(duration, degrees, true));
}
// Starts from the current opacity, not from 0: a node already at 255 shows no change, so set it to
// 0 first for a visible fade.
TimedAction* fadeIn(float duration) { return fadeTo(duration, 255); }
TimedAction* fadeOut(float duration) { return fadeTo(duration, 0); }
TimedAction* fadeTo(float duration, uint8_t opacity) {
    return autoreleased(new FadeAction(duration, opacity));
}
TimedAction* tintTo(float duration, Color3B color) { return autoreleased(new TintAction(duration, color)); }
TimedAction* delay(float duration) { return autoreleased(new DelayAction(duration)); }
TimedAction* jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return autoreleased(new JumpAction(duration, offset, height, jumps, true));
}
TimedAction* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return autoreleased(new JumpAction(duration, position, height, jumps, false));
}
// All three points are offsets from the node's start position, not from one another.
TimedAction* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return autoreleased(new BezierAction(duration, control1, control2, end, true));
}
TimedAction* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return autoreleased(new BezierAction(duration, control1, control2, end, false));
}
TimedAction* blink(float duration, int blinks) { return autoreleased(new BlinkAction(duration, blinks)); }

} // namespace act
} // namespace engine
