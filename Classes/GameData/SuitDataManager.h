// The wardrobe's data in the game database: the suits and their items, a
// per-category cache of the unlocked items, the list of locked items,
// unlocking with suit completion (which unlocks the suit's model girl), and
// the viewed checks behind the red-dot hints.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameData/RecordList.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitInfo.h"
#include "VimbaFramework/Util/SingleTon.h"

class SuitDataManager : public SingleTon<SuitDataManager> {
public:
    // Reads every suit, ascending by suit id.
    SuitDataManager();
    ~SuitDataManager() override = default;

    std::vector<SuitInfo*> getAllSuitInfo();
    SuitInfo* getSuitInfoByID(long suitId);
    // The unlocked items of one of the nine category keys: table order when
    // the category is read, ascending id when it comes from the cache. Any
    // other text gives an empty list.
    std::vector<SuitComponent*> getUnlockedComponentsByType(const char* category);
    // From the cache, else read from the table; null when there is no such item.
    SuitComponent* getComponentByID(long id);
    // Read afresh at every call, in table order.
    std::vector<SuitComponent*> getSuitComponentsByID(long suitId);
    // The locked items as first read; kept until cleanLockedComponentsData.
    std::vector<SuitComponent*> getLockedComponents();
    void cleanLockedComponentsData();
    // True for a suit without items.
    bool isSuitUnlocked(long suitId);
    int getSuitUnlockedComponentsCount(long suitId);
    bool isAllSuitUnlocked();
    // Marks the item owned in the table and sends the suit's collection
    // event (with the girl's unlock once the suit is complete); false, and
    // nothing announced, when the table could not be updated.
    bool unlockSuitComponentByID(long id);
    // Tries all nine items of the suit; true when every update succeeded.
    bool unlockSuitByID(long suitId);
    void setComponentViewed(long id, bool viewed);
    bool isComponentViewed(long id);
    // Loads the category into the cache; true when it has no items.
    bool isAllComponentsViewed(const std::string& category);
    // Looks only at the categories the cache holds now.
    bool isAllComponentsViewed();
    int getAllSuitCount();
    int getUnlockedSuitCount();
    void clearComponentsCacheData();

    // The nine category keys in the order of a suit's items.
    static const std::vector<std::string>& categoryKeys();

private:
    // Rows of "SuitComponent" that match the condition, as records the
    // manager owns; opened is false when the database could not be opened.
    std::vector<SuitComponent*> readComponents(const std::string& condition, bool* opened);
    // A held record equal to the row's, reused, or the new one, kept.
    SuitComponent* intern(std::unique_ptr<SuitComponent> fresh);

    gamedata::RecordList<SuitInfo, long> _suits;
    std::map<std::string, std::map<long, SuitComponent*>> _unlockedCache;
    std::vector<SuitComponent*> _lockedComponents;
    // Every item record handed out, by item id; records stay valid until
    // the cache is cleared or the manager goes at exit, and an equal row
    // reuses its record.
    gamedata::RecordList<SuitComponent, long> _records;
};
