// Today's three daily missions, drawn from the four of
// "config/mission_daily.csv" on a new day and restored after a restart on
// the same day; counts play reports and tells the scene on stage through one
// callback when a mission is complete.
#pragma once

#include <functional>
#include <vector>

#include "GameData/MissionDailyInfo.h"
#include "GameData/RecordList.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/SingleTon.h"
#include "engine/base/Ref.h"

// "KEY_DAILY": today's picks as "%d,%d,%d".
extern const char* KEY_DAILY_MISSION;
// "KEY_ALL_MISSSION": the all-missions award was taken today.
extern const char* KEY_ALL_MISSION;

class MissionManager : public SingleTon<MissionManager> {
public:
    MissionManager() = default;
    ~MissionManager() override = default;

    // Assigned by the garden and the dressing room when they are built.
    std::function<void()> missionCompleteCallback;

    // Keeps, restores or draws today's three missions.
    std::vector<MissionDailyInfo*>& getMissionDaily();
    // Progress on the first of today's missions of that kind; the callback
    // runs whenever that mission is complete afterwards.
    void increaseMission(MISSION_ID kind, int amount);
    bool hasRewards();
    int getCompeleteMissions();
    void setAllAwardsGained();
    bool isAllAwardsGained() const { return _allAwardsGained; }

private:
    void loadTable();
    // The stored picks when they are three numbers from 1 to 4.
    bool storedPicks(std::vector<int>* picks);
    void retireMissions();
    void drawMissions(bool newDay);

    // Adds a mission of the pick (1 to 4) to today's.
    void addMission(int pick);

    // Today's missions, held in _records.
    std::vector<MissionDailyInfo*> _missions;
    // Every mission made, by pick: those of an earlier day stay, as a screen
    // may still hold them.
    gamedata::RecordList<MissionDailyInfo, int> _records;
    engine::RefPtr<vimbaFramework::CSVParse> _table;
    bool _allAwardsGained = false;
};
