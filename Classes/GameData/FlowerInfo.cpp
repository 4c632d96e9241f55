/*
 * Fills a flower record from one table row, converting the cells to numbers, number lists and
 * localized texts.
 */
#include "GameData/FlowerInfo.h"

#include "GameData/RecordFields.h"
#include "VimbaFramework/Util/GameUtils.h"

namespace {

// A quoted cell of comma-separated numbers; an empty cell is one entry 0.
void readNumberList(vimbaFramework::CSVParse* table, int row, const char* column, std::vector<int>* list) {
    // Clearing first lets a record be filled again without piling up entries. A cell "3,5" gives
    // {3, 5}, and a piece that does not start with a number gives 0 through atoi.
    list->clear();
    std::string cell = table->getDatas(static_cast<uint32_t>(row), column);
    for (const std::string& piece : GameUtils::split(cell, ",")) list->push_back(std::atoi(piece.c_str()));
}

} // namespace

bool FlowerInfo::initFromCSV(vimbaFramework::CSVParse* table, int row) {
    // Without a table the fields keep what they held and the caller gets false.
    if (!table) return false;
    _id = gamedata::cellInt(table, row, "id");
    _spineId = gamedata::cellInt(table, row, "ani_name");
    _name = gamedata::cellLocalized(table, row, "name");
    _speed = gamedata::cellInt(table, row, "groth_speed");
    readNumberList(table, row, "change_id", &_changeIds);
    readNumberList(table, row, "flower_prob", &_weights);
    _summonProbNormal = gamedata::cellInt(table, row, "normal_prob");
    _summonProbMagic = gamedata::cellInt(table, row, "magic_prob");
    _rarity = gamedata::cellInt(table, row, "rarity");
    _description = gamedata::cellLocalized(table, row, "description");
    _costCoin = gamedata::cellInt(table, row, "normal_coin");
    _costDiamond = gamedata::cellInt(table, row, "magic_diamond");
    return true;
}
