// Named notifications: observers registered with a target, posted by name.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

class Notifications {
public:
    using Handler = std::function<void(Ref* object)>;
    static Notifications& instance();

    // One target may observe one name once; a second observe replaces it
    // (the new handler then comes last in the order). An empty handler is ignored.
    void observe(const void* target, const std::string& name, Handler handler);
    void remove(const void* target, const std::string& name);
    void removeAll(const void* target);
    // Forgets every observer (a fresh start); observers of a post in progress are not called after it.
    void removeEverything();
    // Calls every observer of the name in registration order; observers
    // removed during the post are not called after their removal, observers
    // added during the post are not called in it. A handler may remove
    // itself; the object is kept alive until the post ends. Engine thread only.
    void post(const std::string& name, Ref* object = nullptr);
    std::size_t observerCount(const std::string& name) const;

private:
    Notifications() = default;
    struct Observer {
        const void* target;
        std::string name;
        Handler handler;
        unsigned long id;
        bool removed;
    };
    void compact();
    std::vector<Observer> observers_;
    unsigned long nextId_ = 1;
    int posting_ = 0; // nesting depth of post(); removed entries are erased at 0
};

} // namespace engine
