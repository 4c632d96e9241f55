// One flower of "config/flower_data.csv": its picture set, texts, rarity, the
// flowers it may turn into with their weights, and its summon chances and
// prices. Its id is also the id of its seed and of the suit it summons.
// Owned by FlowerInfoManager.
#pragma once

#include <string>
#include <vector>

#include "GameData/InfoBase.h"
#include "GameData/LocalizedText.h"

class FlowerInfo : public InfoBase {
public:
    FlowerInfo() = default;
    ~FlowerInfo() override = default;

    bool initFromCSV(vimbaFramework::CSVParse* table, int row) override;

    int getId() const { return _id; }
    int getSpineId() const { return _spineId; }
    const std::string& getName() const { return _name.str(); }
    int getSpeed() const { return _speed; }
    const std::vector<int>& getChangeIds() const { return _changeIds; }
    const std::vector<int>& getWeights() const { return _weights; }
    int getSummonProbNormal() const { return _summonProbNormal; }
    int getSummonProbMagic() const { return _summonProbMagic; }
    int getRarity() const { return _rarity; }
    const std::string& getDescription() const { return _description.str(); }
    int getCostCoin() const { return _costCoin; }
    int getCostDiamond() const { return _costDiamond; }

private:
    int _id = -1;
    int _spineId = 0;
    LocalizedText _name;
    int _speed = 0;
    std::vector<int> _changeIds;
    std::vector<int> _weights;
    int _summonProbNormal = 0;
    int _summonProbMagic = 0;
    int _rarity = 0;
    LocalizedText _description;
    int _costCoin = 0;
    int _costDiamond = 0;
};
