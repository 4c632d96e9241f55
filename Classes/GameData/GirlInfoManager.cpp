#include "GameData/GirlInfoManager.h"

#include <algorithm>

#include "GameData/CollectionDelegateManager.h"
#include "GameData/RecordLoad.h"

namespace {

const char* const kGirlTable = "config/girl_des_cn.csv";

} // namespace

GirlInfoManager::GirlInfoManager() {
    gamedata::loadCSVRecords<GirlInfo>(kGirlTable, [this](GirlInfo* girl) { _girls.push_back(girl); });
    std::stable_sort(_girls.begin(), _girls.end(),
                     [](GirlInfo* a, GirlInfo* b) { return a->getId() < b->getId(); });
}

GirlInfoManager::~GirlInfoManager() {
    for (GirlInfo* girl : _girls) delete girl;
    _girls.clear();
}

std::vector<GirlInfo*> GirlInfoManager::getAllGirlInfo() { return _girls; }

GirlInfo* GirlInfoManager::getGirlInfoByID(long id) {
    for (GirlInfo* girl : _girls) {
        if (girl->getId() == id) return girl;
    }
    return nullptr;
}

void GirlInfoManager::unlockGirl(long id) {
    GirlInfo* girl = getGirlInfoByID(id);
    if (!girl) return;
    girl->unlock();
    CollectionDelegateManager::getInstance()->dispatchDelegateEvent(
        &CollectionDelegate::onCollectionItemStatusChanged, id, static_cast<int>(COLLECTION_GIRL), true);
}

bool GirlInfoManager::isGirlUnlocked(long id) {
    GirlInfo* last = nullptr;
    for (GirlInfo* girl : _girls) {
        if (girl->getId() == id) last = girl;
    }
    return last ? last->isUnlock() : true;
}

int GirlInfoManager::getAllGirlCount() { return static_cast<int>(_girls.size()); }
