#include "MetaScreens/ZVAlertView.h"

#include "MetaScreens/ShopLayer.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetKinds.h"

namespace {

const int kGoldShortageText = 500100101;

// The gold page helps with a gold shortage: the Chinese texts name gold
// ("金币"), and in any language the gold-shortage text itself.
bool isAboutGold(const std::string& message) {
    if (message.find("金币") != std::string::npos) return true;
    const std::string& goldShortage =
        vimbaFramework::Localization::getInstance()->getString(kGoldShortageText);
    return !goldShortage.empty() && message == goldShortage;
}

void setShown(engine::Node* root, const char* name, bool shown) {
    if (engine::Node* node = root ? StudioLayer::findViewByName<engine::Node*>(root, name) : nullptr)
        node->setVisible(shown);
}

} // namespace

ZVAlertView* ZVAlertView::show(const std::string& message, bool goStore, Callback callback) {
    engine::Scene* scene =
        PopupFlow::runningScene("ZVAlertView::show no running scene for '%s'", message.c_str());
    if (!scene) return nullptr;
    ZVAlertView* view = create(message, goStore, std::move(callback));
    if (!view) {
        engine::log("ZVAlertView::show the dialog could not be built");
        return nullptr;
    }
    scene->addChild(view, kZOrder);
    return view;
}

ZVAlertView* ZVAlertView::create(const std::string& message, bool goStore, Callback callback) {
    return engine::initCreated(new ZVAlertView(), message, goStore, std::move(callback));
}

bool ZVAlertView::init(const std::string& message, bool goStore, Callback callback) {
    if (!initWithCSBFile(kLayoutFile)) return false;
    _callback = std::move(callback);
    _message = message;
    _goStore = goStore;
    return true;
}

void ZVAlertView::onEnter() {
    StudioLayer::onEnter();
    if (_goStore) {
        setShown(_rootNode, "btn_confirm", false);
    } else {
        setShown(_rootNode, "btn_close", false);
        setShown(_rootNode, "btn_gostore", false);
    }
    if (auto* text = findViewByName<engine::TextWidget*>(_rootNode, "Text_1")) text->setString(_message);
}

void ZVAlertView::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    PopupFlow::playIn(_timeline);
}

void ZVAlertView::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    const std::string& name = button->name();
    if (name == "btn_confirm") {
        close(EVENT_CONFIRM);
    } else if (name == "btn_close") {
        close(EVENT_CLOSE);
    } else if (name == "btn_gostore") {
        close(EVENT_GO_STORE);
        if (engine::Scene* scene = engine::Director::instance().runningScene()) {
            // An open store goes at once, without its closing animation.
            if (engine::Node* store =
                    StudioLayer::findViewByName<engine::Node*>(scene, ShopLayer::kCommonName))
                store->removeFromParent(true);
        }
        if (isAboutGold(_message)) ShopLayer::show(STORE_GOLD, PopupFlow::kTopZOrder);
    }
}

void ZVAlertView::close(EventType type) {
    if (!_flow.beginClosing()) return;
    // Taken out first: the callback may open other screens.
    Callback callback = _callback;
    if (callback) callback(type);
    PopupFlow::playOutAndRemove(this, _timeline);
}
