/*
 * Keeps the gold and diamond balances in the settings store, with no copy in memory, so each read
 * goes to the store. Every balance write in this file ends in setVitrualCurrencyValue(), which
 * floors the value at 0, flushes and posts the change notification. Spending and exchanging check
 * the balance first and group their writes in a Settings::Batch. The exchange packages are read
 * once, in the constructor, and looked up by id.
 */
#include "GameData/VirtualCurrencyManager.h"

#include <algorithm>
#include <climits>

#include "GameData/AchivementManager.h"
#include "GameData/MissionManager.h"
#include "GameData/RecordFields.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/IntRange.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

const char* VIRTUAL_CURRENCY_CHANGED_NOTIFICATION = "VirtualCurrencyValueChangedNotification";

namespace {

const char* const kExchangeTable = "config/GoldExchange.csv";
const int kGoldShortageText = 500100101;
const int kDiamondShortageText = 500100102;

// A balance never goes below 0.
int toBalance(int value) { return std::max(value, 0); }

} // namespace

VirtualCurrencyManager::VirtualCurrencyManager() {
    vimbaFramework::CSVParse* table = vimbaFramework::CSVParse::create(kExchangeTable, false);
    // Without the table the manager still works, but exchangeGoldWithPackageID() returns false for
    // any id.
    if (!table) return;
    for (int row = 1; static_cast<uint64_t>(row) < table->getRows(); ++row) {
        ExchangeData data;
        data.id = gamedata::cellInt(table, row, "id");
        data.diamond = gamedata::cellInt(table, row, "diamond");
        data.coin = gamedata::cellInt(table, row, "coin");
        data.present = gamedata::cellInt(table, row, "present");
        // The first row of an id wins.
        _packages.emplace(data.id, data);
    }
}

const char* VirtualCurrencyManager::keyOf(CurrencyType type) {
    switch (type) {
    case CURRENCY_GOLD: return "KEY_GOLD_VALUE";
    case CURRENCY_DIAMOND: return "KEY_DIAMOND_VALUE";
    }
    // Reached only by a value cast from outside the two enumerators; callers must test for null
    // before using the key.
    return nullptr;
}

int VirtualCurrencyManager::getVitrualCurrencyValue(CurrencyType type) {
    const char* key = keyOf(type);
    return key ? engine::Settings::instance().getInt(key, 0) : 0;
}

void VirtualCurrencyManager::setVitrualCurrencyValue(CurrencyType type, int value) {
    if (value < 0) value = 0;
    engine::Settings& settings = engine::Settings::instance();
    const char* key = keyOf(type);
    // Compared before the write below, since afterwards the old balance is gone. A balance never
    // stored counts as 0, so setting it to 0 posts nothing.
    const bool changed = key && settings.getInt(key, 0) != value;
    if (key) settings.setInt(key, value);
    settings.flush();
    // Only a balance that was stored and differs is announced.
    if (changed) engine::Notifications::instance().post(VIRTUAL_CURRENCY_CHANGED_NOTIFICATION);
}

void VirtualCurrencyManager::addVitrualCurrency(CurrencyType type, int amount) {
    // The sum is held to the int range first and to 0 second: 50 plus -80 gives -30, stored as 0,
    // and a sum past INT_MAX stays at INT_MAX.
    setVitrualCurrencyValue(type,
                            toBalance(vimbaFramework::saturatingAdd(getVitrualCurrencyValue(type), amount)));
}

bool VirtualCurrencyManager::costVitrualCurrency(CurrencyType type, int amount) {
    // With a balance of 100, a cost of 30 leaves 70, while a cost of 130 gives -30 and is refused
    // before any counter or balance is touched.
    const int rest = vimbaFramework::saturatingSubtract(getVitrualCurrencyValue(type), amount);
    if (rest < 0) {
        showShortageDialog(type);
        return false;
    }
    // The counters hear of the spend before the balance changes, and all of it
    // reaches the file in one save with what was set to go with the payment (an
    // owed prize): a kill never keeps the prize, or a counter, without the price.
    engine::Settings::Batch oneSave;
    if (type == CURRENCY_DIAMOND)
        AchivementManager::getInstance()->updateAchivement(ACHI_DIAMOND, amount);
    else if (type == CURRENCY_GOLD)
        MissionManager::getInstance()->increaseMission(MISSION_GOLD, amount);
    setVitrualCurrencyValue(type, rest);
    return true;
}

bool VirtualCurrencyManager::isVitrualCurrencyPlenty(CurrencyType type, int amount) {
    return getVitrualCurrencyValue(type) >= amount;
}

bool VirtualCurrencyManager::exchangeGoldWithDiamond(int diamonds, int gold) {
    // Read once, so the check and the subtraction use the same number. From 20 diamonds and 5
    // gold, trading 3 for 30 leaves 17 and 35. Each setter posts its own notification, so one
    // exchange can post two.
    const int balance = getDiamondValue();
    if (balance < diamonds) return false;
    // Both balances in one save: a kill never takes the diamonds without giving the gold.
    engine::Settings::Batch oneSave;
    setDiamondValue(toBalance(vimbaFramework::saturatingSubtract(balance, diamonds)));
    setGoldValue(toBalance(vimbaFramework::saturatingAdd(getGoldValue(), gold)));
    return true;
}

bool VirtualCurrencyManager::exchangeGoldWithDiamond(int diamonds) {
    // 3 diamonds give 30 gold. The upper bound below is 2^31 because a float cannot hold INT_MAX
    // exactly; converting a float outside the int range is undefined, so 300000000 diamonds yield
    // INT_MAX instead of a cast.
    const float gold = static_cast<float>(diamonds) * 10.0f;
    // Truncated toward zero, held to the int range.
    const int truncated = gold >= 2147483648.0f   ? INT_MAX
                          : gold < -2147483648.0f ? INT_MIN
                                                  : static_cast<int>(gold);
    return exchangeGoldWithDiamond(diamonds, truncated);
}

bool VirtualCurrencyManager::exchangeGoldWithPackageID(int packageId) {
    const auto found = _packages.find(packageId);
    if (found == _packages.end()) return false;
    // False here means too few diamonds, which a caller cannot tell from an unknown package id. A
    // package with coin 100 and present 20 pays 120 gold.
    return exchangeGoldWithDiamond(found->second.diamond, found->second.payout());
}

VirtualCurrencyManager::ExchangeData VirtualCurrencyManager::getExchangeData(int packageId) {
    const auto found = _packages.find(packageId);
    return found == _packages.end() ? ExchangeData() : found->second;
}

vimbaFramework::Seam<void(const std::string& message)>& VirtualCurrencyManager::shortageDialog() {
    // A function-local static, so all callers share one seam, built on first use whatever the
    // order of static initialisation.
    static vimbaFramework::Seam<void(const std::string&)> seam(
        "VirtualCurrencyManager: no shortage dialog installed; a short balance only refuses the spend");
    return seam;
}

void VirtualCurrencyManager::showShortageDialog(CurrencyType type) {
    // The dialog needs a scene to sit on; without one costVitrualCurrency() still refuses the
    // spend.
    if (!engine::Director::instance().runningScene()) return;
    const int textId = type == CURRENCY_DIAMOND ? kDiamondShortageText : kGoldShortageText;
    shortageDialog()(vimbaFramework::Localization::getInstance()->getString(textId));
}
