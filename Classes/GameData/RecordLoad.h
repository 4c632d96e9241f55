// How the catalogue managers fill their records: one new record for every
// data row of a configuration table or of a game-database query, handed to
// the manager, which keeps it in its record list.
#pragma once

#include <cstdint>
#include <memory>

#include "GameData/DatabaseRead.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/SQLResult.h"

namespace gamedata {

// Calls keep with a new T filled by initFromCSV from each row after the
// table's header row; false, and nothing kept, when the table cannot be read.
template <class T, class Keep>
bool loadCSVRecords(const char* path, Keep keep) {
    vimbaFramework::CSVParse* table = vimbaFramework::CSVParse::create(path, false);
    if (!table) return false;
    for (uint64_t row = 1; row < table->getRows(); ++row) {
        auto record = std::make_unique<T>();
        record->initFromCSV(table, static_cast<int>(row));
        keep(std::move(record));
    }
    return true;
}

// Calls keep with a new T filled by initFromDB from each data row of the
// read; false, and nothing kept, when the database could not be opened.
template <class T, class Keep>
bool loadDBRecords(DatabaseRead& read, Keep keep) {
    if (!read.opened) return false;
    SQLResult result(read.table);
    for (int row = 0; row < result.getRows(); ++row) {
        auto record = std::make_unique<T>();
        record->initFromDB(&result, row);
        keep(std::move(record));
    }
    return true;
}

} // namespace gamedata
