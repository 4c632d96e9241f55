/*
 * Copies one table row into an offer and builds the settings key from its name, so offers with
 * equal names share their stored progress.
 */
#include "MetaScreens/AdsRewardItemData.h"

#include <cstdlib>

#include "VimbaFramework/Util/CSVParse.h"

namespace {

std::string cell(vimbaFramework::CSVParse* table, int row, const char* name) {
    const char* value = table->getDatas(static_cast<uint32_t>(row), name);
    // A null cell becomes an empty string, which atoi() later reads as 0.
    return value ? value : "";
}

} // namespace

bool AdsRewardItemData::initFromCSV(vimbaFramework::CSVParse* table, int row) {
    if (!table) return false;
    InfoBase::initFromCSV(table, row);
    _name = cell(table, row, "name");
    _description = cell(table, row, "description");
    _target = std::atoi(cell(table, row, "target").c_str());
    // The number is cast unchecked, so code using the type must cope with unlisted values.
    _type = static_cast<RewardType>(std::atoi(cell(table, row, "type").c_str()));
    _count = std::atoi(cell(table, row, "count").c_str());
    return true;
}

std::string AdsRewardItemData::getKey() { return "ADS_REWARD_ITEM_PREFIX_" + _name; }
