// The photo screen, one for the whole run: a picture of the play space on
// stage (its background and content layers, without the interface) with a
// watermark, saved to the gallery or shared; a share pays 200 gold at most
// once in any 86400 seconds. Each opening counts for the photo mission. The
// garden and the dressing room name their layers when they are built and
// open it from their side menus.
#pragma once

#include <atomic>
#include <vector>

#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/SingleTon.h"
#include "engine/base/Ref.h"

namespace engine {
class RenderTarget;
}

class PhotoLayer : public SingleTon<PhotoLayer>, public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/photos.csb";
    static constexpr const char* kRewardMarkFile = "csb/share.csb";
    static constexpr const char* kWatermarkPicture = "ui/public/photos/logo.png";
    static constexpr const char* kOpenSound = "sound/ui/bt_camera.mp3";
    static constexpr const char* kLastRewardKey = "LAST_GET_SHARE_REWARD_KEY";
    static constexpr int kShareReward = 200;
    static constexpr long kRewardWindowSeconds = 86400;
    // The share reward is owed under this source (OwedRewards) from the share
    // result until its reward popup credits it.
    static constexpr const char* kOwedSource = "photo_share";

    PhotoLayer();
    ~PhotoLayer() override;

    // Plays the camera sound, sets the screen up afresh and adds it to the
    // running scene at z-order 0; nothing while it is on stage or closing.
    void show();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override { return true; }
    void onButtonClick(engine::Ref* sender, int type) override;

    virtual void onWidgetClick(engine::Ref* sender);
    virtual std::vector<engine::Node*> getCaptureLayers() const { return _captureLayers; }
    // The layers a photo captures, bottom first; each is held until replaced.
    virtual void setCaptureLayers(std::vector<engine::Node*> layers);

    void close();
    bool canGetCoinByShare();
    // The share result, from the Android side's thread: its work goes to the
    // engine thread, where it grants once, only while armed: the reward's time
    // and the owed gold are saved together, and the reward popup credits it.
    void onSocialNeworkResult(int result);

    engine::RenderTarget* getCapture() const { return _capture.get(); }
    bool isArmed() const { return _armed; }

private:
    void grantShareReward();

    std::vector<engine::Node*> _captureLayers;
    engine::RefVector<engine::Node> _heldLayers;
    engine::RefPtr<engine::RenderTarget> _capture;
    bool _closing = false;
    // Set by a share tap while the reward is available; cleared when the
    // reward is granted or the screen leaves the stage.
    bool _armed = false;
};
