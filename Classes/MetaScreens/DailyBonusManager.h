// The login bonus: the boxes of "config/daily_bonus.csv" and the claims, one
// per UTC day (whole seconds since the epoch / 86400), each claim moving the
// board one box on whatever the days between.
#pragma once

#include <memory>
#include <vector>

#include "MetaScreens/BonusBase.h"
#include "VimbaFramework/Util/SingleTon.h"

class DailyBonusManager : public SingleTon<DailyBonusManager> {
public:
    static constexpr const char* kTableFile = "config/daily_bonus.csv";
    static constexpr const char* kClaimsKey = "key_bonus_times";
    static constexpr const char* kLastDayKey = "key_last_bonus_day";
    static constexpr int kBoxes = 7;

    DailyBonusManager() { loadBonusCofig(); }
    ~DailyBonusManager() override = default;

    // Reads the table and the claim count.
    void loadBonusCofig();
    int getMaxDay() const { return static_cast<int>(_rows.size()); }
    // No claim yet, or the last one on another day (earlier or later).
    bool isBonusTime();
    // Today's day number.
    long todayAwayFrom();
    // The 0-based row of today's box.
    int getTodayIndex();
    // Null outside 0 .. rows - 1.
    BonusBase* getBonusCfgByDay(int row);
    BonusBase* getTodayBonusCfg() { return getBonusCfgByDay(getTodayIndex()); }
    // Records today's claim: count and day, flushed together.
    void rewardTodayBonus();
    // The same without the flush, for a claim whose grants flush with it.
    void recordTodayBonus();
    long getClaims() const { return _claims; }

private:
    std::vector<std::unique_ptr<BonusBase>> _rows;
    long _claims = 0;
};
