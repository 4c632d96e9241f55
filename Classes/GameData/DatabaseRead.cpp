/*
 * Wraps each database statement in its own open and close, so callers need not handle the
 * connection. The two reads share one helper that gets the DBUtil method as a member pointer.
 */
#include "GameData/DatabaseRead.h"

namespace gamedata {

namespace {

using Query = DBTable (DBUtil::*)(const char* table, const char* text);

DatabaseRead readWith(Query query, const char* table, const char* text) {
    DBUtil* db = DBUtil::getInstance();
    DatabaseRead read;
    // The flag tells a failed open, which leaves the table default-constructed, from a query that
    // ran.
    read.opened = db->openDefaultDatabase();
    if (read.opened) read.table = (db->*query)(table, text);
    db->closeDatabase();
    return read;
}

} // namespace

DatabaseRead readAll(const char* table, const char* clause) {
    return readWith(&DBUtil::findAllData, table, clause);
}

DatabaseRead readWhere(const char* table, const char* condition) {
    return readWith(&DBUtil::findData, table, condition);
}

bool update(const char* table, const char* assignments, const char* condition) {
    DBUtil* db = DBUtil::getInstance();
    bool done = false;
    if (db->openDefaultDatabase()) done = db->updateData(table, assignments, condition);
    db->closeDatabase();
    return done;
}

} // namespace gamedata
