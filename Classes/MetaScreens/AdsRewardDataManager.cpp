/*
 * Holds the offers read from the table and the player's progress on them. An offer is looked up by
 * name, and its key plus a suffix gives the settings entries for its video count and its drawn
 * reward id. The reward id is drawn once and kept, so what the store shows is what it later pays,
 * until clearCurrentRewardItemData() resets the count and draws again.
 */
#include "MetaScreens/AdsRewardDataManager.h"

#include <algorithm>
#include <cstdlib>

#include "GameData/SeedInfo.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Settings.h"

AdsRewardDataManager::AdsRewardDataManager() {
    // RefPtr holds the table for the length of the constructor; the offers copy their cells and do
    // not need it afterwards.
    engine::RefPtr<vimbaFramework::CSVParse> table(vimbaFramework::CSVParse::create(kTableFile, false));
    if (!table) {
        engine::log("AdsRewardDataManager: '%s' cannot be read, the free store has no offers", kTableFile);
        return;
    }
    for (uint64_t row = 1; row < table->getRows(); ++row) {
        auto item = std::make_unique<AdsRewardItemData>();
        item->initFromCSV(table.get(), static_cast<int>(row));
        // This also catches a missing or non-numeric target cell, which reads as 0. Later code
        // divides by the target and relies on it being at least 1.
        if (item->getTarget() < 1) {
            // Its reward would be collectable over and over without a video.
            engine::log("AdsRewardDataManager: the offer '%s' of row %d needs %d videos, below 1; left out",
                        item->getName().c_str(), static_cast<int>(row), item->getTarget());
            continue;
        }
        _items.push_back(std::move(item));
    }
}

AdsRewardItemData* AdsRewardDataManager::getRewardItem(const std::string& name) {
    // The loop runs to the end so that a later row replaces an earlier one of the same name. The
    // returned pointer remains owned by _items.
    AdsRewardItemData* found = nullptr;
    for (const auto& item : _items)
        if (item->getName() == name) found = item.get();
    return found;
}

std::vector<std::string> AdsRewardDataManager::getRewardItemName() {
    std::vector<std::string> names;
    for (const auto& item : _items) names.push_back(item->getName());
    return names;
}

int AdsRewardDataManager::getItemCurrentCount(const std::string& name) {
    AdsRewardItemData* item = getRewardItem(name);
    if (!item) return 0;
    return engine::Settings::instance().getInt(item->getKey() + kCountSuffix, 0);
}

void AdsRewardDataManager::increaseItemSuccessCount(std::string name, int n) {
    AdsRewardItemData* item = getRewardItem(name);
    if (!item) return;
    engine::Settings& settings = engine::Settings::instance();
    const std::string key = item->getKey() + kCountSuffix;
    settings.setInt(key, settings.getInt(key, 0) + n);
    settings.flush();
}

bool AdsRewardDataManager::canGetItemReward(const std::string& name) {
    AdsRewardItemData* item = getRewardItem(name);
    if (!item) return false;
    // Only wardrobe items can run out here: once all are unlocked there is nothing left to win.
    // The other types are accepted without a look at their candidates.
    if (item->getType() == AdsRewardItemData::REWARD_SUIT_ITEM)
        return !SuitDataManager::getInstance()->isAllSuitUnlocked();
    return true;
}

std::string AdsRewardDataManager::getRewardProductID(const std::string& name) {
    AdsRewardItemData* item = getRewardItem(name);
    if (!item) return "";
    // The stored id is returned without checking it against the catalogue; a caller that pays it
    // out has to do that.
    const std::string stored = engine::Settings::instance().getString(item->getKey() + kRewardIdSuffix, "");
    if (!stored.empty()) return stored;
    return randomNextRewardProductID(name);
}

std::vector<std::string> AdsRewardDataManager::candidatesOf(const std::string& name) {
    std::vector<std::string> candidates;
    AdsRewardItemData* item = getRewardItem(name);
    if (!item) return candidates;
    // Gold and diamond offers match neither branch and get an empty list, so no reward id is drawn
    // for them.
    if (item->getType() == AdsRewardItemData::REWARD_SUIT_ITEM) {
        for (SuitComponent* component : SuitDataManager::getInstance()->getLockedComponents())
            candidates.push_back(std::to_string(component->get_id()));
    } else if (item->getType() == AdsRewardItemData::REWARD_SEED) {
        for (SeedInfo* seed : SeedInfoManager::getInstance()->getAllSeedInfo())
            if (seed->get_diamond() <= 0) candidates.push_back(std::to_string(seed->get_id()));
    }
    return candidates;
}

std::string AdsRewardDataManager::randomNextRewardProductID(const std::string& name) {
    std::vector<std::string> candidates = candidatesOf(name);
    if (candidates.empty()) return "";
    // Each candidate equally likely, from the C generator's sequence.
    const std::string drawn = candidates[static_cast<size_t>(std::rand()) % candidates.size()];
    engine::Settings& settings = engine::Settings::instance();
    // The lookup cannot be null here, because candidatesOf() returns an empty list for an unknown
    // name. With 5 candidates, a rand() of 13 picks index 3, the fourth.
    settings.setString(getRewardItem(name)->getKey() + kRewardIdSuffix, drawn);
    settings.flush();
    return drawn;
}

void AdsRewardDataManager::clearCurrentRewardItemData(const std::string& name) {
    AdsRewardItemData* item = getRewardItem(name);
    if (!item) return;
    // Not flushed here: the draw below flushes only when it finds a candidate, so callers of gold
    // and diamond offers must flush themselves.
    engine::Settings::instance().setInt(item->getKey() + kCountSuffix, 0);
    randomNextRewardProductID(name);
}
