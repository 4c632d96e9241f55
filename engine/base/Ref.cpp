/*
 * Counts references and deletes at zero. autorelease puts a pointer in one shared pool without
 * retaining it, so the drain's release uses up the reference the caller held.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
} // namespace

Ref::~Ref() = default;

void Ref::retain() { ++refCount_; }

void Ref::release() {
    ENGINE_ASSERT(refCount_ > 0, "release of an object whose count is already zero");
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) { pool().push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    // Swapping first empties the shared vector, so a destructor that autoreleases something cannot
    // invalidate this loop.
    batch.swap(pool());
    for (Ref* object : batch) object->release();
}

std::size_t AutoreleasePool::size() { return pool().size(); }

} // namespace engine
