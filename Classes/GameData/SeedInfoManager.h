// The seeds of the game database table "SeedInfo" with the player's counts,
// written back to the database, and the id of the seed whose count changed
// last, through which the garden's seed tray refreshes that one entry.
#pragma once

#include <vector>

#include "GameData/RecordList.h"
#include "GameData/SeedInfo.h"
#include "VimbaFramework/Util/SingleTon.h"

class SeedInfoManager : public SingleTon<SeedInfoManager> {
public:
    // Reads every seed of the database.
    SeedInfoManager();
    ~SeedInfoManager() override = default;

    // Ascending by "index"; seeds of equal index in no fixed order.
    std::vector<SeedInfo*> getAllSeedInfo();
    std::vector<SeedInfo*> getAllSeedInfoOrderById();
    SeedInfo* getSeedInfoByID(long id);
    // 0 for an id without a seed.
    int getSeedCount(long id);
    int getAllSeedCount();
    // Adds delta to the count, floored at 0, and writes it to the database;
    // a non-zero delta marks the seed as the last changed one.
    void syncSeedCountByID(long id, int delta);
    int getDataDirtyId() const { return _dirtyId; }
    void cleanDirty() { _dirtyId = -1; }

private:
    gamedata::RecordList<SeedInfo, long> _seeds;
    int _dirtyId = -1;
};
