#include "VimbaFramework/Util/DBUtil.h"

#include <cstdarg>

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

const char* DEFAULT_DB_NAME = "ZorvikDB.db";

namespace {

const char* orEmpty(const char* text) { return text ? text : ""; }

} // namespace

DBUtil::~DBUtil() {
    if (_db) sqlite3_close(_db);
}

bool DBUtil::openDefaultDatabase() { return open(DEFAULT_DB_NAME, true); }

bool DBUtil::openDatabase(const char* name) { return open(orEmpty(name), false); }

bool DBUtil::open(const std::string& name, bool isDefault) {
    const std::string path = engine::Files::instance().writablePath() + name;
    if (_db) {
        // One connection at a time: the old one would otherwise leak.
        engine::log("DBUtil closes the connection still open before opening '%s'", path.c_str());
        if (!closeDatabase()) {
            sqlite3_close_v2(_db);
            _db = nullptr;
        }
    }
    if (sqlite3_open(path.c_str(), &_db) != SQLITE_OK) {
        const char* message = _db ? sqlite3_errmsg(_db) : "out of memory";
        if (isDefault)
            engine::log("DBUtil openDefaultDatabase error, error msg :%s.", message);
        else
            engine::log("DBUtil openDatabase by name : %s error, error msg :%s.", name.c_str(), message);
        sqlite3_close(_db);
        _db = nullptr;
        return false;
    }
    return true;
}

bool DBUtil::createTable(const char* sql) { return execute(orEmpty(sql), "DBUtil create table failed!"); }

bool DBUtil::insertData(const char* table, const char* value, ...) {
    std::string sql = std::string("insert into ") + orEmpty(table) + " values(" + orEmpty(value);
    va_list args;
    va_start(args, value);
    while (const char* next = va_arg(args, const char*)) sql += std::string(", ") + next;
    va_end(args);
    sql += ")";
    engine::log("insertData sql = %s", sql.c_str());
    return execute(sql, "DBUtil insert data failed!");
}

DBTable DBUtil::findAllData(const char* table, const char* clause) {
    std::string sql = std::string("select * from ") + orEmpty(table);
    if (clause && *clause) sql += std::string(" ") + clause;
    engine::log("sql = %s", sql.c_str());
    return query(sql, "0", true);
}

DBTable DBUtil::findData(const char* table, const char* condition) {
    const std::string sql = std::string("select * from ") + orEmpty(table) + " where " + orEmpty(condition);
    engine::log("----->sql %s", sql.c_str());
    return query(sql, "", false);
}

DBTable DBUtil::query(const std::string& sql, const char* nullText, bool verbose) {
    char** cells = nullptr;
    int rows = 0;
    int columns = 0;
    if (!_db) {
        engine::log("DBUtil query failed on '%s': no database is open", sql.c_str());
    } else {
        char* error = nullptr;
        if (sqlite3_get_table(_db, sql.c_str(), &cells, &rows, &columns, &error) != SQLITE_OK) {
            engine::log("DBUtil query failed on '%s': %s", sql.c_str(), error ? error : "unknown error");
            rows = 0;
            columns = 0;
        }
        sqlite3_free(error);
    }
    if (verbose) engine::log(" %d   %d", rows, columns);

    // A failed or empty query keeps the one empty header row callers expect.
    DBTable table;
    table.reserve(static_cast<std::size_t>(rows) + 1);
    for (int i = 0; i <= rows; ++i) {
        std::vector<std::string> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int j = 0; j < columns; ++j) {
            if (verbose) engine::log(" i = %d   j = %d", i, j);
            const char* cell = cells[i * columns + j];
            row.emplace_back(cell ? cell : nullText);
        }
        table.push_back(std::move(row));
    }
    if (cells) sqlite3_free_table(cells);
    return table;
}

bool DBUtil::updateData(const char* table, const char* assignments, const char* condition) {
    const std::string sql = std::string("update ") + orEmpty(table) + " set " + orEmpty(assignments) +
                            " where " + orEmpty(condition);
    return execute(sql, "DBUtil update data failed!");
}

bool DBUtil::deleteData(const char* table, const char* condition) {
    const std::string sql = std::string("delete from ") + orEmpty(table) + " where " + orEmpty(condition);
    return execute(sql, "DBUtil deleteData data failed!");
}

bool DBUtil::excuteSQL(const char* sql) {
    const std::string statement = orEmpty(sql);
    return execute(statement, "DBUtil deleteData data failed!  sql = " + statement);
}

bool DBUtil::execute(const std::string& sql, const std::string& failureMessage) {
    if (!_db) {
        engine::log("%s", failureMessage.c_str());
        engine::log("DBUtil statement failed on '%s': no database is open", sql.c_str());
        return false;
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        engine::log("%s", failureMessage.c_str());
        engine::log("DBUtil statement failed on '%s': %s", sql.c_str(), error ? error : sqlite3_errmsg(_db));
    }
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

std::string DBUtil::quoteText(const std::string& text) {
    char* literal = sqlite3_mprintf("%Q", text.c_str());
    if (!literal) return "''";
    std::string result(literal);
    sqlite3_free(literal);
    return result;
}

bool DBUtil::closeDatabase() {
    if (!_db) return true;
    if (sqlite3_close(_db) != SQLITE_OK) {
        engine::log("DBUtil close database failed!");
        return false;
    }
    _db = nullptr;
    return true;
}
