#include "engine/ui/Picture.h"

#include <set>

#include "engine/platform/Files.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace ui_picture {

bool sizeOf(const std::string& path, Size& out) {
    if (path.empty()) return false;
    const std::string full = Files::instance().fullPath(path);
    if (full.empty()) return false;
    return readPictureSize(full, out);
}

void draw(RenderContext& context, const std::string& path, const Rect& dest,
          const AffineTransform& nodeToWorld, Color3B color, uint8_t opacity) {
    drawPart(context, path, Rect(0, 0, 1, 1), dest, nodeToWorld, color, opacity);
}

void drawPart(RenderContext& context, const std::string& path, const Rect& part, const Rect& dest,
              const AffineTransform& nodeToWorld, Color3B color, uint8_t opacity) {
    if (path.empty() || dest.size.width <= 0 || dest.size.height <= 0) return;
    // A picture that failed once is not tried (and logged) again every frame.
    static std::set<std::string> failed;
    TextureCache& cache = TextureCache::instance();
    Texture* texture = cache.find(path);
    if (!texture) {
        if (failed.count(path)) return;
        texture = cache.load(path);
        if (!texture) {
            failed.insert(path);
            return;
        }
    }
    TextureDraw d;
    d.texture = texture;
    const float w = static_cast<float>(texture->pixelWidth()), h = static_cast<float>(texture->pixelHeight());
    d.source = Rect(part.minX() * w, part.minY() * h, part.size.width * w, part.size.height * h);
    d.dest = dest;
    d.color = color;
    d.opacity = opacity;
    context.drawTexture(d, nodeToWorld);
}

} // namespace ui_picture
} // namespace engine
