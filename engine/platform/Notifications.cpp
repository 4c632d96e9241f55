/*
 * Keeps one list of observers and calls the matching ones on each post. Removal marks an entry,
 * and compact erases marked entries once no post is running, so handlers may observe, remove or
 * post again while they run. Ids grow with each registration and new entries go to the end, so
 * list order is call order and an id shows whether an entry is older than a post.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>

#include "engine/base/EngineThread.h"
#include "engine/base/Ref.h"

namespace engine {

Notifications& Notifications::instance() {
    static Notifications notifications;
    return notifications;
}

void Notifications::observe(const void* target, const std::string& name, Handler handler) {
    checkEngineThread("Notifications::observe");
    // Checked before the removal, so an empty handler leaves an existing entry as it was.
    if (!handler) return;
    remove(target, name);
    observers_.push_back({target, name, std::move(handler), nextId_++, false});
}

void Notifications::remove(const void* target, const std::string& name) {
    checkEngineThread("Notifications::remove");
    for (Observer& o : observers_)
        if (o.target == target && o.name == name) o.removed = true;
    compact();
}

void Notifications::removeAll(const void* target) {
    checkEngineThread("Notifications::removeAll");
    for (Observer& o : observers_)
        if (o.target == target) o.removed = true;
    compact();
}

void Notifications::removeEverything() {
    checkEngineThread("Notifications::removeEverything");
    for (Observer& o : observers_) o.removed = true;
    compact();
}

void Notifications::compact() {
    // While a post walks the list by index, entries only get marked.
    if (posting_ > 0) return;
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return o.removed; }),
        observers_.end());
}

void Notifications::post(const std::string& name, Ref* object) {
    checkEngineThread("Notifications::post");
    RefPtr<Ref> keep(object);
    const unsigned long firstLater = nextId_; // observers added from here on wait for the next post
    ++posting_;
    // Walks by index and reads the size anew each round: a handler may call observe, and the
    // growing vector may then move its storage, which would break iterators and references.
    for (std::size_t i = 0; i < observers_.size(); ++i) {
        if (observers_[i].removed || observers_[i].id >= firstLater || observers_[i].name != name) continue;
        // A copy: the handler may remove itself (or replace its entry) while it runs.
        Handler handler = observers_[i].handler;
        handler(object);
    }
    // A nested post only lowers the depth, and its compact does nothing; the outermost one erases,
    // when no index into the list is in use.
    --posting_;
    compact();
}

std::size_t Notifications::observerCount(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(observers_.begin(), observers_.end(),
                      [&](const Observer& o) { return !o.removed && o.name == name; }));
}

} // namespace engine
