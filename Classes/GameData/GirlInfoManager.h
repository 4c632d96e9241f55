// The model girls of "config/girl_des_cn.csv" and their unlocking (a girl is
// unlocked when her suit is complete).
#pragma once

#include <vector>

#include "GameData/GirlInfo.h"
#include "GameData/RecordList.h"
#include "VimbaFramework/Util/SingleTon.h"

class GirlInfoManager : public SingleTon<GirlInfoManager> {
public:
    GirlInfoManager();
    ~GirlInfoManager() override = default;

    // Ascending by id.
    std::vector<GirlInfo*> getAllGirlInfo();
    GirlInfo* getGirlInfoByID(long id);
    // Unlocks the first girl with the id and sends one collection event.
    void unlockGirl(long id);
    // isUnlock() of the last girl with the id; true when none has it.
    bool isGirlUnlocked(long id);
    int getAllGirlCount();

private:
    gamedata::RecordList<GirlInfo, long> _girls;
};
