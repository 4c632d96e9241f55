/*
 * Plays shared keyframe data on the nodes under the action's target. startWithTarget resolves each
 * track's path once; step then turns elapsed time into whole frames, and enterFrame writes the
 * track values and fires events for each frame passed. Playing or seeking before there is a target
 * only records the frame, which startWithTarget applies later. Callbacks may stop or redirect the
 * timeline from inside a step, so the loops check target_ and the play flags again after them.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageWidget.h"

namespace engine {

namespace {
constexpr double kFrameSeconds = 1.0 / Timeline::kFramesPerSecond;

// Rounds first, then clamps: 254.6 gives 255 and -3 gives 0, where a bare cast could wrap.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Walks the path one name at a time. Empty names are skipped, so an empty path gives the root and
// "a//b" works like "a/b"; a name that is not found ends the walk with null.
Node* resolve(Node* root, const std::string& path) {
    Node* node = root;
    std::size_t pos = 0;
    while (node && pos <= path.size()) {
        const std::size_t slash = path.find('/', pos);
        const std::string name =
            path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (!name.empty()) node = node->findByName(name);
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return node;
}
} // namespace

Timeline::Timeline(std::shared_ptr<const TimelineData> data) : data_(std::move(data)) {}

Timeline::~Timeline() = default;

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) {
    if (!data) return nullptr;
    auto* t = new Timeline(std::move(data));
    t->autorelease();
    return t;
}

// The copy shares the keyframe data but starts with default state: callbacks, speed and position
// are not carried over.
Action* Timeline::clone() const { return Timeline::create(data_); }

const TimelineAnimation* Timeline::animation(const std::string& name) const {
    for (const TimelineAnimation& a : data_->animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bind();
    if (pendingApply_) {
        pendingApply_ = false;
        // Events fire here only if the pending request was to play; a pending gotoFrameAndPause
        // just shows its frame.
        enterFrame(current_, playing_);
    }
}

void Timeline::bind() {
    bound_.assign(data_->tracks.size(), RefPtr<Node>());
    onRoot_.assign(data_->tracks.size(), 0);
    // -1 matches no keyframe index, so the first picture keyframe applied after binding is loaded.
    lastPicture_.assign(data_->tracks.size(), -1);
    if (!target_) return;
    for (std::size_t i = 0; i < data_->tracks.size(); ++i) {
        Node* n = resolve(target_, data_->tracks[i].target);
        if (n == target_) {
            // The root is the action's target, kept alive by the action manager.
            onRoot_[i] = 1;
        } else if (n) {
            bound_[i].reset(n);
        }
    }
}

void Timeline::stop() {
    playing_ = false;
    // Lets go of the bound nodes. The emptied list also ends an enterFrame loop that is still
    // running further up the stack.
    bound_.clear();
    Action::stop();
}

bool Timeline::play(const std::string& name, bool loop) {
    const TimelineAnimation* a = animation(name);
    if (!a) {
        log("Failed to play animation '%s': the timeline has no animation of that name", name.c_str());
        return false;
    }
    playRange(a->start, a->end, loop);
    return true;
}

void Timeline::playRange(int start, int end, bool loop) {
    // Keeps 0 <= start_ <= end_, within the duration. With a duration of 60, the range 50 to 90
    // becomes 50 to 60, and 70 to 80 becomes the single frame 60. The inner max calls keep the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    start_ = std::clamp(start, 0, std::max(0, data_->duration));
    end_ = std::clamp(end, start_, std::max(start_, data_->duration));
    loop_ = loop;
    playing_ = true;
    paused_ = false;
    endReached_ = false;
    accumulated_ = 0;
    current_ = start_;
    if (target_)
        enterFrame(start_, true);
    else
        pendingApply_ = true;
}

void Timeline::gotoFrameAndPlay(int frame, bool loop) { playRange(frame, data_->duration, loop); }

void Timeline::gotoFrameAndPause(int frame) {
    current_ = std::clamp(frame, 0, std::max(0, data_->duration));
    playing_ = false;
    paused_ = false;
    accumulated_ = 0;
    if (target_)
        enterFrame(current_, false);
    else
        pendingApply_ = true;
}

void Timeline::pause() {
    if (playing_) paused_ = true;
}

void Timeline::resume() { paused_ = false; }

void Timeline::setLastFrameCallback(LastFrameCallback callback) {
    lastFrame_ = std::move(callback);
    // The count tells fireLastFrame that the callback was set or cleared while it was running.
    ++callbackGeneration_;
}

void Timeline::clearLastFrameCallback() {
    lastFrame_ = nullptr;
    ++callbackGeneration_;
}

void Timeline::step(float dt) {
    if (!playing_ || paused_ || !target_) return;
    // The callbacks below may release this timeline and its node.
    RefPtr<Timeline> keepSelf(this);
    RefPtr<Node> keepTarget(target_);
    accumulated_ += static_cast<double>(dt) * speed_;
    // Time left over carries into the next step, so playback speed does not depend on the step
    // length: 1/60 s at speed 2 advances two frames. The small tolerance lets a step that rounding
    // left just short of a frame still count.
    while (playing_ && !paused_ && target_ && accumulated_ + 1e-6 >= kFrameSeconds) {
        accumulated_ -= kFrameSeconds;
        advanceOneFrame();
    }
}

// Both ends of the range are shown on each pass. A loop over 10 to 12 enters 10 on play, then 11
// and 12 with the callback, and the next step goes back to 10.
void Timeline::advanceOneFrame() {
    if (current_ < end_) {
        enterFrame(current_ + 1, true);
    } else if (endReached_) {
        if (!loop_) {
            playing_ = false;
            return;
        }
        endReached_ = false;
        enterFrame(start_, true);
    }
    // A one-frame animation ends on its first step.
    if (current_ == end_ && !endReached_) {
        // Set before the callback: if that plays another animation, playRange resets these flags,
        // and writing them afterwards would undo it.
        endReached_ = true;
        if (!loop_) playing_ = false;
        fireLastFrame();
    }
}

void Timeline::fireLastFrame() {
    if (!lastFrame_) return;
    // Moved out so that the callback may clear or replace it while it runs.
    LastFrameCallback callback = std::move(lastFrame_);
    lastFrame_ = nullptr;
    const unsigned generation = callbackGeneration_;
    callback();
    // Put back only if the callback neither set nor cleared it meanwhile; a clear leaves
    // lastFrame_ empty too, so the count is what tells the two cases apart.
    if (generation == callbackGeneration_ && !lastFrame_) lastFrame_ = std::move(callback);
}

// Works through the tracks in data order, so an event callback sees the values of earlier tracks
// already applied and those of later ones not yet.
void Timeline::enterFrame(int frame, bool events) {
    current_ = frame;
    if (!target_) return;
    RefPtr<Node> keepTarget(target_);
    for (std::size_t i = 0; i < data_->tracks.size() && i < bound_.size(); ++i) {
        const TimelineTrack& track = data_->tracks[i];
        if (track.property == TimelineProperty::Event) {
            if (!events || !frameEvent_) continue;
            for (const TimelineKeyframe& k : track.frames) {
                if (k.frame != frame) continue;
                FrameEventCallback callback = frameEvent_;
                Node* node = onRoot_[i] ? target_ : bound_[i].get();
                if (!node) continue;
                callback(node, k.text, frame);
                if (!target_) return; // the callback stopped the timeline
            }
            continue;
        }
        applyTrack(i, frame);
    }
}

void Timeline::applyTrack(std::size_t index, int frame) {
    const TimelineTrack& track = data_->tracks[index];
    if (track.frames.empty()) return;
    Node* node = onRoot_[index] ? target_ : bound_[index].get();
    if (!node) return;

    // The last keyframe at or before the frame, and the next one.
    std::size_t k = 0;
    while (k + 1 < track.frames.size() && track.frames[k + 1].frame <= frame) ++k;
    const TimelineKeyframe& a = track.frames[k];
    std::vector<float> v = a.values;
    // Here a.frame < frame < b.frame, so the division below is never by zero. Between 0 at frame
    // 10 and 100 at frame 20, frame 15 gives t = 0.5 and the value 50. Before the first keyframe
    // the first value holds.
    if (frame > a.frame && k + 1 < track.frames.size() && a.tween) {
        const TimelineKeyframe& b = track.frames[k + 1];
        float t = static_cast<float>(frame - a.frame) / static_cast<float>(b.frame - a.frame);
        if (a.ease != Ease::Linear) t = easeValue(a.ease, t);
        for (std::size_t j = 0; j < v.size() && j < b.values.size(); ++j) v[j] += (b.values[j] - v[j]) * t;
    }
    auto val = [&v](std::size_t j) { return j < v.size() ? v[j] : 0.0f; };

    switch (track.property) {
    case TimelineProperty::Position: node->setPosition(Vec2(val(0), val(1))); break;
    case TimelineProperty::Scale:
        node->setScaleX(val(0));
        // A single value scales both axes.
        node->setScaleY(v.size() > 1 ? val(1) : val(0));
        break;
    case TimelineProperty::Rotation: node->setRotation(val(0)); break;
    case TimelineProperty::Opacity: node->setOpacity(toByte(val(0))); break;
    // Reads the keyframe itself, not the tweened value, so visibility switches only on keyframes.
    case TimelineProperty::Visible: node->setVisible(a.values.empty() || a.values[0] != 0); break;
    case TimelineProperty::Color:
        node->setColor(Color3B(toByte(val(0)), toByte(val(1)), toByte(val(2))));
        break;
    case TimelineProperty::Picture:
        // Loads a picture only when the keyframe changes, not on every frame it covers.
        if (lastPicture_[index] == static_cast<long>(k)) break;
        lastPicture_[index] = static_cast<long>(k);
        if (auto* s = dynamic_cast<Sprite*>(node))
            s->setPicture(a.text);
        else if (auto* i = dynamic_cast<ImageWidget*>(node))
            i->loadPicture(a.text);
        else if (auto* b = dynamic_cast<Button*>(node))
            b->setNormalPicture(a.text);
        break;
    case TimelineProperty::Event: break;
    }
}

} // namespace engine
