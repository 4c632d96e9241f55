// Base of every catalogue record: a manager fills any record from a row of a
// configuration table or of a game-database query, and asks it whether the
// player has unlocked it.
#pragma once

namespace vimbaFramework {
class CSVParse;
}
class SQLResult;

class InfoBase {
public:
    InfoBase() = default;
    virtual ~InfoBase() = default;

    // Remembers the table (not owned) and the row; true.
    virtual bool initFromCSV(vimbaFramework::CSVParse* table, int row);
    // Reads nothing; true.
    virtual bool initFromDB(SQLResult* result, int row);
    virtual bool isUnlock();
    virtual void unlock();

protected:
    vimbaFramework::CSVParse* _sourceTable = nullptr;
    int _sourceRow = 0;
};
