/*
 * Backs the skeleton runtime with the C heap and ends the process when memory runs out, so callers
 * use the results without a null check.
 */
#include "engine/skeleton/SkeletonMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {

void* spMalloc(size_t size) {
    // malloc(0) may return null, which the check below would take for running out; one byte keeps
    // empty arrays valid.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) {
        std::fprintf(stderr, "Failed to allocate %zu bytes for the skeleton runtime: out of memory\n", size);
        std::abort();
    }
    return p;
}

void* spCalloc(size_t count, size_t size) {
    void* p = std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
    if (!p) {
        std::fprintf(stderr, "Failed to allocate %zu x %zu bytes for the skeleton runtime: out of memory\n",
                     count, size);
        std::abort();
    }
    return p;
}

void spFree(void* pointer) { std::free(pointer); }

char* spCopyText(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(spMalloc(n));
    std::memcpy(copy, text, n);
    return copy;
}

} // extern "C"
