// Reading optional fields of a JSON object, shared by the engine's file
// readers (skeletons, armatures, particles). Only the engine's sources
// include it: the JSON library is not part of the engine's interface.
#pragma once

#ifndef GARDENROBE_ENGINE_SOURCES
#error "engine/base/JsonFields.h is the engine's own: only engine sources (and engine tests) may include it"
#endif

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

namespace engine::json_fields {

using Json = nlohmann::json;

// Parses text into out. Never throws: damaged text, a number beyond the
// double range (which the library throws for even when asked not to throw on
// errors elsewhere) and a failed allocation all answer false, with why set to
// what a log line should say.
inline bool parseJson(const std::string& text, Json& out, std::string& why) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        why = "not valid JSON (byte " + std::to_string(e.byte) + ")";
    } catch (const Json::out_of_range&) {
        why = "not valid JSON (a number beyond the double range)";
    } catch (const std::exception& e) {
        why = std::string("not valid JSON (") + e.what() + ")";
    }
    out = Json();
    return false;
}

// The number under key, or fallback when it is missing or not a number.
inline float numberOr(const Json& o, const char* key, float fallback) {
    if (!o.is_object()) return fallback;
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<float>() : fallback;
}

// The text under key, or fallback when it is missing or not a text.
inline std::string textOr(const Json& o, const char* key, const std::string& fallback = "") {
    if (!o.is_object()) return fallback;
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A missing key leaves out alone and answers true; a value that is not a
// number answers false and, unless error already says something, says so.
inline bool readNumber(const Json& o, const char* key, float& out, std::string& error) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number()) {
        if (error.empty()) error = std::string("'") + key + "' is not a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

} // namespace engine::json_fields
