// The player's outfits: the one the model girl wears now ("defaultKey") and
// the outfits saved under a name, all in "DressDataFileName.plist" in the
// writable folder; the names live in the settings store. The dressing room,
// the naming popup and the handbook read and change them here.
#pragma once

#include <map>
#include <string>

#include "VimbaFramework/Util/SingleTon.h"
#include "engine/platform/PlayerFile.h"
#include "engine/platform/PropertyValue.h"

class DressDataManager : public SingleTon<DressDataManager> {
public:
    static constexpr const char* kFileName = "DressDataFileName.plist";
    static constexpr const char* kWornKey = "defaultKey";
    static constexpr const char* kNamePrefix = "SUIT_NAME_PREFIX_";

    // Reads the file once (see load()).
    DressDataManager();
    ~DressDataManager() override = default;

    // Wears the item: the worn outfit's entry of the category, then the file.
    void saveUserLatestDressData(const std::string& category, long itemId);
    // Wears several items at once: the same file as wearing them one by one,
    // written once.
    void saveUserLatestDressData(const std::map<std::string, long>& items);
    std::map<std::string, long> getLatestDressData();
    // Only entries whose key is a wardrobe category and whose value is a
    // 32-bit integer: nothing else ever reaches a picture path.
    std::map<std::string, long> getDressDataByID(long id);
    std::map<std::string, long> getDressDataByID(std::string key);
    // Copies the worn outfit under the save time in seconds (an id taken in
    // the same second keeps its first outfit), stores the name and announces
    // the saved outfit on the collection channel.
    long saveCustomSuit(const char* name);
    std::string getDefaultSuitName();
    // Every saved outfit by its id text; entries that are not outfits (a
    // damaged or foreign entry) are left out.
    engine::PropertyValue::Dictionary getAllCustomSuit();
    std::string getCustomSuitNameByID(long id);
    bool canSaveCustomSuit();
    bool isEqualToLatestSuit(std::string key);
    void deleteCustomSuit(long id);
    long currentTimeStamp();

    std::string filePath() const;

    // The root dictionary, as in the file.
    engine::PropertyValue dressData;

private:
    // An entry of the root that is an outfit: "defaultKey" or a decimal id
    // holding a dictionary.
    static bool isOutfitEntry(const std::string& key, const engine::PropertyValue& value);
    static bool isSavedOutfitKey(const std::string& key);
    // Reads the file by the player-file rules: stale temporary files removed,
    // a damaged file moved aside (numbered copies kept), an unreadable one
    // left where it is.
    void load();
    // Writes the whole root; a file that could not be read is read again
    // first and never written over while it stays unreadable.
    void save();

    engine::PlayerFile::Status _status = engine::PlayerFile::Status::Missing;
};
