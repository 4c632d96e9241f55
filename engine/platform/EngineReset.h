// One reset of every engine singleton, between tests and at exit.
#pragma once

namespace engine {

// Puts the engine back as a fresh start has it: the director's scenes,
// timers, actions and listeners, the cached textures, the notification
// observers, the sound calls and state, and the settings held in memory (the
// file stays; the next read loads it again).
void resetAll();

} // namespace engine
