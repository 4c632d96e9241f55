// The game data's writes to the settings store: each sets one value and
// flushes the store at once, so what the player earned survives a crash.
#pragma once

#include <string>

namespace gamedata {

void storeBool(const std::string& key, bool value);
void storeInt(const std::string& key, int value);
void storeString(const std::string& key, const std::string& value);
// A whole decimal number of 0 or more stored as text under the key ("0" when
// absent); damaged text reads as 0, with a log line naming the owner.
long long readStoredDecimal(const std::string& key, const char* owner);
// The start of a wait stored as such a number: one later than now (a clock set
// back) is stored as now and read so, so the wait counts from now and never
// runs longer than its own length.
long long readStoredStart(const std::string& key, const char* owner, long long now);

} // namespace gamedata
