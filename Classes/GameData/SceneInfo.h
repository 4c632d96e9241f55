// One background of "config/scene_des_cn.csv": garden or dressing room, its
// prices, and its unlock flag in the settings store. A background that costs
// nothing is unlocked when it is read. Owned by SceneInfoManager.
#pragma once

#include <string>

#include "GameData/InfoBase.h"
#include "GameData/LocalizedText.h"

class SceneInfo : public InfoBase {
public:
    SceneInfo() = default;
    ~SceneInfo() override = default;

    bool initFromCSV(vimbaFramework::CSVParse* table, int row) override;
    bool isUnlock() override;
    void unlock() override;

    virtual long getId() { return _id; }
    virtual void setId(long id) { _id = id; }
    virtual std::string getName() { return _name.str(); }
    virtual void setName(std::string name) { _name = LocalizedText(std::move(name)); }
    virtual std::string getDescription() { return _description.str(); }
    virtual void setDescription(std::string description) {
        _description = LocalizedText(std::move(description));
    }
    virtual std::string getGetWay() { return _getWay.str(); }
    virtual void setGetWay(std::string way) { _getWay = LocalizedText(std::move(way)); }
    virtual int getDiamondCost() { return _diamondCost; }
    virtual void setDiamondCost(int cost) { _diamondCost = cost; }
    virtual int getCoinCost() { return _coinCost; }
    virtual void setCoinCost(int cost) { _coinCost = cost; }
    virtual bool getIsGarden() { return _isGarden; }
    virtual void setIsGarden(bool garden) { _isGarden = garden; }

private:
    long _id = 0;
    LocalizedText _name;
    LocalizedText _description;
    LocalizedText _getWay;
    int _diamondCost = 0;
    int _coinCost = 0;
    bool _isGarden = false;
};
