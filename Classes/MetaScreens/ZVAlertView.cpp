#include "MetaScreens/ZVAlertView.h"

#include "engine/scene/Director.h"

ZVAlertView* ZVAlertView::show(const std::string& message, bool goStore, Callback callback)
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    ZVAlertView* view = create(message, goStore, std::move(callback));
    if (view)
        scene->addChild(view, kZOrder);
    return view;
}

ZVAlertView* ZVAlertView::create(const std::string& message, bool goStore, Callback callback)
{
    auto* view = new ZVAlertView();
    if (!view->init(message, goStore, std::move(callback))) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ZVAlertView::init(const std::string& message, bool goStore, Callback callback)
{
    if (!initWithCSBFile(kLayoutFile))
        return false;
    _message = message;
    _goStore = goStore;
    _callback = std::move(callback);
    return true;
}

void ZVAlertView::onEnter() { StudioLayer::onEnter(); }
void ZVAlertView::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void ZVAlertView::onButtonClick(engine::Ref*, int) {}
void ZVAlertView::close(EventType) {}
