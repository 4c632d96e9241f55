// One model girl of "config/girl_des_cn.csv" with her unlock flag in the
// settings store (completing her suit unlocks her). Owned by GirlInfoManager.
#pragma once

#include <string>

#include "GameData/InfoBase.h"
#include "GameData/LocalizedText.h"

// Texts are held as LocalizedText, so the getters give the current language for ids read from the
// table; each returns a copy.
class GirlInfo : public InfoBase {
public:
    GirlInfo() = default;
    ~GirlInfo() override = default;

    bool initFromCSV(vimbaFramework::CSVParse* table, int row) override;
    bool isUnlock() override;
    void unlock() override;

    virtual long getId() { return _id; }
    // isUnlock and unlock use this id, so changing it moves the record to another flag.
    virtual void setId(long id) { _id = id; }
    virtual std::string getName() { return _name.str(); }
    // Replaces a localization id with a plain text, which no longer follows a language switch.
    virtual void setName(std::string name) { _name = LocalizedText(std::move(name)); }
    virtual std::string getDescription() { return _description.str(); }
    virtual void setDescription(std::string description) {
        _description = LocalizedText(std::move(description));
    }
    virtual std::string getGetWay() { return _getWay.str(); }
    virtual void setGetWay(std::string way) { _getWay = LocalizedText(std::move(way)); }
    virtual std::string getUsage() { return _usage.str(); }
    virtual void setUsage(std::string usage) { _usage = LocalizedText(std::move(usage)); }

private:
    // Stays 0 until initFromCSV or setId gives one.
    long _id = 0;
    LocalizedText _name;
    LocalizedText _description;
    LocalizedText _getWay;
    LocalizedText _usage;
};
