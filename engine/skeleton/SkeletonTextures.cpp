/*
 * Loads skeleton textures through the shared cache and counts references on them, so that each
 * successful load is balanced by one release.
 */
#include "engine/skeleton/SkeletonTextures.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Texture* skeletonTextureLoad(const std::string& path) {
    Texture* texture = TextureCache::instance().load(path);
    if (texture) texture->retain();
    return texture;
}

void skeletonTextureRetain(void* texture) {
    if (texture) static_cast<Texture*>(texture)->retain();
}

void skeletonTextureRelease(void* texture) {
    if (texture) static_cast<Texture*>(texture)->release();
}

void skeletonTexturePixels(const Texture* texture, int& width, int& height) {
    // A null texture measures 0 by 0, so check before dividing by either.
    width = texture ? texture->pixelWidth() : 0;
    height = texture ? texture->pixelHeight() : 0;
}

} // namespace engine
