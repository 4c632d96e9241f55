// One entry of the collection handbook, whatever its kind: a flower, a suit,
// a model girl, a background or a saved outfit, as the handbook shows it.
// Built by CollectionDataManager; the handbook pages read it.
#pragma once

#include <cstdint>
#include <string>

#include "GameData/CollectionDelegate.h"
#include "engine/base/Math.h"

class CollectionInfo {
public:
    virtual ~CollectionInfo() = default;
    virtual int64_t getID() const { return _id; }
    virtual void setID(int64_t id) { _id = id; }
    virtual std::string getName() const { return _name; }
    virtual void setName(std::string name) { _name = std::move(name); }
    virtual std::string getIconPath() const { return _iconPath; }
    virtual void setIconPath(std::string path) { _iconPath = std::move(path); }
    // Flowers: times grown fully; suits: items unlocked; 0 otherwise.
    virtual int getCollectedNumber() const { return _collectedNumber; }
    virtual void setCollectedNumber(int number) { _collectedNumber = number; }
    virtual bool getIsOwend() const { return _isOwned; }
    virtual void setIsOwend(bool owned) { _isOwned = owned; }
    virtual CollectionType getType() const { return _type; }
    virtual void setType(CollectionType type) { _type = type; }
    // White, or grey for a background not yet unlocked.
    virtual engine::Color3B getColor() const { return _color; }
    virtual void setColor(engine::Color3B color) { _color = color; }

    // Same content in every field.
    bool sameAs(const CollectionInfo& o) const;

private:
    int64_t _id = 0;
    std::string _name;
    std::string _iconPath;
    int _collectedNumber = 0;
    bool _isOwned = false;
    CollectionType _type = static_cast<CollectionType>(0);
    engine::Color3B _color = engine::Color3B::white();
};
