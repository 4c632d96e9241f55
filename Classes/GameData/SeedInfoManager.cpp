/*
 * Reads the seed table once and then answers from memory. syncSeedCountByID sets the new count in
 * the record and writes that same absolute value, not the delta, to the table row. It also leaves
 * the seed's id in _dirtyId, which holds only the latest one until cleanDirty resets it.
 */
#include "GameData/SeedInfoManager.h"

#include <algorithm>
#include <cstdio>

#include "GameData/DatabaseRead.h"
#include "GameData/RecordLoad.h"
#include "VimbaFramework/Util/IntRange.h"

namespace {

const char* const kSeedTable = "SeedInfo";

} // namespace

SeedInfoManager::SeedInfoManager() {
    gamedata::DatabaseRead read = gamedata::readAll(kSeedTable, "order by id Asc");
    gamedata::loadDBRecords<SeedInfo>(read, [this](std::unique_ptr<SeedInfo> seed) {
        const long id = seed->get_id();
        // A later row with an id already read is dropped.
        _seeds.addFirst(id, std::move(seed));
    });
}

std::vector<SeedInfo*> SeedInfoManager::getAllSeedInfo() {
    std::vector<SeedInfo*> seeds = getAllSeedInfoOrderById();
    // The sort is stable, so seeds of equal index keep their order from getAllSeedInfoOrderById:
    // ids 1, 2, 3 with indexes 2, 1, 2 come out as 2, 1, 3.
    std::stable_sort(seeds.begin(), seeds.end(),
                     [](SeedInfo* a, SeedInfo* b) { return a->get_index() < b->get_index(); });
    return seeds;
}

std::vector<SeedInfo*> SeedInfoManager::getAllSeedInfoOrderById() { return _seeds.byId(); }

SeedInfo* SeedInfoManager::getSeedInfoByID(long id) { return _seeds.find(id); }

int SeedInfoManager::getSeedCount(long id) {
    SeedInfo* seed = getSeedInfoByID(id);
    return seed ? seed->get_seedcount() : 0;
}

int SeedInfoManager::getAllSeedCount() {
    // Held to the int range rather than wrapping.
    int total = 0;
    for (SeedInfo* seed : _seeds.all()) total = vimbaFramework::saturatingAdd(total, seed->get_seedcount());
    return total;
}

void SeedInfoManager::syncSeedCountByID(long id, int delta) {
    SeedInfo* seed = getSeedInfoByID(id);
    if (!seed) return;
    // A count of 3 with a delta of -5 gives -2 and is stored as 0.
    const int count = std::max(vimbaFramework::saturatingAdd(seed->get_seedcount(), delta), 0);
    // Decided by delta, not by the result: taking from a count already at 0 still marks the seed.
    if (delta != 0) _dirtyId = static_cast<int>(id);
    seed->set_seedcount(count);

    char assignments[64];
    char condition[64];
    std::snprintf(assignments, sizeof assignments, "seedcount = '%d'", count);
    std::snprintf(condition, sizeof condition, "id = '%ld'", id);
    gamedata::update(kSeedTable, assignments, condition);
}
