/*
 * Shows one achievement award as a popup and pays its diamonds when the player closes it. show
 * refuses an empty award or a missing running scene, create runs init, and init looks the grade up
 * in a small table that supplies the icon letter, the text index and the amount. init also reports
 * the award to the achievement manager, while the payment waits for the closing press, so
 * _diamonds carries the amount from one to the other.
 */
#include "Floriculture/AchivementPopup.h"

#include <string>

#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetKinds.h"

namespace {

// Text ids run in threes per achievement type, in the order c, b, a: type value 1 with grade b
// gives 900101017 + 3 + 1 = 900101021.
const int kFirstAchievementText = 900101017;

struct Grade {
    ACHI_FLAG flag;
    char letter;
    int index;
    int diamonds;
};

const Grade kGrades[] = {
    {ACHI_FLAG_C, 'c', 0, 20},
    {ACHI_FLAG_B, 'b', 1, 100},
    {ACHI_FLAG_A, 'a', 2, 300},
};

// Null for a flag outside the table; init then falls back to 0 diamonds and text index 0 and
// leaves the layout's own icon.
const Grade* gradeOf(ACHI_FLAG flag) {
    for (const Grade& grade : kGrades) {
        if (grade.flag == flag) return &grade;
    }
    return nullptr;
}

} // namespace

AchivementPopup* AchivementPopup::show(ACHI_TYPE type, ACHI_FLAG flag) {
    if (flag == ACHI_FLAG_NONE) return nullptr;
    engine::Scene* scene =
        PopupFlow::runningScene("AchivementPopup::show no running scene for the award %d of type %d",
                                static_cast<int>(flag), static_cast<int>(type));
    if (!scene) return nullptr;
    AchivementPopup* popup = create(type, flag);
    if (!popup) return nullptr;
    scene->addChild(popup, kZOrder);
    return popup;
}

AchivementPopup* AchivementPopup::create(ACHI_TYPE type, ACHI_FLAG flag) {
    return engine::initCreated(new AchivementPopup(), type, flag);
}

bool AchivementPopup::init(ACHI_TYPE type, ACHI_FLAG flag) {
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    const Grade* grade = gradeOf(flag);
    _diamonds = grade ? grade->diamonds : 0;
    const int index = grade ? grade->index : 0;
    std::string icon;
    if (grade)
        icon = "ui/public/grade/achievement/" + std::to_string(static_cast<int>(type) + 1) + "_" +
               grade->letter + ".png";

    if (auto* sprite = findViewByName<engine::Sprite*>(_rootNode, "achievement_icon")) {
        if (!icon.empty()) sprite->setPicture(icon);
    }
    if (auto* text = findViewByName<engine::TextWidget*>(_rootNode, "Text"))
        text->setString(vimbaFramework::Localization::getInstance()->getString(
            kFirstAchievementText + static_cast<int>(type) * 3 + index));
    if (auto* quantity = findViewByName<engine::TextWidget*>(_rootNode, "quantity"))
        quantity->setString(std::to_string(_diamonds));

    // The award counts as taken as soon as it is announced.
    AchivementManager::getInstance()->setAwardsGained(type, flag);
    if (_timeline) _timeline->play("in", false);
    return true;
}

void AchivementPopup::onButtonClick(engine::Ref* sender, int type) {
    if (!_flow.closingPress(sender, type)) return;
    // Paid into the scene now running, before the popup starts to leave; a press the flow turns
    // down has already returned and pays nothing.
    metascreens::payIntoStrip(engine::Director::instance().runningScene(), _diamonds, CURRENCY_DIAMOND,
                              false);
    dismiss();
}

void AchivementPopup::dismiss() {
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline);
}
