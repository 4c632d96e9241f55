// The game's one way to sound: the player's audio switches and volumes (kept
// in the settings store), background music and every effect and voice line,
// on top of the engine's audio player.
#pragma once

#include <string>
#include <vector>

extern const char* KEY_ALL_AUDIO;
extern const char* KEY_VOICE_AUDIO;
extern const char* KEY_BG_MUSIC;
extern const char* KEY_EFFECT_MUSIC;
extern const char* KEY_BG_VOLUME;
extern const char* KEY_EFFECT_VOLUME;

class TQAudioUtil;
extern TQAudioUtil* g_audioUtil;

class TQAudioUtil {
public:
    // The id playEffect answers when nothing was played.
    static constexpr unsigned kNoSound = 0xFFFFFFFFu;

    static TQAudioUtil* getInstance();
    virtual ~TQAudioUtil() = default;

    void loadAudioConfig();
    void saveAudioConfig();

    // Starts the music looping unless it already plays; "" stops it.
    void playBackGroundMusic(const std::string& path);
    void stopBackGroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void preloadBackgroundMusic(const std::string& path);

    // Plays while all audio and effects are on; kNoSound otherwise.
    unsigned playEffect(const std::string& path, bool loop);
    unsigned playEffectWithStop(const std::string& path, bool loop, unsigned soundId);
    void preloadEffect(const std::string& path);
    void stopAllEffect();
    void stopEffectByPath(const std::string& path);
    void stopEffectBySoundId(unsigned soundId);
    void playRandomEffect(const std::vector<std::string>& paths);
    // At most one model effect starts per duration.
    void playModelEffect(const std::string& path, float duration);
    void update(float dt);

    void closeBgMusic();
    void openBgMusic();
    void closeAllEffect();
    void openAllEffect();
    void closeAllAudio();
    void openAllAudio();
    void switchAllAudio();
    void switchAllAudioByVoice();
    void exitStopAndSaveConfig();

    // Only while the matching switch is on; clamped to 0..1; not saved.
    void setBgMusicVolume(float volume);
    void setEffectMusicVolume(float volume);

    bool getBgMusicState() const { return _bgMusicOn; }
    bool getEffectState() const { return _effectsOn; }
    float getBgVolume() const { return _bgVolume; }
    bool getAudioState() const { return _allAudioOn && _voiceOn; }

private:
    TQAudioUtil() = default;

    bool _allAudioOn = true;
    bool _voiceOn = true;
    bool _bgMusicOn = true;
    bool _effectsOn = true;
    float _bgVolume = 1.0f;
    float _effectVolume = 1.0f;
    std::string _musicPath;
    std::string _modelEffectPath;
    float _calls = 0;
    // Whether the player was told to play _musicPath: a path asked for while
    // music was off is remembered but not yet playing.
    bool _musicStarted = false;
};
