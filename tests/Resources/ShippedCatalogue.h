// The whole shipped catalogue as the game reads it: every configuration table
// through the game's own reader, both text tables, and the built database
// through SQLite. The catalogue checks verify its rules on this copy.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace catalogue_check {

// One table: its data rows (row 1 onward) as column name -> cell text, read
// by name as the game reads them.
struct Table {
    std::string path;
    bool loaded = false;
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> missingColumns;
};

// One database table: declared columns in file order and every row as text,
// with the columns that hold a NULL anywhere.
struct DbColumn {
    std::string name;
    std::string declaredType;
    bool notNull = false;
};
struct DbTable {
    std::vector<DbColumn> columns;
    std::vector<std::map<std::string, std::string>> rows;
    std::set<std::string> columnsWithNull;
    std::set<std::string> columnsWithWrongStorage; // values stored as another type than declared
};

struct ShippedCatalogue {
    Table flowers, scenes, girls, levels, exchange, missions, guidance, adsRewards, dailyBonus;
    std::map<long, Table> levelData; // by flower id
    std::map<int, std::string> textsZh, textsEn;
    bool textsZhLoaded = false, textsEnLoaded = false;
    std::map<std::string, DbTable> db; // "SeedInfo", "SuitInfo", "SuitComponent"
    std::string dbProblem;             // why the database could not be read
};

// Loads the catalogue from the engine's resource root (the project's
// Resources/) and the database file at dbPath.
ShippedCatalogue loadShippedCatalogue(const std::string& dbPath);

// Reads a table through the game's reader with the columns the game asks for.
Table loadTable(const std::string& path, const std::vector<std::string>& columns);

// C-library style conversions, as the game converts cells.
int toInt(const std::string& text);
long toLong(const std::string& text);
// Cuts a list cell at ",".
std::vector<int> toInts(const std::string& text);

} // namespace catalogue_check
