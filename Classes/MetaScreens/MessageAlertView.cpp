#include "MetaScreens/MessageAlertView.h"

#include "engine/scene/Director.h"

MessageAlertView* MessageAlertView::show(const std::string& message, Callback callback)
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    MessageAlertView* view = create(message, std::move(callback));
    if (view)
        scene->addChild(view, kZOrder);
    return view;
}

MessageAlertView* MessageAlertView::create(const std::string& message, Callback callback)
{
    auto* view = new MessageAlertView();
    if (!view->init(message, std::move(callback))) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool MessageAlertView::init(const std::string& message, Callback callback)
{
    if (!initWithCSBFile(kLayoutFile))
        return false;
    _message = message;
    _callback = std::move(callback);
    return true;
}

void MessageAlertView::onEnter() { StudioLayer::onEnter(); }
void MessageAlertView::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void MessageAlertView::onButtonClick(engine::Ref*, int) {}
void MessageAlertView::close(EventType) {}
