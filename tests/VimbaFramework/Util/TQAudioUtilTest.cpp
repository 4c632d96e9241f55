/*
 * Checks how the audio helper turns its switches and volumes into calls on the audio player. A
 * master switch sits above separate ones for music and effects, and the helper remembers volumes
 * apart from what the player is set to, so switching off can mute without losing them. Settings
 * have to be written before the first getInstance() call to count as stored values. The tests then
 * read results from the player's state and call list, and from reloaded settings where saving
 * matters.
 */
#include "VimbaFramework/Util/TQAudioUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Settings.h"

namespace {

const char* const kTitleMusic = "sound/bgm/Home_Flower_bg.mp3";
const char* const kGardenMusic = "sound/bgm/garden.mp3";

class TQAudioUtilTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The player is a singleton shared by the tests, so it is reset to keep earlier calls,
        // effects and ids out of the counts below.
        player().reset();
    }
    static engine::AudioPlayer& player() { return engine::AudioPlayer::instance(); }
    // Counts whole-line matches, so the expected text must include the arguments exactly as the
    // player writes them.
    static int count(const std::string& call) {
        int n = 0;
        for (const std::string& line : player().calls()) n += line == call;
        return n;
    }
};

TEST_F(TQAudioUtilTest, FreshSettingsAreAllOnAtFullVolume) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    // The global pointer has to name the same object that getInstance() returns.
    EXPECT_EQ(audio, g_audioUtil);
    EXPECT_TRUE(audio->getBgMusicState());
    EXPECT_TRUE(audio->getEffectState());
    EXPECT_TRUE(audio->getAudioState());
    EXPECT_FLOAT_EQ(audio->getBgVolume(), 1.0f);
    const unsigned id = audio->playEffect("sound/ui/bt_common.mp3", false);
    EXPECT_NE(id, TQAudioUtil::kNoSound);
    // The assertion stops the test here, so the gain below is not read through a null pointer.
    ASSERT_NE(player().effect(id), nullptr);
    EXPECT_FLOAT_EQ(player().effect(id)->gain, 1.0f);
}

TEST_F(TQAudioUtilTest, StoredSwitchesAreLoadedAndGiveThePlayerItsVolumes) {
    engine::Settings& settings = engine::Settings::instance();
    settings.setBool("BgMusic", false);
    settings.setFloat("BgVolume", 0.4f);
    settings.setFloat("EffectVolume", 0.6f);
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    EXPECT_FALSE(audio->getBgMusicState());
    // With music switched off the player is muted, while getBgVolume still reports the stored 0.4
    // that switching on can bring back.
    EXPECT_FLOAT_EQ(player().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(player().effectsVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio->getBgVolume(), 0.4f);
}

TEST_F(TQAudioUtilTest, EffectsNeedBothTheMasterAndTheEffectsSwitch) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    audio->closeAllEffect();
    EXPECT_EQ(audio->playEffect("a.mp3", false), TQAudioUtil::kNoSound);
    audio->openAllEffect();
    audio->closeAllAudio();
    // Opening the effects does not lift the master switch, so both ways of playing an effect still
    // return kNoSound.
    audio->openAllEffect(); // effects on, master still off
    EXPECT_EQ(audio->playEffect("a.mp3", false), TQAudioUtil::kNoSound);
    EXPECT_EQ(audio->playEffectWithStop("a.mp3", false, 1), TQAudioUtil::kNoSound);
    EXPECT_TRUE(player().effects().empty());
}

TEST_F(TQAudioUtilTest, VolumesAreClampedAndOnlySetWhileOn) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    // Volumes are held to the range 0 to 1: 1.7 becomes 1 and -0.2 becomes 0.
    audio->setBgMusicVolume(1.7f);
    EXPECT_FLOAT_EQ(audio->getBgVolume(), 1.0f);
    audio->setBgMusicVolume(-0.2f);
    EXPECT_FLOAT_EQ(audio->getBgVolume(), 0.0f);
    EXPECT_FLOAT_EQ(player().musicVolume(), 0.0f);
    audio->setEffectMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(player().effectsVolume(), 0.3f);
    EXPECT_FALSE(engine::Settings::instance().has("BgVolume")); // not saved by the setters

    audio->closeBgMusic();
    audio->setBgMusicVolume(0.5f);
    // The 0.5 asked for while music was off was dropped, so the clamped 0 from before remains.
    EXPECT_FLOAT_EQ(audio->getBgVolume(), 0.0f);
    engine::Settings::instance().reload();
    // The default is true, so a missing key would fail this check. Closing the music saves more
    // than its own switch: the effect volume of 0.3, set earlier, is in the store as well.
    EXPECT_FALSE(engine::Settings::instance().getBool("BgMusic", true));
    EXPECT_FLOAT_EQ(engine::Settings::instance().getFloat("EffectVolume"), 0.3f);
}

TEST_F(TQAudioUtilTest, MusicRestartsOnlyWhenThePathChanges) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    audio->playBackGroundMusic(kTitleMusic);
    // Asking for the current track again must not restart it, so one playMusic call is expected
    // for two requests. An empty path, further down, stops the music.
    audio->playBackGroundMusic(kTitleMusic);
    EXPECT_EQ(count(std::string("playMusic ") + kTitleMusic + " loop=1"), 1);
    audio->playBackGroundMusic(kGardenMusic);
    EXPECT_EQ(player().currentMusic(), kGardenMusic);
    EXPECT_TRUE(player().isMusicPlaying());
    audio->playBackGroundMusic("");
    EXPECT_FALSE(player().isMusicPlaying());
}

TEST_F(TQAudioUtilTest, ClosingAndOpeningMusicStartsTheTitleMusicAgain) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    audio->playBackGroundMusic(kTitleMusic);
    audio->closeBgMusic();
    EXPECT_FALSE(player().isMusicPlaying());
    audio->playBackGroundMusic(kTitleMusic); // asked for while off
    EXPECT_FALSE(player().isMusicPlaying());
    audio->openBgMusic();
    EXPECT_FALSE(player().isMusicPlaying()); // opening starts nothing
    // Closing has to forget the current track, and a request made while off must not be remembered
    // either. Otherwise this call would look like a repeat of the same path and nothing would
    // play.
    audio->playBackGroundMusic(kTitleMusic);
    EXPECT_TRUE(player().isMusicPlaying());
    EXPECT_EQ(player().currentMusic(), kTitleMusic);
}

TEST_F(TQAudioUtilTest, PauseAlwaysResumeOnlyWhenOn) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    audio->playBackGroundMusic(kTitleMusic);
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(player().isMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(player().isMusicPlaying());
    audio->pauseBackgroundMusic();
    audio->closeAllAudio();
    // Clears the earlier resumeMusic call from the list, so that a count of 0 speaks for the next
    // call alone.
    player().clearCalls();
    audio->resumeBackgroundMusic();
    EXPECT_EQ(count("resumeMusic"), 0);
}

TEST_F(TQAudioUtilTest, RandomEffectDrawsWithRandAndSkipsAnEmptyList) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    engine::LogCapture log;
    audio->playRandomEffect({});
    EXPECT_TRUE(player().effects().empty());
    // Seeding twice with the same value lets the test predict the draw. It holds as long as
    // playRandomEffect takes its index from the first rand() call, modulo the list size; an empty
    // list has to return before that, since a modulo by zero is undefined.
    std::srand(3);
    const int expected = std::rand() % 3;
    std::srand(3);
    const std::vector<std::string> paths{"a.mp3", "b.mp3", "c.mp3"};
    audio->playRandomEffect(paths);
    ASSERT_EQ(player().effects().size(), 1u);
    EXPECT_EQ(player().effects()[0].path, paths[static_cast<std::size_t>(expected)]);
    EXPECT_TRUE(log.contains("================>index:" + std::to_string(expected)));
}

TEST_F(TQAudioUtilTest, OneModelEffectPerDuration) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    engine::LogCapture log;
    audio->playModelEffect("voice/hello.mp3", 1.0f);
    audio->playModelEffect("voice/again.mp3", 1.0f);
    EXPECT_TRUE(log.contains("model effect is playing."));
    EXPECT_EQ(player().effects().size(), 1u);
    // The one-second lock still holds after 30 frames and is gone after 70. Refused requests are
    // dropped, not queued, so the last call brings the total to 2.
    frames(30);
    audio->playModelEffect("voice/again.mp3", 1.0f);
    EXPECT_EQ(player().effects().size(), 1u);
    frames(40);
    audio->playModelEffect("voice/again.mp3", 1.0f);
    EXPECT_EQ(player().effects().size(), 2u);
}

TEST_F(TQAudioUtilTest, VoiceSwitchRestoresTheStoredVolumes) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    audio->setEffectMusicVolume(0.25f);
    audio->setBgMusicVolume(0.5f);
    // Switching off sets the player's volumes to 0 but leaves the remembered 0.25 and 0.5, which
    // the second switch puts back.
    audio->switchAllAudioByVoice();
    EXPECT_FALSE(audio->getAudioState());
    EXPECT_FLOAT_EQ(player().effectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(player().musicVolume(), 0.0f);
    audio->switchAllAudioByVoice();
    EXPECT_FLOAT_EQ(player().effectsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(player().musicVolume(), 0.5f);
}

TEST_F(TQAudioUtilTest, MasterSwitchStopsAndRestartsTheMusic) {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    audio->playBackGroundMusic(kTitleMusic);
    audio->playEffect("loop.mp3", true);
    audio->switchAllAudio(); // off: the click still sounds, then all stops
    // The looping effect took id 1, so the click is id 2. It is requested before the switch flips,
    // which is why it sounds on the way off and stays silent on the way on.
    EXPECT_EQ(count("playEffect sound/ui/bt_common.mp3 loop=0 id=2"), 1);
    EXPECT_FALSE(player().isMusicPlaying());
    EXPECT_TRUE(player().effects().empty());
    audio->switchAllAudio(); // on: silent click, the music again
    EXPECT_TRUE(player().effects().empty());
    EXPECT_TRUE(player().isMusicPlaying());
    EXPECT_EQ(player().currentMusic(), kTitleMusic);
    engine::Settings::instance().reload();
    // The default is false here, so the check passes only if the switch was really saved as on.
    EXPECT_TRUE(engine::Settings::instance().getBool("AllAudio", false));
}

} // namespace
