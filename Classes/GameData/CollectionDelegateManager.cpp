#include "GameData/CollectionDelegateManager.h"

CollectionDelegateManager::CollectionDelegateManager()
{
}

CollectionDelegateManager::~CollectionDelegateManager()
{
}
