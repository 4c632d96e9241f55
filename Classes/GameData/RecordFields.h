// Cell conversions shared by the catalogue records: numbers as the C
// library's atoi reads them, text columns as localization ids replaced by
// their text in the current language.
#pragma once

#include <cstdlib>
#include <string>

#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/Localization.h"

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

inline std::string localizedText(const std::string& idText) {
    return vimbaFramework::Localization::getInstance()->getString(std::atoi(idText.c_str()));
}

inline std::string cellText(vimbaFramework::CSVParse* table, int row, const char* column) {
    return localizedText(table->getDatas(static_cast<uint32_t>(row), column));
}

} // namespace gamedata
