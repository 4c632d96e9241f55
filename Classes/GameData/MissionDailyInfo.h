// One of today's daily missions: its kind, target and text, and the day's
// progress, completion and reward, each kept in the settings store under a
// key that ends in the mission's type. Owned by MissionManager.
#pragma once

#include <string>

namespace vimbaFramework {
class CSVParse;
}

// Kinds of play that count towards a daily mission.
enum MISSION_ID : int {
    MISSION_SOW = 1,
    MISSION_FLOWER = 2,
    MISSION_PHOTO = 3,
    MISSION_GOLD = 4,
    MISSION_WHEEL = 5,
};

class MissionDailyInfo {
public:
    MissionDailyInfo() = default;
    virtual ~MissionDailyInfo() = default;

    virtual int getMissionId() { return _missionId; }
    virtual std::string getMissionType() { return _missionType; }
    virtual int getMissionTarget() { return _target; }
    virtual int getMissionDesc() { return _description; }
    virtual bool getMissionComplete() { return _complete; }
    // In memory only.
    virtual void setMissionComplete(bool complete) { _complete = complete; }
    virtual bool getMissionRewarded() { return _rewarded; }
    virtual int getMissionProgress() { return _progress; }

    // Reads row pick + 1; on a new day the state starts afresh (stored,
    // flushed by the draw), otherwise it is read from the keys.
    bool initFromCSV(vimbaFramework::CSVParse* table, int pick);
    // True when this call completed the mission; a complete one takes nothing.
    bool missionProgressIncrease(int amount);
    // Marks the reward taken, in memory and in its key, without a flush.
    void setMissionRewarded();

private:
    std::string key(const char* prefix) const { return prefix + _missionType; }

    int _missionId = 0;
    std::string _missionType;
    int _target = 0;
    int _description = 0;
    bool _complete = false;
    bool _rewarded = false;
    int _progress = 0;
};
