/*
 * Keeps a flower's growth state in fields backed by the settings store. Building the state reads
 * the stored level first, since it selects the table row for period and pay; each update then
 * changes the field and writes its key in the same call.
 */
#include "GameData/LevelInfo.h"

#include <cstdio>
#include <cstdlib>

#include "GameData/RecordFields.h"
#include "GameData/StoredValue.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "engine/platform/Settings.h"

namespace {

const char* const kLevelPrefix = "LEVEL_KEY_";
const char* const kActivePrefix = "ACTIVE_KEY_";
const char* const kWateredPrefix = "WATERED_KEY_";

// Flower 12 reads "config/level_data/12.csv"; even the longest int fits in the 64 bytes.
vimbaFramework::CSVParse* levelTable(int flowerId) {
    char path[64];
    std::snprintf(path, sizeof path, "config/level_data/%d.csv", flowerId);
    return vimbaFramework::CSVParse::create(path, false);
}

} // namespace

std::string LevelInfo::key(const char* prefix) const {
    return prefix + std::to_string(_flowerId) + std::to_string(_plotId);
}

void LevelInfo::readLevelRow(vimbaFramework::CSVParse* table, int level) {
    // A missing table or a level past its last row reads as empty cells.
    _crystal = std::atoi(gamedata::cellOrEmpty(table, level, "diamond"));
    _coin = std::atoi(gamedata::cellOrEmpty(table, level, "coin"));
    _period = std::atol(gamedata::cellOrEmpty(table, level, "period"));
}

bool LevelInfo::intDataWithFlowerID(int flowerId, int plotId) {
    // Both ids go in first because key() builds the setting names from them.
    _flowerId = flowerId;
    _plotId = plotId;
    vimbaFramework::CSVParse* table = levelTable(flowerId);
    const engine::Settings& settings = engine::Settings::instance();
    // A pair with no stored keys starts at level 1 with activation time 0.
    _level = settings.getInt(key(kLevelPrefix), 1);
    const std::string activation = settings.getString(key(kActivePrefix), "0");
    // A level that needs no water counts as watered when the state is built.
    if (std::atoi(gamedata::cellOrEmpty(table, _level, "need_water")) != 0)
        _watered = settings.getBool(key(kWateredPrefix), false);
    else
        _watered = true;
    readLevelRow(table, _level);
    _activationTime = std::atol(activation.c_str());
    return true;
}

// Leaves the water flag and the activation time alone; they have their own updates.
void LevelInfo::updateLevel(int level) {
    _level = level;
    gamedata::storeInt(key(kLevelPrefix), level);
    readLevelRow(levelTable(_flowerId), level);
}

void LevelInfo::updateWaterStatus(bool watered) {
    _watered = watered;
    gamedata::storeBool(key(kWateredPrefix), watered);
}

void LevelInfo::updateActivationTime(long seconds) {
    _activationTime = seconds;
    // Stored as text because a long may not fit an int setting.
    gamedata::storeString(key(kActivePrefix), std::to_string(seconds));
}

// The object still holds the old values and a later update would write keys again, so the manager
// drops it right after.
bool LevelInfo::resetData() {
    engine::Settings& settings = engine::Settings::instance();
    settings.remove(key(kLevelPrefix));
    settings.remove(key(kActivePrefix));
    settings.remove(key(kWateredPrefix));
    settings.flush();
    return true;
}
