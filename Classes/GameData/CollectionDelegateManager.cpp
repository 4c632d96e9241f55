#include "GameData/CollectionDelegateManager.h"

#include "Collection/CollectionTipUtil.h"

CollectionDelegateManager::CollectionDelegateManager() {
    // The collected-item notices listen from the first use of the channel on.
    addDelegate(SingleTon<CollectionTipUtil>::getInstance());
}

CollectionDelegateManager::~CollectionDelegateManager() {
    removeDelegate(SingleTon<CollectionTipUtil>::getInstance());
}
