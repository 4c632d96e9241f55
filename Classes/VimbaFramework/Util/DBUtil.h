// The one way into the game database: open a file in the writable folder, run
// SQL text against it, close it again. Queries answer tables of strings whose
// row 0 holds the column names.
//
// The table names, clauses, conditions and values are SQL fragments written
// by the game's own code and placed into the statement unchanged; a text
// value inside a fragment must be quoted with SQLite's quoting (quoteText,
// or %q of sqlite3_mprintf), and numbers formatted as numbers. No player or outside input may reach them.
#pragma once

#include <string>
#include <vector>

#include "VimbaFramework/Util/SingleTon.h"

struct sqlite3;

extern const char* DEFAULT_DB_NAME;

using DBTable = std::vector<std::vector<std::string>>;

class DBUtil : public SingleTon<DBUtil> {
public:
    DBUtil() = default;
    ~DBUtil() override;

    bool openDefaultDatabase();
    bool openDatabase(const char* name);

    bool createTable(const char* sql);
    // Values follow the first one and end with a null pointer.
    bool insertData(const char* table, const char* value, ...);
    // "select * from <table>" plus the clause when it is not empty; NULL cells read "0".
    DBTable findAllData(const char* table, const char* clause);
    // "select * from <table> where <condition>"; NULL cells read "".
    DBTable findData(const char* table, const char* condition);
    bool updateData(const char* table, const char* assignments, const char* condition);
    bool deleteData(const char* table, const char* condition);
    bool excuteSQL(const char* sql);
    bool closeDatabase();

    bool isOpen() const { return _db != nullptr; }

    // A text as an SQL literal, quoted by SQLite's own %Q: 'it''s'.
    static std::string quoteText(const std::string& text);

private:
    bool open(const std::string& name, bool isDefault);
    DBTable query(const std::string& sql, const char* nullText, bool verbose);
    // Runs a statement; logs the failure message and SQLite's reason.
    bool execute(const std::string& sql, const std::string& failureMessage);

    sqlite3* _db = nullptr;
};
