/*
 * Works out which box today's bonus comes from, using the claim count and the day of the last
 * claim, both kept in the settings as decimal text. The table rows and the count are loaded on
 * construction; after that the count is kept in memory and written back with each claim, while the
 * last day is read from the settings whenever it is needed.
 */
#include "MetaScreens/DailyBonusManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "GameData/StoredValue.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

namespace {

// A stored decimal count or day; damaged text reads as 0 (logged).
long storedNumber(const char* key) {
    return static_cast<long>(gamedata::readStoredDecimal(key, "DailyBonusManager"));
}

} // namespace

void DailyBonusManager::loadBonusCofig() {
    _rows.clear();
    engine::RefPtr<vimbaFramework::CSVParse> table(vimbaFramework::CSVParse::create(kTableFile, false));
    if (table) {
        // Row 0 is skipped, so table row 1 becomes _rows[0] and box indices start at 0.
        for (uint64_t row = 1; row < table->getRows(); ++row) {
            _rows.push_back(std::make_unique<BonusBase>());
            _rows.back()->initFromParser(table.get(), static_cast<int>(row));
        }
    } else {
        engine::log("DailyBonusManager: '%s' cannot be read, the board has no boxes", kTableFile);
    }
    if (!_rows.empty() && _rows.size() != kBoxes)
        engine::log("DailyBonusManager: '%s' has %d rows instead of %d; the board cycles over them",
                    kTableFile, static_cast<int>(_rows.size()), kBoxes);
    _claims = storedNumber(kClaimsKey);
}

long DailyBonusManager::todayAwayFrom() { return static_cast<long>(engine::Clock::nowSeconds() / 86400); }

bool DailyBonusManager::isBonusTime() {
    const long last = storedNumber(kLastDayKey);
    return last == 0 || last != todayAwayFrom();
}

int DailyBonusManager::getTodayIndex() {
    // Claiming raises _claims, so one is taken off afterwards and the box stays the same all day.
    // With 7 rows and 9 claims the index is 9 % 7 = 2; after the claim it is (10 - 1) % 7 = 2
    // again.
    const long n = isBonusTime() ? _claims : _claims - 1;
    // More rows than boxes would name a box the board lacks: cycle over the boxes.
    const long rows = std::min<long>(static_cast<long>(_rows.size()), kBoxes);
    // An empty table would mean a division by zero; the bare number returned here finds no row in
    // getBonusCfgByDay, which answers null.
    if (rows == 0) return static_cast<int>(n);
    return static_cast<int>(n % rows);
}

BonusBase* DailyBonusManager::getBonusCfgByDay(int row) {
    if (row < 0 || row >= static_cast<int>(_rows.size())) return nullptr;
    return _rows[static_cast<size_t>(row)].get();
}

void DailyBonusManager::recordTodayBonus() {
    ++_claims;
    engine::Settings& settings = engine::Settings::instance();
    settings.setString(kClaimsKey, std::to_string(_claims));
    settings.setString(kLastDayKey, std::to_string(todayAwayFrom()));
}

void DailyBonusManager::rewardTodayBonus() {
    recordTodayBonus();
    engine::Settings::instance().flush();
}
