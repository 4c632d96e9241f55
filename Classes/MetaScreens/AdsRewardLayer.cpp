/*
 * Shows the free store popup, plays reward videos for an offer and pays the offer once enough were
 * watched. A press on btn_watch remembers the offer's name, and the ads callback later adds the
 * video to that offer's count and to the current time window. The window's video limit and a pause
 * after every second video decide when the next video may start. Most changes end in updateUI(),
 * which redraws the rows from the stored state and starts or stops the countdown. A press on
 * btn_get leads to collect(), which orders its writes so that count and reward stay together.
 */
#include "MetaScreens/AdsRewardLayer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "GameData/OwedRewards.h"
#include "GameData/SeedInfo.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/StoredValue.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/AdsRewardDataManager.h"
#include "MetaScreens/VirtualCurrencyLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/LayerBase/AmountPopup.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

namespace {

const char* const kPopSound = "sound/ui/bt_pop.mp3";
const char* const kButtonSound = "sound/ui/bt_common.mp3";
const int kLoadedKindIgnored = 3568;

long long nowSeconds() { return VXHelper::getInstance()->currentTimeMillis() / 1000; }

// A stored decimal time; damaged text reads as 0 (logged).
long long storedTime(const char* key) { return gamedata::readStoredDecimal(key, "AdsRewardLayer"); }

// Symmetric, so a start in the future, as after the clock was set back, is measured like one in
// the past.
long long distance(long long a, long long b) { return a > b ? a - b : b - a; }

// The stored window, ended (and stored as ended) when more than 86400 s lie
// between its start and now, in either direction.
void loadWindow(long long* start, int* count) {
    engine::Settings& settings = engine::Settings::instance();
    *start = storedTime(AdsRewardLayer::kWindowStartKey);
    *count = std::max(0, settings.getInt(AdsRewardLayer::kWindowCountKey, 0));
    // A start that reads as 0 is far more than a window away from now, so it takes the same path
    // as an expired one. At exactly 86400 s the window still holds; at 86401 s it ends. The store
    // gets the current time, but the caller gets 0, meaning that no window is open yet:
    // getNextAdsTime() then asks for no wait, and doRewardAction() opens a window at the time of
    // the next rewarded video.
    const long long now = nowSeconds();
    if (distance(now, *start) > AdsRewardLayer::kWindow) {
        settings.setString(AdsRewardLayer::kWindowStartKey, std::to_string(now));
        settings.setInt(AdsRewardLayer::kWindowCountKey, 0);
        settings.flush();
        *start = 0;
        *count = 0;
    }
}

// The time of the last even video; one later than now counts from now.
long long lastPauseStart() {
    return gamedata::readStoredStart(AdsRewardLayer::kLastVideoKey, "AdsRewardLayer", nowSeconds());
}

std::string suitPicture(SuitComponent* item, long id) {
    char picture[128];
    // An id of 12 with the type "dress" gives "dress/dress/icon/12.png"; a null item leaves the
    // type part empty. snprintf() cuts a longer path to fit the buffer.
    std::snprintf(picture, sizeof picture, "dress/%s/icon/%ld.png", item ? item->get_type().c_str() : "", id);
    return picture;
}

std::string seedPicture(long id) {
    char picture[64];
    std::snprintf(picture, sizeof picture, "seed/%ld.png", id);
    return picture;
}

// A stored reward id as a number of the catalogue; -1 for anything else.
long rewardNumber(const std::string& id) {
    // Empty text must be refused here, since strtol() would turn it into 0 with the end pointer on
    // the terminator, which looks like a valid id.
    if (id.empty()) return -1;
    // strtol() sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good id.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(id.c_str(), &end, 10);
    // The whole text has to be a number: "12" gives 12, while "12a" stops at the letter and gives
    // -1.
    if (errno != 0 || *end != '\0' || value < 0) return -1;
    return value;
}

} // namespace

AdsRewardLayer* AdsRewardLayer::show(engine::Node* parent) {
    // A null parent stands for the running scene; when there is none either, nothing is created.
    if (!parent) parent = PopupFlow::runningScene("AdsRewardLayer::show no running scene");
    if (!parent) return nullptr;
    AdsRewardLayer* layer = create();
    if (!layer) return nullptr;
    parent->addChild(layer, kZOrder);
    TQAdsManager* ads = TQAdsManager::getInstance();
    // The showing is tracked only when a video could be offered at this moment.
    if (ads->isRewardAvailable(kPlacement)) ads->trackAdsUIShow(kPlacement);
    return layer;
}

AdsRewardLayer* AdsRewardLayer::create() { return engine::initCreated(new AdsRewardLayer()); }

bool AdsRewardLayer::init() {
    // Without its layout the popup shows nothing.
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    engine::log("AdsRewardLayer::-lastTimeString------------>%s",
                engine::Settings::instance().getString(kWindowStartKey, "0").c_str());
    // Loaded before onEnter(), whose updateUI() works out the wait from these two members.
    loadWindow(&_windowStart, &_windowCount);
    // The countdown panel stays hidden until the first tick of updateCountDownTime() shows it.
    if (auto* panel = findViewByName<engine::Node*>(_rootNode, "Panel_2")) panel->setVisible(false);
    return true;
}

void AdsRewardLayer::onEnter() {
    StudioLayer::onEnter();
    // Registered here and removed in onExit(), so ads callbacks reach the layer only while it is
    // on stage. This precedes updateUI(), so the popup is already listening when it first draws
    // its buttons.
    TQAdsManager::getInstance()->addDelegate(this);
    PopupFlow::playIn(_timeline, kPopSound);
    updateUI();
}

void AdsRewardLayer::onExit() {
    TQAdsManager::getInstance()->removeDelegate(this);
    unscheduleAll();
    // Cleared along with the timers; if it stayed true, updateUI() would not schedule the
    // countdown when the layer enters again.
    _countdownRunning = false;
    StudioLayer::onExit();
}

long AdsRewardLayer::getNextAdsTime() {
    if (_windowCount > kMaxVideos - 1) return static_cast<long>(kWindow);
    // With no window open, an older pause does not count.
    if (_windowStart == 0) return 0;
    const long long last = lastPauseStart();
    const long long now = nowSeconds();
    // lastPauseStart() is never later than the current time, so the wait lies between 0 and
    // kPause. It shrinks by one for each second passed and is 0 exactly when the pause ends.
    if (now - last <= kPause) return static_cast<long>(last + kPause - now);
    engine::log("处理未达到当期最大次数");
    return 0;
}

void AdsRewardLayer::updateUI() {
    if (!_rootNode) return;
    AdsRewardDataManager* offers = AdsRewardDataManager::getInstance();
    engine::Node* list = findViewByName<engine::Node*>(_rootNode, "bg_1");
    const long wait = getNextAdsTime();
    const bool available = TQAdsManager::getInstance()->isRewardAvailable(kPlacement);
    for (const std::string& name : offers->getRewardItemName()) {
        // A row node carries the name of its offer. An offer without a row in the layout is
        // skipped; a repeated name fills the same row again with the same offer.
        engine::Node* row = list ? findViewByName<engine::Node*>(list, name) : nullptr;
        AdsRewardItemData* offer = offers->getRewardItem(name);
        if (!row || !offer) continue;
        const int target = offer->getTarget();
        const int count = offers->getItemCurrentCount(name);
        auto* get = findViewByName<engine::Button*>(row, "btn_get");
        auto* watch = findViewByName<engine::Button*>(row, "btn_watch");
        if (get) get->setVisible(count >= target);
        if (watch) {
            watch->setVisible(count < target);
            // Watching needs a loaded video, no wait left and a reward that can still be won. The
            // ads check is shared by the rows, the last one depends on the offer.
            watch->setEnabled(available && wait <= 0 && offers->canGetItemReward(name));
        }
        if (auto* grade = findViewByName<engine::TextWidget*>(row, "grade"))
            grade->setString(std::to_string(count) + "/" + std::to_string(target));
        if (auto* bar = findViewByName<engine::ProgressBar*>(row, "LoadingBar_1")) {
            // The target is at least 1, because AdsRewardDataManager leaves out the rest. One
            // video of 3 gives about 33.3, and a count beyond the target is held to 100.
            const double percent = static_cast<double>(count) / target * 100.0;
            bar->setPercent(static_cast<float>(std::min(100.0, std::max(0.0, percent))));
        }
        // Drawing the rows can write to the settings: an offer without a stored reward id gets one
        // here, so that the picture shown matches what collect() pays. Gold and diamond offers
        // have no candidates, so their name and icon stay as the layout has them.
        const std::string id = offers->getRewardProductID(name);
        const long number = rewardNumber(id);
        auto* nameText = findViewByName<engine::TextWidget*>(row, "name_1");
        auto* icon = findViewByName<engine::Sprite*>(row, "icon");
        if (offer->getType() == AdsRewardItemData::REWARD_SUIT_ITEM && number >= 0) {
            SuitComponent* item = SuitDataManager::getInstance()->getComponentByID(number);
            if (item && nameText) nameText->setString(item->get_name());
            if (item && icon) icon->setPicture(suitPicture(item, number));
        } else if (offer->getType() == AdsRewardItemData::REWARD_SEED && number >= 0) {
            SeedInfo* seed = SeedInfoManager::getInstance()->getSeedInfoByID(number);
            if (seed && nameText) nameText->setString(seed->get_name());
            // A seed the catalogue lacks still gets its picture by the stored id.
            if (icon) icon->setPicture(seedPicture(seed ? seed->get_id() : number));
        }
    }
    if (wait == 0) {
        if (auto* panel = findViewByName<engine::Node*>(_rootNode, "Panel_2")) panel->setVisible(false);
        if (_countdownRunning) {
            // The flag mirrors the scheduled timer and has to change together with it, or a later
            // call would start a second countdown or none.
            unschedule(kCountdownKey);
            _countdownRunning = false;
        }
    } else if (!_countdownRunning) {
        _countdownRunning = true;
        // The first tick comes after the interval, and it is the tick that shows the panel and
        // fills in the digits.
        schedule([this](float dt) { updateCountDownTime(dt); }, kCountdownKey, 1.0f);
    }
}

void AdsRewardLayer::updateCountDownTime(float) {
    if (auto* panel = findViewByName<engine::Node*>(_rootNode, "Panel_2")) panel->setVisible(true);
    const long t = getNextAdsTime();
    // A wait of 3725 s gives 1 hour, 125 / 60 = 2 minutes and 5 seconds. The wait is not negative,
    // so the three parts add up to 0 only when it is over.
    const long hours = t / 3600, minutes = t % 3600 / 60, seconds = t % 60;
    if (auto* text = findViewByName<engine::TextWidget*>(_rootNode, "time"))
        text->setString(std::to_string(hours));
    if (auto* text = findViewByName<engine::TextWidget*>(_rootNode, "minute"))
        text->setString(std::to_string(minutes));
    if (auto* text = findViewByName<engine::TextWidget*>(_rootNode, "sec"))
        text->setString(std::to_string(seconds));
    if (hours + minutes + seconds <= 0) {
        unschedule(kCountdownKey);
        // Cleared before updateUI(), which otherwise would take the timer for a running one.
        _countdownRunning = false;
        updateUI();
    }
}

bool AdsRewardLayer::onBackKeyDown() {
    closeAdsRewardLayer();
    return true;
}

void AdsRewardLayer::onButtonClick(engine::Ref* sender, int type) {
    // Presses during the closing animation are dropped, so no video or payout starts from a popup
    // on its way out.
    if (type != 2 || _flow.isClosing()) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    button->removeChildByTag(5555);
    const std::string& name = button->name();
    if (name == "btn_close") {
        TQAudioUtil::getInstance()->playEffect(kButtonSound, false);
        closeAdsRewardLayer();
    } else if (name == "btn_watch") {
        TQAudioUtil::getInstance()->playEffect(kButtonSound, false);
        // The button's parent is the offer's row, and its name is the offer's name. It is stored
        // before the ad is shown, because doRewardAction() has no other way to know which offer to
        // credit.
        _pendingOffer = button->parent() ? button->parent()->name() : "";
        TQAdsManager::getInstance()->showRewardAds(kPlacement);
    } else if (name == "btn_get") {
        if (button->parent()) collect(button->parent()->name());
    }
}

void AdsRewardLayer::collect(const std::string& offerName) {
    AdsRewardDataManager* offers = AdsRewardDataManager::getInstance();
    AdsRewardItemData* offer = offers->getRewardItem(offerName);
    // The stored count is checked again here rather than relying on the button's visibility, so a
    // second press after the reset pays nothing.
    if (!offer || offers->getItemCurrentCount(offerName) < offer->getTarget()) return;
    const int amount = offer->getCount();
    const int type = offer->getType();
    engine::Settings& settings = engine::Settings::instance();
    const std::string countKey = offer->getKey() + AdsRewardDataManager::kCountSuffix;

    if (type == AdsRewardItemData::REWARD_GOLD || type == AdsRewardItemData::REWARD_DIAMOND) {
        const CurrencyType currency =
            type == AdsRewardItemData::REWARD_GOLD ? CURRENCY_GOLD : CURRENCY_DIAMOND;
        // The count reset and the credit in one flush: the balance's write flushes both.
        settings.setInt(countKey, 0);
        metascreens::creditThroughStrip(amount, currency);
        showGetAnimation(amount, currency == CURRENCY_GOLD, "");
        // The count is already 0, and these types have no candidates, so this call does not flush;
        // the flush below covers its write.
        offers->clearCurrentRewardItemData(offerName);
        settings.flush();
        updateUI();
        return;
    }
    if (type != AdsRewardItemData::REWARD_SUIT_ITEM && type != AdsRewardItemData::REWARD_SEED) {
        // Reached when the table holds a type outside the four known ones. The count is reset as
        // well, so the row goes back to its watch button.
        engine::log("AdsRewardLayer: the offer '%s' has the reward type %d, which pays nothing",
                    offerName.c_str(), type);
        offers->clearCurrentRewardItemData(offerName);
        settings.flush();
        updateUI();
        return;
    }

    // The drawn id, drawn again when it is empty or names nothing of the catalogue.
    long id = rewardNumber(offers->getRewardProductID(offerName));
    const auto known = [type](long number) {
        if (number < 0) return false;
        if (type == AdsRewardItemData::REWARD_SUIT_ITEM)
            return SuitDataManager::getInstance()->getComponentByID(number) != nullptr;
        return SeedInfoManager::getInstance()->getSeedInfoByID(number) != nullptr;
    };
    if (!known(id)) {
        engine::log("AdsRewardLayer: the offer '%s' has no usable reward id; drawn again", offerName.c_str());
        id = rewardNumber(offers->randomNextRewardProductID(offerName));
        if (!known(id)) {
            engine::log("AdsRewardLayer: nothing can be drawn for the offer '%s'; nothing is taken",
                        offerName.c_str());
            return;
        }
    }
    if (type == AdsRewardItemData::REWARD_SUIT_ITEM) {
        SuitDataManager* suits = SuitDataManager::getInstance();
        SuitComponent* item = suits->getComponentByID(id);
        const std::string picture = suitPicture(item, id);
        // Unlocking twice is harmless, so the unlock comes before the count reset.
        suits->unlockSuitComponentByID(id);
        // Unlocking and cleaning come before clearCurrentRewardItemData(), whose new draw picks
        // from getLockedComponents() and must not work from a list older than this unlock.
        suits->cleanLockedComponentsData();
        showGetAnimation(amount, false, picture);
        offers->clearCurrentRewardItemData(offerName);
        settings.flush();
    } else {
        SeedInfo* seed = SeedInfoManager::getInstance()->getSeedInfoByID(id);
        // The pointer is not null, since known() has just found this id among the seeds.
        const std::string picture = seedPicture(seed->get_id());
        // Owed in the flush that resets the count; credited to the database next.
        const std::string source = std::string(kOwedSource) + "_" + offerName;
        // Recorded before clearCurrentRewardItemData(), which flushes by itself when it draws: the
        // other order could save the reset count without the debt. The offer's name in the source
        // keeps debts of different offers apart.
        OwedRewards::owe(source, OwedRewards::SEED, amount, id);
        offers->clearCurrentRewardItemData(offerName);
        settings.flush();
        OwedRewards::creditSeed(source);
        showGetAnimation(amount, false, picture);
    }
    updateUI();
}

void AdsRewardLayer::onAdsLoaded(int kind) {
    if (kind == kLoadedKindIgnored) return;
    // Whether a video is available decides if the watch buttons are enabled, so the rows are
    // redrawn.
    updateUI();
}

void AdsRewardLayer::onAdsRewarded(int kind, std::string, int, bool notEarned) {
    if (notEarned) return;
    doRewardAction(kind);
}

void AdsRewardLayer::doRewardAction(int) {
    // Without a remembered offer the callback changes nothing. The name is cleared before any
    // counting, so a second callback for the same press does not count twice.
    if (_pendingOffer.empty()) return;
    const std::string offer = _pendingOffer;
    _pendingOffer.clear();
    AdsRewardDataManager* offers = AdsRewardDataManager::getInstance();
    engine::Settings& settings = engine::Settings::instance();
    const long long now = nowSeconds();
    // The offer's count and the window in one flush.
    if (AdsRewardItemData* item = offers->getRewardItem(offer)) {
        const std::string key = item->getKey() + AdsRewardDataManager::kCountSuffix;
        settings.setInt(key, settings.getInt(key, 0) + 1);
    }
    // A _windowStart of 0 is always too far away, so the first video after loadWindow() ended a
    // window opens a new one at its own time. Members and settings are updated side by side,
    // because getNextAdsTime() reads the members while isRewardAdsReady() reads the store.
    if (distance(now, _windowStart) <= kWindow) {
        ++_windowCount;
        settings.setInt(kWindowCountKey, _windowCount);
    } else {
        settings.setString(kWindowStartKey, std::to_string(now));
        settings.setInt(kWindowCountKey, 1);
        _windowStart = now;
        _windowCount = 1;
    }
    // Videos 2, 4, 6 and so on start a pause; after an odd one the previous time stays in place.
    if (_windowCount % 2 == 0) settings.setString(kLastVideoKey, std::to_string(now));
    settings.flush();
    updateUI();
}

void AdsRewardLayer::showGetAnimation(int amount, bool gold, std::string picture) {
    AmountPopup::Options options;
    options.hidden = {AmountPopup::kExpIcon};
    // A picture marks a wardrobe item or a seed: both are shown in the seed icon's place, and the
    // gold argument is then ignored. Without one, the gold icon's place shows gold or diamonds.
    if (!picture.empty()) {
        options.hidden.push_back(AmountPopup::kGoldIcon);
        options.icon = AmountPopup::kSeedIcon;
        options.picture = picture;
    } else {
        options.hidden.push_back(AmountPopup::kSeedIcon);
        options.icon = AmountPopup::kGoldIcon;
        options.picture = gold ? "ui/plant/currency/gold.png" : "ui/plant/currency/diamond.png";
    }
    AmountPopup::show(amount, options);
}

void AdsRewardLayer::closeAdsRewardLayer() {
    // Both the close button and the back key come here; a call that cannot begin closing ends
    // without playing the animation or showing the closing ad again.
    if (!_flow.beginClosing()) return;
    // The callback captures nothing, so it does not depend on the layer, which is being removed.
    PopupFlow::playOutAndRemove(this, _timeline,
                                [] { TQAdsManager::getInstance()->showFullAds(kCloseInterstitial); });
}

bool AdsRewardLayer::isRewardAdsReady() {
    long long start = 0;
    int count = 0;
    // Works on local copies read from the store and leaves the layer's members alone. Asking can
    // still write, because loadWindow() stores the end of an expired window.
    loadWindow(&start, &count);
    if (count >= kMaxVideos) return false;
    if (start == 0) return true;
    const long long last = lastPauseStart();
    const long long now = nowSeconds();
    if (now - last > kPause) {
        engine::log("处理未达到当期最大次数");
        return true;
    }
    return last + kPause - now <= 0 && TQAdsManager::getInstance()->isRewardAvailable(kPlacement);
}
