// One suit of the game database table "SuitInfo": its name, how it is
// obtained, the id of its item in each of the nine categories and the model
// girl that completing it unlocks. Owned by SuitDataManager.
#pragma once

#include <string>

#include "GameData/InfoBase.h"
#include "GameData/LocalizedText.h"

// initFromDB() loads the members from a row, and the virtual accessors read or replace them
// afterwards. A setter changes this object alone and writes nothing back to the database.
class SuitInfo : public InfoBase {
public:
    // The ids stay 0 until initFromDB() or a setter gives them a value.
    SuitInfo() = default;
    ~SuitInfo() override = default;

    // Calling it again on the same object overwrites the members with the new row's values.
    bool initFromDB(SQLResult* result, int row) override;

    // The getters are not const, so they cannot be called through a const SuitInfo.
    virtual long get_suit_id() { return _suit_id; }
    virtual void set_suit_id(long id) { _suit_id = id; }
    virtual std::string get_name() { return _name.str(); }
    // Wraps the given string directly, whereas initFromDB() goes through LocalizedText::fromId().
    // The argument is taken by value and moved on.
    virtual void set_name(std::string name) { _name = LocalizedText(std::move(name)); }
    virtual std::string get_way_to_get() { return _way_to_get.str(); }
    virtual void set_way_to_get(std::string way) { _way_to_get = LocalizedText(std::move(way)); }
    virtual long get_hair_style() { return _hair_style; }
    virtual void set_hair_style(long id) { _hair_style = id; }
    virtual long get_makeup() { return _makeup; }
    virtual void set_makeup(long id) { _makeup = id; }
    virtual long get_headwear() { return _headwear; }
    virtual void set_headwear(long id) { _headwear = id; }
    virtual long get_earring() { return _earring; }
    virtual void set_earring(long id) { _earring = id; }
    virtual long get_necklace() { return _necklace; }
    virtual void set_necklace(long id) { _necklace = id; }
    virtual long get_bracelet() { return _bracelet; }
    virtual void set_bracelet(long id) { _bracelet = id; }
    virtual long get_dress() { return _dress; }
    virtual void set_dress(long id) { _dress = id; }
    virtual long get_shoes() { return _shoes; }
    virtual void set_shoes(long id) { _shoes = id; }
    virtual long get_handbag() { return _handbag; }
    virtual void set_handbag(long id) { _handbag = id; }
    virtual long get_reference_girl_id() { return _reference_girl_id; }
    virtual void set_reference_girl_id(long id) { _reference_girl_id = id; }

private:
    long _suit_id = 0;
    LocalizedText _name;
    LocalizedText _way_to_get;
    // These are item ids, one for each category; the class stores them without checking that such
    // an item exists.
    long _hair_style = 0;
    long _makeup = 0;
    long _headwear = 0;
    long _earring = 0;
    long _necklace = 0;
    long _bracelet = 0;
    long _dress = 0;
    long _shoes = 0;
    long _handbag = 0;
    long _reference_girl_id = 0;
};
