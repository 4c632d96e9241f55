#include "GameData/DatabaseRead.h"

namespace gamedata {

DatabaseRead readAll(const char* table, const char* clause)
{
    DBUtil* db = DBUtil::getInstance();
    DatabaseRead read;
    read.opened = db->openDefaultDatabase();
    if (read.opened)
        read.table = db->findAllData(table, clause);
    db->closeDatabase();
    return read;
}

DatabaseRead readWhere(const char* table, const char* condition)
{
    DBUtil* db = DBUtil::getInstance();
    DatabaseRead read;
    read.opened = db->openDefaultDatabase();
    if (read.opened)
        read.table = db->findData(table, condition);
    db->closeDatabase();
    return read;
}

bool update(const char* table, const char* assignments, const char* condition)
{
    DBUtil* db = DBUtil::getInstance();
    bool done = false;
    if (db->openDefaultDatabase())
        done = db->updateData(table, assignments, condition);
    db->closeDatabase();
    return done;
}

} // namespace gamedata
