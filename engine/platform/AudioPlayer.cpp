/*
 * Tracks the state of one music track and a list of effects, and passes a text line for each
 * request to record. Music is described by a path with separate playing and paused flags. An
 * effect is found by the id playEffect returned, and stays listed until it is stopped, its path is
 * unloaded or the player is reset.
 */
#include "engine/platform/AudioPlayer.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

std::string format(const char* name, float value) {
    char buffer[64];
    // Longer text is cut to fit the buffer. %g drops trailing zeros, so 0.50 is written as 0.5 and
    // 1.0 as 1.
    std::snprintf(buffer, sizeof buffer, "%s %g", name, static_cast<double>(value));
    return buffer;
}

// NaN reads as 0, like anything below the range.
float clampVolume(float v) {
    // The test is negated because every comparison with NaN is false; v <= 0 would let NaN
    // through.
    if (!(v > 0)) return 0;
    return v > 1 ? 1 : v;
}

} // namespace

AudioPlayer& AudioPlayer::instance() {
    static AudioPlayer player;
    return player;
}

void AudioPlayer::preloadMusic(const std::string& path) { record("preloadMusic " + path); }

void AudioPlayer::playMusic(const std::string& path, bool loop) {
    record("playMusic " + path + (loop ? " loop=1" : " loop=0"));
    music_ = path;
    // An empty path still replaces the current track but leaves nothing playing.
    musicPlaying_ = !path.empty();
    musicPaused_ = false;
}

void AudioPlayer::stopMusic(bool releaseData) {
    record(releaseData ? "stopMusic release=1" : "stopMusic release=0");
    musicPlaying_ = false;
    musicPaused_ = false;
    if (releaseData) music_.clear();
}

void AudioPlayer::pauseMusic() {
    record("pauseMusic");
    // The playing flag stays set during a pause, so resuming only has to clear this one.
    if (musicPlaying_) musicPaused_ = true;
}

void AudioPlayer::resumeMusic() {
    record("resumeMusic");
    musicPaused_ = false;
}

bool AudioPlayer::isMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

void AudioPlayer::preloadEffect(const std::string& path) {
    record("preloadEffect " + path);
    // Repeated requests are all recorded, but the path is listed once.
    if (!isPreloaded(path)) preloaded_.push_back(path);
}

void AudioPlayer::unloadEffect(const std::string& path) {
    record("unloadEffect " + path);
    preloaded_.erase(std::remove(preloaded_.begin(), preloaded_.end(), path), preloaded_.end());
    // Playing instances of the path go too, so their ids no longer resolve.
    effects_.erase(
        std::remove_if(effects_.begin(), effects_.end(), [&](const Effect& e) { return e.path == path; }),
        effects_.end());
}

bool AudioPlayer::isPreloaded(const std::string& path) const {
    return std::find(preloaded_.begin(), preloaded_.end(), path) != preloaded_.end();
}

unsigned AudioPlayer::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Ids count up; after a wrap, 0 and ids still in use are skipped.
    unsigned id = nextEffectId_;
    while (id == 0 || effect(id)) ++id;
    // At the largest unsigned value this wraps to 0, which the loop skips on the next call.
    nextEffectId_ = id + 1;
    effects_.push_back({id, path, loop, false, pitch, pan, gain});
    record("playEffect " + path + (loop ? " loop=1" : " loop=0") + " id=" + std::to_string(id));
    return id;
}

// The pointer leads into effects_, so playing, stopping or unloading an effect can invalidate it;
// keep the id and look it up again.
const AudioPlayer::Effect* AudioPlayer::effect(unsigned id) const {
    for (const Effect& e : effects_)
        if (e.id == id) return &e;
    return nullptr;
}

void AudioPlayer::stopEffect(unsigned id) {
    record("stopEffect " + std::to_string(id));
    // An unknown id matches nothing, so that call is only recorded.
    effects_.erase(
        std::remove_if(effects_.begin(), effects_.end(), [id](const Effect& e) { return e.id == id; }),
        effects_.end());
}

void AudioPlayer::pauseEffect(unsigned id) {
    record("pauseEffect " + std::to_string(id));
    for (Effect& e : effects_)
        if (e.id == id) e.paused = true;
}

void AudioPlayer::resumeEffect(unsigned id) {
    record("resumeEffect " + std::to_string(id));
    for (Effect& e : effects_)
        if (e.id == id) e.paused = false;
}

void AudioPlayer::pauseAllEffects() {
    record("pauseAllEffects");
    // Affects the effects listed now; one played afterwards starts unpaused.
    for (Effect& e : effects_) e.paused = true;
}

void AudioPlayer::resumeAllEffects() {
    record("resumeAllEffects");
    for (Effect& e : effects_) e.paused = false;
}

void AudioPlayer::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
}

void AudioPlayer::setMusicVolume(float volume) {
    // Records the volume as requested, before clamping: 1.5 is recorded as 1.5 but stored as 1.
    record(format("setMusicVolume", volume));
    musicVolume_ = clampVolume(volume);
}

void AudioPlayer::setEffectsVolume(float volume) {
    record(format("setEffectsVolume", volume));
    effectsVolume_ = clampVolume(volume);
}

void AudioPlayer::reset() {
    calls_.clear();
    effects_.clear();
    preloaded_.clear();
    music_.clear();
    musicPlaying_ = false;
    musicPaused_ = false;
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
    // Numbering restarts, so an id kept from before the reset may later name a different effect.
    nextEffectId_ = 1;
}

} // namespace engine
