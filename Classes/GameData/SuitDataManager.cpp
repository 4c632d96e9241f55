/*
 * Suits are read once at construction, while items are queried on demand through readComponents,
 * which passes each row to intern so that _records owns the item. _unlockedCache and
 * _lockedComponents hold plain pointers into _records and must let go of a record before it is
 * removed. Unlocking writes the table first, then drops the category from the cache, rereads the
 * suit and announces the result. Completion is thus judged from stored rows, not from records in
 * memory.
 */
#include "GameData/SuitDataManager.h"

#include <algorithm>
#include <cstdio>

#include "GameData/CollectionDelegateManager.h"
#include "GameData/DatabaseRead.h"
#include "GameData/GirlInfoManager.h"
#include "GameData/RecordLoad.h"
#include "engine/base/Log.h"

namespace {

const char* const kSuitInfoTable = "SuitInfo";
const char* const kSuitComponentTable = "SuitComponent";

// The format must hold exactly one %ld, for the id: "suit_id='%ld'" with 12 gives suit_id='12'.
// Text beyond 63 characters would be cut off.
std::string idCondition(const char* format, long id) {
    char condition[64];
    std::snprintf(condition, sizeof condition, format, id);
    return condition;
}

// Compares every field that SuitComponent::initFromDB fills. A column added there must be added
// here too, or a row that differs only in that column would be answered with the old record.
bool sameRecord(SuitComponent* a, SuitComponent* b) {
    return a->get_id() == b->get_id() && a->get_suit_id() == b->get_suit_id() &&
           a->get_name() == b->get_name() && a->get_type() == b->get_type() &&
           a->get_gold() == b->get_gold() && a->get_diamond() == b->get_diamond() &&
           a->get_unlock() == b->get_unlock();
}

} // namespace

const std::vector<std::string>& SuitDataManager::categoryKeys() {
    static const std::vector<std::string> keys = {"hair_style", "makeup", "headwear", "earring", "necklace",
                                                  "bracelet",   "dress",  "shoes",    "handbag"};
    return keys;
}

SuitDataManager::SuitDataManager() {
    gamedata::DatabaseRead read = gamedata::readAll(kSuitInfoTable, "order by suit_id Asc");
    gamedata::loadDBRecords<SuitInfo>(read, [this](std::unique_ptr<SuitInfo> suit) {
        const long suitId = suit->get_suit_id();
        _suits.add(suitId, std::move(suit));
    });
}

// An item whose row changed, for example its unlock flag, matches no held record and gets a second
// one under the same id. Pointers handed out earlier keep the old values; they are not updated in
// place.
SuitComponent* SuitDataManager::intern(std::unique_ptr<SuitComponent> fresh) {
    const long id = fresh->get_id();
    for (SuitComponent* record : _records.findAll(id)) {
        if (sameRecord(record, fresh.get())) return record;
    }
    return _records.add(id, std::move(fresh));
}

std::vector<SuitComponent*> SuitDataManager::readComponents(const std::string& condition, bool* opened) {
    std::vector<SuitComponent*> components;
    gamedata::DatabaseRead read = gamedata::readWhere(kSuitComponentTable, condition.c_str());
    const bool loaded = gamedata::loadDBRecords<SuitComponent>(
        read, [this, &components](std::unique_ptr<SuitComponent> component) {
            components.push_back(intern(std::move(component)));
        });
    // Lets the caller tell a query without matches from a database that did not open, since the
    // list is empty in both cases.
    if (opened) *opened = loaded;
    return components;
}

std::vector<SuitInfo*> SuitDataManager::getAllSuitInfo() { return _suits.all(); }

SuitInfo* SuitDataManager::getSuitInfoByID(long suitId) { return _suits.find(suitId); }

std::vector<SuitComponent*> SuitDataManager::getUnlockedComponentsByType(const char* category) {
    std::vector<SuitComponent*> components;
    // The category is placed into SQL text, so only the nine keys get there.
    const std::vector<std::string>& keys = categoryKeys();
    if (!category || std::find(keys.begin(), keys.end(), category) == keys.end()) {
        engine::log("SuitDataManager::getUnlockedComponentsByType: unknown category '%s'",
                    category ? category : "");
        return components;
    }
    const auto cached = _unlockedCache.find(category);
    if (cached != _unlockedCache.end()) {
        for (auto& entry : cached->second) components.push_back(entry.second);
        return components;
    }
    char condition[96];
    std::snprintf(condition, sizeof condition, "type='%s' and unlock = '1' ", category);
    bool opened = false;
    components = readComponents(condition, &opened);
    // A database that could not be opened says nothing about the category:
    // it is read again next time rather than remembered as empty.
    if (!opened) return components;
    // The entry is created even when no row matched, so a category without unlocked items is also
    // remembered and not queried again.
    std::map<long, SuitComponent*>& byId = _unlockedCache[category];
    // If two rows share an id, emplace keeps the first in the cache, while the list returned now
    // still holds both.
    for (SuitComponent* component : components) byId.emplace(component->get_id(), component);
    return components;
}

// The cache holds unlocked items only, so a locked item, or one whose category is not loaded,
// costs a query on each call. The record found that way is not put into the cache.
SuitComponent* SuitDataManager::getComponentByID(long id) {
    for (auto& category : _unlockedCache) {
        const auto found = category.second.find(id);
        if (found != category.second.end()) return found->second;
    }
    const std::vector<SuitComponent*> components = readComponents(idCondition("id='%ld'", id), nullptr);
    return components.empty() ? nullptr : components.front();
}

std::vector<SuitComponent*> SuitDataManager::getSuitComponentsByID(long suitId) {
    return readComponents(idCondition("suit_id='%ld'", suitId), nullptr);
}

std::vector<SuitComponent*> SuitDataManager::getLockedComponents() {
    // An empty list also stands for "not read yet", so when nothing is locked the table is queried
    // again on each call.
    if (_lockedComponents.empty()) _lockedComponents = readComponents("unlock = '0'", nullptr);
    return _lockedComponents;
}

void SuitDataManager::cleanLockedComponentsData() { _lockedComponents.clear(); }

bool SuitDataManager::isSuitUnlocked(long suitId) {
    for (SuitComponent* component : getSuitComponentsByID(suitId)) {
        if (!component->get_unlock()) return false;
    }
    return true;
}

int SuitDataManager::getSuitUnlockedComponentsCount(long suitId) {
    int count = 0;
    for (SuitComponent* component : getSuitComponentsByID(suitId)) {
        if (component->get_unlock()) ++count;
    }
    return count;
}

bool SuitDataManager::isAllSuitUnlocked() { return getLockedComponents().empty(); }

// An item that is already unlocked passes through the same steps, so its suit's event is sent
// again.
bool SuitDataManager::unlockSuitComponentByID(long id) {
    SuitComponent* component = getComponentByID(id);
    if (!component) return false;
    // Copied out because component points to a record that clearComponentsCacheData can remove,
    // and suitId is needed again after the listeners have run.
    const long suitId = component->get_suit_id();
    const std::string category = component->get_type();
    if (!gamedata::update(kSuitComponentTable, "unlock = '1'", idCondition("id = '%ld'", id).c_str())) {
        // Nothing was stored, so nothing is announced and no girl unlocked.
        engine::log("SuitDataManager::unlockSuitComponentByID: item %ld stays locked, the update failed", id);
        return false;
    }
    // The next read of the category sees the item.
    _unlockedCache.erase(category);

    bool opened = false;
    bool complete = true;
    // Read after the update so that the item just unlocked counts: with eight of nine items owned
    // before, unlocking the ninth leaves complete true.
    for (SuitComponent* item : readComponents(idCondition("suit_id='%ld'", suitId), &opened)) {
        if (!item->get_unlock()) complete = false;
    }
    // A suit whose items could not be read back is not announced as complete.
    complete = complete && opened;
    // Sent for an incomplete suit too, with complete as false. Listeners get the suit's id here,
    // not the item's, and hear of it before the girl is unlocked.
    CollectionDelegateManager::getInstance()->dispatchDelegateEvent(
        &CollectionDelegate::onCollectionItemStatusChanged, suitId, static_cast<int>(COLLECTION_SUIT),
        complete);
    if (complete) {
        if (SuitInfo* suit = getSuitInfoByID(suitId))
            GirlInfoManager::getInstance()->unlockGirl(suit->get_reference_girl_id());
    }
    return true;
}

bool SuitDataManager::unlockSuitByID(long suitId) {
    SuitInfo* suit = getSuitInfoByID(suitId);
    if (!suit) return false;
    const long items[] = {suit->get_hair_style(), suit->get_makeup(),   suit->get_headwear(),
                          suit->get_earring(),    suit->get_necklace(), suit->get_bracelet(),
                          suit->get_dress(),      suit->get_shoes(),    suit->get_handbag()};
    bool all = true;
    // A failed item does not stop the loop, so the others may be unlocked even when the result is
    // false. Each success sends its own event; for a suit of exactly these nine items, all locked
    // at first, only the last carries true.
    for (long item : items) {
        if (!unlockSuitComponentByID(item)) all = false;
    }
    return all;
}

void SuitDataManager::setComponentViewed(long id, bool viewed) {
    if (SuitComponent* component = getComponentByID(id)) component->setIsViewed(viewed);
}

bool SuitDataManager::isComponentViewed(long id) {
    SuitComponent* component = getComponentByID(id);
    return component ? component->IsViewed() : false;
}

bool SuitDataManager::isAllComponentsViewed(const std::string& category) {
    for (SuitComponent* component : getUnlockedComponentsByType(category.c_str())) {
        if (!component->IsViewed()) return false;
    }
    return true;
}

// Loads nothing, so an empty cache gives true, and a category dropped by an unlock is not looked
// at until it is read again.
bool SuitDataManager::isAllComponentsViewed() {
    for (auto& category : _unlockedCache) {
        for (auto& entry : category.second) {
            if (!entry.second->IsViewed()) return false;
        }
    }
    return true;
}

int SuitDataManager::getAllSuitCount() { return static_cast<int>(_suits.size()); }

int SuitDataManager::getUnlockedSuitCount() {
    int count = 0;
    for (SuitInfo* suit : _suits.all()) {
        // Each suit costs its own item query, so the time grows with the number of suits.
        if (isSuitUnlocked(suit->get_suit_id())) ++count;
    }
    return count;
}

// Drops only the records the cache points to; an item read solely through getSuitComponentsByID
// keeps its record. Pointers to the dropped items must not be used afterwards.
void SuitDataManager::clearComponentsCacheData() {
    for (auto& category : _unlockedCache) {
        for (auto& entry : category.second) {
            SuitComponent* record = entry.second;
            // Done before the record is removed, so the locked list cannot keep a pointer to it.
            _lockedComponents.erase(std::remove(_lockedComponents.begin(), _lockedComponents.end(), record),
                                    _lockedComponents.end());
            _records.remove(record);
        }
    }
    // Cleared last because the loops above still read their record pointers from it.
    _unlockedCache.clear();
}
