/*
 * Shows the rating prompt when the stored flag, the run flag, the waiting time and the remote
 * switch all allow it, and pays its gold once. The store visit's result can arrive on another
 * thread after the prompt is gone, so it travels as an id: postRatingReward hands it to the engine
 * thread, where payRatingReward settles the flag and the gold, then looks the id up among the
 * prompts on stage. onEnter and onExit keep that list in step with the stage.
 */
#include "MetaScreens/RatingGuideLayer.h"

#include <cerrno>
#include <cstdlib>
#include <map>

#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Timeline.h"

namespace {

const char* const kPopSound = "sound/ui/bt_pop.mp3";

// Set by the close button and held in memory only, so the prompt may return after a restart.
bool gClosedThisRun = false;
int gNextId = 0;

// The prompts on stage by id; engine thread only.
std::map<int, RatingGuideLayer*>& onStage() {
    static std::map<int, RatingGuideLayer*> prompts;
    return prompts;
}

} // namespace

bool RatingGuideLayer::closedThisRun() { return gClosedThisRun; }
void RatingGuideLayer::resetClosedThisRun() { gClosedThisRun = false; }

RatingGuideLayer* RatingGuideLayer::showInNode(engine::Node* parent, int kind) {
    if (!parent) return nullptr;
    // The flag reads true until the reward is paid; a missing key counts as unpaid.
    if (!engine::Settings::instance().getBool(kRatedFlagKey, true)) return nullptr;
    if (gClosedThisRun) return nullptr;
    if (!isShowRateCountTime()) return nullptr;
    if (!RemoteConfigManager::getInstance()->showRatingntrance()) return nullptr;
    RatingGuideLayer* prompt = create(parent, kind);
    if (!prompt) return nullptr;
    parent->addChild(prompt, kZOrder);
    prompt->showRatingGuideLayer();
    TQAudioUtil::getInstance()->playEffect(kPopSound, false);
    return prompt;
}

RatingGuideLayer* RatingGuideLayer::create(engine::Node* parent, int kind) {
    return engine::initCreated(new RatingGuideLayer(), parent, kind);
}

bool RatingGuideLayer::init(engine::Node*, int) {
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    // Ids start at 1, so the 0 of a prompt whose layout failed to load matches no entry when its
    // destructor erases it.
    _id = ++gNextId;
    return true;
}

bool RatingGuideLayer::isShowRateCountTime() {
    const int64_t now = VXHelper::getInstance()->currentTimeMillis();
    // A missing key falls back to the current time, which gives zero elapsed and a false result.
    const std::string text = engine::Settings::instance().getString(kInstallTimeKey, std::to_string(now));
    errno = 0;
    char* end = nullptr;
    long long install = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number in range: "12x" stops at the x, and an overflow sets errno.
    if (text.empty() || errno != 0 || *end != '\0') {
        // Damaged: read as no install time, so the wait starts now.
        engine::log("RatingGuideLayer: the stored '%s' reads '%s', taken as now", kInstallTimeKey,
                    text.c_str());
        install = now;
    }
    // True from exactly 86400000 ms on: 86399999 elapsed is refused, 86400000 passes.
    return now - install > kWaitMillis - 1;
}

RatingGuideLayer::~RatingGuideLayer() { onStage().erase(_id); }

void RatingGuideLayer::onEnter() {
    StudioLayer::onEnter();
    onStage()[_id] = this;
}

void RatingGuideLayer::onExit() {
    onStage().erase(_id);
    StudioLayer::onExit();
}

bool RatingGuideLayer::onBackKeyDown() { return false; }

void RatingGuideLayer::showRatingGuideLayer() {
    if (!_timeline) return;
    engine::Timeline* timeline = _timeline;
    // The callback holds the timeline, not the prompt, and removes itself after its first run.
    timeline->setLastFrameCallback([timeline] { timeline->clearLastFrameCallback(); });
    timeline->play("in", false);
}

void RatingGuideLayer::removeRatingBag() {
    // The close button and a late reward can both get here; only the first plays the exit.
    if (_leaving) return;
    _leaving = true;
    PopupFlow::playOutAndRemove(this, _timeline);
}

void RatingGuideLayer::onButtonClick(engine::Ref* sender, int type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != 2 || !button || _leaving) return;
    if (button->name() == "btn_close") {
        gClosedThisRun = true;
        removeRatingBag();
    } else if (button->name() == "btn_reputation") {
        // The button stays live while a store visit is pending, so several results can arrive; the
        // flag in payRatingReward lets only the first one pay.
        const int id = _id;
        // Runs on the Android side's thread: it holds only the prompt's id.
        TQSystemFunction().go2MarketDetail([id] { postRatingReward(id); });
    }
}

void RatingGuideLayer::getRatingReward() { postRatingReward(_id); }

void RatingGuideLayer::postRatingReward(int promptId) {
    engine::Director::instance().scheduler().runOnEngineThread([promptId] { payRatingReward(promptId); });
}

void RatingGuideLayer::payRatingReward(int promptId) {
    engine::Settings& settings = engine::Settings::instance();
    if (settings.getBool(kRatedFlagKey, true)) {
        // The flag cleared and the gold paid in one flush (the balance's write).
        settings.setBool(kRatedFlagKey, false);
        metascreens::creditThroughStrip(kRatingGold, CURRENCY_GOLD);
        settings.flush();
    } else {
        engine::log("RatingGuideLayer: a rating result after the reward was paid; nothing more is paid");
    }
    // Runs even when nothing was paid, so a repeated result still closes the prompt.
    auto found = onStage().find(promptId);
    if (found != onStage().end()) found->second->removeRatingBag();
}
