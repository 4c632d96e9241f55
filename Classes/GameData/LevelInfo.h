// The growth state of one flower on one plot: its level (1 to 5), how long
// the level takes, what it pays, whether it is watered and when its growth
// started. Each value lives in the settings store under a key made of the
// flower id and the plot id, so a garden reopened or a restarted game finds
// the flower where it was. Owned by FlowerInfoManager.
#pragma once

#include <string>

#include "GameData/InfoBase.h"

class LevelInfo : public InfoBase {
public:
    LevelInfo() = default;
    ~LevelInfo() override = default;

    // Fills the state from the pair's keys and the flower's level table;
    // writes nothing. Only FlowerInfoManager::getLevelInfo calls it.
    bool intDataWithFlowerID(int flowerId, int plotId);

    // Stores the level and takes period, coin and crystal from its row.
    void updateLevel(int level);
    void updateWaterStatus(bool watered);
    void updateActivationTime(long seconds);
    // Deletes the pair's three keys and flushes once; the fields stay.
    bool resetData();

    int getLevel() const { return _level; }
    long getFlowerPeriod() const { return _period; }
    bool getWaterStatus() const { return _watered; }
    int getCoin() const { return _coin; }
    int getCrystal() const { return _crystal; }
    long getActivationTime() const { return _activationTime; }

private:
    std::string key(const char* prefix) const;
    // Period, coin and crystal of the level's row; all 0 past the table's end.
    void readLevelRow(vimbaFramework::CSVParse* table, int level);

    int _flowerId = 0;
    int _plotId = -1;
    int _level = 1;
    long _period = 0;
    bool _watered = false;
    int _coin = 0;
    int _crystal = 0;
    long _activationTime = 0;
};
