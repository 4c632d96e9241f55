// The handbook's five lists (flowers, suits, model girls, backgrounds, saved
// outfits) built from the catalogue managers and the outfit store, cached by
// type, with the number of owned entries of each. The handbook pages and the
// detail page use it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Collection/CollectionInfo.h"
#include "VimbaFramework/Util/SingleTon.h"

class CollectionDataManager : public SingleTon<CollectionDataManager> {
public:
    ~CollectionDataManager() override = default;

    // The cached list of the type, else a new one (then cached); the current
    // unlocked count becomes that list's.
    std::vector<CollectionInfo*> getCollectionDataByType(CollectionType type);
    // Entries of the cached list of the type; 0 when none is cached.
    int getCollectionTotalCount(CollectionType type);
    int getUnlockedCollectionCount();
    // 0: every list; else the list of that type. Entries handed out stay valid.
    void clearCachedData(CollectionType type);

private:
    struct CachedList {
        std::vector<CollectionInfo*> entries;
        int unlocked = 0;
    };

    static std::string keyOf(CollectionType type);
    CachedList build(CollectionType type);
    // An owned entry equal to the fresh one, or the fresh one, now owned.
    // Entries are never destroyed while the process runs (pages keep using
    // them after their list is dropped); equal entries share one record, so
    // rebuilding a list adds only what changed.
    CollectionInfo* intern(std::unique_ptr<CollectionInfo> fresh);

    std::map<std::string, CachedList> _cache;
    int _currentUnlockedCount = 0;
    std::map<std::pair<int, int64_t>, std::vector<std::unique_ptr<CollectionInfo>>> _records;
};
