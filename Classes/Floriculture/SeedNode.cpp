/*
 * Builds a seed's view from its SeedInfo record and turns the touches passed on to it into a press
 * animation and a dragged picture. Moves and the final drop go to FarmLandsController::listenSeed,
 * whose last argument tells a drop (true) from a move (false). Sowing itself is booked by
 * comsumed, which changes the stored count but not the text; refresh does that.
 */
#include "Floriculture/SeedNode.h"

#include "Floriculture/FarmLandsController.h"
#include "GameData/AchivementManager.h"
#include "GameData/MissionManager.h"
#include "GameData/OwedRewards.h"
#include "GameData/SeedInfoManager.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/WidgetKinds.h"

namespace {
constexpr float kPressScale = 1.2f;
constexpr float kPressTime = 0.1f;
constexpr std::size_t kChineseCut = 6;
constexpr std::size_t kOtherLimit = 12;

std::string seedPicture(int seedId) { return "seed/" + std::to_string(seedId) + ".png"; }

// The longest start of the text of at most budget bytes that ends at a
// character boundary (a byte that is not a UTF-8 continuation byte).
std::string cutAtBoundary(const std::string& text, std::size_t budget) {
    // Returning here also keeps text[end] in range below. With a budget of 12 and a two-byte
    // character at bytes 11 and 12, byte 12 is a continuation byte, so the cut moves back to 11.
    if (budget >= text.size()) return text;
    std::size_t end = budget;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
} // namespace

SeedNode* SeedNode::create(int seedId) { return engine::initCreated(new SeedNode(), seedId); }

SeedNode::~SeedNode() {
    // The picture is a child of the node that hosts the tray, not of this seed, so it would stay
    // on screen if it were not removed here.
    if (_dragPicture) _dragPicture->removeFromParent();
}

void SeedNode::onEnterTransitionDidFinish() { engine::Node::onEnterTransitionDidFinish(); }

std::string SeedNode::shortName(const std::string& name, const std::string& languageCode) {
    if (languageCode == "zh") {
        // Guards the unsigned subtraction below, which would wrap for a shorter name. A 12-byte
        // name of four three-byte characters keeps its first 6 bytes, two characters.
        if (name.size() < kChineseCut) return name;
        return cutAtBoundary(name, name.size() - kChineseCut);
    }
    return name.size() > kOtherLimit ? cutAtBoundary(name, kOtherLimit) : name;
}

bool SeedNode::init(int seedId) {
    if (!engine::Node::init()) return false;
    _seedInfo = SeedInfoManager::getInstance()->getSeedInfoByID(seedId);
    if (!_seedInfo || _seedInfo->get_seedcount() < 1) return false;
    setName(std::to_string(seedId));
    engine::Node* layout = VXHelper::getInstance()->loadCSB(kLayoutFile);
    if (layout) {
        addChild(layout);
        // The selection frame is hidden but gives the node its size, which the centring below and
        // the hit test in holds both use.
        if (auto* frame = StudioLayer::findViewByName<engine::Sprite*>(layout, "icon_select")) {
            setContentSize(frame->contentSize());
            frame->setVisible(false);
        }
        layout->setPosition(contentSize().width / 2, contentSize().height / 2);
        if (auto* icon = StudioLayer::findViewByName<engine::Button*>(layout, "seed_icon"))
            icon->setNormalPicture(seedPicture(seedId));
        _countText = StudioLayer::findViewByName<engine::TextWidget*>(layout, "Text_2");
        if (auto* name = StudioLayer::findViewByName<engine::TextWidget*>(layout, "Text_1")) {
            name->setString(shortName(_seedInfo->get_name(),
                                      vimbaFramework::Localization::getInstance()->getLanguageCode()));
        }
    }
    _seedId = seedId;
    refresh();
    return true;
}

void SeedNode::refresh() {
    if (_countText && _seedInfo) _countText->setString(std::to_string(_seedInfo->get_seedcount()));
}

bool SeedNode::comsumed(int plotId) {
    if (!_seedInfo || _seedInfo->get_seedcount() <= 0) return false;
    const std::string owed = "sow_" + std::to_string(plotId);
    {
        engine::Settings::Batch together;
        // Passes the count as it stands before the decrease: with 5 seeds left, a change of -1 and
        // a count of 5.
        OwedRewards::oweSeedChange(owed, -1, _seedId, _seedInfo->get_seedcount());
        MissionManager::getInstance()->increaseMission(MISSION_SOW, 1);
        AchivementManager::getInstance()->updateAchivement(ACHI_FLOWER, 1);
        engine::Settings::instance().flush();
    }
    // Comes after the flush, so the debt is already written when the count is changed.
    OwedRewards::creditSeed(owed);
    return true;
}

bool SeedNode::holds(engine::Touch* touch) const {
    const engine::Rect rect(convertToWorldSpace(engine::Vec2(0, 0)), contentSize());
    return rect.contains(touch->location());
}

void SeedNode::onTouchBegan(engine::Touch* touch) {
    if (!holds(touch)) return;
    onTouchedAnimation();
}

void SeedNode::onTouchedAnimation() {
    // Stops a shrink still running from an earlier touch, which would pull against the new press.
    stopAllActions();
    runAction(engine::act::scaleTo(kPressTime, kPressScale));
}

void SeedNode::onTouchMoved(engine::Touch* touch) {
    // The drag picture goes on the tray's parent, over the garden.
    engine::Node* tray = parent() ? parent()->parent() : nullptr;
    // The steps up are the item's container, the tray and then the tray's host. Without a host no
    // picture is made, but the garden still hears the move.
    engine::Node* host = tray ? tray->parent() : nullptr;
    if (!_dragPicture && host) {
        _dragPicture = engine::Sprite::create(seedPicture(_seedId));
        _dragPicture->setVisible(false);
        host->addChild(_dragPicture.get());
    }
    cancleAnimation();
    if (_dragPicture && _dragPicture->parent()) {
        _dragPicture->setPosition(_dragPicture->parent()->convertToNodeSpace(touch->location()));
        _dragPicture->setVisible(true);
    }
    FarmLandsController::getInstance()->listenSeed(touch, this, false);
}

void SeedNode::onTouchEnded(engine::Touch* touch) {
    // The drop can use up the last seed and cost this node its place in the tray, while
    // cancleAnimation still needs it afterwards.
    engine::RefPtr<SeedNode> keep(this);
    // A visible picture means the seed was dragged out. A plain tap skips this and sows nothing.
    if (_dragPicture && _dragPicture->isVisible()) {
        _dragPicture->setVisible(false);
        FarmLandsController::getInstance()->listenSeed(touch, this, true);
    }
    cancleAnimation();
}

// Hides the picture without calling listenSeed, so a cancelled drag is not taken as a drop.
void SeedNode::onTouchCancelled(engine::Touch*) {
    if (_dragPicture) _dragPicture->setVisible(false);
    cancleAnimation();
}

void SeedNode::cancleAnimation() {
    // The press grows the node from 1.0 to 1.2, so at 1.15 it has been seen and can shrink at
    // once. Below that, the shrink first waits out the press time.
    if (scaleX() >= 1.15f) {
        runAction(engine::act::scaleTo(kPressTime, 1.0f));
    } else {
        // A short tap still shows the press.
        runAction(
            engine::act::sequence({engine::act::delay(kPressTime), engine::act::scaleTo(kPressTime, 1.0f)}));
    }
}
