/*
 * Plays animations on numbered tracks, each with a current entry and a queue of followers.
 * Updating advances the clocks, starts queued entries that are due and then tells the listeners;
 * applying is a separate step that poses a skeleton from the current entries. An entry with
 * negative time is still waiting for its delay and poses nothing.
 */
#include "engine/skeleton/SkeletonTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonTimelines.h"

namespace engine {

spAnimation* SkeletonTracks::find(const std::string& name) const {
    spAnimation* a = spSkeletonData_findAnimation(data_, name.c_str());
    if (!a) log("Failed to play animation '%s': the skeleton has no animation of that name", name.c_str());
    return a;
}

void SkeletonTracks::fireEnd(int trackIndex) {
    if (onEnd_) {
        EndListener listener = onEnd_; // the listener may replace itself
        listener(trackIndex);
    }
}

bool SkeletonTracks::setAnimation(int trackIndex, const std::string& name, bool loop) {
    // Looked up before the track is touched, so an unknown name leaves the current animation and
    // queue as they were.
    spAnimation* a = find(name);
    if (!a) return false;
    Track& t = tracks_[trackIndex];
    const bool hadCurrent = t.hasCurrent;
    t.queue.clear();
    t.hasCurrent = true;
    t.current = Entry{a, loop, 0, 0, false};
    // Fired last, so the listener already sees the new animation, and t is not used again should
    // the listener clear the track.
    if (hadCurrent) fireEnd(trackIndex);
    return true;
}

bool SkeletonTracks::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    spAnimation* a = find(name);
    if (!a) return false;
    Track& t = tracks_[trackIndex];
    if (!t.hasCurrent) {
        t.hasCurrent = true;
        // On an idle track a delay of 0.5 starts the clock at -0.5. A zero or negative delay
        // starts at once, as there is nothing to overlap.
        t.current = Entry{a, loop, delay, delay > 0 ? -delay : 0, false};
        return true;
    }
    t.queue.push_back(Entry{a, loop, delay, 0, false});
    return true;
}

void SkeletonTracks::clearTrack(int trackIndex) {
    auto it = tracks_.find(trackIndex);
    if (it == tracks_.end()) return;
    const bool hadCurrent = it->second.hasCurrent;
    // Erased before the listener runs, so an animation the listener starts on this track is kept.
    tracks_.erase(it);
    if (hadCurrent) fireEnd(trackIndex);
}

void SkeletonTracks::clearTracks() {
    // Indices are gathered first because listeners may add or clear tracks while they are being
    // told.
    std::vector<int> ended;
    for (const auto& [index, t] : tracks_)
        if (t.hasCurrent) ended.push_back(index);
    tracks_.clear();
    for (int index : ended) fireEnd(index);
}

std::string SkeletonTracks::currentName(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    if (it == tracks_.end() || !it->second.hasCurrent) return "";
    return it->second.current.animation->name;
}

float SkeletonTracks::currentTime(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() || !it->second.hasCurrent ? 0 : it->second.current.time;
}

bool SkeletonTracks::currentLoops(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it != tracks_.end() && it->second.hasCurrent && it->second.current.loop;
}

std::vector<int> SkeletonTracks::activeTracks() const {
    std::vector<int> out;
    for (const auto& [index, t] : tracks_)
        if (t.hasCurrent) out.push_back(index);
    return out;
}

void SkeletonTracks::advance(int index, Track& t, float dt, std::vector<Event>& events) {
    // A queued animation can start within this step; the loop ends because
    // every pass either consumes a queued entry or leaves.
    while (t.hasCurrent) {
        Entry& e = t.current;
        const float before = e.time;
        e.time += dt;
        dt = 0;
        // Keys closer together than this count as one instant, so a loop
        // cannot report an unbounded number of rounds in one tick.
        const float d = e.animation->duration >= 1e-3f ? e.animation->duration : 0;
        if (e.time >= 0) {
            if (d <= 0) {
                if (!e.completed) {
                    e.completed = true;
                    events.push_back({true, index, 1});
                }
            } else if (e.loop) {
                // Reports every round finished in this step: with d = 2, going from 1.5 to 6.5
                // gives was 0 and now 3, hence rounds 1, 2 and 3.
                const int was = before < 0 ? 0 : static_cast<int>(std::floor(before / d));
                const int now = static_cast<int>(std::floor(e.time / d));
                for (int n = was + 1; n <= now; ++n) events.push_back({true, index, n});
            } else if (!e.completed && e.time >= d) {
                e.completed = true;
                events.push_back({true, index, 1});
            }
        }
        if (t.queue.empty()) return;
        Entry& next = t.queue.front();
        // A positive delay counts from the current entry's start; otherwise it is relative to the
        // end of its first round. With d = 2, delay 0.5 starts at 0.5, -0.5 at 1.5, and -3 is held
        // at 0.
        const float startAt = next.delay > 0 ? next.delay : std::max(0.0f, d + next.delay);
        if (e.time < startAt) return;
        // Time past the switch goes to the new entry, so long ticks do not make a chain of
        // animations drift.
        const float carried = e.time - startAt;
        Entry started = next;
        t.queue.pop_front();
        started.time = 0;
        started.completed = false;
        t.current = started;
        events.push_back({false, index, 0});
        dt = carried;
    }
}

void SkeletonTracks::update(float dt) {
    // Listeners run only after all tracks have advanced, since they may change the track map that
    // the loop is walking.
    std::vector<Event> events;
    for (auto& [index, t] : tracks_) advance(index, t, dt, events);
    for (const Event& ev : events) {
        if (ev.complete) {
            if (onComplete_) {
                CompleteListener listener = onComplete_;
                listener(ev.track, ev.loopCount);
            }
        } else {
            fireEnd(ev.track);
        }
    }
}

void SkeletonTracks::apply(spSkeleton* skeleton) const {
    if (!skeleton) return;
    // Bones without a key at this time would otherwise keep the previous pose. Slots are not
    // reset, so their colours and attachments persist until a key or other code changes them.
    spSkeleton_setBonesToSetupPose(skeleton);
    for (const auto& [index, t] : tracks_) {
        if (!t.hasCurrent || t.current.time < 0) continue;
        // Tracks are not blended: where two key the same property, the one visited later
        // overwrites the earlier.
        applySkeletonAnimation(t.current.animation, skeleton, t.current.time, t.current.loop);
    }
    spSkeleton_updateWorldTransform(skeleton);
}

} // namespace engine
