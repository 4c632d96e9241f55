/*
 * Fills one level's numbers from a table row; a null table leaves the former ones standing.
 */
#include "GameData/PlayerInfo.h"

#include "GameData/RecordFields.h"

bool PlayerInfo::initFromCSV(vimbaFramework::CSVParse* table, int row) {
    if (!table) return false;
    _level = gamedata::cellInt(table, row, "level");
    _experience = gamedata::cellInt(table, row, "experience");
    _diamond = gamedata::cellInt(table, row, "diamond");
    return true;
}
