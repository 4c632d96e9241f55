/*
 * Builds the day's mission list on demand and answers questions about it. Progress reports and
 * reward queries go through getMissionDaily, which reuses the list in memory, restores it from the
 * stored picks or draws a new one. A draw stores its picks and resets the new-day state last, so
 * later calls that day find the same missions.
 */
#include "GameData/MissionManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameData/StoredValue.h"
#include "GameData/Weight.h"
#include "VimbaFramework/Util/GameUtils.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

const char* KEY_DAILY_MISSION = "KEY_DAILY";
const char* KEY_ALL_MISSION = "KEY_ALL_MISSSION";

namespace {

const char* const kMissionTable = "config/mission_daily.csv";
// The picks written out in drawMissions must stay within this count, or storedPicks would refuse a
// list that was drawn properly.
const int kPickCount = 4;
const int kDailyCount = 3;

} // namespace

void MissionManager::loadTable() {
    if (!_table) _table.reset(vimbaFramework::CSVParse::create(kMissionTable, false));
}

// Text such as "2,4,1" gives three picks, while "2,4,0" fails at the last one with 2 and 4 already
// pushed, so the result is usable only on true. A piece that is not a number reads as 0 and is
// refused too.
bool MissionManager::storedPicks(std::vector<int>* picks) {
    std::string text = engine::Settings::instance().getString(KEY_DAILY_MISSION, "");
    if (text.size() < 2) return false;
    const std::vector<std::string> pieces = GameUtils::split(text, ",");
    if (pieces.size() < kDailyCount) return false;
    for (int i = 0; i < kDailyCount; ++i) {
        const int pick = std::atoi(pieces[i].c_str());
        if (pick < 1 || pick > kPickCount) return false;
        picks->push_back(pick);
    }
    return true;
}

void MissionManager::retireMissions() { _missions.clear(); }

// loadTable must have run before; the mission decides by itself whether to start afresh or read
// its stored state.
void MissionManager::addMission(int pick) {
    auto mission = std::make_unique<MissionDailyInfo>();
    mission->initFromCSV(_table.get(), pick);
    _missions.push_back(_records.add(pick, std::move(mission)));
}

void MissionManager::drawMissions(bool newDay) {
    retireMissions();
    loadTable();
    std::vector<int> picks = {1, 2, 3, 4};
    std::vector<int> weights = {1, 1, 1, 1};
    int drawn[kDailyCount] = {0, 0, 0};
    for (int i = 0; i < kDailyCount; ++i) {
        const int index = Weight::GetWeightIndex(weights);
        // A slot left undrawn stays 0, which storedPicks refuses, so a restart draws again.
        if (index < 0) break;
        drawn[i] = picks[index];
        // Both lists shrink together to stay aligned, and no mission comes twice: after index 1
        // draws 2, the picks are 1, 3, 4 and index 1 now means 3.
        picks.erase(picks.begin() + index);
        weights.erase(weights.begin() + index);
        addMission(drawn[i]);
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d,%d,%d", drawn[0], drawn[1], drawn[2]);
    engine::Settings& settings = engine::Settings::instance();
    // A list drawn again on the same day (the stored one was unusable) keeps
    // the day's award flag, as its missions keep their stored state.
    if (newDay) {
        settings.setBool(KEY_ALL_MISSION, false);
        _allAwardsGained = false;
    }
    settings.setString(KEY_DAILY_MISSION, text);
    settings.flush();
    // Must follow the addMission calls above: reset earlier, the missions would load the previous
    // day's progress instead of clearing it.
    VXHelper::getInstance()->resetNewDay();
}

std::vector<MissionDailyInfo*>& MissionManager::getMissionDaily() {
    _allAwardsGained = engine::Settings::instance().getBool(KEY_ALL_MISSION, false);
    const bool newDay = VXHelper::getInstance()->isNewDay();
    if (!_missions.empty() && !newDay) return _missions;
    std::vector<int> picks;
    // Missions still in memory at this point belong to an earlier day and are replaced by a draw.
    if (_missions.empty() && !newDay && storedPicks(&picks)) {
        loadTable();
        for (int pick : picks) addMission(pick);
        return _missions;
    }
    // A new day, or stored picks that do not name three missions.
    drawMissions(newDay);
    return _missions;
}

void MissionManager::increaseMission(MISSION_ID kind, int amount) {
    for (MissionDailyInfo* mission : getMissionDaily()) {
        if (mission->getMissionId() != kind) continue;
        mission->missionProgressIncrease(amount);
        // Tests the state, not the result of the call above, so reports after completion run the
        // callback again. Calling an empty std::function would throw, hence the second test.
        if (mission->getMissionComplete() && missionCompleteCallback) missionCompleteCallback();
        return;
    }
}

// Asking can itself restore or draw the missions, with the writes a draw makes.
bool MissionManager::hasRewards() {
    for (MissionDailyInfo* mission : getMissionDaily()) {
        if (mission->getMissionComplete() && !mission->getMissionRewarded()) return true;
    }
    return false;
}

int MissionManager::getCompeleteMissions() {
    int complete = 0;
    for (MissionDailyInfo* mission : getMissionDaily()) {
        if (mission->getMissionComplete()) ++complete;
    }
    return complete;
}

void MissionManager::setAllAwardsGained() {
    // isAllAwardsGained reads just this field, while getMissionDaily reloads it from the key, so
    // both have to change.
    _allAwardsGained = true;
    gamedata::storeBool(KEY_ALL_MISSION, true);
}
