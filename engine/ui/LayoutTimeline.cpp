// The timeline part of a layout document: named animations over frame
// ranges and keyed tracks of node properties.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/LayoutDocument.h"

namespace engine::layout_document {

namespace {

// Matching is exact and case-sensitive. On a miss `out` is left untouched, so the caller's
// keyframe keeps the ease it was constructed with, and the caller decides whether to log.
bool easeByName(const std::string& name, Ease& out) {
    static const std::pair<const char*, Ease> kEases[] = {{"linear", Ease::Linear},
                                                          {"in", Ease::In},
                                                          {"out", Ease::Out},
                                                          {"inOut", Ease::InOut},
                                                          {"sineIn", Ease::SineIn},
                                                          {"sineOut", Ease::SineOut},
                                                          {"sineInOut", Ease::SineInOut},
                                                          {"backIn", Ease::BackIn},
                                                          {"backOut", Ease::BackOut},
                                                          {"backInOut", Ease::BackInOut},
                                                          {"bounceOut", Ease::BounceOut},
                                                          {"elasticOut", Ease::ElasticOut}};
    for (const auto& [key, value] : kEases) {
        if (name == key) {
            out = value;
            return true;
        }
    }
    return false;
}

// Same contract as easeByName, but here a miss costs more: without a known property the values of
// a track have no meaning, so timelineFromDocument drops the whole track.
bool propertyByName(const std::string& name, TimelineProperty& out) {
    static const std::pair<const char*, TimelineProperty> kProps[] = {
        {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
        {"visible", TimelineProperty::Visible},   {"color", TimelineProperty::Color},
        {"picture", TimelineProperty::Picture},   {"event", TimelineProperty::Event}};
    for (const auto& [key, value] : kProps) {
        if (name == key) {
            out = value;
            return true;
        }
    }
    return false;
}

} // namespace

// Builds the timeline leniently: a bad animation, track or keyframe is dropped on its own and the
// rest is kept. Null comes back only when there is no timeline or it is not an object; an empty
// object still yields data with duration 0.
std::shared_ptr<TimelineData> timelineFromDocument(const json& doc, const std::string& source) {
    // The contains test must come first, because operator[] on a const json may not be asked for a
    // missing key. An absent or null timeline is normal and is not logged.
    if (!doc.contains("timeline") || doc["timeline"].is_null()) return nullptr;
    const json& t = doc["timeline"];
    if (!t.is_object()) {
        log("Layout '%s': the timeline is not a JSON object; ignored", source.c_str());
        return nullptr;
    }
    auto data = std::make_shared<TimelineData>();
    Fields tf(t, source, "timeline");
    // Highest frame used by any accepted animation or keyframe; it becomes the lower bound for the
    // duration at the end.
    int lastFrame = 0;
    if (const json* anims = tf.array("animations")) {
        for (const json& a : *anims) {
            if (!a.is_object()) continue;
            Fields af(a, source, "timeline");
            TimelineAnimation anim;
            // start == end passes, giving a range of a single frame. Both ends are required, and a
            // negative start is refused.
            if (!af.text("name", anim.name) || !af.integer("start", anim.start) ||
                !af.integer("end", anim.end) || anim.start < 0 || anim.end < anim.start) {
                log("Layout '%s': an animation needs a name and a frame range start <= end; skipped",
                    source.c_str());
                continue;
            }
            // Updated only after the checks, so a rejected animation cannot lengthen the timeline.
            lastFrame = std::max(lastFrame, anim.end);
            data->animations.push_back(anim);
        }
    }
    if (const json* tracks = tf.array("tracks")) {
        for (const json& tr : *tracks) {
            if (!tr.is_object()) continue;
            Fields trf(tr, source, "timeline");
            TimelineTrack track;
            std::string property;
            // The result is not checked: a track without a target is still kept, with whatever
            // name the field started with.
            trf.text("target", track.target);
            if (!trf.text("property", property) || !propertyByName(property, track.property)) {
                log("Layout '%s': timeline track of '%s' has an unknown property '%s'; skipped",
                    source.c_str(), track.target.c_str(), property.c_str());
                continue;
            }
            const json* frames = trf.array("frames");
            // No frames array means no track at all, whereas an array whose entries are all
            // rejected still adds a track with no keyframes.
            if (!frames) continue;
            for (const json& k : *frames) {
                if (!k.is_object()) continue;
                Fields kf(k, source, track.target);
                TimelineKeyframe key;
                // A keyframe without a usable frame number, or with a negative one, is dropped
                // without a log line.
                if (!kf.integer("frame", key.frame) || key.frame < 0) continue;
                kf.boolean("tween", key.tween);
                std::string ease;
                if (kf.text("ease", ease) && !easeByName(ease, key.ease)) {
                    log("Layout '%s': unknown ease '%s'; linear used", source.c_str(), ease.c_str());
                }
                // Numbers and booleans become one float (true is 1, false is 0), a string goes to
                // key.text, and an array fills key.values. A keyframe with no value is still kept,
                // with nothing added to either.
                if (k.contains("value")) {
                    const json& v = k["value"];
                    if (v.is_number())
                        key.values.push_back(v.get<float>());
                    else if (v.is_boolean())
                        key.values.push_back(v.get<bool>() ? 1.0f : 0.0f);
                    else if (v.is_string())
                        key.text = v.get<std::string>();
                    else if (v.is_array()) {
                        for (const json& x : v) {
                            // Entries that are not numbers are left out and later ones move up:
                            // [1, "x", 3] gives the values 1 and 3.
                            if (x.is_number()) key.values.push_back(x.get<float>());
                        }
                    }
                }
                // A uniform scale is the same on both axes.
                if (track.property == TimelineProperty::Scale && key.values.size() == 1) {
                    key.values.push_back(key.values[0]);
                }
                lastFrame = std::max(lastFrame, key.frame);
                track.frames.push_back(key);
            }
            // The file may list keyframes in any order; after this they ascend by frame. The sort
            // is stable, so keyframes sharing a frame stay in file order.
            std::stable_sort(
                track.frames.begin(), track.frames.end(),
                [](const TimelineKeyframe& a, const TimelineKeyframe& b) { return a.frame < b.frame; });
            data->tracks.push_back(std::move(track));
        }
    }
    data->duration = lastFrame;
    int duration = 0;
    // A stated duration can only extend the timeline. With a last frame of 60, a duration of 90 is
    // taken, while 40 is ignored and 60 stays.
    if (tf.integer("duration", duration) && duration >= lastFrame) data->duration = duration;
    return data;
}

} // namespace engine::layout_document
