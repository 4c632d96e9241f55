#include "GameData/UnlockFlag.h"

#include <cstdio>

#include "GameData/StoredValue.h"
#include "engine/platform/Settings.h"

namespace gamedata {

std::string unlockKey(long id)
{
    char key[64];
    std::snprintf(key, sizeof key, "%s%ld", "KEY_UNLOCKED_PREFIX_", id);
    return key;
}

bool isUnlocked(long id)
{
    return engine::Settings::instance().getBool(unlockKey(id), false);
}

void storeUnlocked(long id)
{
    gamedata::storeBool(unlockKey(id), true);
}

} // namespace gamedata
