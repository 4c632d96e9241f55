// One model girl of "config/girl_des_cn.csv" with her unlock flag in the
// settings store (completing her suit unlocks her). Owned by GirlInfoManager.
#pragma once

#include <string>

#include "GameData/InfoBase.h"

class GirlInfo : public InfoBase {
public:
    GirlInfo() = default;
    ~GirlInfo() override = default;

    bool initFromCSV(vimbaFramework::CSVParse* table, int row) override;
    bool isUnlock() override;
    void unlock() override;

    virtual long getId() { return _id; }
    virtual void setId(long id) { _id = id; }
    virtual std::string getName() { return _name; }
    virtual void setName(std::string name) { _name = std::move(name); }
    virtual std::string getDescription() { return _description; }
    virtual void setDescription(std::string description) { _description = std::move(description); }
    virtual std::string getGetWay() { return _getWay; }
    virtual void setGetWay(std::string way) { _getWay = std::move(way); }
    virtual std::string getUsage() { return _usage; }
    virtual void setUsage(std::string usage) { _usage = std::move(usage); }

private:
    long _id = 0;
    std::string _name;
    std::string _description;
    std::string _getWay;
    std::string _usage;
};
