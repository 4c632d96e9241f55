// The flower catalogue, the growth state of every flower that stands on a
// plot (one LevelInfo per flower and plot), and the counters of fully grown
// flowers. The garden, the dressing room, the seed shop and the handbook
// read it.
#pragma once

#include <string>
#include <vector>

#include "GameData/FlowerInfo.h"
#include "GameData/LevelInfo.h"
#include "GameData/RecordList.h"

class FlowerInfoManager {
public:
    // Made on the first call, with the catalogue loaded.
    static FlowerInfoManager* getInstance();
    // Deletes every record, growth state and the instance (no game caller).
    static void releaseInstance();

    virtual ~FlowerInfoManager();

    void loadFlowerInfo();
    // Null, with a log line, for an id the catalogue does not hold.
    FlowerInfo* getInfo(int id);
    // Ascending by id.
    std::vector<FlowerInfo*> getAllFlowerInfo();

    // The pair's growth state, built from its keys on first use and kept
    // until destroyLevelInfo; callers keep the pointer and never delete it.
    LevelInfo* getLevelInfo(int flowerId, int plotId);
    // Deletes the pair's keys and its state; nothing for a pair not held.
    void destroyLevelInfo(int flowerId, int plotId);

    // Sends the collection event, then counts one more fully grown flower.
    void addFullGrowedFlower(int id);
    int getFullGrowedFlowerCount(int id);

private:
    FlowerInfoManager();
    static std::string levelKey(int flowerId, int plotId);

    static FlowerInfoManager* _instance;

    gamedata::RecordList<FlowerInfo, int> _flowers;
    gamedata::RecordList<LevelInfo, std::string> _levels;
};
