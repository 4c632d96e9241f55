// What a particle effect file describes: how many particles, for how long
// and how fast they are emitted, how long they live and how they move,
// grow, turn and change colour. Read from our own JSON format or from the
// common property-list particle format.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class PropertyValue;

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1; // 0 to 1
};

struct ParticleSettings {
    // Faster emission is refused: a frame would emit more than the largest
    // effect can hold, and a non-finite rate never stops counting.
    static constexpr float kMaxEmissionRate = 1e6f;

    int maxParticles = 100;              // alive at once
    float duration = -1;                 // seconds of emission; -1 emits until stopped
    float emissionRate = 10;             // particles a second
    float life = 1, lifeVariance = 0;    // seconds
    float angle = 90, angleVariance = 0; // degrees, counter-clockwise from +x
    float speed = 0, speedVariance = 0;  // points a second
    Vec2 gravity;                        // points a second squared
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    Vec2 positionVariance; // emission box half-extents, points
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0; // -1: keeps the start size
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor endColor, endColorVariance{0, 0, 0, 0};
    float startSpin = 0, startSpinVariance = 0; // degrees, clockwise
    float endSpin = 0, endSpinVariance = 0;
    std::string texturePath; // resolved against the file's folder first
    BlendFunc blend = BlendFunc::premultipliedAlpha();

    // By the file's extension: ".plist" the property-list format, otherwise
    // our JSON format. False (and a log line) when missing or damaged.
    static bool readFile(const std::string& path, ParticleSettings& out);
    static bool fromJson(const std::string& text, const std::string& nameForLog, ParticleSettings& out);
    static bool fromPropertyList(const PropertyValue& dictionary, const std::string& nameForLog,
                                 ParticleSettings& out);
};

} // namespace engine
