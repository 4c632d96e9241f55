/*
 * Reads a girl's row and ties her unlock state to a stored flag found by her id; the record itself
 * keeps no copy of the flag and asks for it at each call.
 */
#include "GameData/GirlInfo.h"

#include "GameData/RecordFields.h"
#include "GameData/UnlockFlag.h"

bool GirlInfo::initFromCSV(vimbaFramework::CSVParse* table, int row) {
    if (!table) return false;
    _id = gamedata::cellInt(table, row, "girl_id");
    _name = gamedata::cellLocalized(table, row, "name");
    _description = gamedata::cellLocalized(table, row, "description");
    _getWay = gamedata::cellLocalized(table, row, "way_to_get");
    _usage = gamedata::cellLocalized(table, row, "usage");
    return true;
}

bool GirlInfo::isUnlock() { return gamedata::isUnlocked(getId()); }

void GirlInfo::unlock() { gamedata::storeUnlocked(getId()); }
