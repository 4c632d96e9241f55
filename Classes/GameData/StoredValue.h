// The game data's writes to the settings store: each sets one value and
// flushes the store at once, so what the player earned survives a crash.
#pragma once

#include <string>

namespace gamedata {

void storeBool(const std::string& key, bool value);
void storeInt(const std::string& key, int value);
void storeString(const std::string& key, const std::string& value);

} // namespace gamedata
