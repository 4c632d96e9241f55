/*
 * Changes the picture a skeleton's slot draws by pointing the attachment's render record at
 * another texture and rewriting its texture coordinates. The changeDisplay forms all end in the
 * texture version, which first enters the texture in a registry keyed by model and slot, with one
 * retain per entry. clearDisplayTexs gives those retains back and has to run before the model is
 * destroyed. Separate helpers switch a slot to a skin's attachment, rebuild mesh UVs, fill atlas
 * pages and regions, and test polygon edges.
 */
#include "VimbaFramework/Util/SpineUtils.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/AttachmentRenderRecord.h"
#include "engine/skeleton/SkeletonMemory.h"
#include "engine/skeleton/SkeletonModel.h"

std::map<std::string, SpineUtils::SlotTextures>* SpineUtils::_displayTexs = nullptr;

namespace {

// The page UVs of an unturned region from its region UVs.
template <class Mesh>
void recomputeUVs(Mesh* mesh) {
    // uvsCount counts floats, two per vertex. With a region spanning 0.25 to 0.75 of the page, a
    // region u of 0.5 becomes 0.25 + 0.5 * 0.5 = 0.5.
    if (!mesh || mesh->uvsCount <= 0 || !mesh->regionUVs) return;
    // The runtime frees this array itself when it disposes of the attachment, so the new one must
    // come from its allocator too.
    spFree(mesh->uvs);
    mesh->uvs = static_cast<float*>(spMalloc(sizeof(float) * static_cast<size_t>(mesh->uvsCount)));
    const float width = mesh->regionU2 - mesh->regionU;
    const float height = mesh->regionV2 - mesh->regionV;
    for (int i = 0; i + 1 < mesh->uvsCount; i += 2) {
        mesh->uvs[i] = mesh->regionU + mesh->regionUVs[i] * width;
        mesh->uvs[i + 1] = mesh->regionV + mesh->regionUVs[i + 1] * height;
    }
}

// Lays the texture over the region's box in the page, from its (regionU,
// regionV) corner at the page's pixel scale.
template <class Mesh>
void mapMeshTexCoords(Mesh* mesh, engine::AttachmentRenderRecord* record, engine::Texture* texture,
                      const spAtlas* atlas) {
    const spAtlasPage* page = atlas ? atlas->pages : nullptr;
    if (!page || !mesh->uvs) return;
    const engine::Size textureSize = texture->contentSize();
    const float pw = static_cast<float>(page->width), ph = static_cast<float>(page->height);
    // The record and the mesh may differ in vertex count; only vertices present in both are
    // written.
    const std::size_t count = std::min(record->vertices.size(), static_cast<std::size_t>(mesh->uvsCount / 2));
    for (std::size_t k = 0; k < count; ++k) {
        const float u = mesh->uvs[2 * k], v = mesh->uvs[2 * k + 1];
        // A u of 0.5 with regionU 0.25 on a page 1024 wide lies 256 pixels into the region, which
        // is 1.0 on a texture 256 wide. mesh->uvs itself stays in page space.
        record->vertices[k].texCoord = engine::Vec2((u - mesh->regionU) * pw / textureSize.width,
                                                    (v - mesh->regionV) * ph / textureSize.height);
    }
}

} // namespace

// The address is the model's whole identity: a new model allocated where an old one lived would
// take over any entries left behind.
std::string SpineUtils::keyOf(const engine::SkeletonModel* skeleton) {
    char key[32];
    std::snprintf(key, sizeof key, "%ld", reinterpret_cast<long>(skeleton));
    return key;
}

void SpineUtils::changeDisplay(engine::SkeletonModel* skeleton, const std::string& slotName,
                               engine::Texture* texture) {
    if (!skeleton || !texture) return;
    if (!_displayTexs) _displayTexs = new std::map<std::string, SlotTextures>();
    SlotTextures& slots = (*_displayTexs)[keyOf(skeleton)];
    // Retain comes before the release below: if the same texture is set again, releasing first
    // could drop its last reference.
    texture->retain();
    auto found = slots.find(slotName);
    if (found == slots.end()) {
        slots[slotName] = texture;
    } else {
        found->second->release();
        found->second = texture;
    }

    // The registry entry made above stays even when the slot is missing, empty or has no render
    // record.
    spSlot* slot = skeleton->findSlot(slotName);
    if (!slot || !slot->attachment) return;
    spAttachment* attachment = slot->attachment;
    engine::AttachmentRenderRecord* record = engine::AttachmentRenderRecord::of(attachment);
    if (!record) return;
    switch (attachment->type) {
    case SP_ATTACHMENT_REGION: {
        record->setTexture(texture);
        const engine::Vec2 corners[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (std::size_t k = 0; k < 4 && k < record->vertices.size(); ++k)
            record->vertices[k].texCoord = corners[k];
        // Puts the attachment's own UVs on the full 0 to 1 range, unturned, to match the corners
        // written to the record.
        spRegionAttachment_setUVs(reinterpret_cast<spRegionAttachment*>(attachment), 0, 0, 1, 1, 0);
        break;
    }
    case SP_ATTACHMENT_MESH: {
        auto* mesh = reinterpret_cast<spMeshAttachment*>(attachment);
        record->setTexture(texture);
        mapMeshTexCoords(mesh, record, texture, skeleton->atlas());
        meshAttachment_updateUVs(mesh);
        break;
    }
    case SP_ATTACHMENT_WEIGHTED_MESH: {
        auto* mesh = reinterpret_cast<spWeightedMeshAttachment*>(attachment);
        record->setTexture(texture);
        weightedMeshAttachment_updateUVs(mesh);
        mapMeshTexCoords(mesh, record, texture, skeleton->atlas());
        break;
    }
    default: break;
    }
}

void SpineUtils::changeDisplay(engine::SkeletonModel* skeleton, const std::string& slotName,
                               const std::string& picturePath) {
    engine::Texture* texture = engine::TextureCache::instance().load(picturePath);
    if (!texture) return;
    changeDisplay(skeleton, slotName, texture);
}

void SpineUtils::changeDisplayByRendertextrure(engine::SkeletonModel* skeleton, const std::string& slotName,
                                               engine::Texture* texture) {
    changeDisplay(skeleton, slotName, texture);
}

void SpineUtils::clearDisplayTexs(engine::SkeletonModel* skeleton) {
    if (!_displayTexs) return;
    auto found = _displayTexs->find(keyOf(skeleton));
    if (found == _displayTexs->end()) return;
    // Only the registry's retains are returned; the slots are not pointed back at their atlas
    // pictures.
    for (auto& entry : found->second) entry.second->release();
    _displayTexs->erase(found);
}

void SpineUtils::changeSkin(engine::SkeletonModel* skeleton, const std::string& skinName,
                            const std::string& slotName) {
    if (!skeleton || !skeleton->skeletonData()) return;
    spSkin* skin = spSkeletonData_findSkin(skeleton->skeletonData(), skinName.c_str());
    if (!skin) {
        engine::log("not found skin named : %s!", skinName.c_str());
        return;
    }
    spSlot* slot = skeleton->findSlot(slotName);
    if (!slot) {
        engine::log("not found slot named : %s!", slotName.c_str());
        return;
    }
    // A skin files its attachments under slot index and attachment name, so the index is needed as
    // well. The slot's name serves as the attachment name.
    const int index = spSkeletonData_findSlotIndex(skeleton->skeletonData(), slotName.c_str());
    spAttachment* attachment = spSkin_getAttachment(skin, index, slotName.c_str());
    if (!attachment) {
        engine::log("not found attachment in skin named : %s!", skinName.c_str());
        return;
    }
    spSlot_setAttachment(slot, attachment);
}

// A region stored turned in its page follows the runtime's own rule.
void SpineUtils::meshAttachment_updateUVs(spMeshAttachment* attachment) {
    if (attachment && attachment->regionRotate)
        spMeshAttachment_updateUVs(attachment);
    else
        recomputeUVs(attachment);
}

void SpineUtils::weightedMeshAttachment_updateUVs(spWeightedMeshAttachment* attachment) {
    if (attachment && attachment->regionRotate)
        spWeightedMeshAttachment_updateUVs(attachment);
    else
        recomputeUVs(attachment);
}

spAtlasPage* SpineUtils::copyAtlasPage(spAtlas* atlas, spAtlasPage* /*page*/, engine::Texture* texture) {
    spAtlasPage* copy = spAtlasPage_create(atlas, "SelfAtlasPage");
    if (!copy) return nullptr;
    if (const spAtlasPage* first = atlas ? atlas->pages : nullptr) {
        copy->format = first->format;
        copy->minFilter = first->minFilter;
        copy->magFilter = first->magFilter;
        copy->uWrap = first->uWrap;
        copy->vWrap = first->vWrap;
    }
    // Stored without a retain, so the caller has to keep the texture alive for as long as the page
    // is used.
    copy->rendererObject = texture;
    if (texture) {
        copy->width = static_cast<int>(texture->contentSize().width);
        copy->height = static_cast<int>(texture->contentSize().height);
    }
    return copy;
}

void SpineUtils::setAtlasRegion(spAtlasRegion* region, spAtlasPage* page) {
    if (!region || !page) return;
    region->width = page->width;
    region->height = page->height;
    // Original size equal to packed size, with zero offsets, means that no border was trimmed from
    // the picture.
    region->originalWidth = page->width;
    region->originalHeight = page->height;
    region->offsetX = 0;
    region->offsetY = 0;
    region->u = 0;
    region->v = 0;
    region->u2 = 1;
    region->v2 = 1;
    region->rotate = 0;
    region->page = page;
}

void SpineUtils::isCross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p, int& counter) {
    if (a.y == b.y) return;
    const float low = std::min(a.y, b.y), high = std::max(a.y, b.y);
    // A p level with the lower end is refused and one level with the upper end accepted, so a
    // vertex joining two rising edges counts once: with edges from y 0 to 5 and 5 to 10, p.y = 5
    // counts only for the first.
    if (p.y < low || p.y > high || p.y == low) return;
    // The edge's x at the height of p (the edge is not horizontal).
    const float x = a.x + (p.y - a.y) * (a.x - b.x) / (a.y - b.y);
    // For a (0, 0), b (10, 10) and p (3, 5), x is 5 and the edge counts. A point exactly on the
    // edge counts too.
    if (p.x <= x) ++counter;
}
