// Skeleton files (built twice, by FUZZ_SKELETON_INPUT): the input is either
// the skeleton JSON, read against the project's test atlas, or the atlas,
// read with the project's test skeleton. Whatever loads becomes a model on
// the stage that wears each skin, plays each animation, and is drawn.
#include <cstdint>
#include <string>

#include "FuzzStage.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonJsonReader.h"
#include "engine/skeleton/SkeletonModel.h"

using engine::SkeletonModel;

namespace {

#if FUZZ_SKELETON_INPUT_ATLAS
// Of the pair, the fuzz file is rewritten for each input and the other is the copied fixture;
// kInput names the one to write.
const char* const kSkeleton = "model/skeleton.json";
const char* const kAtlas = "model/fuzz.atlas";
const char* const kInput = kAtlas;
#else
const char* const kSkeleton = "model/fuzz.json";
const char* const kAtlas = "model/skeleton.atlas";
const char* const kInput = kSkeleton;
// Read once at start and shared by all inputs, so no run may dispose it.
spAtlas* gAtlas = nullptr;
#endif

void play(SkeletonModel* model) {
    spSkeletonData* data = model->skeletonData();
    // Skins are capped at four and animations at eight, which bounds the time one input can take.
    for (int i = 0; i < data->skinsCount && i < 4; ++i) model->setSkin(data->skins[i]->name);
    for (int i = 0; i < data->animationsCount && i < 8; ++i) {
        // Tracks alternate and every third animation loops: i = 0 loops on track 0, i = 1 runs
        // once on track 1, i = 3 loops on track 1.
        model->setAnimation(i % 2, data->animations[i]->name, i % 3 == 0);
        // Always queued on track 1. For odd i it follows the animation just set there; for even i
        // it follows whatever that track still holds, which is nothing at i = 0.
        model->addAnimation(1, data->animations[i]->name, false, -0.1f);
        fuzz_stage::frames(2);
    }
    fuzz_stage::draw(model);
    model->clearTracks();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_stage::setUp();
    for (const char* name : {"skeleton.json", "skeleton.atlas", "skeleton.png"})
        fuzz_stage::copyFromProject(std::string("tests/engine/skeleton/fixtures/model/") + name,
                                    std::string("model/") + name);
#if !FUZZ_SKELETON_INPUT_ATLAS
    gAtlas = engine::AtlasReader::readFile(kAtlas);
    if (!gAtlas) return 1;
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Must come before SkeletonModel::create, which reads this file by name.
    fuzz_stage::writeInput(kInput, data, size);
#if FUZZ_SKELETON_INPUT_ATLAS
    if (spAtlas* atlas = engine::AtlasReader::parse(text, fuzz_stage::folder() + "model/", "fuzz", false)) {
        // Looks up each region by its own name. With duplicate names the search gives the first
        // match, so the result is not compared with r.
        for (spAtlasRegion* r = atlas->regions; r; r = r->next) (void)spAtlas_findRegion(atlas, r->name);
        spAtlas_dispose(atlas);
    }
#else
    // Reads the text at half scale as well. The data is owned here and disposed at once, while
    // gAtlas stays for the next input.
    if (spSkeletonData* scaled = engine::SkeletonJsonReader::parse(text, gAtlas, 0.5f, "fuzz"))
        spSkeletonData_dispose(scaled);
#endif
    if (SkeletonModel* model = SkeletonModel::create(kSkeleton, kAtlas)) {
        fuzz_stage::scene()->addChild(model);
        play(model);
    }
    fuzz_stage::clear();
    return 0;
}
