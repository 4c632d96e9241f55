/*
 * Loads the background table once into _scenes and answers lookups from it, while the choice for
 * each play space lives in the settings store as a picture path. Reading a choice falls back to a
 * fixed picture; setCurrentBackground writes one and takes the play space from the record itself.
 * picturePath and getCurrentSceneInfoID convert between id and path, so the two must agree on the
 * format.
 */
#include "GameData/SceneInfoManager.h"

#include <cstdlib>

#include "GameData/CollectionDelegateManager.h"
#include "GameData/RecordLoad.h"
#include "GameData/StoredValue.h"
#include "engine/platform/Settings.h"

namespace {

const char* const kSceneTable = "config/scene_des_cn.csv";
const char* const kGardenKey = "KEY_GARDEN_CHOOSE";
const char* const kDressKey = "KEY_DRESS_CHOOSE";
const char* const kGardenDefault = "scene/4001004.png";
const char* const kDressDefault = "scene/4001001.png";
const char* const kNone = "none";
const char* const kPicturePrefix = "scene/";

std::string picturePath(long id) { return kPicturePrefix + std::to_string(id) + ".png"; }

} // namespace

SceneInfoManager::SceneInfoManager() {
    gamedata::loadCSVRecords<SceneInfo>(kSceneTable, [this](std::unique_ptr<SceneInfo> scene) {
        // Taken before the call below: the order in which a call's arguments are evaluated is not
        // fixed, so the move could empty scene first.
        const long id = scene->getId();
        _scenes.add(id, std::move(scene));
    });
}

std::vector<SceneInfo*> SceneInfoManager::getAllSceneInfo() { return _scenes.all(); }

SceneInfo* SceneInfoManager::getSceneInfoByID(long id) { return _scenes.find(id); }

std::vector<SceneInfo*> SceneInfoManager::getSceneInfoByType(SceneType type) {
    std::vector<SceneInfo*> scenes;
    if (type != SCENE_TYPE_GARDEN && type != SCENE_TYPE_DRESS) return scenes;
    const bool garden = type == SCENE_TYPE_GARDEN;
    for (SceneInfo* scene : _scenes.all()) {
        if (scene->getIsGarden() == garden) scenes.push_back(scene);
    }
    return scenes;
}

void SceneInfoManager::unlockScene(long id) {
    for (SceneInfo* scene : _scenes.findAll(id)) {
        scene->unlock();
        CollectionDelegateManager::getInstance()->dispatchDelegateEvent(
            &CollectionDelegate::onCollectionItemStatusChanged, id, static_cast<int>(COLLECTION_SCENE), true);
    }
}

std::string SceneInfoManager::getCurrentBackground(SceneType type) {
    const bool garden = type == SCENE_TYPE_GARDEN;
    const std::string chosen = engine::Settings::instance().getString(garden ? kGardenKey : kDressKey, kNone);
    // A key that was never written and one that holds "none" both lead to the default picture.
    if (chosen != kNone) return chosen;
    return garden ? kGardenDefault : kDressDefault;
}

std::string SceneInfoManager::getFloricultureBackground() { return getCurrentBackground(SCENE_TYPE_GARDEN); }

std::string SceneInfoManager::getDressRoomBackground() { return getCurrentBackground(SCENE_TYPE_DRESS); }

long SceneInfoManager::getCurrentSceneInfoID(SceneType type) {
    const std::string picture = getCurrentBackground(type);
    const std::string prefix = kPicturePrefix;
    // For "scene/4001004.png" the prefix is skipped and atol stops at the dot, giving 4001004.
    // Text without the prefix is parsed from its first character, and gives 0 when no number
    // starts there.
    if (picture.compare(0, prefix.size(), prefix) != 0) return std::atol(picture.c_str());
    return std::atol(picture.c_str() + prefix.size());
}

bool SceneInfoManager::setCurrentBackground(long id) {
    SceneInfo* scene = getSceneInfoByID(id);
    if (!scene) return false;
    const SceneType space = scene->getIsGarden() ? SCENE_TYPE_GARDEN : SCENE_TYPE_DRESS;
    const std::string picture = picturePath(id);
    // With nothing stored the default counts as chosen, so picking dressing-room background
    // 4001001 in an untouched store writes nothing and returns false.
    if (picture == getCurrentBackground(space)) return false;
    gamedata::storeString(space == SCENE_TYPE_GARDEN ? kGardenKey : kDressKey, picture);
    return true;
}

bool SceneInfoManager::isSceneUnlocked(long id) {
    SceneInfo* last = _scenes.findLast(id);
    return last ? last->isUnlock() : true;
}

int SceneInfoManager::getAllSceneCount() { return static_cast<int>(_scenes.size()); }
