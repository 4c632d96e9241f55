// The unlock flag that backgrounds and model girls keep in the settings
// store: "KEY_UNLOCKED_PREFIX_" + id, one key space for both kinds, so a
// background and a girl with the same id share one flag.
#pragma once

#include <string>

namespace gamedata {

std::string unlockKey(long id);
bool isUnlocked(long id);
// Stores true and flushes the settings store.
void storeUnlocked(long id);

} // namespace gamedata
