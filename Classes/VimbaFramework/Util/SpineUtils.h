// Run-time picture swaps on the slots of a skeletal model: a whole texture
// drawn in place of an attachment's atlas picture, kept alive per model in a
// process-wide registry. The garden's flowers and the dressing room's model
// girl change their pictures this way.
#pragma once

#include <map>
#include <string>

#include "engine/base/Math.h"
#include "engine/skeleton/SkeletonRuntime.h"

namespace engine {
class SkeletonModel;
class Sprite;
class Texture;
} // namespace engine

class SpineUtils {
public:
    // Slot name to the texture shown on it, per model.
    using SlotTextures = std::map<std::string, engine::Texture*>;

    // The slot's attachment draws the whole texture; the registry holds one
    // retain on it until clearDisplayTexs. A null texture changes nothing.
    static void changeDisplay(engine::SkeletonModel* skeleton, const std::string& slotName,
                              engine::Texture* texture);
    // The picture through the texture cache; one that cannot be loaded changes nothing.
    static void changeDisplay(engine::SkeletonModel* skeleton, const std::string& slotName,
                              const std::string& picturePath);
    static void changeDisplayByRendertextrure(engine::SkeletonModel* skeleton, const std::string& slotName,
                                              engine::Texture* texture);
    // Releases and forgets every texture registered for the model.
    static void clearDisplayTexs(engine::SkeletonModel* skeleton);

    // Puts on the slot the attachment of the skin named like the slot.
    static void changeSkin(engine::SkeletonModel* skeleton, const std::string& skinName,
                           const std::string& slotName);

    // Recompute the page UVs from the region UVs, in new arrays from the runtime's allocator.
    static void meshAttachment_updateUVs(spMeshAttachment* attachment);
    static void weightedMeshAttachment_updateUVs(spWeightedMeshAttachment* attachment);

    // A page for the texture with the settings of the atlas's first page,
    // not linked into the atlas; the caller disposes of it.
    static spAtlasPage* copyAtlasPage(spAtlas* atlas, spAtlasPage* page, engine::Texture* texture);
    // Makes the region cover the whole page.
    static void setAtlasRegion(spAtlasRegion* region, spAtlasPage* page);

    // One edge of a polygon hit test: counts when the ray from p towards
    // larger x crosses the edge from a to b. An odd total means inside.
    static void isCross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p, int& counter);

    static void addDisplayToBone(engine::SkeletonModel*, const std::string&, engine::Sprite*) {}
    static void addDisplayToSlot(engine::SkeletonModel*, const std::string&, engine::Sprite*) {}
    static void addRTDisplayToSlot(engine::SkeletonModel*, const std::string&, engine::Sprite*) {}
    static bool isPointInSlot(spSlot*, engine::Vec2) { return false; }

    // The registry, by the model's address as a signed decimal ("%ld"); null
    // before the first changeDisplay.
    static std::map<std::string, SlotTextures>* _displayTexs;

    // The registry key of a model.
    static std::string keyOf(const engine::SkeletonModel* skeleton);
};
