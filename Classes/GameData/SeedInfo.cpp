/*
 * Fills a seed from one row of a query result: numbers are taken as read, name and description go
 * through LocalizedText::fromId, and a null result leaves the record untouched.
 */
#include "GameData/SeedInfo.h"

#include "GameData/RecordFields.h"
#include "VimbaFramework/Util/SQLResult.h"

bool SeedInfo::initFromDB(SQLResult* result, int row) {
    if (!result) return false;
    _id = result->findData<long>(row, "id");
    _name = LocalizedText::fromId(result->findData<std::string>(row, "name"));
    _description = LocalizedText::fromId(result->findData<std::string>(row, "description"));
    _coin = result->findData<int>(row, "coin");
    _diamond = result->findData<int>(row, "diamond");
    _seedcount = result->findData<int>(row, "seedcount");
    _index = result->findData<int>(row, "index");
    return true;
}
