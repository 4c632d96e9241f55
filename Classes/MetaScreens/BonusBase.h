// One box of the login-bonus board, a row of "config/daily_bonus.csv".
#pragma once

namespace vimbaFramework {
class CSVParse;
}

class BonusBase {
public:
    // The box that pays the seeds of boxes 1 to 6 again.
    static constexpr int kRepeatDay = 7;

    virtual ~BonusBase() = default;

    virtual int getBonusId() { return _bonusId; }
    virtual int getBonusQTY() { return _bonusQty; }
    // Fills the four members from the row (a missing cell reads as 0).
    virtual BonusBase* initFromParser(vimbaFramework::CSVParse* table, int row);

    int getDay() const { return _day; }
    int getBonusType() const { return _bonusType; }

private:
    int _day = 0;
    int _bonusType = 0;
    int _bonusId = 0;
    int _bonusQty = 0;
};
