// Remote feature switches and integers that the operators change without an
// update, the channel name, the rating-entrance switch and two pages of the
// service library. Values are asked for on every call; nothing is cached.
#pragma once

#include <string>

#include "VimbaFramework/Util/SingleTon.h"

class RemoteConfigManager : public SingleTon<RemoteConfigManager> {
public:
    bool getSwitchState(const char* key);
    int getRemoteConfig(const char* key);
    bool showRatingntrance();
    // Opens the store's more-games page only while "MutualPush" is on.
    void showOppoMoreGame();
    void showUserCenter();
    std::string getChannelName();
};
