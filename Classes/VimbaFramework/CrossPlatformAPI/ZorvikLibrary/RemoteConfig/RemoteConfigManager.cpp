/*
 * Passes each query or page request to the singleton RemoteConfigManagerJNI and returns its answer
 * unchanged; only showOppoMoreGame adds a condition of its own.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/android/RemoteConfigManagerJNI.h"

bool RemoteConfigManager::getSwitchState(const char* key) {
    return RemoteConfigManagerJNI::getInstance()->getSwitchState(key);
}

int RemoteConfigManager::getRemoteConfig(const char* key) {
    return RemoteConfigManagerJNI::getInstance()->getRemoteConfig(key);
}

bool RemoteConfigManager::showRatingntrance() {
    return RemoteConfigManagerJNI::getInstance()->showRatingntrance();
}

void RemoteConfigManager::showOppoMoreGame() {
    // The switch is read afresh each time. A query that cannot be made or that throws reads as
    // false, so the page then stays closed.
    if (getSwitchState("MutualPush")) RemoteConfigManagerJNI::getInstance()->showOppoMoreGame();
}

void RemoteConfigManager::showUserCenter() { RemoteConfigManagerJNI::getInstance()->showUserCenter(); }

std::string RemoteConfigManager::getChannelName() {
    return RemoteConfigManagerJNI::getInstance()->getChannelName();
}
