// The engine thread: the one that makes the director and runs its frames.
// Settings, notifications and scene changes belong to it; other threads (the
// Android side calls back from threads of its own) hand their work over with
// Scheduler::runOnEngineThread.
#pragma once

namespace engine {

// Makes the calling thread the engine thread (the director does when it is made).
void setEngineThread();
// Whether the calling thread is the engine thread; true while none is set.
bool isEngineThread();
// In debug builds, false and a log line naming what was called and the
// calling thread when it is not the engine thread. Always true in release builds.
bool checkEngineThread(const char* what);

} // namespace engine
