/*
 * Fills three mission rows and the extra award from MissionManager, then pays rewards or leads the
 * player to where a mission is done. fillRows() sets up both the first view and the redraw, and
 * keeps a copy of the mission list in _missions. Both reward methods first compare that copy with
 * the manager's current list through sameDay(), so a press on outdated rows redraws them and pays
 * nothing. The close button and the go-now buttons leave through dismiss(), which takes the next
 * screen as a follow-up.
 */
#include "MetaScreens/MissionPopup.h"

#include <cstdio>

#include "AppShell/SceneManager.h"
#include "DressUp/DressUpScene.h"
#include "Floriculture/FloricultureScene.h"
#include "Floriculture/GainRewardPopup.h"
#include "GameData/MissionDailyInfo.h"
#include "GameData/MissionManager.h"
#include "GameData/OwedRewards.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/FortuneWheel.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

namespace {

// Gives each mission id its own debt: id 4 is owed under "mission_4", apart from the gold of the
// other rows.
std::string owedSourceOf(int missionId) {
    return std::string(MissionPopup::kOwedSource) + "_" + std::to_string(missionId);
}

} // namespace

// The kind is set after create() has already run init(), so init() and fillRows() must not depend
// on it. It is read only when a go-now button is pressed.
MissionPopup* MissionPopup::show(int kind) {
    engine::Scene* scene = PopupFlow::runningScene("MissionPopup::show no running scene for kind %d", kind);
    if (!scene) return nullptr;
    MissionPopup* popup = create();
    if (!popup) return nullptr;
    popup->_kind = kind;
    scene->addChild(popup, kZOrder);
    return popup;
}

MissionPopup* MissionPopup::create() { return engine::initCreated(new MissionPopup()); }

bool MissionPopup::init() {
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    const int complete = fillRows();
    const bool gained = MissionManager::getInstance()->isAllAwardsGained();
    if (_timeline) {
        engine::Timeline* timeline = _timeline;
        // The lambda holds plain values taken at build time and not the popup. With all awards
        // gained nothing follows "in"; otherwise the count of complete missions, below 3 or not,
        // picks the idle animation.
        timeline->setLastFrameCallback([timeline, complete, gained] {
            timeline->clearLastFrameCallback();
            if (gained) return;
            timeline->play(complete < 3 ? "standby" : "satndby_complete", true);
        });
        timeline->play("in", false);
    }
    return true;
}

// Must stay repeatable, because sameDay() runs it again on a popup already in use. That is why
// visibility is set both ways, on and off, and not just switched on.
int MissionPopup::fillRows() {
    MissionManager* manager = MissionManager::getInstance();
    _missions = manager->getMissionDaily();
    vimbaFramework::Localization* texts = vimbaFramework::Localization::getInstance();
    const bool chinese = texts->getLanguageCode() == "zh";
    // Fewer than three missions fill fewer rows, and missions beyond the third are not shown.
    for (int i = 0; i < 3 && i < static_cast<int>(_missions.size()); ++i) {
        char rowName[32];
        std::snprintf(rowName, sizeof rowName, "task_%d", i + 1);
        engine::Node* row = findViewByName<engine::Node*>(_rootNode, rowName);
        if (!row) continue;
        MissionDailyInfo* mission = _missions[static_cast<size_t>(i)];
        auto* getButton = findViewByName<engine::Button*>(row, "btn_get");
        auto* goButton = findViewByName<engine::Button*>(row, "btn_gonow");
        // onGoNowBtnCall() receives only the sender and finds its row through this tag; the get
        // button's callback captures the row instead.
        if (goButton) goButton->setTag(i);
        if (auto* content = findViewByName<engine::TextWidget*>(row, "content"))
            content->setString(texts->getString(mission->getMissionDesc()));
        auto* plan = findViewByName<engine::TextWidget*>(row, "plan");
        if (plan) {
            plan->setAlignment(engine::TextAlignH::Right, plan->verticalAlignment());
            char progress[32];
            std::snprintf(progress, sizeof progress, "%d/%d", mission->getMissionProgress(),
                          mission->getMissionTarget());
            plan->setString(progress);
            if (engine::Node* schedule = findViewByName<engine::Node*>(row, "schedule")) {
                // Puts the schedule node left of the progress text with a gap of 10. With both
                // anchored at the middle, a text at x 300 that is 40 wide and a schedule 60 wide
                // give 300 - (20 + 30 + 10) = 240: the schedule ends at 270 and the text begins at
                // 280.
                const float x =
                    plan->position().x - (plan->anchorPoint().x * plan->contentSize().width +
                                          schedule->anchorPoint().x * schedule->contentSize().width + 10);
                schedule->setPosition(engine::Vec2(x, plan->position().y));
            }
        }
        if (auto* name = findViewByName<engine::TextWidget*>(row, "name")) {
            char text[32];
            std::snprintf(text, sizeof text, chinese ? "任务 %d" : "Task %d", i + 1);
            name->setString(text);
        }
        // The row moves through three states: incomplete shows go-now, complete but unpaid shows
        // get, and paid hides get and shows the two done marks.
        const bool complete = mission->getMissionComplete();
        if (getButton) getButton->setVisible(complete);
        if (goButton) goButton->setVisible(!complete);
        const bool rewarded = mission->getMissionRewarded();
        if (rewarded && getButton) getButton->setVisible(false);
        if (auto* done = findViewByName<engine::Node*>(row, "task_complete")) done->setVisible(rewarded);
        if (auto* done = findViewByName<engine::Node*>(row, "done")) done->setVisible(rewarded);
        if (goButton)
            goButton->setTouchCallback([this](engine::Ref* sender, int type) {
                if (type == 2) onGoNowBtnCall(sender);
            });
        if (getButton)
            getButton->setTouchCallback([this, i](engine::Ref*, int type) {
                if (type == 2) takeReward(i);
            });
    }
    if (auto* close = findViewByName<engine::Button*>(_rootNode, "btn_cloes"))
        close->setTouchCallback([this](engine::Ref*, int type) {
            if (type == 2) dismiss(nullptr);
        });

    const int complete = manager->getCompeleteMissions();
    const bool gained = manager->isAllAwardsGained();
    engine::Node* extra = findViewByName<engine::Node*>(_rootNode, "award_extra");
    if (extra) {
        auto* quantity = findViewByName<engine::TextWidget*>(extra, "quantity");
        if (quantity) {
            quantity->setString(std::to_string(kExtraDiamonds));
            quantity->setVisible(!gained);
        }
        if (auto* plan = findViewByName<engine::TextWidget*>(extra, "plan"))
            plan->setString(std::to_string(complete) + "/3");
        if (auto* done = findViewByName<engine::Node*>(extra, "done")) done->setVisible(gained);
        if (auto* diamond = findViewByName<engine::Button*>(extra, "btn_diamond")) {
            // Touch depends on the count alone and so stays on after the award was taken;
            // takeExtraAward() itself turns down a second press.
            diamond->setTouchEnabled(complete > 2);
            diamond->setTouchCallback([this](engine::Ref*, int type) {
                if (type == 2) takeExtraAward();
            });
        }
    }
    // With two missions complete, bars 1 and 2 show and bar 3 is hidden.
    for (int bar = 1; bar <= 3; ++bar) {
        char barName[32];
        std::snprintf(barName, sizeof barName, "bar_%d", bar);
        if (auto* node = findViewByName<engine::Node*>(_rootNode, barName)) node->setVisible(bar <= complete);
    }
    for (const char* decoration : {"currency_icon", "mul_2"})
        if (auto* node = findViewByName<engine::Node*>(_rootNode, decoration)) node->setVisible(!gained);
    return complete;
}

// Compares the pointers in the two lists, not the contents, so progress made within the same
// missions does not count as a new day. After a redraw the lists match again and the next press
// can pay.
bool MissionPopup::sameDay() {
    const std::vector<MissionDailyInfo*>& today = MissionManager::getInstance()->getMissionDaily();
    if (today == _missions) return true;
    // A new day's missions were drawn while this popup was open: show them, pay nothing.
    engine::log("MissionPopup: a new day's missions were drawn while the popup was open; redrawn");
    fillRows();
    return false;
}

// sameDay() comes before the row is looked up, so the mission read from _missions is one the
// manager still lists.
void MissionPopup::takeReward(int row) {
    if (_flow.isClosing() || !sameDay()) return;
    if (row < 0 || row >= static_cast<int>(_missions.size())) return;
    MissionDailyInfo* mission = _missions[static_cast<size_t>(row)];
    // The state is asked of the mission and not of the button, so a repeated press cannot owe the
    // gold twice.
    if (!mission->getMissionComplete() || mission->getMissionRewarded()) return;
    const std::string source = owedSourceOf(mission->getMissionId());
    // The reward flag and the owed gold in one flush; the reward popup credits it.
    mission->setMissionRewarded();
    OwedRewards::owe(source, OwedRewards::GOLD, kMissionGold);
    engine::Settings::instance().flush();
    GainRewardPopup::showOwed(REWARD_TYPE_GOLD, kMissionGold, -1, source);
    char rowName[32];
    std::snprintf(rowName, sizeof rowName, "task_%d", row + 1);
    // Changes just this row to its paid look, the same state fillRows() would give it.
    if (engine::Node* node = findViewByName<engine::Node*>(_rootNode, rowName)) {
        if (auto* get = findViewByName<engine::Node*>(node, "btn_get")) get->setVisible(false);
        if (auto* done = findViewByName<engine::Node*>(node, "task_complete")) done->setVisible(true);
        if (auto* done = findViewByName<engine::Node*>(node, "done")) done->setVisible(true);
    }
}

// Checks the manager again at the press: all three missions must be complete and the award not yet
// gained, whatever the button showed.
void MissionPopup::takeExtraAward() {
    if (_flow.isClosing() || !sameDay()) return;
    MissionManager* manager = MissionManager::getInstance();
    if (manager->isAllAwardsGained() || manager->getCompeleteMissions() < 3) return;
    // The flag and the diamonds in one flush: the balance's write flushes the flag.
    engine::Settings::instance().setBool(KEY_ALL_MISSION, true);
    metascreens::creditThroughStrip(kExtraDiamonds, CURRENCY_DIAMOND);
    manager->setAllAwardsGained();
    engine::Node* extra = findViewByName<engine::Node*>(_rootNode, "award_extra");
    if (auto* done = findViewByName<engine::Node*>(extra, "done")) done->setVisible(true);
    if (auto* quantity = findViewByName<engine::Node*>(extra, "quantity")) quantity->setVisible(false);
    for (const char* decoration : {"currency_icon", "mul_2"})
        if (auto* node = findViewByName<engine::Node*>(_rootNode, decoration)) node->setVisible(false);
}

void MissionPopup::onGoNowBtnCall(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || _flow.isClosing()) return;
    const int row = button->tag();
    std::vector<MissionDailyInfo*>& today = MissionManager::getInstance()->getMissionDaily();
    if (row < 0 || row >= static_cast<int>(today.size())) return;
    const int kind = _kind;
    // The kind decides whether a change of scene is needed. Sowing loads FloricultureScene only
    // for kind 1, and the flower mission loads DressUpScene only for kind 0; otherwise closing the
    // popup is enough. An id without a case leaves the popup open.
    switch (today[static_cast<size_t>(row)]->getMissionId()) {
    case MISSION_SOW:
        if (kind == 1)
            dismiss([] { SceneManager::getInstance()->replaceLoaing(FloricultureScene::scene()); });
        else
            dismiss(nullptr);
        break;
    case MISSION_FLOWER:
        if (kind == 0)
            dismiss([] { SceneManager::getInstance()->replaceLoaing(DressUpScene::scene(0)); });
        else
            dismiss(nullptr);
        break;
    case MISSION_PHOTO: dismiss(nullptr); break;
    // The follow-ups capture nothing from the popup, so they do not depend on it still being there
    // when they run.
    case MISSION_GOLD: dismiss([] { ShopLayer::show(STORE_SEED, 100); }); break;
    case MISSION_WHEEL: dismiss([] { FortuneWheel::show(); }); break;
    default: break;
    }
}

// A null follow-up means just close. The ad is requested as soon as "out" has been started,
// without waiting for its end, and the early return keeps repeated calls from asking for it again.
void MissionPopup::dismiss(std::function<void()> followUp) {
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline, std::move(followUp));
    TQAdsManager::getInstance()->showFullAds(kCloseInterstitial);
}
