/*
 * Loads the flower catalogue when the instance is first asked for and hands out pointers to
 * records it owns. Growth states are built on demand, so callers asking for the same flower and
 * plot share one object until it is destroyed. Counts of fully grown flowers bypass both lists and
 * go straight to the settings store.
 */
#include "GameData/FlowerInfoManager.h"

#include "GameData/CollectionDelegateManager.h"
#include "GameData/RecordLoad.h"
#include "GameData/StoredValue.h"
#include "VimbaFramework/Util/IntRange.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace {

const char* const kFlowerTable = "config/flower_data.csv";

std::string fullGrowedKey(int id) { return "full_growed_" + std::to_string(id); }

} // namespace

FlowerInfoManager* FlowerInfoManager::_instance = nullptr;

FlowerInfoManager* FlowerInfoManager::getInstance() {
    if (!_instance) _instance = new FlowerInfoManager();
    return _instance;
}

// Pointers handed out earlier are dead after this; clearing _instance lets the next getInstance
// build and load anew.
void FlowerInfoManager::releaseInstance() {
    delete _instance;
    _instance = nullptr;
}

FlowerInfoManager::FlowerInfoManager() { loadFlowerInfo(); }

FlowerInfoManager::~FlowerInfoManager() = default;

void FlowerInfoManager::loadFlowerInfo() {
    gamedata::loadCSVRecords<FlowerInfo>(kFlowerTable, [this](std::unique_ptr<FlowerInfo> flower) {
        // Read before the move, because argument order is unspecified and flower could already be
        // empty.
        const int id = flower->getId();
        // The first row of an id wins.
        _flowers.addFirst(id, std::move(flower));
    });
}

FlowerInfo* FlowerInfoManager::getInfo(int id) {
    if (FlowerInfo* flower = _flowers.find(id)) return flower;
    engine::log("can not find flower info with id = %d", id);
    return nullptr;
}

std::vector<FlowerInfo*> FlowerInfoManager::getAllFlowerInfo() { return _flowers.byId(); }

std::string FlowerInfoManager::levelKey(int flowerId, int plotId) {
    return std::to_string(flowerId) + std::to_string(plotId);
}

LevelInfo* FlowerInfoManager::getLevelInfo(int flowerId, int plotId) {
    const std::string key = levelKey(flowerId, plotId);
    if (LevelInfo* held = _levels.find(key)) return held;
    auto level = std::make_unique<LevelInfo>();
    level->intDataWithFlowerID(flowerId, plotId);
    return _levels.add(key, std::move(level));
}

void FlowerInfoManager::destroyLevelInfo(int flowerId, int plotId) {
    LevelInfo* level = _levels.find(levelKey(flowerId, plotId));
    if (!level) return;
    // The keys go first, while the object still exists to name them; a later getLevelInfo then
    // starts from level 1.
    level->resetData();
    _levels.remove(level);
}

void FlowerInfoManager::addFullGrowedFlower(int id) {
    // Listeners run before the count is stored, so one that reads the count sees the old value.
    CollectionDelegateManager::getInstance()->dispatchDelegateEvent(
        &CollectionDelegate::onCollectionItemStatusChanged, static_cast<long>(id),
        static_cast<int>(COLLECTION_FLOWER), true);
    const std::string key = fullGrowedKey(id);
    // A counter at the top of the int range stays there instead of wrapping.
    gamedata::storeInt(key, vimbaFramework::saturatingAdd(engine::Settings::instance().getInt(key, 0), 1));
}

int FlowerInfoManager::getFullGrowedFlowerCount(int id) {
    return engine::Settings::instance().getInt(fullGrowedKey(id), 0);
}
