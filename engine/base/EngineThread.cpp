/*
 * Remembers one thread's id and compares the calling thread with it. Until an id is stored the
 * checks pass, so code that runs without that setup is not turned down. A failed check only logs
 * and answers false; what to do about it is left to the caller.
 */
#include "engine/base/EngineThread.h"

#include <atomic>
#include <pthread.h>
#include <sstream>
#include <string>
#include <thread>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::atomic<bool> g_set{false};
std::atomic<std::thread::id> g_engineThread{};

// "'name' (id)", or the id alone for a thread without a name.
std::string describeThisThread() {
    std::ostringstream text;
    char name[64] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) == 0 && name[0]) text << "'" << name << "' ";
    text << "(" << std::this_thread::get_id() << ")";
    return text.str();
}

} // namespace

void setEngineThread() {
    g_engineThread.store(std::this_thread::get_id(), std::memory_order_release);
    // Set after the id, so a thread that sees the flag also sees the id.
    g_set.store(true, std::memory_order_release);
}

bool isEngineThread() {
    if (!g_set.load(std::memory_order_acquire)) return true;
    return g_engineThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

bool checkEngineThread(const char* what) {
#ifdef NDEBUG
    (void)what;
    return true;
#else
    if (isEngineThread()) return true;
    log("%s must run on the engine thread: called from thread %s", what, describeThisThread().c_str());
    return false;
#endif
}

} // namespace engine
