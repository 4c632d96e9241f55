// The parts of the layout reader that its sources share: typed reads of a
// node's JSON fields and the timeline of a layout document. Only the layout
// reader's sources include it: the JSON library is not part of the engine's
// interface.
#pragma once

#ifndef GARDENROBE_ENGINE_SOURCES
#error "engine/ui/LayoutDocument.h is the engine's own: only engine sources (and engine tests) may include it"
#endif

#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/ui/Timeline.h"

namespace engine::layout_document {

using json = nlohmann::json;

// Typed reads of a node's fields; a field of the wrong type is reported and
// left at its default.
class Fields {
public:
    Fields(const json& j, const std::string& source, const std::string& node)
        : j_(j), source_(source), node_(node) {}

    bool has(const char* key) const { return j_.contains(key) && !j_[key].is_null(); }

    bool number(const char* key, float& out) const {
        if (!has(key)) return false;
        if (!j_[key].is_number()) return wrong(key);
        out = j_[key].get<float>();
        return true;
    }
    bool integer(const char* key, int& out) const {
        if (!has(key)) return false;
        if (!j_[key].is_number_integer()) return wrong(key);
        const long long v = j_[key].get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return wrong(key);
        out = static_cast<int>(v);
        return true;
    }
    bool boolean(const char* key, bool& out) const {
        if (!has(key)) return false;
        if (!j_[key].is_boolean()) return wrong(key);
        out = j_[key].get<bool>();
        return true;
    }
    bool text(const char* key, std::string& out) const {
        if (!has(key)) return false;
        if (!j_[key].is_string()) return wrong(key);
        out = j_[key].get<std::string>();
        return true;
    }
    // An array of exactly n numbers.
    bool numbers(const char* key, std::size_t n, float* out) const {
        if (!has(key)) return false;
        const json& v = j_[key];
        if (!v.is_array() || v.size() != n) return wrong(key);
        for (std::size_t i = 0; i < n; ++i) {
            if (!v[i].is_number()) return wrong(key);
        }
        for (std::size_t i = 0; i < n; ++i) out[i] = v[i].get<float>();
        return true;
    }
    bool vec2(const char* key, Vec2& out) const {
        float v[2];
        if (!numbers(key, 2, v)) return false;
        out = Vec2(v[0], v[1]);
        return true;
    }
    bool size(const char* key, Size& out) const {
        float v[2];
        if (!numbers(key, 2, v)) return false;
        out = Size(std::max(0.0f, v[0]), std::max(0.0f, v[1]));
        return true;
    }
    bool color3(const char* key, Color3B& out) const {
        float v[3];
        if (!numbers(key, 3, v)) return false;
        out = Color3B(byte(v[0]), byte(v[1]), byte(v[2]));
        return true;
    }
    bool color4(const char* key, Color4B& out) const {
        const json* v = has(key) ? &j_[key] : nullptr;
        if (!v) return false;
        float c[4] = {255, 255, 255, 255};
        if (!v->is_array() || (v->size() != 3 && v->size() != 4)) return wrong(key);
        for (std::size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_number()) return wrong(key);
            c[i] = (*v)[i].get<float>();
        }
        out = Color4B(byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]));
        return true;
    }
    const json* object(const char* key) const {
        if (!has(key)) return nullptr;
        if (!j_[key].is_object()) {
            wrong(key);
            return nullptr;
        }
        return &j_[key];
    }
    const json* array(const char* key) const {
        if (!has(key)) return nullptr;
        if (!j_[key].is_array()) {
            wrong(key);
            return nullptr;
        }
        return &j_[key];
    }
    Fields sub(const json& j) const { return Fields(j, source_, node_); }
    const std::string& source() const { return source_; }
    const std::string& nodeName() const { return node_; }

    static uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

private:
    bool wrong(const char* key) const {
        log("Layout '%s': field '%s' of node '%s' has the wrong type; ignored", source_.c_str(), key,
            node_.c_str());
        return false;
    }
    const json& j_;
    const std::string& source_;
    std::string node_;
};

// Null when the document has no timeline; a damaged timeline is reported and
// its bad parts skipped.
std::shared_ptr<TimelineData> timelineFromDocument(const json& doc, const std::string& source);

} // namespace engine::layout_document
