// One wardrobe item of the game database table "SuitComponent": its suit,
// category key, prices and whether the player owns it, plus its viewed flag
// in the settings store behind the red-dot hints. Owned by SuitDataManager.
#pragma once

#include <string>

#include "GameData/InfoBase.h"
#include "GameData/LocalizedText.h"

class SuitComponent : public InfoBase {
public:
    SuitComponent() = default;
    ~SuitComponent() override = default;

    bool initFromDB(SQLResult* result, int row) override;

    virtual int get_id() { return _id; }
    virtual void set_id(int id) { _id = id; }
    virtual long get_suit_id() { return _suit_id; }
    virtual void set_suit_id(long suitId) { _suit_id = suitId; }
    virtual std::string get_name() { return _name.str(); }
    virtual void set_name(std::string name) { _name = LocalizedText(std::move(name)); }
    // A category key such as "dress"; not a localization id.
    virtual std::string get_type() { return _type; }
    virtual void set_type(std::string type) { _type = std::move(type); }
    virtual int get_gold() { return _gold; }
    virtual void set_gold(int gold) { _gold = gold; }
    virtual int get_diamond() { return _diamond; }
    virtual void set_diamond(int diamond) { _diamond = diamond; }
    virtual bool get_unlock() { return _unlock; }
    virtual void set_unlock(bool unlocked) { _unlock = unlocked; }

    // "Suit_Component_View_Status_Prefix_" + id; false when absent.
    bool IsViewed();
    // Writes the flag and flushes the settings store.
    void setIsViewed(bool viewed);

private:
    int _id = 0;
    long _suit_id = 0;
    LocalizedText _name;
    std::string _type;
    int _gold = 0;
    int _diamond = 0;
    bool _unlock = false;
};
