// The action timeline of a layout file: keyframes per node on whole frames at
// 60 frames a second, named animations as frame ranges, and frame events.
// A timeline is an action that runs on the root of its layout; it never ends
// by itself. Its tracks name their nodes by a path of names under that root.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"

namespace engine {

struct TimelineKeyframe {
    int frame = 0;
    std::vector<float> values; // position, scale: x y; colour: r g b; others: one value
    std::string text;          // picture path, event name
    bool tween = true;         // false: the value holds until the next keyframe
    Ease ease = Ease::Linear;
};

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color, Picture, Event };

struct TimelineTrack {
    // Names from the root down, separated by '/'; each name is searched depth
    // first below the node found so far. Empty: the root itself.
    std::string target;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKeyframe> frames; // by frame, ascending
};

struct TimelineAnimation {
    std::string name;
    int start = 0;
    int end = 0;
};

struct TimelineData {
    int duration = 0; // the last frame
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineTrack> tracks;
};

class Timeline : public Action {
public:
    static constexpr int kFramesPerSecond = 60;

    using LastFrameCallback = std::function<void()>;
    using FrameEventCallback = std::function<void(Node* node, const std::string& event, int frame)>;

    static Timeline* create(std::shared_ptr<const TimelineData> data);

    // Plays the named animation once or looping; false (and a log line) when
    // the timeline has no animation of that name.
    bool play(const std::string& name, bool loop);
    void playRange(int start, int end, bool loop);
    // Shows the frame and stops there.
    void gotoFrameAndPause(int frame);
    // Plays from the frame to the last frame of the timeline.
    void gotoFrameAndPlay(int frame, bool loop);
    void pause();
    void resume();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    int currentFrame() const { return current_; }
    int startFrame() const { return start_; }
    int endFrame() const { return end_; }
    int duration() const { return data_->duration; }
    bool hasAnimation(const std::string& name) const { return animation(name) != nullptr; }
    const TimelineAnimation* animation(const std::string& name) const;
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // Called each time the animation being played reaches its last frame (once
    // per pass when looping). It may clear or replace itself, play another
    // animation or remove the timeline's node while it runs.
    void setLastFrameCallback(LastFrameCallback callback);
    void clearLastFrameCallback();
    bool hasLastFrameCallback() const { return static_cast<bool>(lastFrame_); }
    void setFrameEventCallback(FrameEventCallback callback) { frameEvent_ = std::move(callback); }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    Action* clone() const override;
    ~Timeline() override;

private:
    explicit Timeline(std::shared_ptr<const TimelineData> data);
    void bind();
    void enterFrame(int frame, bool events);
    void applyTrack(std::size_t index, int frame);
    void advanceOneFrame();
    void fireLastFrame();

    std::shared_ptr<const TimelineData> data_;
    std::vector<RefPtr<Node>> bound_; // per track; null when not found or the root
    std::vector<char> onRoot_;        // per track: it animates the root
    std::vector<long> lastPicture_;   // per track: keyframe index of the picture shown
    bool playing_ = false, paused_ = false, loop_ = false, endReached_ = false;
    int start_ = 0, end_ = 0, current_ = 0;
    bool pendingApply_ = false;
    double accumulated_ = 0;
    float speed_ = 1;
    LastFrameCallback lastFrame_;
    unsigned callbackGeneration_ = 0;
    FrameEventCallback frameEvent_;
};

} // namespace engine
