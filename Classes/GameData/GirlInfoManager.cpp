/*
 * Loads the girls' table at construction and answers from that list; unlocking a girl also tells
 * the collection channel.
 */
#include "GameData/GirlInfoManager.h"

#include "GameData/CollectionDelegateManager.h"
#include "GameData/RecordLoad.h"

namespace {

const char* const kGirlTable = "config/girl_des_cn.csv";

} // namespace

GirlInfoManager::GirlInfoManager() {
    gamedata::loadCSVRecords<GirlInfo>(kGirlTable, [this](std::unique_ptr<GirlInfo> girl) {
        // Taken before the move, since the arguments may be evaluated in either order.
        const long id = girl->getId();
        _girls.add(id, std::move(girl));
    });
}

std::vector<GirlInfo*> GirlInfoManager::getAllGirlInfo() { return _girls.byId(); }

GirlInfo* GirlInfoManager::getGirlInfoByID(long id) { return _girls.find(id); }

void GirlInfoManager::unlockGirl(long id) {
    GirlInfo* girl = getGirlInfoByID(id);
    if (!girl) return;
    // The flag is stored before the event, so listeners already find her unlocked. A repeated call
    // sends the event again.
    girl->unlock();
    CollectionDelegateManager::getInstance()->dispatchDelegateEvent(
        &CollectionDelegate::onCollectionItemStatusChanged, id, static_cast<int>(COLLECTION_GIRL), true);
}

bool GirlInfoManager::isGirlUnlocked(long id) {
    GirlInfo* last = _girls.findLast(id);
    return last ? last->isUnlock() : true;
}

int GirlInfoManager::getAllGirlCount() { return static_cast<int>(_girls.size()); }
