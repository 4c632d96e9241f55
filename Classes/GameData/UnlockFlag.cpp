/*
 * Reads and writes the flag through one key builder, so both sides agree; an id never stored reads
 * as locked.
 */
#include "GameData/UnlockFlag.h"

#include "GameData/StoredValue.h"
#include "engine/platform/Settings.h"

namespace gamedata {

std::string unlockKey(long id) { return "KEY_UNLOCKED_PREFIX_" + std::to_string(id); }

bool isUnlocked(long id) { return engine::Settings::instance().getBool(unlockKey(id), false); }

void storeUnlocked(long id) { gamedata::storeBool(unlockKey(id), true); }

} // namespace gamedata
