// Easing curves and the action that plays another action along one.
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDefaultPower = 2.0f;
constexpr float kDefaultPeriod = 0.3f;
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness that meet at 1, since 7.5625 is 2.75 squared. Between the
// touches the value dips to 0.75, 0.9375 and 0.984375, each dip shallower than the last; for
// example t = 1.5 / 2.75 gives 0.75.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

bool usesPeriod(Ease ease) {
    return ease == Ease::ElasticIn || ease == Ease::ElasticOut || ease == Ease::ElasticInOut;
}

} // namespace

float easeValue(Ease ease, float t, float rate) {
    // Every curve starts at 0 and ends at 1 exactly, so eased actions reach
    // their end state without rounding drift.
    if (t <= 0) return 0;
    // These two tests also clamp a t outside the range, so an ease around another ease passes no
    // overshoot on to the inner curve.
    if (t >= 1) return 1;
    if (rate <= 0) rate = usesPeriod(ease) ? kDefaultPeriod : kDefaultPower;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return std::pow(t, rate);
    // The inverse power of In: with rate 2, t = 0.25 gives 0.5 here and 0.0625 for In.
    case Ease::Out: return std::pow(t, 1 / rate);
    // Two mirrored halves that meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    case Ease::InOut: {
        t *= 2;
        if (t < 1) return 0.5f * std::pow(t, rate);
        return 1 - 0.5f * std::pow(2 - t, rate);
    }
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::ExponentialIn: return std::pow(2.0f, 10 * (t - 1));
    case Ease::ExponentialOut: return 1 - std::pow(2.0f, -10 * t);
    case Ease::ExponentialInOut:
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
        return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
    // Goes below 0 before it rises: t = 0.5 gives about -0.088. BackOut mirrors it and gives about
    // 1.088 there.
    case Ease::BackIn: return t * t * ((kBack + 1) * t - kBack);
    case Ease::BackOut: {
        t -= 1;
        return t * t * ((kBack + 1) * t + kBack) + 1;
    }
    case Ease::BackInOut: {
        const float s = kBack * 1.525f;
        t *= 2;
        if (t < 1) return 0.5f * t * t * ((s + 1) * t - s);
        t -= 2;
        return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
    case Ease::ElasticIn: {
        // A shift of a quarter period puts the sine at -1 where the shifted t is 0, which makes
        // the curve reach exactly 1 there. ElasticOut uses the same shift to begin at 0, and
        // ElasticInOut to join its halves at 0.5.
        const float s = rate / 4;
        t -= 1;
        return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / rate);
    }
    case Ease::ElasticOut: {
        const float s = rate / 4;
        return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / rate) + 1;
    }
    case Ease::ElasticInOut: {
        const float s = rate / 4;
        t = 2 * t - 1;
        if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / rate);
        return 0.5f * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / rate) + 1;
    }
    case Ease::BounceIn: return 1 - bounceOut(1 - t);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::BounceInOut:
        if (t < 0.5f) return 0.5f * (1 - bounceOut(1 - 2 * t));
        return 0.5f * bounceOut(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

namespace {

// Plays the inner action with its time mapped through a curve.
class EasedAction : public TimedAction {
public:
    EasedAction(TimedAction* inner, Ease ease, float rate)
        : TimedAction(inner->duration()), inner_(inner), ease_(ease), rate_(rate) {}

    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    // The inner action is driven through update() alone, so its own elapsed time does not advance.
    // Back and elastic curves can hand it values below 0 or above 1.
    void update(float t) override { inner_->update(easeValue(ease_, t, rate_)); }
    void stop() override {
        if (inner_->target()) inner_->stop();
        TimedAction::stop();
    }
    Action* clone() const override {
        return autoreleased(new EasedAction(static_cast<TimedAction*>(inner_->clone()), ease_, rate_));
    }

private:
    RefPtr<TimedAction> inner_;
    Ease ease_;
    // Kept as given; easeValue() replaces 0 by the curve's default on each call.
    float rate_;
};

} // namespace

namespace act {

TimedAction* ease(TimedAction* action, Ease ease, float rate) {
    if (!action) {
        log("Failed to ease an action: the action is null");
        return nullptr;
    }
    return autoreleased(new EasedAction(action, ease, rate));
}

} // namespace act
} // namespace engine
