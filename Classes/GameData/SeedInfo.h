// One seed of the game database table "SeedInfo" with the player's count of
// it. Owned by SeedInfoManager; the seed tray, the seed shop and the rewards
// read it.
#pragma once

#include <string>

#include "GameData/InfoBase.h"
#include "GameData/LocalizedText.h"

class SeedInfo : public InfoBase {
public:
    SeedInfo() = default;
    ~SeedInfo() override = default;

    bool initFromDB(SQLResult* result, int row) override;

    virtual long get_id() { return _id; }
    virtual void set_id(long id) { _id = id; }
    virtual std::string get_name() { return _name.str(); }
    virtual void set_name(std::string name) { _name = LocalizedText(std::move(name)); }
    virtual std::string get_description() { return _description.str(); }
    virtual void set_description(std::string description) {
        _description = LocalizedText(std::move(description));
    }
    virtual int get_coin() { return _coin; }
    virtual void set_coin(int coin) { _coin = coin; }
    virtual int get_diamond() { return _diamond; }
    virtual void set_diamond(int diamond) { _diamond = diamond; }
    virtual int get_seedcount() { return _seedcount; }
    virtual void set_seedcount(int seedcount) { _seedcount = seedcount; }
    virtual int get_index() { return _index; }
    virtual void set_index(int index) { _index = index; }

private:
    long _id = 0;
    LocalizedText _name;
    LocalizedText _description;
    int _coin = 0;
    int _diamond = 0;
    int _seedcount = 0;
    int _index = 0;
};
