// Cut points for tests that end a child process right after a write has
// reached a file, as a kill there would: the engine's atomic saves (the
// settings file, the outfit file) end with a rename into place, and every
// statement of the game database runs on its own connection, committed when
// that connection closes. A test program that links this replaces the C
// library's rename with one that counts.
#pragma once

#include <functional>
#include <string>

namespace cut_points {

extern int written; // writes that reached a file since the count was reset
extern int cutAt;   // the write after which the process ends at once; 0: none

// Counts every database connection that changed rows, at its close, as a
// write (call once, before the first connection opens).
void watchDatabase();

// Runs fn in a forked child that first reads the settings store from its file
// and then ends at once; true when fn ran to its end with no test failure.
bool inChild(const std::function<void()>& fn);

// The folder's settings file and game database copied aside, and back.
void saveBaseline(const std::string& folder);
void restoreBaseline(const std::string& folder);

} // namespace cut_points
