/*
 * Drives the one shared AudioPlayer and checks both what it records and what state it keeps. Every
 * test starts from reset, because calls, volumes, music and effects live in that single object.
 * playEffect returns an id, and the later pause, resume, stop and lookup calls find the effect by
 * it. The call list holds requests as text, while the getters show the resulting state, so the two
 * can differ.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/AudioPlayer.h"

namespace {

using engine::AudioPlayer;
using Lines = std::vector<std::string>;

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { audio_.reset(); }
    AudioPlayer& audio_ = AudioPlayer::instance();
};

TEST_F(AudioPlayerTest, RecordsEveryCallInOrder) {
    audio_.preloadMusic("sound/bgm/Home_Flower_bg.mp3");
    audio_.playMusic("sound/bgm/Home_Flower_bg.mp3");
    // The player assigns the ids, so the expected lines are built from the returned values and not
    // from fixed numbers.
    unsigned a = audio_.playEffect("sound/ui/bt_common.mp3");
    unsigned b = audio_.playEffect("sound/voice/hello.mp3", true, 1.0f, 0.0f, 1.0f);
    audio_.pauseMusic();
    audio_.pauseAllEffects();
    audio_.resumeAllEffects();
    audio_.resumeMusic();
    audio_.stopEffect(a);
    audio_.setMusicVolume(0.5f);
    // The list keeps the volume as asked, 1.7, although the stored volume is limited to 1.
    audio_.setEffectsVolume(1.7f);
    audio_.stopAllEffects();
    audio_.stopMusic();
    audio_.playMusic("sound/bgm/dress.mp3", false);
    audio_.stopMusic(true);

    // The lines show path, loop flag and id, but not pitch, pan or gain; a change to the recorded
    // text means updating this list.
    EXPECT_EQ(audio_.calls(), (Lines{
                                  "preloadMusic sound/bgm/Home_Flower_bg.mp3",
                                  "playMusic sound/bgm/Home_Flower_bg.mp3 loop=1",
                                  "playEffect sound/ui/bt_common.mp3 loop=0 id=" + std::to_string(a),
                                  "playEffect sound/voice/hello.mp3 loop=1 id=" + std::to_string(b),
                                  "pauseMusic",
                                  "pauseAllEffects",
                                  "resumeAllEffects",
                                  "resumeMusic",
                                  "stopEffect " + std::to_string(a),
                                  "setMusicVolume 0.5",
                                  "setEffectsVolume 1.7",
                                  "stopAllEffects",
                                  "stopMusic release=0",
                                  "playMusic sound/bgm/dress.mp3 loop=0",
                                  "stopMusic release=1",
                              }));
    audio_.clearCalls();
    EXPECT_TRUE(audio_.calls().empty());
}

TEST_F(AudioPlayerTest, MusicStateFollowsPlayPauseResumeStop) {
    EXPECT_FALSE(audio_.isMusicPlaying());
    audio_.pauseMusic(); // nothing playing: nothing to pause
    audio_.resumeMusic();
    EXPECT_FALSE(audio_.isMusicPlaying());

    audio_.playMusic("sound/bgm/a.mp3");
    EXPECT_TRUE(audio_.isMusicPlaying());
    EXPECT_EQ(audio_.currentMusic(), "sound/bgm/a.mp3");
    audio_.pauseMusic();
    EXPECT_FALSE(audio_.isMusicPlaying());
    audio_.resumeMusic();
    EXPECT_TRUE(audio_.isMusicPlaying());
    audio_.pauseMusic();
    audio_.playMusic("sound/bgm/b.mp3"); // a new piece starts unpaused
    EXPECT_TRUE(audio_.isMusicPlaying());

    audio_.stopMusic();
    EXPECT_FALSE(audio_.isMusicPlaying());
    EXPECT_EQ(audio_.currentMusic(), "sound/bgm/b.mp3"); // still loaded
    audio_.resumeMusic();
    EXPECT_FALSE(audio_.isMusicPlaying()); // a stopped piece does not resume
    // Releasing is what forgets the name; a plain stop keeps it.
    audio_.stopMusic(true);
    EXPECT_EQ(audio_.currentMusic(), "");
}

TEST_F(AudioPlayerTest, PauseAndResumeOneOrAllEffects) {
    unsigned a = audio_.playEffect("a.mp3", true);
    // The arguments after the loop flag are pitch, pan and gain, in that order.
    unsigned b = audio_.playEffect("b.mp3", false, 1.5f, -0.5f, 0.25f);
    unsigned c = audio_.playEffect("c.mp3");
    // Zero is not handed out as an id, and effects started one after another get different ids.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // The next lines dereference the result, so a missing effect has to end the test here.
    ASSERT_NE(audio_.effect(b), nullptr);
    EXPECT_EQ(audio_.effect(b)->pitch, 1.5f);
    EXPECT_EQ(audio_.effect(b)->pan, -0.5f);
    EXPECT_EQ(audio_.effect(b)->gain, 0.25f);
    EXPECT_TRUE(audio_.effect(a)->loop);

    audio_.pauseEffect(b);
    EXPECT_FALSE(audio_.effect(a)->paused);
    EXPECT_TRUE(audio_.effect(b)->paused);

    audio_.pauseAllEffects();
    for (const auto& e : audio_.effects()) EXPECT_TRUE(e.paused) << e.path;
    // Resuming one effect after pausing all works on that effect alone: no global pause holds it
    // back, and c stays paused.
    audio_.resumeEffect(a);
    EXPECT_FALSE(audio_.effect(a)->paused);
    EXPECT_TRUE(audio_.effect(c)->paused);
    audio_.resumeAllEffects();
    for (const auto& e : audio_.effects()) EXPECT_FALSE(e.paused) << e.path;

    // A stopped effect leaves the list, so its lookup gives null and only a and c remain.
    audio_.stopEffect(b);
    EXPECT_EQ(audio_.effect(b), nullptr);
    EXPECT_EQ(audio_.effects().size(), 2u);
    audio_.pauseEffect(b); // gone: recorded, changes nothing
    EXPECT_EQ(audio_.calls().back(), "pauseEffect " + std::to_string(b));
    audio_.stopAllEffects();
    EXPECT_TRUE(audio_.effects().empty());
}

TEST_F(AudioPlayerTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float asked, kept;
    };
    // Exact float comparison works because each kept value is the input itself or one of the
    // bounds: 1.7 becomes 1 and -0.2 becomes 0. NAN fails every ordering comparison, so a plain
    // pair of less-than and greater-than checks would let it through; the expected result is 0.
    const Case cases[] = {{0.5f, 0.5f}, {1.7f, 1.0f}, {1.0f, 1.0f}, {-0.2f, 0.0f}, {0.0f, 0.0f}, {NAN, 0.0f}};
    for (const Case& c : cases) {
        audio_.setMusicVolume(c.asked);
        audio_.setEffectsVolume(c.asked);
        EXPECT_EQ(audio_.musicVolume(), c.kept) << c.asked;
        EXPECT_EQ(audio_.effectsVolume(), c.kept) << c.asked;
    }
}

TEST_F(AudioPlayerTest, UnloadingStopsThatFilesEffectsAndResetStartsFresh) {
    audio_.preloadEffect("a.mp3");
    // The second preload adds no count: one unload is enough to make isPreloaded false.
    audio_.preloadEffect("a.mp3");
    EXPECT_TRUE(audio_.isPreloaded("a.mp3"));
    unsigned a = audio_.playEffect("a.mp3", true);
    unsigned b = audio_.playEffect("b.mp3", true);
    // Unloading also ends the looping effect that plays this file, while b, from another file,
    // goes on.
    audio_.unloadEffect("a.mp3");
    EXPECT_FALSE(audio_.isPreloaded("a.mp3"));
    EXPECT_EQ(audio_.effect(a), nullptr);
    EXPECT_NE(audio_.effect(b), nullptr);

    audio_.setMusicVolume(0.2f);
    audio_.playMusic("m.mp3");
    audio_.reset();
    EXPECT_TRUE(audio_.calls().empty());
    EXPECT_TRUE(audio_.effects().empty());
    EXPECT_FALSE(audio_.isMusicPlaying());
    EXPECT_EQ(audio_.musicVolume(), 1.0f);
    // Id numbering restarts too, so an id held from before a reset can match a new effect and must
    // not be used again.
    EXPECT_EQ(audio_.playEffect("c.mp3"), 1u);
}

} // namespace
