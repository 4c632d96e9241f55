/*
 * Turns a named movement and a running clock into bone transforms. Starting a movement rewinds the
 * state and poses the bones at time zero; update() then advances the clock, gathers the events of
 * the tick, poses the bones and calls the listener last. The motion is a bare pointer obtained
 * from the owner's model, so it is valid only while that model keeps it.
 */
#include "engine/skeleton/ArmaturePlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/skeleton/ArmatureNode.h"

namespace engine {
namespace {

// The pose of one bone's keys at time t: values blend linearly between keys,
// the display switches at each key.
ArmatureKey sampleKeys(const std::vector<ArmatureKey>& keys, float t) {
    // The list must not be empty, which pose() checks. Times outside the keys hold the first or
    // last key, so below here a key follows keys[i].
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    const ArmatureKey& a = keys[i];
    const ArmatureKey& b = keys[i + 1];
    // Keys at times 1 and 3 with t = 1.5 give f = 0.25, so x going from 10 to 20 becomes 12.5.
    const float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 0;
    ArmatureKey k = a;
    k.x = a.x + (b.x - a.x) * f;
    k.y = a.y + (b.y - a.y) * f;
    k.rotation = a.rotation + (b.rotation - a.rotation) * f;
    k.scaleX = a.scaleX + (b.scaleX - a.scaleX) * f;
    k.scaleY = a.scaleY + (b.scaleY - a.scaleY) * f;
    k.opacity = a.opacity + (b.opacity - a.opacity) * f;
    return k;
}

} // namespace

bool ArmaturePlayer::play(const std::string& movement) {
    const ArmatureMotion* m = owner_->model().motion(movement);
    if (!m) {
        log("Failed to play movement '%s' on armature '%s': no such movement", movement.c_str(),
            owner_->model().name().c_str());
        return false;
    }
    return play(movement, m->loop);
}

bool ArmaturePlayer::play(const std::string& movement, bool loop) {
    const ArmatureMotion* m = owner_->model().motion(movement);
    // An unknown name leaves the current movement running.
    if (!m) {
        log("Failed to play movement '%s' on armature '%s': no such movement", movement.c_str(),
            owner_->model().name().c_str());
        return false;
    }
    // The paused flag is not touched: a movement played while paused shows its first pose and
    // waits for resume().
    motion_ = m;
    loop_ = loop;
    time_ = 0;
    finished_ = false;
    startPending_ = true;
    pose();
    return true;
}

void ArmaturePlayer::stop() {
    motion_ = nullptr;
    finished_ = false;
    startPending_ = false;
    time_ = 0;
    pose();
}

void ArmaturePlayer::pose() {
    for (const auto& [name, bone] : owner_->bones()) {
        const ArmatureBoneData* d = bone->boneData();
        ArmatureKey k;
        k.display = bone->displayIndex();
        bool keyed = false;
        if (motion_) {
            auto it = motion_->bones.find(name);
            if (it != motion_->bones.end() && !it->second.empty()) {
                k = sampleKeys(it->second, time_);
                keyed = true;
            }
        }
        // Position and rotation add to the bone's own values, scale multiplies: x 10 with key x 5
        // gives 15, scale 2 with key scale 0.5 gives 1.
        bone->setPosition(d->x + k.x, d->y + k.y);
        bone->setRotation(d->rotation + k.rotation);
        bone->setScaleX(d->scaleX * k.scaleX);
        bone->setScaleY(d->scaleY * k.scaleY);
        // Bones without keys in this movement keep their opacity and display.
        if (keyed) {
            // Keys of huge opposite values can interpolate to NaN: no opacity then.
            const float opacity = k.opacity > 0 ? std::min(k.opacity, 255.0f) : 0.0f;
            bone->setOpacity(static_cast<uint8_t>(opacity + 0.5f));
            if (k.display != bone->displayIndex()) bone->changeDisplay(k.display, false);
        }
    }
}

void ArmaturePlayer::update(float dt) {
    if (!motion_ || paused_) return;
    std::vector<ArmatureEvent> events;
    const std::string name = motion_->name;
    if (startPending_) {
        startPending_ = false;
        events.push_back(ArmatureEvent::Start);
    }
    if (!finished_) {
        // Shorter than this counts as no length, so a loop cannot report an
        // unbounded number of rounds in one tick.
        const float d = motion_->duration >= 1e-3f ? motion_->duration : 0;
        const float before = time_;
        time_ += dt;
        if (d <= 0) {
            events.push_back(loop_ ? ArmatureEvent::LoopComplete : ArmatureEvent::Complete);
            finished_ = !loop_;
            time_ = 0;
        } else if (loop_) {
            const int rounds =
                static_cast<int>(std::floor(time_ / d)) - static_cast<int>(std::floor(before / d));
            // With d = 2, a step from 1.5 to 4.5 gives 2 - 0 = 2 rounds and leaves the time at
            // 0.5.
            for (int i = 0; i < rounds; ++i) events.push_back(ArmatureEvent::LoopComplete);
            time_ = std::fmod(time_, d);
        } else if (time_ >= d) {
            // Holding the time at the end keeps the last pose on later ticks.
            time_ = d;
            finished_ = true;
            events.push_back(ArmatureEvent::Complete);
        }
    }
    pose();
    if (!listener_) return;
    // A listener may play another movement or replace itself; the events of
    // this tick still go out, under the name they happened to.
    for (ArmatureEvent e : events) {
        if (!listener_) break;
        // The call goes through a copy, because a listener that replaces itself would otherwise
        // destroy the function being run.
        MovementListener listener = listener_;
        listener(owner_, e, name);
    }
}

} // namespace engine
