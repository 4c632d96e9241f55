// The settings panel through its shipped layout: ticked means off, the one
// volume slider, the language radio and its reload, the audio stored at the
// exit, the closing press, the banner once per opening and the back key.
#include "ScreensTest.h"

#include "MetaScreens/BandNameLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/LayerBase/CFLayer.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/input/Input.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Settings.h"
#include "engine/ui/WidgetKinds.h"

namespace {

// The panel works on the shared audio object and the stored settings, so the tests prepare those
// first, then open the panel and touch its widgets. Language reloads are only counted here.
class SettingsPanelTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The tutorial counts as done, which the ads gate asks for before it lets a banner
        // through.
        engine::Settings::instance().setBool("key_init_guidance", true);
        // The counter takes the place of a real garden reload, so a test can tell whether one was
        // requested and how often.
        vimbaFramework::Localization::setReloadGardenHook([this] { ++reloads_; });
    }
    BandNameLayer* open(BandNameLayer::DismissCallback callback = nullptr) {
        BandNameLayer* panel = BandNameLayer::showInNode(scene_, std::move(callback));
        EXPECT_NE(panel, nullptr);
        // The opening animation is over before the caller touches a widget.
        playToEnd("csb/setting.csb", "in");
        return panel;
    }
    static engine::CheckBox* box(BandNameLayer* panel, const char* name) {
        return find<engine::CheckBox>(panel, name);
    }
    static TQAudioUtil* audio() { return TQAudioUtil::getInstance(); }
    int reloads_ = 0;
};

TEST_F(SettingsPanelTest, TheSwitchesShowTickedForOffAndTheVolumeInPercent) {
    struct Case {
        bool music, effects;
        float volume;
        int shown;
    } const cases[] = {{true, false, 0.25f, 25}, {false, true, 1.0f, 100}, {true, true, 0.0f, 0}};
    for (const Case& c : cases) {
        // Both switches go on first, because the shared audio object still holds what the previous
        // round turned off. All of it happens before the panel opens and takes its state from
        // there.
        audio()->openBgMusic();
        audio()->openAllEffect();
        audio()->setBgMusicVolume(c.volume);
        if (!c.music) audio()->closeBgMusic();
        if (!c.effects) audio()->closeAllEffect();
        BandNameLayer* panel = open();
        EXPECT_EQ(panel->parent(), scene_);
        EXPECT_EQ(panel->localZOrder(), 200);
        // The tick is the inverse of the state: a ticked box means music off. In the third case a
        // volume of 0 leaves both boxes clear.
        EXPECT_EQ(box(panel, "btn_music")->isSelected(), !c.music);
        EXPECT_EQ(box(panel, "btn_effect")->isSelected(), !c.effects);
        EXPECT_EQ(find<engine::Slider>(panel, "volume")->percent(), c.shown);
        EXPECT_EQ(find<engine::Slider>(panel, "volume")->maxPercent(), 100);
        EXPECT_FALSE(find(panel, "btn_regard")->isVisible())
            << "the remote switch is off without the Android side";
        panel->removeFromParent();
    }
}

TEST_F(SettingsPanelTest, TheSwitchesTurnMusicAndEffectsOffAndOn) {
    BandNameLayer* panel = open();
    tapNode(box(panel, "btn_music"));
    EXPECT_FALSE(audio()->getBgMusicState());
    tapNode(box(panel, "btn_effect"));
    EXPECT_FALSE(audio()->getEffectState());
    // With the player stopped, the track expected below can only come from the switch, which has
    // to start the music again and not just set the state.
    engine::AudioPlayer::instance().stopMusic(true);
    tapNode(box(panel, "btn_music"));
    EXPECT_TRUE(audio()->getBgMusicState());
    EXPECT_EQ(engine::AudioPlayer::instance().currentMusic(), "sound/bgm/Home_Flower_bg.mp3");
    tapNode(box(panel, "btn_effect"));
    EXPECT_TRUE(audio()->getEffectState());
}

TEST_F(SettingsPanelTest, WithTheMusicOffTheSliderMovesOnlyTheEffects) {
    audio()->setBgMusicVolume(0.8f);
    audio()->closeBgMusic();
    BandNameLayer* panel = open();
    engine::Slider* slider = find<engine::Slider>(panel, "volume");
    // The middle of the track is 50 of 100, which gives an effects volume of 0.5. The stored music
    // volume keeps its 0.8 while the music is off.
    engine::inject::tap(centreOf(slider)); // half way
    EXPECT_EQ(slider->percent(), 50);
    EXPECT_FLOAT_EQ(engine::AudioPlayer::instance().effectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio()->getBgVolume(), 0.8f);
}

TEST_F(SettingsPanelTest, TheLanguageRadioSwitchesAndReloadsOnlyOnAChange) {
    useLanguage("en");
    // Whatever the language setup above triggered is dropped, so only reloads caused by the panel
    // count.
    reloads_ = 0;
    BandNameLayer* panel = open();
    engine::CheckBox* cn = box(panel, "condition_cn");
    engine::CheckBox* en = box(panel, "condition_en");
    EXPECT_TRUE(en->isSelected());
    EXPECT_FALSE(cn->isSelected());

    tapNode(en); // the ticked box clears, nothing else
    EXPECT_FALSE(en->isSelected());
    EXPECT_FALSE(cn->isSelected());
    // Ticking the current language again selects a code that is already active, so no reload may
    // follow.
    tapNode(en);
    EXPECT_TRUE(en->isSelected());
    EXPECT_EQ(reloads_, 0) << "the same code changes nothing";

    tapNode(cn);
    EXPECT_TRUE(cn->isSelected());
    EXPECT_FALSE(en->isSelected());
    // After a switch the chosen box takes no touches, so it cannot be cleared by a second tap; the
    // other box is the way back. Right after opening the ticked box can still be touched, as the
    // taps above show.
    EXPECT_FALSE(cn->isTouchEnabled());
    EXPECT_TRUE(en->isTouchEnabled());
    EXPECT_EQ(vimbaFramework::Localization::getInstance()->getLanguageCode(), "zh");
    EXPECT_EQ(reloads_, 1);
}

TEST_F(SettingsPanelTest, ClosingStoresTheAudioAndActsOnTheFirstPressOnly) {
    int dismissed = 0;
    // The reference keeps the panel alive after it leaves the scene, so its parent can still be
    // read at the end.
    engine::RefPtr<BandNameLayer> panel(open([&](std::string&) { ++dismissed; }));
    EXPECT_TRUE(panel->getDismissCallback());
    tapNode(box(panel.get(), "btn_music"));
    engine::inject::tap(centreOf(find(panel.get(), "volume")));
    // The taps above may have played sounds of their own; from here only those of closing are
    // recorded.
    clearEffects();
    tapNode(find(panel.get(), "btn_cloes"));
    // The second press falls into the closing animation and must add neither a sound nor another
    // closing.
    tapNode(find(panel.get(), "btn_cloes"));
    playToEnd("csb/setting.csb", "out");
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/ui/button_previous.mp3"}));
    EXPECT_EQ(dismissed, 0) << "kept, not called";
    // Reading the settings back shows that closing really stored them. The defaults passed below
    // differ from the expected values, so a missing key fails too.
    engine::Settings::instance().reload();
    EXPECT_FALSE(engine::Settings::instance().getBool("BgMusic", true));
    EXPECT_FLOAT_EQ(engine::Settings::instance().getFloat("EffectVolume", 0), 0.5f);
}

TEST_F(SettingsPanelTest, EachOpeningShowsTheBannerOnceAndHidesItOnce) {
    TQAdsManager* ads = TQAdsManager::getInstance();
    // The count is compared with its value before opening, so banners already requested elsewhere
    // do not matter.
    const int before = ads->bannerCount;
    BandNameLayer* panel = open();
    EXPECT_EQ(ads->bannerCount, before + 1);
    tapNode(find(panel, "btn_cloes"));
    playToEnd("csb/setting.csb", "out");
    EXPECT_EQ(ads->bannerCount, before);
}

TEST_F(SettingsPanelTest, TheBackKeyGoesOnToTheScreenBelow) {
    CFLayer* below = CFLayer::create();
    int backs = 0;
    below->setBackFunc([&] {
        ++backs;
        return true;
    });
    scene_->addChild(below);
    BandNameLayer* panel = open();
    // The panel is open above the layer at this moment, yet the key reaches the layer's handler
    // once and the panel stays on stage.
    engine::inject::backKey();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(panel->parent(), scene_);
}

} // namespace
