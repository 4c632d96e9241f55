// Dressing a new model girl in a nine-item outfit (the shipped model and the
// items of the first suit), and one page turn of the handbook's saved-outfit
// tab holding 100 outfits: the page settles, the page two steps away is
// emptied and the next one is filled with a newly dressed model. Both on the
// shipped resources with the built database copied into a temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "BenchSetup.h"
#include "Collection/CollectionPage.h"
#include "DressUp/DressDataManager.h"
#include "DressUp/DressUtils.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/PagePanel.h"

namespace {

const std::map<std::string, long> kOutfit = {
    {"hair_style", 1000001}, {"makeup", 1000002},   {"headwear", 1000003},
    {"earring", 1000004},    {"necklace", 1000005}, {"bracelet", 1000006},
    {"dress", 1000007},      {"shoes", 1000008},    {"handbag", 1000009}};

void dressNewModel(benchmark::State& state) {
    if (!prepareDressBench()) {
        state.SkipWithError("the built game database could not be copied");
        return;
    }
    for (auto _ : state) {
        engine::SkeletonModel* model = DressUtils::createModel(1.0f);
        if (!model) {
            state.SkipWithError("the model girl could not be loaded");
            return;
        }
        model->setAnimation(0, DressUtils::kIdleAnimation, true);
        DressUtils::dressModel(model, kOutfit);
        benchmark::DoNotOptimize(model);
        engine::AutoreleasePool::drain();
    }
}

void turnSavedOutfitPage(benchmark::State& state) {
    if (!prepareDressBench()) {
        state.SkipWithError("the built game database could not be copied");
        return;
    }
    DressDataManager* outfits = DressDataManager::getInstance();
    if (outfits->getAllCustomSuit().size() < 100) {
        for (int i = 0; i < 100; ++i) {
            outfits->saveUserLatestDressData("dress", 1000007 + 9 * (i % 61));
            engine::Clock::setFixedSeconds(1767225600 + i);
            outfits->saveCustomSuit(("look " + std::to_string(i)).c_str());
        }
    }
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    CollectionPage* page = CollectionPage::showCollectionPage(scene, COLLECTION_CUSTOM_SUIT, 1, nullptr);
    engine::Director::instance().tick(1.0f / 60);
    if (!page || !page->pageView()) {
        state.SkipWithError("the handbook could not be built");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        if (k + 1 >= page->pageCount()) {
            state.PauseTiming();
            page->changeCollectionType(COLLECTION_CUSTOM_SUIT);
            k = 0;
            state.ResumeTiming();
        }
        ++k;
        page->pageView()->setCurrentPageIndex(k);
        page->onPageViewTurned(page->pageView(), 0);
        engine::AutoreleasePool::drain();
    }
    state.counters["pages"] = page->pageCount();
}

} // namespace

BENCHMARK(dressNewModel)->Unit(benchmark::kMillisecond);
BENCHMARK(turnSavedOutfitPage)->Unit(benchmark::kMillisecond);
