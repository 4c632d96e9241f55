// Memory functions of the skeleton runtime. Every array that the runtime's
// C-style structs own (names, UV lists, vertices) is allocated and freed
// through these, so callers that replace such an array (a new UV list) use
// them too.
#pragma once

#include <cstddef>

extern "C" {

// Uninitialised memory; never null for a size above 0 (aborts when out of memory).
void* spMalloc(size_t size);
// Zeroed memory for count elements of the given size.
void* spCalloc(size_t count, size_t size);
// Frees what spMalloc or spCalloc returned; null is ignored.
void spFree(void* pointer);
// A copy of the text in memory from spMalloc; null for null.
char* spCopyText(const char* text);

} // extern "C"
