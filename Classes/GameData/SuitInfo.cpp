/*
 * Fills a SuitInfo from one row of a query result. Item ids go straight into the members, while
 * the two text columns pass through LocalizedText::fromId(), so the row supplies text ids rather
 * than finished text.
 */
#include "GameData/SuitInfo.h"

#include "GameData/RecordFields.h"
#include "VimbaFramework/Util/SQLResult.h"

bool SuitInfo::initFromDB(SQLResult* result, int row) {
    // A null result leaves the members as they were; past this check the method returns true
    // without looking at the values it read.
    if (!result) return false;
    _suit_id = result->findData<long>(row, "suit_id");
    _name = LocalizedText::fromId(result->findData<std::string>(row, "name"));
    _way_to_get = LocalizedText::fromId(result->findData<std::string>(row, "way_to_get"));
    _hair_style = result->findData<long>(row, "hair_style");
    _makeup = result->findData<long>(row, "makeup");
    _headwear = result->findData<long>(row, "headwear");
    _earring = result->findData<long>(row, "earring");
    _necklace = result->findData<long>(row, "necklace");
    _bracelet = result->findData<long>(row, "bracelet");
    _dress = result->findData<long>(row, "dress");
    _shoes = result->findData<long>(row, "shoes");
    _handbag = result->findData<long>(row, "handbag");
    _reference_girl_id = result->findData<long>(row, "reference_girl_id");
    return true;
}
