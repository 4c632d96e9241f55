/*
 * Reads particle settings from a property list or from JSON into one structure. readFile() chooses
 * the parser by the file's ending and afterwards prefers a picture lying beside the file. Both
 * parsers fill a local object, pass it through the same validate() and copy it to the output only
 * at the end, so a refused file leaves the caller's settings as they were.
 */
#include "engine/skeleton/ParticleSettings.h"

#include <cmath>
#include <exception>

#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/PropertyValue.h"

namespace engine {
namespace {

using json_fields::Json;

// Blend factors of the property-list format are written as GL enum values.
bool glFactor(int64_t value, BlendFactor& out) {
    // An unlisted value leaves the output unchanged and gives false, so the caller picks the
    // replacement.
    switch (value) {
    case 0: out = BlendFactor::Zero; return true;
    case 1: out = BlendFactor::One; return true;
    case 0x300: out = BlendFactor::SrcColor; return true;
    case 0x301: out = BlendFactor::OneMinusSrcColor; return true;
    case 0x302: out = BlendFactor::SrcAlpha; return true;
    case 0x303: out = BlendFactor::OneMinusSrcAlpha; return true;
    case 0x304: out = BlendFactor::DstAlpha; return true;
    case 0x305: out = BlendFactor::OneMinusDstAlpha; return true;
    case 0x306: out = BlendFactor::DstColor; return true;
    case 0x307: out = BlendFactor::OneMinusDstColor; return true;
    default: return false;
    }
}

// Texels are premultiplied, so a straight-alpha source factor becomes one.
BlendFunc forPremultiplied(BlendFunc b) {
    // Multiplying by alpha a second time would darken translucent texels: white at half alpha is
    // stored as 0.5 and would be drawn as 0.25. The destination factor stays as it is.
    if (b.src == BlendFactor::SrcAlpha) b.src = BlendFactor::One;
    return b;
}

// Stops at the first broken rule and describes it in the error text. It also changes the settings,
// by bringing a negative duration to one value.
bool validate(ParticleSettings& s, std::string& error) {
    // The upper limit suits the emitter's 16-bit indices: 16000 particles with four corners each
    // make 64000 vertices, below 65536.
    if (s.maxParticles <= 0 || s.maxParticles > 16000) {
        error = "particle count out of range";
        return false;
    }
    // NaN passes this test, as comparisons with it are false. The next check catches it for the
    // rate, the list of values for the life.
    if (s.life < 0 || s.emissionRate < 0) {
        error = "negative life or emission rate";
        return false;
    }
    if (!(s.emissionRate <= ParticleSettings::kMaxEmissionRate)) { // NaN too
        error = "emission rate not a number or above 1000000 a second";
        return false;
    }
    // Infinity or NaN (a number beyond a float in either format) would turn
    // positions, sizes and colours into NaN.
    const float values[] = {s.duration,
                            s.life,
                            s.lifeVariance,
                            s.angle,
                            s.angleVariance,
                            s.speed,
                            s.speedVariance,
                            s.gravity.x,
                            s.gravity.y,
                            s.radialAcceleration,
                            s.radialAccelerationVariance,
                            s.tangentialAcceleration,
                            s.tangentialAccelerationVariance,
                            s.positionVariance.x,
                            s.positionVariance.y,
                            s.startSize,
                            s.startSizeVariance,
                            s.endSize,
                            s.endSizeVariance,
                            s.startColor.r,
                            s.startColor.g,
                            s.startColor.b,
                            s.startColor.a,
                            s.startColorVariance.r,
                            s.startColorVariance.g,
                            s.startColorVariance.b,
                            s.startColorVariance.a,
                            s.endColor.r,
                            s.endColor.g,
                            s.endColor.b,
                            s.endColor.a,
                            s.endColorVariance.r,
                            s.endColorVariance.g,
                            s.endColorVariance.b,
                            s.endColorVariance.a,
                            s.startSpin,
                            s.startSpinVariance,
                            s.endSpin,
                            s.endSpinVariance};
    // A new float setting must be added to the list above to be covered. The emission rate is left
    // out because the earlier checks already hold it between 0 and the maximum.
    for (float v : values) {
        if (!std::isfinite(v)) {
            error = "a value is not a finite number";
            return false;
        }
    }
    // Negative means endless, so -5 and -0.5 both become -1, the value setDuration() stores as
    // well.
    if (s.duration < 0) s.duration = -1;
    return true;
}

} // namespace

bool ParticleSettings::readFile(const std::string& path, ParticleSettings& out) {
    // The ending is compared with its case, so a name in ".PLIST" is read as JSON.
    const bool plist = path.size() >= 6 && path.compare(path.size() - 6, 6, ".plist") == 0;
    ParticleSettings s;
    bool ok = false;
    if (plist) {
        // Asked first so that a missing file gets its own message instead of the one about the
        // dictionary.
        if (!Files::instance().exists(path)) {
            log("Failed to load particles '%s': no such file", path.c_str());
            return false;
        }
        const PropertyValue root = PropertyList::read(path);
        if (root.kind() != PropertyValue::Kind::Dictionary) {
            log("Failed to load particles '%s': not a property-list dictionary", path.c_str());
            return false;
        }
        ok = fromPropertyList(root, path, s);
    } else {
        std::string text;
        if (!Files::instance().readText(path, text)) {
            log("Failed to load particles '%s': no such file", path.c_str());
            return false;
        }
        ok = fromJson(text, path, s);
    }
    // The parsers have already logged the reason.
    if (!ok) return false;
    // A picture beside the file wins over one found through the search paths.
    const size_t slash = path.find_last_of('/');
    if (!s.texturePath.empty() && slash != std::string::npos &&
        s.texturePath.find('/') == std::string::npos) {
        // For "fx/fire.plist" naming "spark.png" this tries "fx/spark.png". A picture name with a
        // slash, or a settings path without a folder, skips this step, and a name not found here
        // stays as written.
        const std::string beside = path.substr(0, slash + 1) + s.texturePath;
        if (Files::instance().exists(beside)) s.texturePath = beside;
    }
    out = s;
    return true;
}

bool ParticleSettings::fromPropertyList(const PropertyValue& dictionary, const std::string& nameForLog,
                                        ParticleSettings& out) try {
    const PropertyValue::Dictionary& d = dictionary.asDictionary();
    auto has = [&](const char* key) { return d.count(key) != 0; };
    // A missing key gives the fallback without any message.
    auto real = [&](const char* key, float fallback) {
        auto it = d.find(key);
        return it == d.end() ? fallback : static_cast<float>(it->second.asDouble());
    };
    // Builds the four key names from the prefix: "startColor" reads "startColorRed",
    // "startColorGreen" and so on. Each channel falls back on its own, so a file may give only
    // some of them.
    auto color = [&](const char* prefix, ParticleColor fallback) {
        const std::string p = prefix;
        return ParticleColor{real((p + "Red").c_str(), fallback.r), real((p + "Green").c_str(), fallback.g),
                             real((p + "Blue").c_str(), fallback.b), real((p + "Alpha").c_str(), fallback.a)};
    };
    ParticleSettings s;
    // These two are the only required keys; the emission rate may be derived from them.
    if (!has("maxParticles") || !has("particleLifespan")) {
        log("Failed to load particles '%s': missing maxParticles or particleLifespan", nameForLog.c_str());
        return false;
    }
    const int64_t count = d.at("maxParticles").asInt();
    // The range is tested on the 64-bit value, because narrowing first could turn 4294967297 into
    // 1.
    s.maxParticles = count >= 1 && count <= 16000 ? static_cast<int>(count) : 0; // 0 is refused below
    s.duration = real("duration", -1);
    // Without an explicit rate, the life sets it: 200 particles living 4 seconds give 50 a second.
    // A life of zero cannot be divided by, so the count itself becomes the rate.
    s.life = real("particleLifespan", 1);
    s.lifeVariance = real("particleLifespanVariance", 0);
    // The format keeps as many particles alive as it allows at a steady rate.
    s.emissionRate = has("emissionRate") ? real("emissionRate", 0)
                     : s.life > 0        ? s.maxParticles / s.life
                                         : static_cast<float>(s.maxParticles);
    // The default of 90 degrees sends particles along positive y.
    s.angle = real("angle", 90);
    s.angleVariance = real("angleVariance", 0);
    s.speed = real("speed", 0);
    s.speedVariance = real("speedVariance", 0);
    s.gravity = Vec2(real("gravityx", 0), real("gravityy", 0));
    s.radialAcceleration = real("radialAcceleration", 0);
    // The key spellings are uneven, "radialAccelVariance" beside "radialAcceleration". A mistyped
    // key here would quietly read as its fallback.
    s.radialAccelerationVariance = real("radialAccelVariance", 0);
    s.tangentialAcceleration = real("tangentialAcceleration", 0);
    s.tangentialAccelerationVariance = real("tangentialAccelVariance", 0);
    s.positionVariance = Vec2(real("sourcePositionVariancex", 0), real("sourcePositionVariancey", 0));
    s.startSize = real("startParticleSize", 16);
    s.startSizeVariance = real("startParticleSizeVariance", 0);
    // The default of -1 tells the emitter to keep each particle's start size, so a negative value
    // must reach it unchanged.
    s.endSize = real("finishParticleSize", -1);
    s.endSizeVariance = real("finishParticleSizeVariance", 0);
    s.startColor = color("startColor", {1, 1, 1, 1});
    s.startColorVariance = color("startColorVariance", {0, 0, 0, 0});
    s.endColor = color("finishColor", {1, 1, 1, 1});
    s.endColorVariance = color("finishColorVariance", {0, 0, 0, 0});
    s.startSpin = real("rotationStart", 0);
    s.startSpinVariance = real("rotationStartVariance", 0);
    s.endSpin = real("rotationEnd", 0);
    s.endSpinVariance = real("rotationEndVariance", 0);
    auto tex = d.find("textureFileName");
    if (tex != d.end()) s.texturePath = tex->second.asString();
    // The factors start as straight alpha, which serves files that name no blending.
    BlendFunc b = BlendFunc::straightAlpha();
    if (has("blendFuncSource") && !glFactor(d.at("blendFuncSource").asInt(), b.src))
        b.src = BlendFactor::SrcAlpha;
    if (has("blendFuncDestination") && !glFactor(d.at("blendFuncDestination").asInt(), b.dst))
        b.dst = BlendFactor::OneMinusSrcAlpha;
    // Done after both factors are settled, so a source factor that was read, left out or replaced
    // is converted alike.
    s.blend = forPremultiplied(b);
    std::string error;
    if (!validate(s, error)) {
        log("Failed to load particles '%s': %s", nameForLog.c_str(), error.c_str());
        return false;
    }
    out = s;
    return true;
} catch (const std::exception& e) {
    // Whatever the JSON library or an allocation throws refuses the file.
    log("Failed to load particles '%s': %s", nameForLog.c_str(), e.what());
    return false;
}

// No key is required here: an absent one keeps the default of the settings object. A value of the
// wrong shape is noted in one shared error text and reading goes on; the check at the end then
// refuses the file with a single log line.
bool ParticleSettings::fromJson(const std::string& text, const std::string& nameForLog,
                                ParticleSettings& out) try {
    // The false argument makes the parser return a discarded value for broken text instead of
    // throwing, so that case gets its own message.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log("Failed to load particles '%s': not a JSON object", nameForLog.c_str());
        return false;
    }
    std::string error;
    auto real = [&](const char* key, float& v) { json_fields::readNumber(root, key, v, error); };
    auto pair = [&](const char* key, Vec2& v) {
        auto it = root.find(key);
        if (it == root.end()) return;
        // The size is tested before the elements are touched, and exactly two numbers are
        // accepted.
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            v = Vec2((*it)[0].get<float>(), (*it)[1].get<float>());
        else if (error.empty())
            error = std::string("'") + key + "' is not a pair of numbers";
    };
    auto color = [&](const char* key, ParticleColor& c) {
        auto it = root.find(key);
        if (it == root.end()) return;
        bool ok = it->is_array() && it->size() == 4;
        // The loop stops at the first element that is not a number, and a wrong size keeps it from
        // indexing the array at all.
        for (size_t i = 0; ok && i < 4; ++i) ok = (*it)[i].is_number();
        if (ok)
            c = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
        else if (error.empty())
            error = std::string("'") + key + "' is not four numbers";
    };
    ParticleSettings s;
    // The count passes through a float because the number reader takes one; starting from the
    // default keeps it when the key is absent.
    float count = static_cast<float>(s.maxParticles);
    real("maxParticles", count);
    // The range is tested before the cast, since converting a float too large for an int is
    // undefined. NaN fails both comparisons and gives 0, while a fraction is cut off: 99.7 becomes
    // 99.
    s.maxParticles = count >= 1 && count <= 16000 ? static_cast<int>(count) : 0; // 0 is refused below
    real("duration", s.duration);
    real("emissionRate", s.emissionRate);
    real("life", s.life);
    real("lifeVariance", s.lifeVariance);
    real("angle", s.angle);
    real("angleVariance", s.angleVariance);
    real("speed", s.speed);
    real("speedVariance", s.speedVariance);
    pair("gravity", s.gravity);
    real("radialAcceleration", s.radialAcceleration);
    real("radialAccelerationVariance", s.radialAccelerationVariance);
    real("tangentialAcceleration", s.tangentialAcceleration);
    real("tangentialAccelerationVariance", s.tangentialAccelerationVariance);
    pair("positionVariance", s.positionVariance);
    real("startSize", s.startSize);
    real("startSizeVariance", s.startSizeVariance);
    real("endSize", s.endSize);
    real("endSizeVariance", s.endSizeVariance);
    color("startColor", s.startColor);
    color("startColorVariance", s.startColorVariance);
    color("endColor", s.endColor);
    color("endColorVariance", s.endColorVariance);
    real("startSpin", s.startSpin);
    real("startSpinVariance", s.startSpinVariance);
    real("endSpin", s.endSpin);
    real("endSpinVariance", s.endSpinVariance);
    // The key is looked up first because a constant JSON object must not be indexed with a missing
    // key.
    if (root.contains("texture")) {
        if (root["texture"].is_string())
            s.texturePath = root["texture"].get<std::string>();
        else if (error.empty())
            error = "'texture' is not a picture path";
    }
    if (root.contains("blend")) {
        const std::string b = root["blend"].is_string() ? root["blend"].get<std::string>() : "";
        // The names map straight to factors for premultiplied texels, so the conversion used for
        // property lists is not needed here.
        if (b == "normal")
            s.blend = BlendFunc::premultipliedAlpha();
        else if (b == "additive")
            s.blend = {BlendFactor::One, BlendFactor::One};
        else if (error.empty())
            error = "'blend' is neither \"normal\" nor \"additive\"";
    }
    // Validation runs only when reading found no error, so the message about a malformed key is
    // not overwritten. Its result can be ignored because a failure always sets the error text.
    if (error.empty()) validate(s, error);
    if (!error.empty()) {
        log("Failed to load particles '%s': %s", nameForLog.c_str(), error.c_str());
        return false;
    }
    out = s;
    return true;
} catch (const std::exception& e) {
    // Whatever the JSON library or an allocation throws refuses the file.
    log("Failed to load particles '%s': %s", nameForLog.c_str(), e.what());
    return false;
}

} // namespace engine
