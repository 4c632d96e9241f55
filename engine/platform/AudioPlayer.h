// Stand-in audio player: music and effects with volumes. It plays nothing;
// it keeps the state a real player would and records every call in order.
#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioPlayer {
public:
    static AudioPlayer& instance();

    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop = true);
    void stopMusic(bool releaseData = false); // releaseData also forgets currentMusic()
    void pauseMusic();                        // only a playing piece is paused
    void resumeMusic();
    bool isMusicPlaying() const; // playing and not paused
    const std::string& currentMusic() const { return music_; }

    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path); // also stops that file's effects
    // Returns the new effect's id (never 0).
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume); // clamped to 0..1
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume); // clamped to 0..1

    // One line per call, e.g. "playMusic sound/bgm/a.mp3 loop=1",
    // "playEffect sound/ui/b.mp3 loop=0 id=3", "pauseAllEffects". The others:
    // "preloadMusic <path>", "stopMusic release=0", "pauseMusic", "resumeMusic",
    // "preloadEffect <path>", "unloadEffect <path>", "stopEffect <id>",
    // "pauseEffect <id>", "resumeEffect <id>", "resumeAllEffects",
    // "stopAllEffects", "setMusicVolume <v>", "setEffectsVolume <v>" (the value
    // as asked, printed with %g).
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Back to the state of a fresh start (tests).
    void reset();

    // An effect that was played and not stopped (nothing here ever ends by itself).
    struct Effect {
        unsigned id;
        std::string path;
        bool loop;
        bool paused;
        float pitch, pan, gain;
    };
    const std::vector<Effect>& effects() const { return effects_; }
    const Effect* effect(unsigned id) const; // null when not playing
    bool isPreloaded(const std::string& path) const;

private:
    AudioPlayer() = default;
    void record(const std::string& line) { calls_.push_back(line); }
    std::vector<std::string> calls_;
    std::vector<Effect> effects_;
    std::vector<std::string> preloaded_;
    std::string music_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextEffectId_ = 1;
};

} // namespace engine
