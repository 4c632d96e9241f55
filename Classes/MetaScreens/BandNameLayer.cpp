#include "MetaScreens/BandNameLayer.h"

#include <new>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/ui/WidgetKinds.h"

const std::string BAND_NAME_LAYOUT_FILE = "csb/setting.csb";

BandNameLayer* BandNameLayer::showInNode(engine::Node* node, DismissCallback callback) {
    if (!node) {
        engine::log("BandNameLayer::showInNode no node to show the settings in");
        return nullptr;
    }
    BandNameLayer* panel = create();
    if (!panel) {
        engine::log("BandNameLayer::showInNode the settings panel could not be built");
        return nullptr;
    }
    panel->setDismissCallback(std::move(callback));
    node->addChild(panel, kZOrder);
    return panel;
}

BandNameLayer* BandNameLayer::create() {
    auto* panel = new (std::nothrow) BandNameLayer();
    if (!panel) return nullptr;
    return engine::initCreated(panel);
}

BandNameLayer::~BandNameLayer() = default;

bool BandNameLayer::init() {
    if (!initWithCSBFile(BAND_NAME_LAYOUT_FILE)) return false;
    updateUI();
    return true;
}

void BandNameLayer::updateUI() {
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    _musicBox = findViewByName<engine::CheckBox*>(_rootNode, "btn_music");
    _effectBox = findViewByName<engine::CheckBox*>(_rootNode, "btn_effect");
    _chineseBox = findViewByName<engine::CheckBox*>(_rootNode, "condition_cn");
    _englishBox = findViewByName<engine::CheckBox*>(_rootNode, "condition_en");
    _volume = findViewByName<engine::Slider*>(_rootNode, "volume");
    if (_musicBox) _musicBox->setSelected(!audio->getBgMusicState());
    if (_effectBox) _effectBox->setSelected(!audio->getEffectState());
    if (engine::Node* regard = findViewByName<engine::Node*>(_rootNode, "btn_regard"))
        regard->setVisible(RemoteConfigManager::getInstance()->getSwitchState("kefu"));
    if (_volume) {
        _volume->setMaxPercent(100);
        _volume->setPercent(static_cast<int>(audio->getBgVolume() * 100));
        _volume->setEventCallback([this](engine::Ref* sender, int event) {
            engine::RefPtr<BandNameLayer> keep(this);
            onVolumeChanged(sender, event);
        });
    }
    if (_chineseBox && _englishBox) {
        const bool chinese = vimbaFramework::Localization::getInstance()->getLanguageCode() == "zh";
        _chineseBox->setSelected(chinese);
        _englishBox->setSelected(!chinese);
    }
}

void BandNameLayer::onVolumeChanged(engine::Ref*, int event) {
    if (event != engine::Slider::kPercentChanged || !_volume) return;
    const float volume = _volume->percent() / 100.0f;
    // Each acts only while its switch is on; both are stored at exit.
    TQAudioUtil::getInstance()->setBgMusicVolume(volume);
    TQAudioUtil::getInstance()->setEffectMusicVolume(volume);
}

void BandNameLayer::onCheckBoxClick(engine::Ref* sender, int type) {
    auto* box = dynamic_cast<engine::CheckBox*>(sender);
    if (!box) return;
    TQAudioUtil* audio = TQAudioUtil::getInstance();
    const std::string& name = box->name();
    const bool ticked = type == engine::CheckBox::kSelected;
    if (name == "btn_music") {
        if (ticked) {
            audio->closeBgMusic();
        } else {
            audio->openBgMusic();
            audio->playBackGroundMusic(kGardenMusic);
        }
    } else if (name == "btn_effect") {
        if (ticked)
            audio->closeAllEffect();
        else
            audio->openAllEffect();
    } else if (name == "condition_cn" && ticked) {
        if (_chineseBox) _chineseBox->setSelected(true);
        if (_englishBox) _englishBox->setSelected(false);
        if (_chineseBox) _chineseBox->setTouchEnabled(false);
        if (_englishBox) _englishBox->setTouchEnabled(true);
        vimbaFramework::Localization::getInstance()->setLanguage("zh");
    } else if (name == "condition_en" && ticked) {
        if (_chineseBox) _chineseBox->setSelected(false);
        if (_englishBox) _englishBox->setSelected(true);
        if (_chineseBox) _chineseBox->setTouchEnabled(true);
        if (_englishBox) _englishBox->setTouchEnabled(false);
        vimbaFramework::Localization::getInstance()->setLanguage("en");
    }
}

void BandNameLayer::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    const std::string& name = button->name();
    if (name == "btn_cloes") {
        if (!_flow.beginClosing()) return;
        PopupFlow::playOutAndRemove(this, _timeline);
        TQAudioUtil::getInstance()->playEffect(kCloseSound, false);
    } else if (name == "btn_rateus") {
        TQSystemFunction().rateUs();
    } else if (name == "btn_visitus") {
        TQSystemFunction().showOfficalWebsite();
    } else if (name == "user_center") {
        RemoteConfigManager::getInstance()->showUserCenter();
    }
}

void BandNameLayer::onEnter() {
    StudioLayer::onEnter();
    TQAdsManager::getInstance()->showBannerAds();
}

void BandNameLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    PopupFlow::playIn(_timeline, nullptr);
}

void BandNameLayer::onExitTransitionDidStart() { StudioLayer::onExitTransitionDidStart(); }

void BandNameLayer::onExit() {
    TQAudioUtil::getInstance()->saveAudioConfig();
    StudioLayer::onExit();
    TQAdsManager::getInstance()->hideBannerAds();
}
