// One player level of "config/playInfo.csv": the experience that finishes
// it and the diamonds given for finishing it. PlayerController keeps the row
// of the current level.
#pragma once

#include "GameData/InfoBase.h"

class PlayerInfo : public InfoBase {
public:
    PlayerInfo() = default;
    ~PlayerInfo() override = default;

    bool initFromCSV(vimbaFramework::CSVParse* table, int row) override;

    int getUpdateExp() const { return _experience; }
    int getDiamonds() const { return _diamond; }

private:
    int _level = 0;
    int _experience = 0;
    int _diamond = 0;
};
