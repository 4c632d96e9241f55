// Dressing the model girl: an item's pictures put on its category's slots
// ("%s_%d" from 1), categories shown or hidden by slot alpha, and the one
// way every screen dresses a model (reset, "dress_1" opaque, the outfit worn).
// The dressing room, the naming popup and the handbook use it.
#pragma once

#include <map>
#include <string>

namespace engine {
class SkeletonModel;
}

class DressUtils {
public:
    static constexpr const char* kSkeletonFile = "animations/dress/skeleton.json";
    static constexpr const char* kAtlasFile = "animations/dress/skeleton.atlas";
    static constexpr const char* kIdleAnimation = "animation";

    // Puts the item whose pictures start with picturePath ("dress/%s/%ld") on
    // the category's slots: "<path>_<n>.png" on slot n, "<path>.png" on slot 1
    // when its numbered picture is missing; a slot without a picture is hidden
    // when hideMissing. Then drops the textures nothing uses.
    static void changeClothesWithSpine(engine::SkeletonModel* model, const std::string& category,
                                       std::string picturePath, bool hideMissing);
    // Alpha 1 or 0 on every slot of the category.
    static void setSlotsVisiable(engine::SkeletonModel* model, std::string category, bool visible);

    // The picture path of a wardrobe item: "dress/<category>/<id>".
    static std::string picturePathOf(const std::string& category, long itemId);
    // The three steps every dressed model goes through: the reset (default
    // dress and shoes, the other categories of the reset list hidden),
    // "dress_1" opaque, then each item of the outfit in category order.
    static void dressModel(engine::SkeletonModel* model, const std::map<std::string, long>& outfit);
    // A new model of the dressing room's skeleton at the given node scale,
    // premultiplied-alpha blending; its picture swaps are let go when it is
    // destroyed, so the texture cache can drop them. Null when the files
    // cannot be loaded.
    static engine::SkeletonModel* createModel(float scale);
};
