/*
 * Keeps the worn and saved outfits as one root dictionary in memory and rewrites the whole file
 * when one of the methods here changes it. Each outfit maps categories to item ids. Changing
 * methods edit dressData and then call save(), which uses the _status left by load() to decide
 * whether the file must first be read again and merged. Readers pass entries through
 * isOutfitEntry, so a foreign entry stays in the file without being taken for an outfit.
 */
#include "DressUp/DressDataManager.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "GameData/CollectionDelegateManager.h"
#include "GameData/SuitDataManager.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerFile.h"
#include "engine/platform/Settings.h"

namespace {

const char* const kLogLabel = "Outfit file";

std::string decimal(long id) { return std::to_string(id); }

bool isCategoryKey(const std::string& key) {
    const std::vector<std::string>& keys = SuitDataManager::categoryKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

DressDataManager::DressDataManager() { load(); }

std::string DressDataManager::filePath() const {
    return engine::Files::instance().writablePath() + kFileName;
}

// Parses the text and prints the number again; only an exact match counts. "100" gives 100 and
// "100" again, while "0100" also prints as "100" and is refused. Twenty characters hold the
// longest 64-bit number with its minus sign.
bool DressDataManager::isSavedOutfitKey(const std::string& key) {
    // Only the id's own decimal text: "0100" or "+100" would never be found
    // again by getDressDataByID(100).
    if (key.empty() || key.size() > 20) return false;
    // strtoll reports overflow through errno and does not clear it on success, so an old error
    // would otherwise refuse a good key.
    errno = 0;
    char* end = nullptr;
    const long long id = std::strtoll(key.c_str(), &end, 10);
    // The end test refuses trailing text such as "100a". The range test matters where long has 32
    // bits: the cast below would change a larger number.
    if (errno != 0 || *end != '\0' || id < LONG_MIN || id > LONG_MAX) return false;
    return decimal(static_cast<long>(id)) == key;
}

bool DressDataManager::isOutfitEntry(const std::string& key, const engine::PropertyValue& value) {
    if (value.kind() != engine::PropertyValue::Kind::Dictionary) return false;
    return key == kWornKey || isSavedOutfitKey(key);
}

// Whatever the read gives, dressData ends up holding a dictionary, which the methods that edit the
// root rely on. The status is kept for save().
void DressDataManager::load() {
    const std::string path = filePath();
    engine::PlayerFile::removeStaleTemporaries(path);
    engine::PropertyValue::Dictionary root;
    _status = engine::PlayerFile::loadDictionary(path, kLogLabel, root);
    dressData = engine::PropertyValue(std::move(root));
}

void DressDataManager::save() {
    const std::string path = filePath();
    if (_status == engine::PlayerFile::Status::Unreadable) {
        // The player's file is there but was not read: read it again before
        // writing anything over it.
        engine::PropertyValue::Dictionary stored;
        // This second read goes into its own dictionary, so the session's changes in dressData
        // survive if it fails again.
        _status = engine::PlayerFile::loadDictionary(path, kLogLabel, stored);
        if (_status == engine::PlayerFile::Status::Unreadable) {
            engine::log("Failed to save outfits to '%s': the file there could not be read", path.c_str());
            return;
        }
        // Every outfit of the file is kept; what this session wore goes over
        // the file's worn outfit category by category, and its saves are added.
        engine::PropertyValue::Dictionary& session = dressData.dictionary();
        // If the file's worn outfit is dress 5 and shoes 7 and the session wore dress 9, the
        // result is dress 9 and shoes 7. For a saved outfit under the same id, the session's copy
        // replaces the file's.
        for (auto& entry : session) {
            auto found = stored.find(entry.first);
            if (entry.first == kWornKey && found != stored.end() &&
                found->second.kind() == engine::PropertyValue::Kind::Dictionary) {
                for (const auto& item : entry.second.asDictionary())
                    found->second.dictionary()[item.first] = item.second;
            } else {
                stored[entry.first] = entry.second;
            }
        }
        // The merged root becomes the one in memory too, so outfits from the file can be listed
        // and worn again in this session.
        dressData = engine::PropertyValue(std::move(stored));
    }
    // PropertyList::write logs a failure; the next change writes everything again.
    if (engine::PropertyList::write(dressData, path)) _status = engine::PlayerFile::Status::Loaded;
}

void DressDataManager::saveUserLatestDressData(const std::string& category, long itemId) {
    saveUserLatestDressData(std::map<std::string, long>{{category, itemId}});
}

// Starts from a copy of the worn outfit, so categories not named in `items` keep what they had.
void DressDataManager::saveUserLatestDressData(const std::map<std::string, long>& items) {
    engine::PropertyValue::Dictionary& root = dressData.dictionary();
    engine::PropertyValue::Dictionary worn;
    auto found = root.find(kWornKey);
    if (found != root.end()) worn = found->second.asDictionary();
    // Values are narrowed to 32 bits, the range getDressDataByID accepts when it reads them back.
    for (const auto& item : items)
        worn[item.first] = engine::PropertyValue(static_cast<int64_t>(static_cast<int32_t>(item.second)));
    root[kWornKey] = engine::PropertyValue(std::move(worn));
    save();
}

std::map<std::string, long> DressDataManager::getLatestDressData() {
    return getDressDataByID(std::string(kWornKey));
}

std::map<std::string, long> DressDataManager::getDressDataByID(long id) {
    return getDressDataByID(decimal(id));
}

// An unknown key and an entry that is no outfit both give an empty map. A bad item inside an
// outfit is skipped alone; the rest of the outfit is still returned.
std::map<std::string, long> DressDataManager::getDressDataByID(std::string key) {
    std::map<std::string, long> outfit;
    const engine::PropertyValue::Dictionary& root = dressData.asDictionary();
    auto found = root.find(key);
    if (found == root.end() || !isOutfitEntry(found->first, found->second)) return outfit;
    for (const auto& entry : found->second.asDictionary()) {
        const engine::PropertyValue& value = entry.second;
        const bool integer = value.kind() == engine::PropertyValue::Kind::Integer &&
                             value.asInt() >= INT32_MIN && value.asInt() <= INT32_MAX;
        if (!isCategoryKey(entry.first) || !integer) {
            engine::log("Outfit '%s': entry '%s' is not a wardrobe item; it is kept but not worn",
                        key.c_str(), entry.first.c_str());
            continue;
        }
        outfit[entry.first] = static_cast<long>(value.asInt());
    }
    return outfit;
}

long DressDataManager::currentTimeStamp() { return static_cast<long>(engine::Clock::nowSeconds()); }

long DressDataManager::saveCustomSuit(const char* name) {
    const long id = currentTimeStamp();
    engine::PropertyValue::Dictionary& root = dressData.dictionary();
    const std::string key = decimal(id);
    if (root.find(key) == root.end()) {
        auto worn = root.find(kWornKey);
        // With nothing worn yet, an empty dictionary is stored, which still counts as an outfit
        // entry.
        root[key] =
            worn != root.end() ? worn->second : engine::PropertyValue(engine::PropertyValue::Dictionary{});
    }
    // The name is stored before the outfit: a kill between the two leaves a
    // name nothing uses, never a saved outfit without the name it was given.
    engine::Settings& settings = engine::Settings::instance();
    settings.setString(kNamePrefix + key, name ? name : "");
    settings.flush();
    save();
    // Announced last, when the outfit and its name are already in memory, so a listener that looks
    // up the id finds both.
    CollectionDelegateManager::getInstance()->dispatchDelegateEvent(
        &CollectionDelegate::onCollectionItemStatusChanged, id, static_cast<int>(COLLECTION_CUSTOM_SUIT),
        true);
    return id;
}

// The worn outfit is counted too, which makes the number one higher than the saved outfits: the
// worn one and two saved ones give "My Wears 3".
std::string DressDataManager::getDefaultSuitName() {
    int count = 0;
    for (const auto& entry : dressData.asDictionary())
        if (isOutfitEntry(entry.first, entry.second)) ++count;
    char name[64];
    if (SingleTon<vimbaFramework::Localization>::getInstance()->getLanguageCode() == "zh")
        std::snprintf(name, sizeof name, "我的穿搭%d", count);
    else
        std::snprintf(name, sizeof name, "My Wears %d", count);
    return name;
}

engine::PropertyValue::Dictionary DressDataManager::getAllCustomSuit() {
    engine::PropertyValue::Dictionary all;
    for (const auto& entry : dressData.asDictionary())
        if (entry.first != kWornKey && isOutfitEntry(entry.first, entry.second)) all.insert(entry);
    return all;
}

// Gives an empty text when no name is stored for the id.
std::string DressDataManager::getCustomSuitNameByID(long id) {
    return engine::Settings::instance().getString(kNamePrefix + decimal(id), "");
}

// False when nothing is worn yet, and false when a saved outfit already matches what is worn, so
// the same look is not offered for saving twice.
bool DressDataManager::canSaveCustomSuit() {
    const engine::PropertyValue::Dictionary& root = dressData.asDictionary();
    auto worn = root.find(kWornKey);
    if (worn == root.end() || !isOutfitEntry(worn->first, worn->second)) return false;
    for (const auto& entry : root)
        if (entry.first != kWornKey && isOutfitEntry(entry.first, entry.second) &&
            isEqualToLatestSuit(entry.first))
            return false;
    return true;
}

// Compares from the worn side: each worn category must hold the same item in the other outfit.
// Worn dress 5 and shoes 7 do not match a saved outfit of dress 5 alone.
bool DressDataManager::isEqualToLatestSuit(std::string key) {
    const std::map<std::string, long> worn = getLatestDressData();
    const std::map<std::string, long> other = getDressDataByID(key);
    for (const auto& entry : worn) {
        auto found = other.find(entry.first);
        if (found == other.end() || found->second != entry.second) return false;
    }
    return true;
}

// An id that is not in the root erases nothing, but the file is still rewritten. The name in the
// settings store is left as it is.
void DressDataManager::deleteCustomSuit(long id) {
    dressData.dictionary().erase(decimal(id));
    save();
}
