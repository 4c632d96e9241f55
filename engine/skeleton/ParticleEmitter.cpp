/*
 * Simulates particles and draws them as quads in a single call. Entering the stage schedules
 * update(), which emits new particles, ends emission when the duration is over, then ages and
 * moves the living ones. draw() rebuilds its vertex and index buffers from the particle list and
 * changes no particle. The emitter works on its own copy of the settings, so a changed life or
 * position variance shows in particles emitted afterwards.
 */
#include "engine/skeleton/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// NaN (a colour worked out from huge values) gives 0.
uint8_t toByte(float v) { return v > 0 ? static_cast<uint8_t>(std::min(v, 1.0f) * 255.0f + 0.5f) : 0; }

} // namespace

ParticleEmitter* ParticleEmitter::create(const std::string& path) {
    ParticleSettings settings;
    if (!ParticleSettings::readFile(path, settings)) return nullptr;
    return createWithSettings(settings);
}

ParticleEmitter* ParticleEmitter::createWithSettings(const ParticleSettings& settings) {
    return engine::initCreatedBy(new ParticleEmitter(), &ParticleEmitter::initWithSettings, settings);
}

bool ParticleEmitter::initWithSettings(const ParticleSettings& settings) {
    if (!Node::init()) return false;
    settings_ = settings;
    if (!settings_.texturePath.empty()) {
        texture_.reset(TextureCache::instance().load(settings_.texturePath));
        if (!texture_)
            log("Particles draw as plain squares: picture '%s' cannot be loaded",
                settings_.texturePath.c_str());
    }
    // The count must not be negative, as it would turn into a huge size. Files are checked for
    // this; settings built in code have to keep to it.
    particles_.reserve(static_cast<size_t>(settings_.maxParticles));
    return true;
}

ParticleEmitter::~ParticleEmitter() = default;

// The state must not be zero, because shifts and xors of zero stay zero; setRandomSeed() therefore
// turns 0 into 1.
float ParticleEmitter::random01() {
    // xorshift32: deterministic, and leaves rand() to the game.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still
    // below 1.
    return (random_ >> 8) * (1.0f / 16777216.0f);
}

float ParticleEmitter::randomMinus1To1() { return random01() * 2 - 1; }

void ParticleEmitter::setEmissionRate(float perSecond) {
    settings_.emissionRate = perSecond > 0 ? std::min(perSecond, ParticleSettings::kMaxEmissionRate) : 0;
}

// The random sequence is not rewound, so a second run differs from the first unless the seed is
// set again.
void ParticleEmitter::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleEmitter::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// For a given seed the effect depends on the order of the random draws; adding or moving one
// changes the values that follow it.
void ParticleEmitter::emit() {
    const ParticleSettings& s = settings_;
    Particle p;
    p.timeLeft = std::max(0.0f, s.life + s.lifeVariance * randomMinus1To1());
    p.position = Vec2(s.positionVariance.x * randomMinus1To1(), s.positionVariance.y * randomMinus1To1());
    const float angle = (s.angle + s.angleVariance * randomMinus1To1()) * kDegToRad;
    const float speed = s.speed + s.speedVariance * randomMinus1To1();
    p.velocity = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
    p.radial = s.radialAcceleration + s.radialAccelerationVariance * randomMinus1To1();
    p.tangential = s.tangentialAcceleration + s.tangentialAccelerationVariance * randomMinus1To1();
    // The deltas below are changes per second: size 10 growing to 30 over 4 seconds gives 5. A
    // life of zero is replaced by 1 to avoid dividing by zero.
    const float life = p.timeLeft > 0 ? p.timeLeft : 1;
    p.size = std::max(0.0f, s.startSize + s.startSizeVariance * randomMinus1To1());
    // A negative end size means the particle keeps its start size, so its delta is 0.
    const float endSize =
        s.endSize < 0 ? p.size : std::max(0.0f, s.endSize + s.endSizeVariance * randomMinus1To1());
    p.sizeDelta = (endSize - p.size) / life;
    p.spin = s.startSpin + s.startSpinVariance * randomMinus1To1();
    const float endSpin = s.endSpin + s.endSpinVariance * randomMinus1To1();
    p.spinDelta = (endSpin - p.spin) / life;
    auto vary = [this](const ParticleColor& c, const ParticleColor& v) {
        return ParticleColor{std::clamp(c.r + v.r * randomMinus1To1(), 0.0f, 1.0f),
                             std::clamp(c.g + v.g * randomMinus1To1(), 0.0f, 1.0f),
                             std::clamp(c.b + v.b * randomMinus1To1(), 0.0f, 1.0f),
                             std::clamp(c.a + v.a * randomMinus1To1(), 0.0f, 1.0f)};
    };
    p.color = vary(s.startColor, s.startColorVariance);
    const ParticleColor end = vary(s.endColor, s.endColorVariance);
    p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};
    particles_.push_back(p);
}

void ParticleEmitter::update(float dt) {
    // A negative step would give particles life back.
    if (dt < 0) dt = 0;
    if (active_) {
        elapsed_ += dt;
        if (settings_.emissionRate > 0) {
            emitCounter_ += settings_.emissionRate * dt;
            if (emitCounter_ >= 1) {
                // Those due beyond what can still live are dropped, as they
                // would be one by one: a long frame or a fast rate emits at
                // most the room left.
                const float due = std::floor(emitCounter_);
                // The fraction waits for the next tick: 60 a second over 0.03 seconds adds 1.8, so
                // one particle is due and 0.8 stays. Infinity minus infinity would leave NaN, so
                // that case restarts at 0.
                emitCounter_ = std::isfinite(emitCounter_) ? emitCounter_ - due : 0;
                const int room = settings_.maxParticles - static_cast<int>(particles_.size());
                // The comparison is made in float because a huge number due does not fit an int.
                const int count = due < static_cast<float>(room) ? static_cast<int>(due) : room;
                for (int i = 0; i < count; ++i) emit();
            }
        }
        // A negative duration never ends. The check follows emission, so the tick that reaches the
        // end still emits.
        if (settings_.duration >= 0 && elapsed_ >= settings_.duration) stopSystem();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeLeft -= dt;
        if (p.timeLeft <= 0) {
            // The last particle fills the gap and i stays put, so the moved one is handled next.
            // This is cheap but does not keep the drawing order.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        Vec2 radial;
        const float len = p.position.length();
        if (len > 0) radial = p.position / len;
        // The outward direction turned by 90 degrees: (1, 0) gives (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = settings_.gravity + radial * p.radial + tangential * p.tangential;
        p.velocity += accel * dt;
        // The position uses the velocity already updated in this tick; swapping the two lines
        // would change the paths.
        p.position += p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.spin += p.spinDelta * dt;
        p.color.r += p.colorDelta.r * dt;
        p.color.g += p.colorDelta.g * dt;
        p.color.b += p.colorDelta.b * dt;
        p.color.a += p.colorDelta.a * dt;
        ++i;
    }
    // This must stay last: leaving the parent may release the final reference to this emitter.
    if (!active_ && particles_.empty() && autoRemove_ && parent()) removeFromParent();
}

void ParticleEmitter::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    if (particles_.empty()) return;
    vertices_.clear();
    indices_.clear();
    const float opacity = displayedOpacity() / 255.0f;
    for (const Particle& p : particles_) {
        const float h = p.size / 2;
        const float r = -p.spin * kDegToRad; // spin is clockwise
        const float c = std::cos(r), s = std::sin(r);
        const Color4B color(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b),
                            toByte(p.color.a * opacity));
        // Each particle adds four vertices, so the 16-bit indices hold up to 16384 particles.
        const uint16_t base = static_cast<uint16_t>(vertices_.size());
        // Each row holds a corner's x and y, then its texture coordinates, starting at the bottom
        // left with the picture's top at 0.
        static const float corners[4][4] = {{-1, -1, 0, 1}, {-1, 1, 0, 0}, {1, 1, 1, 0}, {1, -1, 1, 1}};
        for (const auto& k : corners) {
            const float x = k[0] * h, y = k[1] * h;
            TexturedVertex v;
            v.position = Vec2(p.position.x + x * c - y * s, p.position.y + x * s + y * c);
            v.texCoord = Vec2(k[2], k[3]);
            v.color = color;
            vertices_.push_back(v);
        }
        const uint16_t quad[6] = {base,
                                  static_cast<uint16_t>(base + 1),
                                  static_cast<uint16_t>(base + 2),
                                  static_cast<uint16_t>(base + 2),
                                  static_cast<uint16_t>(base + 3),
                                  base};
        indices_.insert(indices_.end(), quad, quad + 6);
    }
    context.drawTriangles(texture_.get(), vertices_.data(), vertices_.size(), indices_.data(),
                          indices_.size(), nodeToWorld, settings_.blend);
}

} // namespace engine
