// One offer of the free store, a row of "config/AdsRewardConfig.csv": the
// videos it needs (target) and what it pays (type and count).
#pragma once

#include <string>

#include "GameData/InfoBase.h"

class AdsRewardItemData : public InfoBase {
public:
    enum RewardType : int {
        REWARD_GOLD = 1,
        REWARD_DIAMOND = 2,
        REWARD_SUIT_ITEM = 3, // a wardrobe item drawn from the locked ones
        REWARD_SEED = 4,      // a seed drawn from those without a diamond price
    };

    // Fills the five members from the row; false for a null table.
    bool initFromCSV(vimbaFramework::CSVParse* table, int row) override;

    // "ADS_REWARD_ITEM_PREFIX_" + name: the prefix of the offer's settings.
    virtual std::string getKey();
    virtual std::string getName() const { return _name; }
    virtual void setName(std::string name) { _name = std::move(name); }
    virtual std::string getDescription() const { return _description; }
    virtual void setDescription(std::string description) { _description = std::move(description); }
    virtual RewardType getType() const { return _type; }
    virtual void setType(RewardType type) { _type = type; }
    virtual int getTarget() const { return _target; }
    virtual void setTarget(int target) { _target = target; }
    virtual int getCount() const { return _count; }
    virtual void setCount(int count) { _count = count; }

private:
    std::string _name;
    std::string _description;
    RewardType _type = REWARD_GOLD;
    int _target = 0;
    int _count = 0;
};
