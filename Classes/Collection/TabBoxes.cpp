/*
 * Clears the listed boxes before setting the tapped one; the caller's tabName, rewritten only when
 * the tab changes, is the sole state carried from one tap to the next.
 */
#include "Collection/TabBoxes.h"

#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "engine/ui/WidgetKinds.h"

bool TabBoxes::choose(engine::Node* root, engine::CheckBox* tapped, int event,
                      const std::vector<const char*>& boxes, std::string& tabName) {
    for (const char* name : boxes)
        if (auto* box = StudioLayer::findViewByName<engine::CheckBox*>(root, name)) box->setSelected(false);
    if (tapped->name() == tabName) {
        tapped->setSelected(true);
        return false;
    }
    tapped->setSelected(event == 0);
    tabName = tapped->name();
    return true;
}
