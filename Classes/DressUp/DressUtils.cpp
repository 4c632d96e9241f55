/*
 * Dresses a skeleton model by swapping pictures on numbered slots and hiding slots through their
 * alpha. Dressing a whole model first resets it through the same two slot routines that change or
 * hide a single category, then lays the outfit over the result. Both routines find their slots by
 * counting up from 1 until a name is not found, so a category's slots must be numbered without
 * gaps. The swaps are registered under the model's address, and a child node attached at creation
 * clears them.
 */
#include "DressUp/DressUtils.h"

#include <cstdio>

#include "VimbaFramework/Util/SpineUtils.h"
#include "engine/base/Log.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonModel.h"

namespace {

constexpr const char* kNoModel = "没有初始化dress界面的模特...";

// Categories the reset walks, in order; hair stays as it is.
const char* const kResetList[] = {"makeup", "headwear", "earring", "necklace", "bracelet",
                                  "dress",  "handbag",  "shoes",   "top",      "bottoms"};

struct DefaultItem {
    const char* category;
    const char* picturePath;
};
// Paths have the form picturePathOf builds, without slot number or extension.
const DefaultItem kDefaultItems[] = {{"shoes", "dress/shoes/1000008"}, {"dress", "dress/dress/1000007"}};

// Category "shoes" with n = 2 gives "shoes_2"; names longer than 127 characters are cut.
std::string slotName(const std::string& category, int n) {
    char name[128];
    std::snprintf(name, sizeof name, "%s_%d", category.c_str(), n);
    return name;
}

// A child of a dressed model that lets go of the model's picture swaps when
// the model is destroyed; without it the registry would keep them alive.
class SwapRelease : public engine::Node {
public:
    static SwapRelease* create(engine::SkeletonModel* model) {
        auto* node = new SwapRelease(model);
        node->autorelease();
        return node;
    }
    ~SwapRelease() override { SpineUtils::clearDisplayTexs(_model); }

private:
    explicit SwapRelease(engine::SkeletonModel* model) : _model(model) { setName("DressedModelTextures"); }
    engine::SkeletonModel* _model; // only its address is used: the registry key
};

} // namespace

std::string DressUtils::picturePathOf(const std::string& category, long itemId) {
    char path[160];
    std::snprintf(path, sizeof path, "dress/%s/%ld", category.c_str(), itemId);
    return path;
}

void DressUtils::changeClothesWithSpine(engine::SkeletonModel* model, const std::string& category,
                                        std::string picturePath, bool hideMissing) {
    if (!model) {
        ENGINE_ASSERT(false, kNoModel);
        return;
    }
    engine::TextureCache& cache = engine::TextureCache::instance();
    for (int n = 1;; ++n) {
        const std::string name = slotName(category, n);
        spSlot* slot = model->findSlot(name);
        if (!slot) break;
        // For "dress/shoes/1000008" slot 2 loads "dress/shoes/1000008_2.png"; only slot 1 may fall
        // back to "dress/shoes/1000008.png".
        engine::Texture* texture = cache.load(picturePath + "_" + std::to_string(n) + ".png");
        if (!texture && n == 1) texture = cache.load(picturePath + ".png");
        if (texture) {
            // An earlier reset or missing picture may have left the slot at alpha 0, so the new
            // picture would stay unseen without this.
            slot->color.a = 1.0f;
            SpineUtils::changeDisplay(model, name, texture);
        } else if (hideMissing) {
            // With hideMissing false the slot keeps its previous picture and alpha.
            slot->color.a = 0.0f;
        }
    }
    // Runs after the loop, once the new pictures have replaced the old ones on the slots.
    cache.removeUnused();
}

void DressUtils::setSlotsVisiable(engine::SkeletonModel* model, std::string category, bool visible) {
    if (!model) {
        ENGINE_ASSERT(false, kNoModel);
        return;
    }
    for (int n = 1;; ++n) {
        spSlot* slot = model->findSlot(slotName(category, n));
        if (!slot) break;
        slot->color.a = visible ? 1.0f : 0.0f;
    }
}

void DressUtils::dressModel(engine::SkeletonModel* model, const std::map<std::string, long>& outfit) {
    if (!model) {
        ENGINE_ASSERT(false, kNoModel);
        return;
    }
    for (const char* category : kResetList) {
        // Stays null for a category without a default, such as "handbag", whose slots are then
        // hidden.
        const DefaultItem* item = nullptr;
        for (const DefaultItem& candidate : kDefaultItems)
            if (std::string(candidate.category) == category) item = &candidate;
        if (item)
            changeClothesWithSpine(model, item->category, item->picturePath, true);
        else
            setSlotsVisiable(model, category, false);
    }
    // The reset hides this slot if the default dress picture fails to load.
    if (spSlot* slot = model->findSlot("dress_1")) slot->color.a = 1.0f;
    for (const auto& entry : outfit)
        changeClothesWithSpine(model, entry.first, picturePathOf(entry.first, entry.second), true);
}

engine::SkeletonModel* DressUtils::createModel(float scale) {
    engine::SkeletonModel* model = engine::SkeletonModel::create(kSkeletonFile, kAtlasFile, 1.0f);
    if (!model) return nullptr;
    model->setScale(scale);
    model->setBlendFunc(engine::BlendFunc::premultipliedAlpha());
    // Tied to the model as a child, so the swaps are released without callers having to do it.
    model->addChild(SwapRelease::create(model));
    return model;
}
