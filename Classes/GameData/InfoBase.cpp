/*
 * Record defaults: without an override a record counts as unlocked and unlock does nothing.
 */
#include "GameData/InfoBase.h"

bool InfoBase::initFromCSV(vimbaFramework::CSVParse* table, int row) {
    _sourceTable = table;
    _sourceRow = row;
    return true;
}

bool InfoBase::initFromDB(SQLResult*, int) { return true; }

bool InfoBase::isUnlock() { return true; }

void InfoBase::unlock() {}
