// The managers' one-statement use of the game database: open the default
// database, run one statement, close it again, also when the open failed.
#pragma once

#include <string>

#include "VimbaFramework/Util/DBUtil.h"

namespace gamedata {

struct DatabaseRead {
    bool opened = false; // false: the database could not be opened
    DBTable table;       // row 0 holds the column names
};

// findAllData(table, clause).
DatabaseRead readAll(const char* table, const char* clause);
// findData(table, condition).
DatabaseRead readWhere(const char* table, const char* condition);
// updateData(table, assignments, condition); false when the database could
// not be opened or the statement failed.
bool update(const char* table, const char* assignments, const char* condition);

} // namespace gamedata
