// The animation tracks of a skeletal model: each track plays one animation
// at a time, looped or once, with further animations queued behind it.
// Tracks are applied in ascending index order, so a higher track overrides
// what a lower one keys. Completion and end are reported to listeners after
// the tick that caused them, so listeners may change the tracks freely.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonRuntime.h"

namespace engine {

class SkeletonTracks {
public:
    // After every loop of a looping animation (loopCount = loops done so
    // far) and once when a one-shot reaches its end (loopCount 1).
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
    // When an animation leaves its track: replaced, followed by a queued one, or cleared.
    using EndListener = std::function<void(int trackIndex)>;

    explicit SkeletonTracks(spSkeletonData* data) : data_(data) {}

    // Replaces the track's animation and its queue. False (and a log line)
    // for an animation the skeleton lacks.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues behind the track's last animation: it starts once that one has
    // played delay seconds, or, for delay <= 0, its duration plus delay. On
    // an empty track it starts after delay seconds (at once for delay <= 0).
    bool addAnimation(int trackIndex, const std::string& name, bool loop, float delay);
    void clearTrack(int trackIndex);
    void clearTracks();

    // Name of the animation playing on the track ("" for none), its time in
    // seconds since it started (negative while it waits for its delay).
    std::string currentName(int trackIndex) const;
    float currentTime(int trackIndex) const;
    bool currentLoops(int trackIndex) const;
    std::vector<int> activeTracks() const;

    void setCompleteListener(CompleteListener listener) { onComplete_ = std::move(listener); }
    void setEndListener(EndListener listener) { onEnd_ = std::move(listener); }

    // Advances every track by dt, then calls the listeners.
    void update(float dt);
    // Bones to the setup pose, then every started track's animation.
    void apply(spSkeleton* skeleton) const;

private:
    struct Entry {
        spAnimation* animation = nullptr;
        bool loop = false;
        float delay = 0;
        float time = 0;
        bool completed = false; // one-shot or zero-length animation reported
    };
    struct Track {
        bool hasCurrent = false;
        Entry current;
        std::deque<Entry> queue;
    };
    struct Event {
        bool complete; // else end
        int track;
        int loopCount;
    };
    spAnimation* find(const std::string& name) const;
    void advance(int index, Track& track, float dt, std::vector<Event>& events);
    void fireEnd(int trackIndex);

    spSkeletonData* data_;
    std::map<int, Track> tracks_;
    CompleteListener onComplete_;
    EndListener onEnd_;
};

} // namespace engine
