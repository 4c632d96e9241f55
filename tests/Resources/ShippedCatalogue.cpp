/*
 * Copies the configuration tables, both text tables and three database tables into one
 * ShippedCatalogue for the checks to read. Cells stay text throughout; toInt, toLong and toInts
 * turn them into numbers where a caller needs that. A source that cannot be read does not stop the
 * load: a table keeps `loaded` false, a text table clears its flag, and the database leaves its
 * reason in `dbProblem`. Callers must look at these before they take an empty result as good. The
 * flower table has to be read before the level data, since its ids name the level files.
 */
#include "ShippedCatalogue.h"

#include <sqlite3.h>

#include <cstdlib>

#include "VimbaFramework/Util/CSVParse.h"

namespace catalogue_check {

// Follows atoi: leading digits count and the rest is ignored, so "12x" gives 12, while "" and
// "abc" give 0. A bad cell therefore looks the same as a real 0.
int toInt(const std::string& text) { return std::atoi(text.c_str()); }
long toLong(const std::string& text) { return std::atol(text.c_str()); }

// The result has one number more than the text has commas, so it is never empty: "" gives {0} and
// "3,,5" gives {3, 0, 5}.
std::vector<int> toInts(const std::string& text) {
    std::vector<int> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        out.push_back(
            toInt(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// A column the header lacks is noted in `missingColumns` but still asked for in each row. Every
// row thus has a key for each requested column, and `at()` with one of those names does not throw.
Table loadTable(const std::string& path, const std::vector<std::string>& columns) {
    Table table;
    table.path = path;
    vimbaFramework::CSVParse* reader = vimbaFramework::CSVParse::create(path, false);
    if (!reader) return table;
    table.loaded = true;
    for (const std::string& column : columns)
        if (reader->findColsData(0, column.c_str()) < 0) table.missingColumns.push_back(column);
    // Row 0 holds the column names, so data starts at 1. A table with only a header loads with no
    // rows.
    for (uint32_t row = 1; row < reader->getRows(); ++row) {
        std::map<std::string, std::string> cells;
        for (const std::string& column : columns) cells[column] = reader->getDatas(row, column.c_str());
        table.rows.push_back(std::move(cells));
    }
    return table;
}

namespace {

// Returns false only when the reader cannot be created, and then leaves `out` as it was. Ids go
// through toInt, so rows without a numeric id share key 0 and only the first of them is kept.
bool loadTexts(const std::string& path, std::map<int, std::string>& out) {
    vimbaFramework::CSVParse* reader = vimbaFramework::CSVParse::create(path, false);
    if (!reader) return false;
    // The first row of an id wins, as in the game's text table.
    for (uint32_t row = 1; row < reader->getRows(); ++row)
        out.emplace(toInt(reader->getDatas(row, "id")), reader->getDatas(row, "info"));
    return true;
}

// SQLite returns a null pointer for NULL, which must not reach a std::string. NULL and empty text
// both become "" here, which is why readDbTable records NULL columns separately.
std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Reads the declared columns first and the rows second, because each value is compared with its
// column's declaration. On failure `problem` is set and `out` may be half filled, so the caller
// must not keep it.
bool readDbTable(sqlite3* db, const std::string& name, DbTable& out, std::string& problem) {
    sqlite3_stmt* statement = nullptr;
    const std::string info = "PRAGMA table_info(\"" + name + "\")";
    if (sqlite3_prepare_v2(db, info.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        problem = "cannot describe table " + name + ": " + sqlite3_errmsg(db);
        return false;
    }
    // In a table_info row, field 1 is the column's name, 2 its declared type and 3 its NOT NULL
    // flag. SQLite gives no rows, and no error, for an unknown table; the check for empty columns
    // below catches that.
    while (sqlite3_step(statement) == SQLITE_ROW)
        out.columns.push_back(
            {columnText(statement, 1), columnText(statement, 2), sqlite3_column_int(statement, 3) != 0});
    sqlite3_finalize(statement);
    if (out.columns.empty()) {
        problem = "the database has no table " + name;
        return false;
    }

    const std::string all = "SELECT * FROM \"" + name + "\"";
    if (sqlite3_prepare_v2(db, all.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        problem = "cannot read table " + name + ": " + sqlite3_errmsg(db);
        return false;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::map<std::string, std::string> row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const std::string column = sqlite3_column_name(statement, c);
            // The type is asked before columnText runs, because SQLite may convert the value for
            // text access and the type it reports afterwards is not defined.
            const int type = sqlite3_column_type(statement, c);
            const std::string& declared = out.columns[c].declaredType;
            // SQLite lets a column hold values of another type. Text "abc" in an INTEGER column
            // stays text and is recorded here, while "12" is turned into an integer on insert and
            // passes. Columns declared as something other than INTEGER or TEXT are checked for
            // NULL only.
            if (type == SQLITE_NULL)
                out.columnsWithNull.insert(column);
            else if ((declared == "INTEGER" && type != SQLITE_INTEGER) ||
                     (declared == "TEXT" && type != SQLITE_TEXT))
                out.columnsWithWrongStorage.insert(column);
            row[column] = columnText(statement, c);
        }
        out.rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return true;
}

} // namespace

ShippedCatalogue loadShippedCatalogue(const std::string& dbPath) {
    ShippedCatalogue c;
    c.flowers = loadTable("config/flower_data.csv",
                          {"id", "ani_name", "name", "groth_speed", "change_id", "flower_prob", "normal_prob",
                           "magic_prob", "rarity", "description", "normal_coin", "magic_diamond"});
    c.scenes = loadTable("config/scene_des_cn.csv",
                         {"id", "name", "description", "get_way", "diamond_cost", "coin_cost", "garden"});
    c.girls = loadTable("config/girl_des_cn.csv", {"girl_id", "name", "description", "way_to_get", "usage"});
    c.levels = loadTable("config/playInfo.csv", {"level", "experience", "diamond"});
    c.exchange = loadTable("config/GoldExchange.csv", {"id", "diamond", "coin", "present"});
    c.missions =
        loadTable("config/mission_daily.csv", {"mission_id", "mission_type", "target", "mission_desc"});
    c.guidance = loadTable("config/guidance_cfg1.csv",
                           {"steps", "guidance_event", "target_node_name", "end_node_name",
                            "need_move_stencil", "delay_time", "desc_id", "desc_layout", "show_ani"});
    c.adsRewards =
        loadTable("config/AdsRewardConfig.csv", {"name", "description", "target", "type", "count"});
    c.dailyBonus = loadTable("config/daily_bonus.csv", {"day", "bonus_type", "bonus_id", "bonus_qty"});
    // Flower 1001 would read config/level_data/1001.csv. A missing file still gets its entry, with
    // `loaded` false, so a check can name the flower.
    for (const auto& flower : c.flowers.rows) {
        const long id = toLong(flower.at("id"));
        c.levelData[id] = loadTable("config/level_data/" + std::to_string(id) + ".csv",
                                    {"need_water", "diamond", "coin", "period"});
    }
    c.textsZhLoaded = loadTexts("res-normal-zh/config/strings.csv", c.textsZh);
    c.textsEnLoaded = loadTexts("res-normal-en/config/strings.csv", c.textsEn);

    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file. SQLite normally hands back a handle even when
    // opening fails, so the message comes from it; a null handle means there was no memory for
    // one.
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        c.dbProblem = "cannot open " + dbPath + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    } else {
        // Stopping at the first failure keeps its reason in `dbProblem`. Tables read before it
        // stay, and later ones get no entry.
        for (const char* name : {"SeedInfo", "SuitInfo", "SuitComponent"}) {
            DbTable table;
            if (readDbTable(db, name, table, c.dbProblem))
                c.db[name] = std::move(table);
            else
                break;
        }
    }
    // Closing is needed after a failed open too, and does nothing for a null handle.
    sqlite3_close(db);
    return c;
}

} // namespace catalogue_check
