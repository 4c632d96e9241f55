/*
 * Builds the popup from two flower ids and takes it off the stage again. show adds it to the
 * running scene once create has loaded the layout; init fills in both flowers and starts the
 * entrance, which passes into a looping standby. A button press goes through _flow to dismiss,
 * which plays the way out.
 */
#include "Floriculture/FlowerVariationPopup.h"

#include <string>

#include "GameData/FlowerInfoManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

FlowerVariationPopup* FlowerVariationPopup::show(int oldFlowerId, int newFlowerId) {
    engine::Scene* scene = PopupFlow::runningScene("FlowerVariationPopup::show no running scene for %d to %d",
                                                   oldFlowerId, newFlowerId);
    if (!scene) return nullptr;
    FlowerVariationPopup* popup = create(oldFlowerId, newFlowerId);
    if (popup) scene->addChild(popup, PopupFlow::kTopZOrder);
    return popup;
}

FlowerVariationPopup* FlowerVariationPopup::create(int oldFlowerId, int newFlowerId) {
    return engine::initCreated(new FlowerVariationPopup(), oldFlowerId, newFlowerId);
}

bool FlowerVariationPopup::init(int oldFlowerId, int newFlowerId) {
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    FlowerInfo* before = flowers->getInfo(oldFlowerId);
    FlowerInfo* after = flowers->getInfo(newFlowerId);
    // An id without a record leaves its texts and picture as the layout has them; the popup still
    // opens.
    if (before) {
        if (auto* title = findViewByName<engine::TextWidget*>(_rootNode, "Text_1_0"))
            title->setString("[" + before->getName() + "]");
    }
    // The pictures are the fully grown ones, whatever level the flower is at.
    const auto fill = [this](FlowerInfo* flower, const char* nameBackground, const char* pictureName) {
        if (!flower) return;
        if (engine::Node* background = findViewByName<engine::Node*>(_rootNode, nameBackground)) {
            if (auto* name = findViewByName<engine::TextWidget*>(background, "name"))
                name->setString(flower->getName());
        }
        // The file goes by the spine id, not the flower id: spine id 12 loads
        // floriculture/plant/lv5/12.png.
        if (auto* picture = findViewByName<engine::ImageWidget*>(_rootNode, pictureName))
            picture->loadPicture("floriculture/plant/lv5/" + std::to_string(flower->getSpineId()) + ".png");
    };
    fill(before, "seed_namebg_1", "flower_1");
    fill(after, "seed_namebg_2", "flower_2");
    if (_timeline) {
        engine::Timeline* timeline = _timeline;
        // Set before "in" starts, so that its last frame is caught. The handler removes itself
        // first, so the looping standby does not call it again.
        _timeline->setLastFrameCallback([timeline] {
            timeline->clearLastFrameCallback();
            timeline->play("standby", true);
        });
        _timeline->play("in", false);
    }
    return true;
}

void FlowerVariationPopup::onButtonClick(engine::Ref* sender, int type) {
    if (_flow.closingPress(sender, type)) dismiss();
}

void FlowerVariationPopup::dismiss() {
    // Only the first call acts: a second press during the out animation finds the popup closing.
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline);
}
