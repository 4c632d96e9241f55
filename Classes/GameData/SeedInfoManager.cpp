#include "GameData/SeedInfoManager.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "GameData/DatabaseRead.h"
#include "GameData/RecordLoad.h"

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
    // Summed in 64 bits and held to the int range rather than wrapping.
    long long total = 0;
    for (SeedInfo* seed : _seeds.all()) total += seed->get_seedcount();
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}

void SeedInfoManager::syncSeedCountByID(long id, int delta) {
    SeedInfo* seed = getSeedInfoByID(id);
    if (!seed) return;
    const long long sum = static_cast<long long>(seed->get_seedcount()) + delta;
    const int count = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
    if (delta != 0) _dirtyId = static_cast<int>(id);
    seed->set_seedcount(count);

    char assignments[64];
    char condition[64];
    std::snprintf(assignments, sizeof assignments, "seedcount = '%d'", count);
    std::snprintf(condition, sizeof condition, "id = '%ld'", id);
    gamedata::update(kSeedTable, assignments, condition);
}
