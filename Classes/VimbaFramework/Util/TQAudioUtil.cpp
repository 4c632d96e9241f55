/*
 * Holds the sound switches and volumes and uses them to decide which requests reach the engine's
 * audio player. getInstance builds the one object and loads the stored settings before handing it
 * out; the open, close and switch methods change flags and save at once. _musicPath and
 * _musicStarted together separate a track that is wanted from one the player was told to start.
 * The volume setters do not save, so their values reach the store with the next saveAudioConfig.
 */
#include "VimbaFramework/Util/TQAudioUtil.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

// These strings name the entries in the settings store. Changing one makes loadAudioConfig miss
// the saved choice and fall back to its default.
const char* KEY_ALL_AUDIO = "AllAudio";
const char* KEY_VOICE_AUDIO = "VoiceAudio";
const char* KEY_BG_MUSIC = "BgMusic";
const char* KEY_EFFECT_MUSIC = "EffectMusic";
const char* KEY_BG_VOLUME = "BgVolume";
const char* KEY_EFFECT_VOLUME = "EffectVolume";

TQAudioUtil* g_audioUtil = nullptr;

namespace {

engine::AudioPlayer& player() { return engine::AudioPlayer::instance(); }

// -0.2 gives 0 and 1.4 gives 1. A NaN gives 0, because std::max keeps its first argument when the
// comparison fails.
float clampVolume(float volume) { return std::min(1.0f, std::max(0.0f, volume)); }

} // namespace

TQAudioUtil* TQAudioUtil::getInstance() {
    if (!g_audioUtil) {
        g_audioUtil = new TQAudioUtil();
        g_audioUtil->loadAudioConfig();
    }
    return g_audioUtil;
}

void TQAudioUtil::loadAudioConfig() {
    const engine::Settings& settings = engine::Settings::instance();
    _allAudioOn = settings.getBool(KEY_ALL_AUDIO, true);
    _voiceOn = settings.getBool(KEY_VOICE_AUDIO, true);
    _bgMusicOn = settings.getBool(KEY_BG_MUSIC, true);
    _effectsOn = settings.getBool(KEY_EFFECT_MUSIC, true);
    _bgVolume = settings.getFloat(KEY_BG_VOLUME, 1.0f);
    _effectVolume = settings.getFloat(KEY_EFFECT_VOLUME, 1.0f);
    // A channel that is switched off gets volume 0 in the player, while the fields keep the chosen
    // level, which is what saveAudioConfig writes.
    player().setMusicVolume(_bgMusicOn ? _bgVolume : 0.0f);
    player().setEffectsVolume(_effectsOn ? _effectVolume : 0.0f);
}

void TQAudioUtil::saveAudioConfig() {
    engine::Settings& settings = engine::Settings::instance();
    settings.setBool(KEY_ALL_AUDIO, _allAudioOn);
    settings.setBool(KEY_VOICE_AUDIO, _voiceOn);
    settings.setBool(KEY_BG_MUSIC, _bgMusicOn);
    settings.setBool(KEY_EFFECT_MUSIC, _effectsOn);
    settings.setFloat(KEY_BG_VOLUME, _bgVolume);
    settings.setFloat(KEY_EFFECT_VOLUME, _effectVolume);
    settings.flush();
}

void TQAudioUtil::playBackGroundMusic(const std::string& path) {
    bool changed = false;
    if (path != _musicPath) {
        _musicPath = path;
        changed = true;
    }
    if (!_allAudioOn || !_bgMusicOn) {
        // The path was already remembered above. Clearing the flag lets a later call with the same
        // path start the track once music is allowed, even though changed is false then.
        _musicStarted = false;
        return;
    }
    if (_musicPath.empty()) {
        player().stopMusic();
        _musicStarted = false;
        return;
    }
    if (!changed && _musicStarted) return;
    player().stopMusic();
    player().playMusic(_musicPath, true);
    _musicStarted = true;
}

void TQAudioUtil::stopBackGroundMusic() { player().stopMusic(); }

void TQAudioUtil::pauseBackgroundMusic() { player().pauseMusic(); }

void TQAudioUtil::resumeBackgroundMusic() {
    // Pausing is unconditional, but resuming checks the switches so that it cannot bring back
    // music that was turned off.
    if (_allAudioOn && _bgMusicOn) player().resumeMusic();
}

void TQAudioUtil::preloadBackgroundMusic(const std::string& path) { player().preloadMusic(path); }

unsigned TQAudioUtil::playEffect(const std::string& path, bool loop) {
    if (!_allAudioOn || !_effectsOn) return kNoSound;
    return player().playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

unsigned TQAudioUtil::playEffectWithStop(const std::string& path, bool loop, unsigned soundId) {
    if (!_allAudioOn || !_effectsOn) return kNoSound;
    // The old sound is stopped only when a new one may start; while effects are off, soundId is
    // left alone.
    player().stopEffect(soundId);
    return playEffect(path, loop);
}

void TQAudioUtil::preloadEffect(const std::string& path) { player().preloadEffect(path); }

void TQAudioUtil::stopAllEffect() { player().stopAllEffects(); }

void TQAudioUtil::stopEffectByPath(const std::string&) {}

void TQAudioUtil::stopEffectBySoundId(unsigned soundId) { player().stopEffect(soundId); }

void TQAudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
    if (paths.empty()) return; // nothing to draw from
    // The early return also keeps the modulus from being 0. A rand value of 7 with 3 paths picks
    // index 1.
    const int index = static_cast<int>(std::rand() % static_cast<int>(paths.size()));
    engine::log("================>index:%d", index);
    playEffect(paths[static_cast<std::size_t>(index)], false);
}

void TQAudioUtil::playModelEffect(const std::string& path, float duration) {
    if (!_modelEffectPath.empty()) {
        engine::log("model effect is playing.");
        return;
    }
    // The path doubles as the busy mark and is set even when playEffect stays silent; the callback
    // scheduled below clears it.
    _modelEffectPath = path;
    playEffect(path, false);
    engine::Director::instance().scheduler().schedule(
        this, "KDWAudio", [this](float) { _modelEffectPath.clear(); }, 0.0f, 0, duration, false);
}

void TQAudioUtil::update(float) {
    _calls += 1;
    if (_calls >= 240) _modelEffectPath.clear();
}

void TQAudioUtil::closeBgMusic() {
    player().stopMusic();
    // With the path forgotten, the next playBackGroundMusic with a non-empty path counts as a
    // change.
    _musicPath.clear();
    _musicStarted = false;
    _bgMusicOn = false;
    saveAudioConfig();
}

void TQAudioUtil::openBgMusic() {
    // Only the switch changes here; playBackGroundMusic has to be called again to start a track.
    _bgMusicOn = true;
    saveAudioConfig();
}

void TQAudioUtil::closeAllEffect() {
    player().stopAllEffects();
    _effectsOn = false;
    saveAudioConfig();
}

void TQAudioUtil::openAllEffect() {
    _effectsOn = true;
    saveAudioConfig();
}

void TQAudioUtil::closeAllAudio() {
    closeBgMusic();
    closeAllEffect();
    // Set after the two calls above, which have already saved, so another save is needed to store
    // this flag.
    _allAudioOn = false;
    saveAudioConfig();
}

void TQAudioUtil::openAllAudio() {
    _allAudioOn = true;
    openBgMusic();
    openAllEffect();
    saveAudioConfig();
}

void TQAudioUtil::switchAllAudio() {
    playEffect("sound/ui/bt_common.mp3", false);
    _allAudioOn = !_allAudioOn;
    if (_allAudioOn) {
        player().playMusic(_musicPath, true);
        _musicStarted = true;
    } else {
        player().stopMusic();
        player().stopAllEffects();
        _musicStarted = false;
    }
    saveAudioConfig();
}

void TQAudioUtil::switchAllAudioByVoice() {
    _voiceOn = !_voiceOn;
    if (_voiceOn) {
        player().setMusicVolume(_bgVolume);
        player().setEffectsVolume(_effectVolume);
    } else {
        // Only the player is muted; _bgVolume and _effectVolume keep their levels for switching
        // back on.
        player().setMusicVolume(0.0f);
        player().setEffectsVolume(0.0f);
    }
    saveAudioConfig();
}

void TQAudioUtil::exitStopAndSaveConfig() {
    player().stopAllEffects();
    player().stopMusic();
    // The switches are left as they were, and volumes changed through the setters are stored here.
    saveAudioConfig();
}

void TQAudioUtil::setBgMusicVolume(float volume) {
    if (!_bgMusicOn) return;
    _bgVolume = clampVolume(volume);
    player().setMusicVolume(_bgVolume);
}

void TQAudioUtil::setEffectMusicVolume(float volume) {
    if (!_effectsOn) return;
    _effectVolume = clampVolume(volume);
    player().setEffectsVolume(_effectVolume);
}
