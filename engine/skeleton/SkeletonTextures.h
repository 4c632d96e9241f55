// The skeleton runtime's one door to the texture cache: its C-style structs
// keep textures as untyped renderer objects, and these calls load, retain
// and release them.
#pragma once

#include <string>

namespace engine {

class Texture;

// Through the texture cache; null (the cache logs why) when it cannot be loaded.
// The result carries one retain for the caller.
Texture* skeletonTextureLoad(const std::string& path);
void skeletonTextureRetain(void* texture);
void skeletonTextureRelease(void* texture);
void skeletonTexturePixels(const Texture* texture, int& width, int& height);

} // namespace engine
