// Cell conversions shared by the catalogue records: numbers as the C
// library's atoi reads them, text columns as localization ids shown in the
// language in use.
#pragma once

#include <cstdlib>
#include <string>

#include "GameData/LocalizedText.h"
#include "VimbaFramework/Util/CSVParse.h"

namespace gamedata {

// The cell, or "" for a missing table or a row below 0 (a row past the last
// one reads "" too).
inline const char* cellOrEmpty(vimbaFramework::CSVParse* table, int row, const char* column) {
    if (!table || row < 0) return "";
    return table->getDatas(static_cast<uint32_t>(row), column);
}

inline int cellInt(vimbaFramework::CSVParse* table, int row, const char* column) {
    return std::atoi(table->getDatas(static_cast<uint32_t>(row), column));
}

inline long cellLong(vimbaFramework::CSVParse* table, int row, const char* column) {
    return std::atol(table->getDatas(static_cast<uint32_t>(row), column));
}

inline LocalizedText cellLocalized(vimbaFramework::CSVParse* table, int row, const char* column) {
    return LocalizedText::fromId(table->getDatas(static_cast<uint32_t>(row), column));
}

} // namespace gamedata
