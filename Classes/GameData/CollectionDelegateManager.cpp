/*
 * Keeps the one collected-item listener registered with the channel, taking the old one out before
 * the new one goes in, and logs its absence at most once per manager.
 */
#include "GameData/CollectionDelegateManager.h"

#include "engine/base/Log.h"

void CollectionDelegateManager::setCollectedItemListener(CollectionDelegate* listener) {
    if (_collectedItemListener) removeDelegate(_collectedItemListener);
    _collectedItemListener = listener;
    if (listener) addDelegate(listener);
}

void CollectionDelegateManager::noteMissingListener() {
    if (_missingLogged) return;
    _missingLogged = true;
    engine::log("CollectionDelegateManager: no collected-item listener installed; the event reaches the "
                "other listeners only");
}
