// A particle effect on the stage: emits particles at a rate for a duration
// (or until stopped), moves and fades them over their life and draws each
// as a textured quad. Particles live in the emitter's own space. With
// auto-remove set, the emitter leaves its parent once it has stopped and
// its last particle has died.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/ParticleSettings.h"

namespace engine {

class Texture;

class ParticleEmitter : public Node {
public:
    // Null (and a log line) when the file is missing or damaged. A picture
    // that cannot be loaded is logged and the particles are drawn as plain squares.
    static ParticleEmitter* create(const std::string& path);
    static ParticleEmitter* createWithSettings(const ParticleSettings& settings);
    ~ParticleEmitter() override;

    const ParticleSettings& settings() const { return settings_; }
    float duration() const { return settings_.duration; }
    void setDuration(float seconds) { settings_.duration = seconds < 0 ? -1 : seconds; }
    float emissionRate() const { return settings_.emissionRate; }
    // Held to 0 .. ParticleSettings::kMaxEmissionRate (NaN gives 0).
    void setEmissionRate(float perSecond);
    float life() const { return settings_.life; }
    void setLife(float seconds) { settings_.life = seconds; }
    float lifeVariance() const { return settings_.lifeVariance; }
    void setLifeVariance(float seconds) { settings_.lifeVariance = seconds; }
    Vec2 positionVariance() const { return settings_.positionVariance; }
    void setPositionVariance(Vec2 v) { settings_.positionVariance = v; }
    int maxParticles() const { return settings_.maxParticles; }
    BlendFunc blendFunc() const { return settings_.blend; }
    void setBlendFunc(BlendFunc blend) { settings_.blend = blend; }

    bool autoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

    // Starts over: no particles, emission from the beginning of the duration.
    void resetSystem();
    // Ends emission; living particles play out.
    void stopSystem();
    bool isActive() const { return active_; }
    std::size_t particleCount() const { return particles_.size(); }
    // Emission time so far, seconds.
    float elapsed() const { return elapsed_; }

    // The emitter's own random sequence (the C library's is the game's).
    void setRandomSeed(uint32_t seed) { random_ = seed ? seed : 1; }

    void onEnter() override;
    void update(float dt) override;
    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

    struct Particle {
        Vec2 position, velocity;
        float radial = 0, tangential = 0;
        float size = 0, sizeDelta = 0;
        float spin = 0, spinDelta = 0;
        ParticleColor color, colorDelta;
        float timeLeft = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    ParticleEmitter() = default;
    bool initWithSettings(const ParticleSettings& settings);

private:
    float random01(); // [0, 1)
    float randomMinus1To1();
    void emit();

    ParticleSettings settings_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    uint32_t random_ = 0x9e3779b9u;
    std::vector<TexturedVertex> vertices_;
    std::vector<uint16_t> indices_;
};

} // namespace engine
