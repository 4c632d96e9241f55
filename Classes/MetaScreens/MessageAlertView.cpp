/*
 * Shows one question and hands the chosen answer to the caller's callback. The message is stored
 * while the dialog is built, put into the text when it enters the scene, and "in" starts once the
 * entering transition is over. A button press leads to close(), which reports the answer first and
 * then starts the way out.
 */
#include "MetaScreens/MessageAlertView.h"

#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetKinds.h"

MessageAlertView* MessageAlertView::show(const std::string& message, Callback callback) {
    engine::Scene* scene =
        PopupFlow::runningScene("MessageAlertView::show no running scene for '%s'", message.c_str());
    if (!scene) return nullptr;
    MessageAlertView* view = create(message, std::move(callback));
    if (!view) {
        engine::log("MessageAlertView::show the dialog could not be built");
        return nullptr;
    }
    scene->addChild(view, kZOrder);
    return view;
}

MessageAlertView* MessageAlertView::create(const std::string& message, Callback callback) {
    return engine::initCreated(new MessageAlertView(), message, std::move(callback));
}

// The callback may be empty; close() tests it before the call.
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
    PopupFlow::playIn(_timeline);
}

// A null from closingPress() means the press is not to be acted on. The sound comes before the
// name check, so it plays for whichever button gets through.
void MessageAlertView::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    TQAudioUtil::getInstance()->playEffect("sound/ui/bt_folder.mp3", false);
    if (button->name() == "btn_confirm")
        close(EVENT_CONFIRM);
    else if (button->name() == "btn_cancel")
        close(EVENT_CANCEL);
}

// The dialog is marked as closing before the callback runs, so a callback that calls close() again
// changes nothing and the answer is given once.
void MessageAlertView::close(EventType type) {
    if (!_flow.beginClosing()) return;
    Callback callback = _callback;
    if (callback) callback(type);
    PopupFlow::playOutAndRemove(this, _timeline);
}
