/*
 * Builds the grade popup from its layout, fills in the player's numbers once, then answers touches
 * through a listener of its own. init() leaves two parallel lists, the award icons and their
 * highlights, and the later steps work with an index into them. A touch going down on an icon
 * opens that award's tooltip; a touch going up outside the panel starts the closing. At most one
 * tooltip and one highlight are held at a time, and closeTooltip() clears both, either before
 * another award is shown or when the tooltip's timeline ends.
 */
#include "MetaScreens/LevelDetailPopup.h"

#include <cstdio>
#include <new>
#include <string>

#include "GameData/AchivementManager.h"
#include "GameData/PlayerController.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

namespace {

const char* const kBadgeA = "ui/public/grade/title_a.png";
const char* const kBadgeB = "ui/public/grade/title_b.png";
const char* const kBadgeC = "ui/public/grade/title_c.png";
// Indexed by index % 3, so the three amounts repeat for each kind of award: indexes 2, 5 and 8 all
// show 300.
const int kRewards[3] = {20, 100, 300};

struct Progress {
    const char* chinese;
    const char* english;
};
// Indexed by index / 3, the same number that is cast to ACHI_TYPE for the count, so the order here
// must follow that enum. Each text needs exactly one %d, because formatted() passes one int.
const Progress kProgress[3] = {
    {"已花费：%d钻石", "comsumed: %d gems"},
    {"已种植：%d朵花", "planted: %d flowers"},
    {"已集齐：%d套套装", "collected: %d packs"},
};

// A result longer than 127 bytes is cut to fit the buffer, which keeps one byte for the
// terminator.
std::string formatted(const char* format, int value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The edges count as inside, so a touch exactly on the panel's border does not close the popup.
bool contains(engine::Vec2 origin, engine::Size size, engine::Vec2 p) {
    return p.x >= origin.x && p.x <= origin.x + size.width && p.y >= origin.y &&
           p.y <= origin.y + size.height;
}

} // namespace

// The new popup starts with one reference. A failed init() gives it back through release(); on
// success autorelease() passes it on and the scene keeps the popup as its child, so callers must
// not release the pointer they get.
LevelDetailPopup* LevelDetailPopup::show() {
    engine::Scene* scene = PopupFlow::runningScene("LevelDetailPopup::show no running scene");
    if (!scene) return nullptr;
    auto* popup = new (std::nothrow) LevelDetailPopup();
    if (!popup) return nullptr;
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    if (vimbaFramework::IPHONE_X) popup->setPosition(0, kTallScreenDrop);
    scene->addChild(popup, PopupFlow::kTopZOrder);
    return popup;
}

bool LevelDetailPopup::init() {
    if (!initWithCSBFile(kLayoutFile)) return false;
    fillPlayer();

    _touchListener = engine::TouchListener::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onBegan = [this](engine::Touch* t, engine::InputEvent* e) { return onTouchBegan(t, e); };
    // onTouchEnded() can reach dismiss(), which starts the removal. The extra reference keeps the
    // popup alive until this handler has returned.
    _touchListener->onEnded = [this](engine::Touch* t, engine::InputEvent* e) {
        engine::RefPtr<LevelDetailPopup> keep(this);
        onTouchEnded(t, e);
    };
    engine::Director::instance().input().addListener(_touchListener.get(), this);

    PopupFlow::playIn(_timeline, nullptr);

    _awardIcons.clear();
    _awardHighlights.clear();
    AchivementManager* achievements = AchivementManager::getInstance();
    // Node names and achievement ids count from 1, the two lists from 0: "content_1" is
    // achievement 1 and lands at index 0.
    for (int i = 1; i <= kAwardCount; ++i) {
        const std::string name = "content_" + std::to_string(i);
        engine::Node* content = findViewByName<engine::Node*>(_rootNode, name);
        auto* icon = content ? findViewByName<engine::Button*>(content, "icon") : nullptr;
        engine::Node* highlight = content ? findViewByName<engine::Node*>(content, "icon_select") : nullptr;
        if (!icon || !highlight)
            engine::log("LevelDetailPopup: award node '%s', its icon or its highlight is missing",
                        name.c_str());
        // A missing node is stored as null instead of being skipped. Skipping it would shift the
        // later awards, and a tap would then show the wrong condition and reward.
        _awardIcons.push_back(icon);
        _awardHighlights.push_back(highlight);
        if (icon) icon->setEnabled(achievements->isAchived(i));
    }
    return true;
}

void LevelDetailPopup::fillPlayer() {
    PlayerController* player = PlayerController::getInstance();
    const int level = player->getLevel();
    const int exp = player->getCurrentExp();
    const int needed = player->getUpdateExp();
    auto missing = [](const char* name) { engine::log("LevelDetailPopup: node '%s' is missing", name); };

    // Level 20 and up gets badge A, 10 to 19 badge B, and anything lower badge C.
    if (auto* badge = findViewByName<engine::Sprite*>(_rootNode, "title_icon"))
        badge->setPicture(level > 19 ? kBadgeA : level > 9 ? kBadgeB : kBadgeC);
    else
        missing("title_icon");
    if (auto* sub = findViewByName<engine::Sprite*>(_rootNode, "title_icon_sub")) {
        // The badge one level ahead, shown on the last level of a band.
        sub->setVisible(level == 19 || level == 9);
        if (level == 19) sub->setPicture(kBadgeA);
        if (level == 9) sub->setPicture(kBadgeB);
    } else {
        missing("title_icon_sub");
    }
    const struct {
        const char* name;
        int value;
    } texts[] = {
        {"class", level}, {"Text_4", exp}, {"Text_4_0", needed}, {"quantity", player->getDiamonds()}};
    for (const auto& t : texts) {
        if (auto* text = findViewByName<engine::TextWidget*>(_rootNode, t.name))
            text->setString(std::to_string(t.value));
        else
            missing(t.name);
    }
    // Dividing as double keeps the fraction: 50 of 200 gives 25 percent, where whole numbers would
    // give 0. When no experience is needed the bar is empty, which also avoids a division by zero.
    if (auto* bar = findViewByName<engine::ProgressBar*>(_rootNode, "progress_bar"))
        bar->setPercent(needed > 0 ? static_cast<float>(static_cast<double>(exp) / needed * 100.0) : 0.0f);
    else
        missing("progress_bar");
}

// Works on the position alone and does not ask whether an icon is enabled, so awards not yet
// earned can show their condition too. It returns true wherever the touch lands, since
// onTouchEnded() must also hear of touches outside the panel.
bool LevelDetailPopup::onTouchBegan(engine::Touch* touch, engine::InputEvent*) {
    const engine::Vec2 p = touch->location();
    engine::log(" x: %f , y: %f", p.x, p.y);
    for (std::size_t i = 0; i < _awardIcons.size(); ++i) {
        engine::Button* icon = _awardIcons[i];
        if (!icon) continue;
        const engine::Size size = icon->contentSize();
        const engine::Vec2 centre =
            icon->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        // The hit box shares the icon's centre but is smaller: an icon of 100 by 100 takes touches
        // in the middle 45 by 45, from 22.5 left of the centre to 22.5 right of it.
        const engine::Vec2 origin(centre.x - size.width * 0.5f * kHitShare,
                                  centre.y - size.height * 0.5f * kHitShare);
        if (contains(origin, engine::Size(size.width * kHitShare, size.height * kHitShare), p)) {
            engine::log("-------->");
            showAchivementCondition(static_cast<int>(i));
            break;
        }
    }
    return true;
}

// Only the point of release counts, so a touch that begins on an award and is dragged off the
// panel closes the popup.
void LevelDetailPopup::onTouchEnded(engine::Touch* touch, engine::InputEvent*) {
    engine::Node* panel = findViewByName<engine::Node*>(_rootNode, "grade_bg");
    if (!panel) return;
    const engine::Vec2 origin = panel->convertToWorldSpace(engine::Vec2(0, 0));
    if (!contains(origin, panel->contentSize(), touch->location())) dismiss();
}

// Can be called with nothing shown. The end callback is cleared before the node goes, so a tooltip
// replaced early cannot close its successor. The highlight is handled apart from the tooltip
// because it may be lit when no tooltip could be loaded.
void LevelDetailPopup::closeTooltip() {
    if (_tooltip) {
        if (_tooltipTimeline) {
            _tooltipTimeline->pause();
            _tooltipTimeline->clearLastFrameCallback();
        }
        _tooltip->removeFromParent(true);
        _tooltip = nullptr;
        _tooltipTimeline = nullptr;
    }
    if (_shownHighlight) {
        _shownHighlight->setVisible(false);
        _shownHighlight = nullptr;
    }
}

// Takes an index from 0 to 8 and ignores any other. The old tooltip is closed first, so its
// highlight is switched off before the new one replaces it in _shownHighlight.
void LevelDetailPopup::showAchivementCondition(int index) {
    if (index < 0 || index >= kAwardCount || static_cast<std::size_t>(index) >= _awardIcons.size()) return;
    closeTooltip();
    _shownHighlight = _awardHighlights[static_cast<std::size_t>(index)];
    if (_shownHighlight) _shownHighlight->setVisible(true);

    engine::Button* icon = _awardIcons[static_cast<std::size_t>(index)];
    engine::Node* tooltip = engine::LayoutReader::load(kTooltipFile);
    if (!tooltip || !icon) return;
    engine::Timeline* timeline = engine::LayoutReader::loadTimeline(kTooltipFile);
    engine::LayoutReader::layout(tooltip);
    if (timeline) tooltip->runAction(timeline);
    addChild(tooltip, kTooltipZOrder);
    // The icon's point in world space, placed in this popup's own space
    // (which sits lower on a tall screen).
    const engine::Size size = icon->contentSize();
    tooltip->setPosition(
        convertToNodeSpace(icon->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.6f))));
    _tooltip = tooltip;
    _tooltipTimeline = timeline;

    // Awards come in three kinds of three grades. Index 5 gives type 1 and grade 2: the flowers
    // text, a reward of 300 and the condition text 800101005.
    const int type = index / 3;
    const int grade = index % 3;
    if (auto* title = findViewByName<engine::TextWidget*>(tooltip, "Text_1"))
        title->setString(vimbaFramework::Localization::getInstance()->getString(kConditionTextBase + index));
    if (auto* progress = findViewByName<engine::TextWidget*>(tooltip, "Text_2")) {
        const bool chinese = vimbaFramework::Localization::getInstance()->getLanguageCode() == "zh";
        const int count = AchivementManager::getInstance()->getAchivementCounts(static_cast<ACHI_TYPE>(type));
        progress->setString(formatted(chinese ? kProgress[type].chinese : kProgress[type].english, count));
    }
    if (auto* reward = findViewByName<engine::TextWidget*>(tooltip, "quantity"))
        reward->setString(std::to_string(kRewards[grade]));

    if (timeline) {
        // Set before play(), so that the end of "in" finds it. The tooltip thus goes away by
        // itself after one run, without another tap.
        timeline->setLastFrameCallback([this]() {
            engine::RefPtr<LevelDetailPopup> keep(this);
            if (_tooltipTimeline) _tooltipTimeline->clearLastFrameCallback();
            closeTooltip();
        });
        timeline->play("in", false);
    }
}

// A second tap outside while "out" is playing ends here, so the removal is started once.
void LevelDetailPopup::dismiss() {
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline);
}
