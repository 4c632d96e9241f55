#include "DressUp/Layer/PhotoLayer.h"

#include <cstdlib>
#include <string>

#include "Floriculture/GainRewardPopup.h"
#include "GameData/MissionManager.h"
#include "GameData/OwedRewards.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kPopSound = "sound/ui/bt_pop.mp3";
constexpr const char* kCloseSound = "sound/ui/button_previous.mp3";
constexpr const char* kShareSound = "sound/ui/bt_common.mp3";
constexpr const char* kRewardSound = "sound/ui/done.mp3";

// The watermark's place in the photographed layer, as shares of its size.
constexpr float kWatermarkX = 0.9f;
constexpr float kWatermarkY = 0.2f;

void play(const char* sound) { TQAudioUtil::getInstance()->playEffect(sound, false); }

engine::Image* uprightImage(engine::RenderTarget* capture) { return capture ? capture->newImage() : nullptr; }

} // namespace

PhotoLayer::PhotoLayer() {
    // One object for the whole run: the stage's references come and go, this
    // one keeps the count above zero so no removal ever deletes it.
    retain();
}

PhotoLayer::~PhotoLayer() {
    // Destroyed at process exit, possibly while on stage: leave the scene
    // first so it keeps no pointer to a destroyed object.
    if (parent()) {
        retain();
        removeFromParent();
    }
}

void PhotoLayer::setCaptureLayers(std::vector<engine::Node*> layers) {
    engine::RefVector<engine::Node> held;
    for (engine::Node* layer : layers)
        if (layer) held.push_back(layer);
    _heldLayers = held;
    _captureLayers = std::move(layers);
}

void PhotoLayer::show() {
    if (parent() || _closing) return;
    play(kOpenSound);
    if (!init()) return;
    engine::Scene* scene = PopupFlow::runningScene("PhotoLayer::show no running scene");
    if (scene) scene->addChild(this, 0);
}

bool PhotoLayer::init() {
    // What the previous show left: its child layers, layout and timeline.
    removeAllChildren();
    _rootNode = nullptr;
    _bgSprite = nullptr;
    _timeline = nullptr;
    _closing = false;
    _armed = false;
    if (!StudioLayer::initWithCSBFile(kLayoutFile)) return false;
    const engine::WidgetTouchCallback tap = [this](engine::Ref* sender, int phase) {
        if (phase == engine::kTouchEnded) onWidgetClick(sender);
    };
    findViewByName<engine::Widget*>(_rootNode, "Panel", tap);
    findViewByName<engine::Widget*>(_rootNode, "photos_abs", tap);
    MissionManager::getInstance()->increaseMission(MISSION_PHOTO, 1);
    return true;
}

void PhotoLayer::onEnter() {
    StudioLayer::onEnter();
    TQAdsManager::getInstance()->showBannerAds();
    if (engine::Node* logo = findViewByName<engine::Node*>(_rootNode, "logo")) logo->setVisible(false);
    auto* photo = findViewByName<engine::Sprite*>(_rootNode, "photos");
    const engine::Size size = photo ? photo->contentSize() : engine::Size();

    // The watermark goes into the picture only: on the top layer while it is
    // drawn, gone again before the next frame. Without layers there is none.
    engine::Sprite* watermark = nullptr;
    if (!_captureLayers.empty() && _captureLayers.back()) {
        engine::Node* top = _captureLayers.back();
        watermark = engine::Sprite::create(kWatermarkPicture);
        if (watermark) {
            const engine::Size area = top->contentSize();
            watermark->setAnchorPoint(engine::Vec2(1, 0));
            watermark->setPosition(engine::Vec2(area.width * kWatermarkX, area.height * kWatermarkY));
            top->addChild(watermark);
        }
    }
    _capture = VXHelper::getInstance()->captureScreenWithSize(_captureLayers, size);
    if (watermark) watermark->removeFromParent();

    if (photo && _capture) {
        // The whole canvas, upright, at the layout's size.
        photo->setTexture(_capture->texture());
        photo->setContentSize(size);
        photo->setFlippedY(true);
    }

    if (canGetCoinByShare()) {
        engine::Node* button = findViewByName<engine::Node*>(_rootNode, "btn_share");
        engine::Node* mark = VXHelper::getInstance()->loadCSB(kRewardMarkFile, "");
        if (button && mark) {
            const engine::Size area = button->contentSize();
            mark->setPosition(engine::Vec2(area.width, area.height));
            button->addChild(mark);
            if (engine::Timeline* timeline =
                    VXHelper::getInstance()->getActionTimeLine(kRewardMarkFile, mark)) {
                engine::Timeline* held = timeline;
                timeline->setLastFrameCallback([held]() {
                    held->clearLastFrameCallback();
                    held->play("standby", true);
                });
                timeline->play("in", false);
            }
        }
    }
}

void PhotoLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) _timeline->play("photos_in", false);
    play(kPopSound);
}

void PhotoLayer::onExit() {
    _armed = false;
    TQAdsManager::getInstance()->hideBannerAds();
    TQSocialNetwork::getInstance()->networkResultCallback.clear();
    StudioLayer::onExit();
}

void PhotoLayer::onWidgetClick(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || _closing || node->name() != "Panel") return;
    play(kCloseSound);
    close();
}

void PhotoLayer::onButtonClick(engine::Ref* sender, int type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || type != engine::kTouchEnded || _closing) return;
    const std::string& name = node->name();
    if (name == "btn_save") {
        engine::Image* image = uprightImage(_capture.get());
        if (image) {
            TQSystemFunction system;
            system.saveToAlbum(
                image,
                [](bool saved) {
                    if (saved) TQSystemFunction().popAlertDialog("Save Successfully!", "");
                },
                "default");
            image->release();
        }
        TQAdsManager::getInstance()->showFullAds("save");
    } else if (name == "btn_share") {
        engine::Image* image = uprightImage(_capture.get());
        if (canGetCoinByShare()) {
            _armed = true;
            TQSocialNetwork::getInstance()->networkResultCallback = [](int result) {
                PhotoLayer::getInstance()->onSocialNeworkResult(result);
            };
        }
        if (image) {
            TQSocialNetwork::getInstance()->shareWithImage(image);
            image->release();
        }
        play(kShareSound);
    }
}

bool PhotoLayer::canGetCoinByShare() {
    const long long now = VXHelper::getInstance()->currentTimeMillis() / 1000;
    const long long last = std::atoll(engine::Settings::instance().getString(kLastRewardKey, "0").c_str());
    return now - last > kRewardWindowSeconds;
}

void PhotoLayer::onSocialNeworkResult(int) {
    // Any reported outcome grants; the work belongs to the engine thread.
    engine::Director::instance().scheduler().runOnEngineThread(
        [] { PhotoLayer::getInstance()->grantShareReward(); });
}

void PhotoLayer::grantShareReward() {
    // Only for a share tapped while the reward was available, on a screen
    // still on stage, and once: disarmed before anything else.
    if (!_armed || !isRunning() || !canGetCoinByShare()) return;
    _armed = false;
    // A reward of an earlier share still owed is the player's before a new entry replaces it.
    if (OwedRewards::isOwed(kOwedSource)) OwedRewards::credit(kOwedSource, "a new share reward is granted");
    // The time of the reward and the owed gold in one flush; the reward popup credits it.
    const long long now = VXHelper::getInstance()->currentTimeMillis() / 1000;
    engine::Settings::instance().setString(kLastRewardKey, std::to_string(now));
    OwedRewards::owe(kOwedSource, OwedRewards::GOLD, kShareReward);
    engine::Settings::instance().flush();
    play(kRewardSound);
    close();
    GainRewardPopup::showOwed(REWARD_TYPE_GOLD, kShareReward, -1, kOwedSource);
    TQSocialNetwork::getInstance()->networkResultCallback.clear();
}

void PhotoLayer::close() {
    if (_closing) return;
    _closing = true;
    auto finish = [this]() {
        if (_timeline) _timeline->clearLastFrameCallback();
        _closing = false;
        removeFromParent();
        TQAdsManager::getInstance()->showFullAds("photo");
    };
    if (!_timeline || !_timeline->hasAnimation("photos_out")) {
        finish();
        return;
    }
    _timeline->setLastFrameCallback(finish);
    _timeline->play("photos_out", false);
}
