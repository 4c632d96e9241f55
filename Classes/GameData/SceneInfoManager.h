// The backgrounds of "config/scene_des_cn.csv" (garden and dressing room),
// the background chosen for each of the two play spaces, and unlocking.
#pragma once

#include <string>
#include <vector>

#include "GameData/RecordList.h"
#include "GameData/SceneInfo.h"
#include "VimbaFramework/Util/SingleTon.h"

// The play spaces whose background can be chosen.
enum SceneType : int {
    SCENE_TYPE_GARDEN = 1,
    SCENE_TYPE_DRESS = 2,
};

class SceneInfoManager : public SingleTon<SceneInfoManager> {
public:
    // Reads the table; a free background is unlocked as it is read.
    SceneInfoManager();
    ~SceneInfoManager() override = default;

    // In the table's row order.
    std::vector<SceneInfo*> getAllSceneInfo();
    SceneInfo* getSceneInfoByID(long id);
    // Garden or dressing-room backgrounds in row order; empty for another type.
    std::vector<SceneInfo*> getSceneInfoByType(SceneType type);
    // Unlocks every row with the id and sends one collection event per row.
    void unlockScene(long id);

    // The chosen picture ("scene/<id>.png") of the play space; any type
    // other than the garden is the dressing room.
    std::string getCurrentBackground(SceneType type);
    std::string getFloricultureBackground();
    std::string getDressRoomBackground();
    long getCurrentSceneInfoID(SceneType type);
    // Chooses the background for its own play space; false when there is no
    // such background or it is the chosen one already.
    bool setCurrentBackground(long id);
    // isUnlock() of the last row with the id; true when none has it.
    bool isSceneUnlocked(long id);
    int getAllSceneCount();

private:
    gamedata::RecordList<SceneInfo, long> _scenes;
};
