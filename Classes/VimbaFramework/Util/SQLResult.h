// A query table read by row number and column name: the header row becomes
// the column names, the rest the data rows. Built with new by the manager
// that ran the query and deleted by it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "VimbaFramework/Util/DBUtil.h"

class SQLResult {
public:
    // Takes the column names out of the table (its row 0 is erased).
    explicit SQLResult(DBTable& table);
    ~SQLResult() = default;

    int getRows() const { return static_cast<int>(_rows.size()); }
    int getCloumns() const { return static_cast<int>(_columns.size()); }
    // First column with exactly that name, or -1 (printed when columns exist).
    int getCloumnIndex(const std::string& name) const;

    // The cell converted to T (long, int, bool or the first word as string);
    // 0, false or "" for a cell that is missing or does not start with a value.
    template <typename T>
    T findData(int row, const char* column) const {
        return findData<T>(row, getCloumnIndex(column ? column : ""));
    }

    template <typename T>
    T findData(int row, int column) const {
        const std::string* cell = cellAt(row, column);
        return cell ? convert<T>(*cell) : T();
    }

private:
    const std::string* cellAt(int row, int column) const;

    template <typename T>
    static T convert(const std::string& text) {
        // The stream leaves 0 for a text without a number and holds a number
        // beyond the type to its largest or smallest value.
        std::istringstream stream(text);
        T value = T();
        stream >> value;
        return value;
    }

    DBTable _rows;
    std::vector<std::string> _columns;
};

// A flag cell is a number: 0 is false, any other number true.
template <>
inline bool SQLResult::convert<bool>(const std::string& text) {
    return convert<long long>(text) != 0;
}

template <>
inline std::string SQLResult::convert<std::string>(const std::string& text) {
    std::istringstream stream(text);
    std::string word;
    stream >> word;
    return word;
}
