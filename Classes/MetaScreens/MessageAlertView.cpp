#include "MetaScreens/MessageAlertView.h"

#include "MetaScreens/DialogFlow.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetKinds.h"

MessageAlertView* MessageAlertView::show(const std::string& message, Callback callback) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) {
        engine::log("MessageAlertView::show no running scene for '%s'", message.c_str());
        return nullptr;
    }
    MessageAlertView* view = create(message, std::move(callback));
    if (!view) {
        engine::log("MessageAlertView::show the dialog could not be built");
        return nullptr;
    }
    scene->addChild(view, kZOrder);
    return view;
}

MessageAlertView* MessageAlertView::create(const std::string& message, Callback callback) {
    auto* view = new MessageAlertView();
    if (!view->init(message, std::move(callback))) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool MessageAlertView::init(const std::string& message, Callback callback) {
    if (!initWithCSBFile(kLayoutFile)) return false;
    _callback = std::move(callback);
    _message = message;
    return true;
}

void MessageAlertView::onEnter() {
    StudioLayer::onEnter();
    if (auto* text = findViewByName<engine::TextWidget*>(_rootNode, "Text_1")) text->setString(_message);
}

void MessageAlertView::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    metascreens::playInWithPopSound(_timeline);
}

void MessageAlertView::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = metascreens::endedPress(sender, type, _closing);
    if (!button) return;
    TQAudioUtil::getInstance()->playEffect("sound/ui/bt_folder.mp3", false);
    if (button->name() == "btn_confirm")
        close(EVENT_CONFIRM);
    else if (button->name() == "btn_cancel")
        close(EVENT_CANCEL);
}

void MessageAlertView::close(EventType type) {
    if (_closing) return;
    _closing = true;
    Callback callback = _callback;
    if (callback) callback(type);
    metascreens::playOutAndRemove(this, _timeline);
}
