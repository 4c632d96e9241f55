// The settings panel the side menus open: music and effects switches (ticked
// means off), one volume for both, the language (a change reloads the
// garden), rating, the web page, the user centre and a button shown only
// while the remote switch "kefu" is on. The banner shows while it is open.
#pragma once

#include <functional>
#include <string>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class CheckBox;
class Slider;
} // namespace engine

// The panel's layout file, set before the game starts.
extern const std::string BAND_NAME_LAYOUT_FILE;

class BandNameLayer : public StudioLayer {
public:
    using DismissCallback = std::function<void(std::string&)>;

    static constexpr int kZOrder = 200;
    static constexpr const char* kCloseSound = "sound/ui/button_previous.mp3";
    static constexpr const char* kGardenMusic = "sound/bgm/Home_Flower_bg.mp3";

    // A new panel in the node at z-order 200, keeping the callback (the panel
    // does not call it); null (logged) without a node or when it cannot be built.
    static BandNameLayer* showInNode(engine::Node* node, DismissCallback callback);
    static BandNameLayer* create();
    ~BandNameLayer() override;
    bool init() override;

    void updateUI();
    void setDismissCallback(DismissCallback callback) { _dismissCallback = std::move(callback); }
    const DismissCallback& getDismissCallback() const { return _dismissCallback; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    void onCheckBoxClick(engine::Ref* sender, int type) override;
    // The back key goes on to the screens below.
    bool onBackKeyDown() override { return false; }

protected:
    BandNameLayer() = default;

private:
    void onVolumeChanged(engine::Ref* sender, int event);

    DismissCallback _dismissCallback;
    engine::CheckBox* _musicBox = nullptr;
    engine::CheckBox* _effectBox = nullptr;
    engine::CheckBox* _chineseBox = nullptr;
    engine::CheckBox* _englishBox = nullptr;
    engine::Slider* _volume = nullptr;
    PopupFlow _flow;
};
