#include "GameData/SceneInfo.h"

#include "GameData/RecordFields.h"
#include "GameData/UnlockFlag.h"
#include "VimbaFramework/Util/IntRange.h"

bool SceneInfo::initFromCSV(vimbaFramework::CSVParse* table, int row) {
    if (!table) return false;
    _id = gamedata::cellInt(table, row, "id");
    _name = gamedata::cellLocalized(table, row, "name");
    _description = gamedata::cellLocalized(table, row, "description");
    _getWay = gamedata::cellLocalized(table, row, "get_way");
    _diamondCost = gamedata::cellInt(table, row, "diamond_cost");
    _coinCost = gamedata::cellInt(table, row, "coin_cost");
    _isGarden = gamedata::cellInt(table, row, "garden") != 0;
    // A free background is owned from the first time it is read. The sum is
    // taken in 64 bits so two large prices cannot wrap to a "free" one.
    if (vimbaFramework::saturatingAdd(_coinCost, _diamondCost) < 1) unlock();
    return true;
}

bool SceneInfo::isUnlock() { return gamedata::isUnlocked(getId()); }

void SceneInfo::unlock() { gamedata::storeUnlocked(getId()); }
