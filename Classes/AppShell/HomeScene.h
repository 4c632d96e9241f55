// The title screen: play, store and (by remote switch) more-games buttons,
// the age badge with its tips popup, two lines of health advice over a grey
// band, the title music and the narrator; the back key asks the platform's
// exit question.
#pragma once

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class Button;
class Scene;
class Timeline;
} // namespace engine

class HomeScene : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/home.csb";
    static constexpr const char* kTipsLayout = "csb/app_tips.csb";
    static constexpr const char* kHealthFont = "fonts/minijiantikatong.TTF";
    static constexpr float kHealthFontSize = 23;
    static constexpr const char* kHealthLine1 = "抵制不良游戏,拒绝盗版游戏。注意自我保护,谨防受骗上当。";
    static constexpr const char* kHealthLine2 = "适度游戏益脑,沉迷游戏伤身。合理安排时间,享受健康生活。";
    static constexpr const char* kExitQuestion = "确认退出游戏吗？";
    static constexpr const char* kExitCancel = "取消";
    static constexpr const char* kNarrator = "sound/voice/Narrator_001.mp3";
    static constexpr const char* kMusic = "sound/bgm/Home_Flower_bg.mp3";
    static constexpr const char* kPlaySound = "sound/ui/bt_play.mp3";
    static constexpr const char* kBadgeSound = "sound/ui/bt_pop.mp3";
    static constexpr const char* kBadgePicture = "bg/8.png";
    static constexpr const char* kBadgeName = "_Age";
    static constexpr int kBandZOrder = 100;
    static constexpr int kHealthZOrder = 101;
    static constexpr int kBadgeZOrder = 100;
    static constexpr int kTipsZOrder = 200;

    static engine::Scene* createScene();
    static HomeScene* create();
    // The scene the play button leads to (and a language change reloads).
    static engine::Scene* gardenScene();

    ~HomeScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, int type) override;

    void ageCSB();

    // The tracked age-tips popup's root, or null.
    engine::Node* tipsPopup() const { return _tipsRoot; }

protected:
    HomeScene() = default;
    void closeTips();

    engine::Button* _ageButton = nullptr;
    // The one tracked age-tips popup (retained while tracked).
    engine::Node* _tipsRoot = nullptr;
    engine::Timeline* _tipsTimeline = nullptr;
    PopupFlow _tipsFlow;
};
