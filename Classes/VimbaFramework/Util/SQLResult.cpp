/*
 * Splits a query table into column names and data rows, then finds cells with bounds checks.
 */
#include "VimbaFramework/Util/SQLResult.h"

#include <cstdio>

SQLResult::SQLResult(DBTable& table) {
    if (table.empty()) return;
    _columns = table.front();
    table.erase(table.begin());
    _rows = table;
}

int SQLResult::getCloumnIndex(const std::string& name) const {
    if (_columns.empty()) return -1;
    for (std::size_t i = 0; i < _columns.size(); ++i) {
        if (_columns[i] == name) return static_cast<int>(i);
    }
    std::printf("'SQLResult::getCloumnIndex' can't find clounm by '%s'\n", name.c_str());
    std::fflush(stdout);
    return -1;
}

const std::string* SQLResult::cellAt(int row, int column) const {
    // A -1 from getCloumnIndex for an unknown name ends here as null, which findData turns into
    // T(). A row may be shorter than the header, so the column is checked against that row's own
    // cells.
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= _rows.size()) return nullptr;
    const std::vector<std::string>& cells = _rows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size()) return nullptr;
    return &cells[static_cast<std::size_t>(column)];
}
