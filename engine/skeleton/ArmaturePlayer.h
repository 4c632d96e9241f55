// Plays an armature's movements and reports their events to one listener:
// start, complete (a one-shot reached its end) and loop complete (a looping
// movement finished a round). Events of a tick reach the listener after the
// pose of that tick is set; a start is reported at the first tick after the
// play, so a listener that plays the next movement hears its start later.
#pragma once

#include <functional>
#include <string>

#include "engine/skeleton/ArmatureModel.h"

namespace engine {

class ArmatureNode;

enum class ArmatureEvent { Start = 0, Complete = 1, LoopComplete = 2 };

class ArmaturePlayer {
public:
    using MovementListener =
        std::function<void(ArmatureNode* armature, ArmatureEvent type, const std::string& movement)>;

    explicit ArmaturePlayer(ArmatureNode* owner) : owner_(owner) {}

    // Plays the movement with its own loop setting, or the one given. False
    // (and a log line) when the armature has no movement of that name.
    bool play(const std::string& movement);
    bool play(const std::string& movement, bool loop);
    // Back to the setup pose; no further events.
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return motion_ != nullptr && !finished_; }
    bool isPaused() const { return paused_; }
    // "" when nothing was played.
    std::string currentMovement() const { return motion_ ? motion_->name : ""; }
    float time() const { return time_; }

    // One listener; setting replaces it, an empty one clears it.
    void setMovementListener(MovementListener listener) { listener_ = std::move(listener); }
    bool hasMovementListener() const { return static_cast<bool>(listener_); }

    // Advances the movement, poses the bones and reports the events.
    void update(float dt);

private:
    void pose();
    ArmatureNode* owner_;
    const ArmatureMotion* motion_ = nullptr;
    bool loop_ = false;
    float time_ = 0;
    bool startPending_ = false;
    bool finished_ = false;
    bool paused_ = false;
    MovementListener listener_;
};

} // namespace engine
