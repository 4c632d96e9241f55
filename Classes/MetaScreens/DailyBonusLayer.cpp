#include "MetaScreens/DailyBonusLayer.h"

#include <cstdio>
#include <string>

#include "GameData/OwedRewards.h"
#include "GameData/SeedInfo.h"
#include "GameData/SeedInfoManager.h"
#include "MetaScreens/DailyBonusManager.h"
#include "VimbaFramework/LayerBase/AmountPopup.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

namespace {

const char* const kBoardSound = "sound/ui/button2.mp3";
const char* const kClaimSound = "sound/ui/pay_to_unlock.mp3";
const int kRepeatedBoxes = 6;

void playEffect(const char* path) { TQAudioUtil::getInstance()->playEffect(path, false); }

std::string boxName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "day_%d", index + 1);
    return name;
}

std::string grantSource(int row) { return std::string(DailyBonusLayer::kOwedPrefix) + std::to_string(row); }

} // namespace

DailyBonusLayer::DailyBonusLayer() : _manager(DailyBonusManager::getInstance()) {}

bool DailyBonusLayer::show(BONUS_SHOW_TYPE type) {
    if (type == BONUS_SHOW_AUTO && !DailyBonusManager::getInstance()->isBonusTime()) return false;
    engine::Scene* scene = PopupFlow::runningScene("DailyBonusLayer::show no running scene");
    if (!scene) return false;
    DailyBonusLayer* board = create();
    if (!board) return false;
    scene->addChild(board, kZOrder);
    return true;
}

DailyBonusLayer* DailyBonusLayer::create() { return engine::initCreated(new DailyBonusLayer()); }

bool DailyBonusLayer::init() {
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    const int today = _manager->getTodayIndex();
    const bool due = _manager->isBonusTime();
    for (int i = 0; i < DailyBonusManager::kBoxes; ++i) {
        BonusBase* row = _manager->getBonusCfgByDay(i);
        auto* box = findViewByName<engine::Button*>(_rootNode, boxName(i));
        if (!box) continue;
        engine::Node* mark = findViewByName<engine::Node*>(box, "box_day_p");
        box->setTouchEnabled(false);
        if (i == today) {
            if (auto* todayMark = findViewByName<engine::Node*>(box, "today")) todayMark->setVisible(true);
            box->setTouchEnabled(due && row);
            if (!due && mark) mark->setVisible(true);
        } else if (i < today && mark) {
            mark->setVisible(true);
        }
        if (row) {
            if (i != kRepeatedBoxes) {
                if (auto* icon = findViewByName<engine::Sprite*>(box, "icon")) {
                    char picture[64];
                    std::snprintf(picture, sizeof picture, "seed/%d.png", row->getBonusId());
                    icon->setPicture(picture);
                }
            }
            if (auto* number = findViewByName<engine::TextWidget*>(box, "txt_number"))
                number->setString(std::to_string(row->getBonusQTY()));
        } else {
            // A box without a row shows nothing to claim.
            if (auto* number = findViewByName<engine::TextWidget*>(box, "txt_number")) number->setString("");
        }
        box->setTouchCallback([this](engine::Ref* sender, int type) {
            if (type == 2) onButtonClicked(sender);
        });
    }
    if (auto* close = findViewByName<engine::Button*>(_rootNode, "btn_close"))
        close->setTouchCallback([this](engine::Ref* sender, int type) {
            if (type == 2) onButtonClicked(sender);
        });
    if (_timeline) _timeline->play("in", false);
    playEffect(kBoardSound);
    return true;
}

void DailyBonusLayer::onButtonClicked(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button || _flow.isClosing() || _granting) return;
    button->setTouchEnabled(false);
    const std::string& name = button->name();
    if (name == "btn_close") {
        playEffect(kBoardSound);
        dismiss();
        return;
    }
    if (name.compare(0, 4, "day_") == 0) claim(button);
}

void DailyBonusLayer::claim(engine::Node* box) {
    // Only today's box, and only while a bonus is due now: a second board
    // open at the same time, or a day that turned, claims nothing.
    if (!_manager->isBonusTime() || box->name() != boxName(_manager->getTodayIndex())) {
        engine::log("DailyBonusLayer: '%s' pressed with no bonus due on it; nothing claimed",
                    box->name().c_str());
        return;
    }
    BonusBase* row = _manager->getTodayBonusCfg();
    if (!row) return;
    playEffect(kClaimSound);
    if (auto* close = findViewByName<engine::Button*>(_rootNode, "btn_close")) close->setTouchEnabled(false);
    engine::Settings& settings = engine::Settings::instance();
    if (row->getDay() == BonusBase::kRepeatDay) {
        // The claim and its six owed grants in one flush; the timers credit them.
        for (int i = 0; i < kRepeatedBoxes; ++i) {
            BonusBase* repeated = _manager->getBonusCfgByDay(i);
            if (repeated)
                OwedRewards::owe(grantSource(i), OwedRewards::SEED, repeated->getBonusQTY(),
                                 repeated->getBonusId());
        }
        _manager->recordTodayBonus();
        settings.flush();
        _granting = true;
        for (int i = 0; i < kRepeatedBoxes; ++i)
            scheduleOnce([this, i](float) { grantRepeat(i); }, i * kGrantInterval, std::to_string(i));
        return;
    }
    const std::string source = grantSource(kRepeatedBoxes);
    OwedRewards::owe(source, OwedRewards::SEED, row->getBonusQTY(), row->getBonusId());
    _manager->recordTodayBonus();
    settings.flush();
    OwedRewards::creditSeed(source);
    showGetAnimation(row->getBonusId(), row->getBonusQTY());
    dismiss();
}

void DailyBonusLayer::grantRepeat(int row) {
    BonusBase* repeated = _manager->getBonusCfgByDay(row);
    if (repeated) {
        OwedRewards::creditSeed(grantSource(row));
        showGetAnimation(repeated->getBonusId(), repeated->getBonusQTY());
    }
    if (row == kRepeatedBoxes - 1) {
        _granting = false;
        dismiss();
    }
}

void DailyBonusLayer::creditOwedGrants(const char* reason) {
    for (int i = 0; i < kRepeatedBoxes; ++i) {
        unschedule(std::to_string(i));
        if (OwedRewards::isOwed(grantSource(i))) OwedRewards::credit(grantSource(i), reason);
    }
    _granting = false;
}

void DailyBonusLayer::onExit() {
    if (_granting) creditOwedGrants("the board left before its grants ran");
    StudioLayer::onExit();
}

void DailyBonusLayer::showGetAnimation(int seedId, int amount) {
    SeedInfo* seed = SeedInfoManager::getInstance()->getSeedInfoByID(seedId);
    char picture[64];
    // A seed the catalogue lacks still gets its picture by the row's id.
    std::snprintf(picture, sizeof picture, "seed/%ld.png",
                  seed ? static_cast<long>(seed->get_id()) : static_cast<long>(seedId));
    AmountPopup::Options options;
    options.hidden = {AmountPopup::kGoldIcon, AmountPopup::kExpIcon};
    options.icon = AmountPopup::kSeedIcon;
    options.picture = picture;
    options.fitToVisibleSize = true;
    AmountPopup::show(amount, options);
}

void DailyBonusLayer::dismiss() {
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline);
}
