/*
 * Turns the game's catalogues into handbook lists and remembers them. getCollectionDataByType
 * answers from _cache or calls build, which makes an entry per catalogue record and passes it
 * through intern, so the lists point at entries owned by _records. Dropping a list therefore
 * leaves its entries alive. Nothing here notices a change in the catalogues, so whoever changes
 * them must clear the list. The unlocked count belongs to the list asked for last.
 */
#include "Collection/CollectionDataManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "DressUp/DressDataManager.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/GirlInfoManager.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SuitDataManager.h"

namespace {

// The pattern must take exactly one long long; snprintf cuts the text at 127 characters.
std::string format(const char* pattern, long long id) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, id);
    return text;
}

// Fields not passed here keep their defaults: not owned, number 0, white. build has to set the
// others before intern compares the entry.
std::unique_ptr<CollectionInfo> entryOf(CollectionType type, int64_t id, std::string name, std::string icon) {
    auto entry = std::make_unique<CollectionInfo>();
    entry->setType(type);
    entry->setID(id);
    entry->setName(std::move(name));
    entry->setIconPath(std::move(icon));
    return entry;
}

} // namespace

std::string CollectionDataManager::keyOf(CollectionType type) {
    return "type_prefix_" + std::to_string(static_cast<int>(type));
}

CollectionInfo* CollectionDataManager::intern(std::unique_ptr<CollectionInfo> fresh) {
    auto& versions = _records[{static_cast<int>(fresh->getType()), fresh->getID()}];
    for (const auto& kept : versions)
        if (kept->sameAs(*fresh)) return kept.get();
    // Growing the vector moves the owning pointers, not the entries, so addresses handed out stay
    // good. A suit going from 2 to 3 unlocked items gets a second record, while the first still
    // says 2.
    versions.push_back(std::move(fresh));
    return versions.back().get();
}

CollectionDataManager::CachedList CollectionDataManager::build(CollectionType type) {
    CachedList list;
    // Counting is separate from the owned mark: flowers are marked as owned but pass false, so
    // their list reports 0 unlocked.
    auto add = [&](std::unique_ptr<CollectionInfo> entry, bool counted) {
        if (counted) ++list.unlocked;
        list.entries.push_back(intern(std::move(entry)));
    };
    switch (type) {
    case COLLECTION_FLOWER: {
        FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
        for (FlowerInfo* flower : flowers->getAllFlowerInfo()) {
            auto entry = entryOf(type, flower->getId(), flower->getName(),
                                 format("handbook/flower/%lld.png", flower->getId()));
            entry->setCollectedNumber(flowers->getFullGrowedFlowerCount(flower->getId()));
            entry->setIsOwend(true);
            add(std::move(entry), false);
        }
        break;
    }
    case COLLECTION_SUIT: {
        SuitDataManager* suits = SuitDataManager::getInstance();
        for (SuitInfo* suit : suits->getAllSuitInfo()) {
            const long id = suit->get_suit_id();
            const int unlocked = suits->getSuitUnlockedComponentsCount(id);
            // One unlocked item is enough for the suit's own picture, while the owned mark and the
            // count follow isSuitUnlocked.
            auto entry = entryOf(type, id, suit->get_name(),
                                 unlocked < 1 ? "handbook/icon/default_suit.png"
                                              : format("handbook/suit/%lld.png", id));
            entry->setCollectedNumber(unlocked);
            const bool owned = suits->isSuitUnlocked(id);
            entry->setIsOwend(owned);
            add(std::move(entry), owned);
        }
        break;
    }
    case COLLECTION_GIRL:
        for (GirlInfo* girl : GirlInfoManager::getInstance()->getAllGirlInfo()) {
            const bool owned = girl->isUnlock();
            auto entry = entryOf(type, girl->getId(), girl->getName(),
                                 owned ? format("handbook/girl/%lld.png", girl->getId())
                                       : "handbook/icon/default_girl.png");
            entry->setIsOwend(owned);
            add(std::move(entry), owned);
        }
        break;
    case COLLECTION_SCENE: {
        // Sorted in a local vector, so the manager's own order is untouched. Garden A, room B,
        // garden C, room D becomes B, D, A, C.
        std::vector<SceneInfo*> scenes = SceneInfoManager::getInstance()->getAllSceneInfo();
        // Dressing-room backgrounds first, each group in table order.
        std::stable_sort(scenes.begin(), scenes.end(),
                         [](SceneInfo* a, SceneInfo* b) { return !a->getIsGarden() && b->getIsGarden(); });
        for (SceneInfo* scene : scenes) {
            const bool owned = scene->isUnlock();
            auto entry = entryOf(type, scene->getId(), scene->getName(),
                                 format("handbook/scene/%lld.png", scene->getId()));
            entry->setIsOwend(owned);
            if (!owned) entry->setColor(engine::Color3B::gray());
            add(std::move(entry), owned);
        }
        break;
    }
    case COLLECTION_CUSTOM_SUIT: {
        DressDataManager* outfits = DressDataManager::getInstance();
        std::vector<long> ids;
        for (const auto& saved : outfits->getAllCustomSuit())
            ids.push_back(std::strtol(saved.first.c_str(), nullptr, 10));
        // Compared as numbers, highest first: 10 comes before 9, which comparing the text keys
        // would not give.
        std::sort(ids.begin(), ids.end(), [](long a, long b) { return a > b; });
        for (long id : ids)
            add(entryOf(type, id, outfits->getCustomSuitNameByID(id), "handbook/looks/bg.png"), true);
        break;
    }
    // An unknown type yields an empty list, which is then cached like the others.
    default: break;
    }
    return list;
}

std::vector<CollectionInfo*> CollectionDataManager::getCollectionDataByType(CollectionType type) {
    const std::string key = keyOf(type);
    auto found = _cache.find(key);
    if (found == _cache.end()) found = _cache.emplace(key, build(type)).first;
    // Set on a cache hit as well, so the count matches the list being returned. Clearing the cache
    // later leaves it unchanged.
    _currentUnlockedCount = found->second.unlocked;
    return found->second.entries;
}

int CollectionDataManager::getCollectionTotalCount(CollectionType type) {
    auto found = _cache.find(keyOf(type));
    return found == _cache.end() ? 0 : static_cast<int>(found->second.entries.size());
}

int CollectionDataManager::getUnlockedCollectionCount() { return _currentUnlockedCount; }

void CollectionDataManager::clearCachedData(CollectionType type) {
    if (static_cast<int>(type) == 0)
        _cache.clear();
    else
        _cache.erase(keyOf(type));
}
