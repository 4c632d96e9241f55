/*
 * Turns the JSON text of an armature into a read-only model, or refuses it as a whole with one log
 * line. Bones are read first, because movements are checked against them by name. Helpers report a
 * problem through an error string, which parse turns into the log line and a null result. The
 * lookups at the end serve both the checks during parsing and later callers.
 */
#include "engine/skeleton/ArmatureModel.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using json_fields::Json;
using json_fields::textOr;

// A number beyond a float (it reads as infinity) is refused: poses would
// turn NaN.
bool number(const Json& o, const char* key, float& out, std::string& error) {
    if (!json_fields::readNumber(o, key, out, error)) return false;
    // Tests the value after its conversion to float: 1e39 is a valid JSON number but too large for
    // a float.
    if (std::isfinite(out)) return true;
    error = std::string("'") + key + "' is beyond the range of a float";
    return false;
}

bool integer(const Json& o, const char* key, int& out, std::string& error) {
    auto it = o.find(key);
    // A missing key is no error; out keeps the default the caller put there.
    if (it == o.end()) return true;
    // The JSON library stores 3.0 as a floating-point number, so it is refused here although its
    // value is whole.
    if (!it->is_number_integer()) {
        error = std::string("'") + key + "' is not a whole number";
        return false;
    }
    out = it->get<int>();
    return true;
}

// The keys of a movement's bones, each bone's sorted by time, into
// motion.bones; false, with why set, when they are damaged.
bool readKeyedBones(const Json& keyed, const ArmatureModel& model, ArmatureMotion& motion, std::string& why) {
    const std::string movement = "movement '" + motion.name + "'";
    if (!keyed.is_object()) {
        why = movement + ": 'bones' is not an object";
        return false;
    }
    for (auto it = keyed.begin(); it != keyed.end(); ++it) {
        // The pointer goes into the model's bone vector, which is complete by now and no longer
        // moves its elements.
        const ArmatureBoneData* bone = model.boneData(it.key());
        if (!bone) {
            why = movement + " keys an unknown bone '" + it.key() + "'";
            return false;
        }
        if (!it->is_array()) {
            why = movement + ": keys of '" + it.key() + "' are not a list";
            return false;
        }
        std::vector<ArmatureKey> keys;
        for (const Json& k : *it) {
            if (!k.is_object()) {
                why = movement + ": a key is not an object";
                return false;
            }
            ArmatureKey key;
            // A key that names no display shows the bone's setup display rather than display 0.
            key.display = bone->display;
            std::string error;
            if (!number(k, "time", key.time, error) || !number(k, "x", key.x, error) ||
                !number(k, "y", key.y, error) || !number(k, "rotation", key.rotation, error) ||
                !number(k, "scaleX", key.scaleX, error) || !number(k, "scaleY", key.scaleY, error) ||
                !number(k, "opacity", key.opacity, error) || !integer(k, "display", key.display, error)) {
                why = movement + ": " + error;
                return false;
            }
            keys.push_back(key);
        }
        // Keys may stand in any order in the file. The stable sort keeps file order among equal
        // times, so keys at 0.5, 0.2 and 0.5 become 0.2, then the two at 0.5 as they were written.
        // The times are finite, which the comparison needs for a consistent order.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const ArmatureKey& a, const ArmatureKey& b) { return a.time < b.time; });
        motion.bones[it.key()] = std::move(keys);
    }
    return true;
}

} // namespace

std::shared_ptr<const ArmatureModel> ArmatureModel::readFile(const std::string& path) {
    std::string content;
    if (!Files::instance().readText(path, content)) {
        log("Failed to load armature '%s': no such file", path.c_str());
        return nullptr;
    }
    return parse(content, path);
}

std::shared_ptr<const ArmatureModel> ArmatureModel::parse(const std::string& content,
                                                          const std::string& nameForLog) try {
    // With exceptions turned off, a syntax error yields a discarded value, which the check below
    // refuses. Other exceptions, such as a failed allocation, reach the handler at the end of the
    // function.
    const Json root = Json::parse(content, nullptr, false);
    auto model = std::make_shared<ArmatureModel>();
    std::string error;
    // Returns a plain nullptr, which converts to the function's result type, so a refusal is a
    // single return statement. The partly filled model is freed on the way out.
    auto failed = [&](const std::string& why) {
        log("Failed to load armature '%s': %s", nameForLog.c_str(), why.c_str());
        return nullptr;
    };
    if (root.is_discarded() || !root.is_object()) return failed("not a JSON object");
    model->name_ = textOr(root, "name");

    auto bones = root.find("bones");
    // An armature needs at least one bone, so an empty list is refused like a missing one.
    if (bones == root.end() || !bones->is_array() || bones->empty()) return failed("no bones");
    for (const Json& b : *bones) {
        if (!b.is_object()) return failed("a bone is not an object");
        ArmatureBoneData d;
        d.name = textOr(b, "name");
        d.parent = textOr(b, "parent");
        if (d.name.empty()) return failed("a bone has no name");
        // Names must be unique because boneData, parents and movement keys all find a bone by
        // name.
        if (model->boneData(d.name)) return failed("bone '" + d.name + "' appears twice");
        // The parent must already have been read. This gives the parents-first order that
        // ArmatureNode relies on when it builds the tree, and it rules out cycles: a bone naming
        // itself is refused as well, since it is not in the list yet.
        if (!d.parent.empty() && !model->boneData(d.parent))
            return failed("bone '" + d.name + "' has an unknown parent '" + d.parent + "'");
        if (!number(b, "x", d.x, error) || !number(b, "y", d.y, error) ||
            !number(b, "rotation", d.rotation, error) || !number(b, "scaleX", d.scaleX, error) ||
            !number(b, "scaleY", d.scaleY, error) || !integer(b, "z", d.z, error) ||
            !integer(b, "display", d.display, error))
            return failed("bone '" + d.name + "': " + error);
        if (b.contains("displays")) {
            if (!b["displays"].is_array()) return failed("bone '" + d.name + "': 'displays' is not a list");
            for (const Json& p : b["displays"]) {
                if (!p.is_string()) return failed("bone '" + d.name + "': a display is not a picture path");
                d.displays.push_back(p.get<std::string>());
            }
        }
        // An index outside the list falls back to the first picture, or to -1 when there are none.
        // With three pictures, 7 becomes 0 and an explicit -1 stays. A bone without pictures that
        // leaves out the index has the default 0, which becomes -1.
        if (d.display < -1 || d.display >= static_cast<int>(d.displays.size()))
            d.display = d.displays.empty() ? -1 : 0;
        model->bones_.push_back(std::move(d));
    }

    // Movements are optional; a model without them has only its setup pose.
    auto motions = root.find("movements");
    if (motions != root.end()) {
        if (!motions->is_array()) return failed("'movements' is not a list");
        for (const Json& m : *motions) {
            if (!m.is_object()) return failed("a movement is not an object");
            ArmatureMotion motion;
            motion.name = textOr(m, "name");
            if (motion.name.empty()) return failed("a movement has no name");
            if (!number(m, "duration", motion.duration, error) || motion.duration < 0)
                return failed("movement '" + motion.name + "': bad duration");
            if (m.contains("loop")) {
                if (!m["loop"].is_boolean())
                    return failed("movement '" + motion.name + "': 'loop' is not true or false");
                motion.loop = m["loop"].get<bool>();
            }
            // The message from readKeyedBones already names the movement, so it is passed on
            // unchanged.
            if (m.contains("bones") && !readKeyedBones(m["bones"], *model, motion, error))
                return failed(error);
            model->motions_.push_back(std::move(motion));
        }
    }
    return model;
} catch (const std::exception& e) {
    // Whatever the JSON library or an allocation throws refuses the file.
    log("Failed to load armature '%s': %s", nameForLog.c_str(), e.what());
    return nullptr;
}

// A linear search. The pointer stays valid as long as the finished model does; while parse is
// still adding bones, it may be used only before the next one is added.
const ArmatureBoneData* ArmatureModel::boneData(const std::string& boneName) const {
    for (const auto& b : bones_)
        if (b.name == boneName) return &b;
    return nullptr;
}

// Movement names are not checked for duplicates; the first one in file order is found.
const ArmatureMotion* ArmatureModel::motion(const std::string& motionName) const {
    for (const auto& m : motions_)
        if (m.name == motionName) return &m;
    return nullptr;
}

} // namespace engine
