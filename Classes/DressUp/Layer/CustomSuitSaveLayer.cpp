/*
 * Runs the save popup from its opening sound to its removal. showInNode puts it on the running
 * scene, onEnter adds the dressed preview and the edit box, and onEnterTransitionDidFinish plays
 * the intro and then opens the keyboard. Confirming stores the suit, starts the closing and only
 * then calls the opener's callback. Both buttons end in close, which PopupFlow lets through once.
 */
#include "DressUp/Layer/CustomSuitSaveLayer.h"

#include "DressUp/DressDataManager.h"
#include "DressUp/DressUtils.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"

// The sound plays before the scene is looked up, so it is heard even when no popup follows. The
// result is null when no scene is running or the popup cannot be set up.
CustomSuitSaveLayer* CustomSuitSaveLayer::showInNode(engine::Node*, std::function<void()> callback) {
    TQAudioUtil::getInstance()->playEffect(kOpenSound, false);
    engine::Scene* scene = PopupFlow::runningScene("CustomSuitSaveLayer::showInNode no running scene");
    if (!scene) return nullptr;
    CustomSuitSaveLayer* popup = create(std::move(callback));
    if (popup) scene->addChild(popup, 0);
    return popup;
}

CustomSuitSaveLayer* CustomSuitSaveLayer::create(std::function<void()> callback) {
    return engine::initCreated(new CustomSuitSaveLayer(), std::move(callback));
}

bool CustomSuitSaveLayer::init(std::function<void()> callback) {
    if (!StudioLayer::initWithCSBFile(kLayoutFile)) return false;
    _savedCallback = std::move(callback);
    return true;
}

engine::SkeletonModel* CustomSuitSaveLayer::createCustomSuitGirl() {
    engine::SkeletonModel* model = DressUtils::createModel(kPreviewScale);
    if (!model) return nullptr;
    model->setAnimation(0, DressUtils::kIdleAnimation, true);
    DressUtils::dressModel(model, DressDataManager::getInstance()->getLatestDressData());
    return model;
}

void CustomSuitSaveLayer::onEnter() {
    StudioLayer::onEnter();
    TQAdsManager::getInstance()->showBannerAds();
    TQAdsManager::getInstance()->showNativeAds(80, 100, 490, 130, "second");
    if (auto* frame = findViewByName<engine::Sprite*>(_rootNode, "suit_icon")) {
        frame->setPicture(kFramePicture);
        if (engine::SkeletonModel* preview = createCustomSuitGirl()) {
            preview->setPosition(engine::Vec2(frame->contentSize().width / 2, 30));
            frame->addChild(preview);
        }
    }
    engine::Node* field = findViewByName<engine::Node*>(_rootNode, "name");
    // The layout's field only lends its place: it is hidden, and the edit box takes its position
    // and anchor under the same parent, so both values keep their meaning. Testing _nameBox keeps
    // a second onEnter from stacking another box and overwriting what was typed.
    if (field && !_nameBox) {
        field->setVisible(false);
        const engine::Size size = field->contentSize();
        _nameBox = engine::EditBox::create(engine::Size(size.width, size.height + 5), "");
        _nameBox->setMaxLength(kNameLength);
        _nameBox->setFontSize(18);
        _nameBox->setReturnKey(engine::EditBox::ReturnKey::Done);
        _nameBox->setPosition(field->position());
        _nameBox->setAnchorPoint(field->anchorPoint());
        _nameBox->setListener(this);
        field->parent()->addChild(_nameBox, kEditBoxZOrder);
        _nameBox->setText(DressDataManager::getInstance()->getDefaultSuitName());
    }
}

void CustomSuitSaveLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_timeline) {
        engine::Timeline* timeline = _timeline;
        engine::EditBox* box = _nameBox;
        timeline->setLastFrameCallback([timeline, box]() {
            // Cleared first so that the looping "standby" cannot run this again at its own last
            // frame and reopen the keyboard.
            timeline->clearLastFrameCallback();
            timeline->play("standby", true);
            if (box) box->openKeyboard();
        });
    }
    PopupFlow::playIn(_timeline);
}

void CustomSuitSaveLayer::onExit() {
    TQAdsManager::getInstance()->hideBannerAds();
    TQAdsManager::getInstance()->hideNativeAds();
    // The box must not report to a popup that has left the stage.
    if (_nameBox) _nameBox->setListener(nullptr);
    StudioLayer::onExit();
}

void CustomSuitSaveLayer::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    if (button->name() == "btn_examine") {
        const std::string name = _nameBox ? _nameBox->text() : std::string();
        DressDataManager::getInstance()->saveCustomSuit(name.c_str());
        // Copied because close can lead to the popup's destruction, and the member would go with
        // it. The opener is told last, when the suit is already stored and the closing has begun.
        std::function<void()> saved = _savedCallback;
        close();
        if (saved) saved();
    } else if (button->name() == "btn_close") {
        close();
    }
}

void CustomSuitSaveLayer::close() {
    // Acts once, through the popup flow: "out", then the removal.
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline);
}
