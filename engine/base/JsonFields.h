// Reading optional fields of a JSON object, shared by the engine's file
// readers (skeletons, armatures, particles). Only the engine's sources
// include it: the JSON library is not part of the engine's interface.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine::json_fields {

using Json = nlohmann::json;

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
