/*
 * Reads one mission's fixed data from a table row and keeps its state for the day both in memory
 * and in the settings store. initFromCSV has to run first, because the store keys are built from
 * the type it reads. Progress reports then add up until the target is reached, and the reward mark
 * is set separately.
 */
#include "GameData/MissionDailyInfo.h"

#include <cstdlib>

#include "GameData/RecordFields.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/IntRange.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/platform/Settings.h"

namespace {

const char* const kDonePrefix = "KEY_MISSION_DONE";
const char* const kRewardPrefix = "KEY_MISSION_REWARD";
const char* const kProgressPrefix = "KEY_MISSION_PROGRESS";

} // namespace

bool MissionDailyInfo::initFromCSV(vimbaFramework::CSVParse* table, int pick) {
    // Pick 1 reads row 2, pick 4 reads row 5.
    const int row = pick + 1;
    _missionId = std::atoi(gamedata::cellOrEmpty(table, row, "mission_id"));
    // Needed before the first key() call below: with the type still empty, different missions
    // would share one key.
    _missionType = gamedata::cellOrEmpty(table, row, "mission_type");
    _target = std::atoi(gamedata::cellOrEmpty(table, row, "target"));
    _description = std::atoi(gamedata::cellOrEmpty(table, row, "mission_desc"));
    engine::Settings& settings = engine::Settings::instance();
    // drawMissions calls resetNewDay after its last mission is built, so the missions of one draw
    // all start afresh.
    if (VXHelper::getInstance()->isNewDay()) {
        _complete = false;
        _rewarded = false;
        _progress = 0;
        settings.setBool(key(kDonePrefix), false);
        settings.setBool(key(kRewardPrefix), false);
        settings.setInt(key(kProgressPrefix), 0);
    } else {
        _complete = settings.getBool(key(kDonePrefix), false);
        _rewarded = settings.getBool(key(kRewardPrefix), false);
        _progress = settings.getInt(key(kProgressPrefix), 0);
    }
    return true;
}

bool MissionDailyInfo::missionProgressIncrease(int amount) {
    if (_complete) return false;
    // A large report cannot wrap the progress negative.
    _progress = vimbaFramework::saturatingAdd(_progress, amount);
    engine::Settings& settings = engine::Settings::instance();
    // The progress that reaches the target and the completion in one write:
    // a kill never leaves a mission at its target yet not complete.
    engine::Settings::Batch together;
    // Progress beyond the target lives in memory only.
    if (_progress <= _target) {
        settings.setInt(key(kProgressPrefix), _progress);
        settings.flush();
    }
    // With target 10 and progress 8, a report of 5 gives 13: the store keeps 8 and gains the done
    // flag.
    if (_progress < _target) return false;
    _complete = true;
    settings.setBool(key(kDonePrefix), true);
    settings.flush();
    return true;
}

void MissionDailyInfo::setMissionRewarded() {
    _rewarded = true;
    engine::Settings::instance().setBool(key(kRewardPrefix), true);
}
