/*
 * Builds a popup from its layout, adapts it to the options and starts its animation. The scene and
 * the layout are both checked before anything is attached, so an early null return leaves the
 * scene unchanged.
 */
#include "VimbaFramework/LayerBase/AmountPopup.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

engine::Node* AmountPopup::show(int amount, const Options& options) {
    engine::Scene* scene =
        PopupFlow::runningScene("AmountPopup::show no running scene for the amount %d", amount);
    if (!scene) return nullptr;
    engine::Node* popup = engine::LayoutReader::load(kLayoutFile);
    if (!popup) return nullptr;
    scene->addChild(popup, options.zOrder);
    if (options.fitToVisibleSize) {
        // The new size comes first, because layout() then arranges the children within it.
        popup->setContentSize(engine::Director::instance().visibleSize());
        engine::LayoutReader::layout(popup);
    }
    if (options.icon && !options.picture.empty()) {
        if (auto* icon = engine::findAs<engine::Sprite>(popup, options.icon))
            icon->setPicture(options.picture);
    }
    // Names that the layout does not have are skipped.
    for (const char* name : options.hidden) {
        if (engine::Node* node = popup->findByName(name)) node->setVisible(false);
    }
    if (auto* quantity = engine::findAs<engine::TextWidget>(popup, "quantity"))
        quantity->setString(std::to_string(amount));
    // Comes last, so the animation starts with the final picture and text, and because it may
    // already remove the popup.
    PopupFlow::playInAndRemove(popup, kLayoutFile);
    // Gone at once when the layout has no "in".
    return popup->parent() ? popup : nullptr;
}
