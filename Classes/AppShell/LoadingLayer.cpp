/*
 * Shows a loading screen whose background is drawn at random on entry and whose advertisement is
 * chosen once the transition has finished. The choice rests on gLoadingCount, which is shared by
 * all instances and lasts for the whole run. Leaving the screen hides the native advertisement.
 */
#include "AppShell/LoadingLayer.h"

#include <cstdio>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/RemoteConfig/RemoteConfigManager.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {

// Loading screens shown so far in this run, plus one.
int gLoadingCount = 1;

constexpr int kNativeX = 80;
constexpr int kNativeWidth = 485;
constexpr int kNativeHeight = 260;

} // namespace

LoadingLayer* LoadingLayer::create() {
    auto* layer = new LoadingLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LoadingLayer::init() { return initWithCSBFile(kLayout); }

int LoadingLayer::loadingCount() { return gLoadingCount; }

// The number is padded to two digits: 7 gives "ui/loading/bg/3001007.jpg" and 35 gives
// "ui/loading/bg/3001035.jpg".
std::string LoadingLayer::backgroundPath(int r) {
    char path[64];
    std::snprintf(path, sizeof path, "ui/loading/bg/30010%02d.jpg", r);
    return path;
}

void LoadingLayer::onEnter() {
    StudioLayer::onEnter();
    const int r = VXHelper::getInstance()->randomI(1, kBackgroundCount);
    auto* bg = findViewByName<engine::Sprite*>(_rootNode, "bg");
    if (!bg) return;
    // If the picture cannot be loaded, the sprite keeps the texture from the layout.
    if (engine::Texture* texture = engine::TextureCache::instance().load(backgroundPath(r)))
        bg->setTexture(texture);
}

void LoadingLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    const int n = RemoteConfigManager::getInstance()->getRemoteConfig("interLoading");
    TQAdsManager* ads = TQAdsManager::getInstance();
    // With n = 3, screens 1 and 2 show the native advertisement and screen 3 the video. Zero turns
    // the video off and must be tested first, since a remainder by zero is undefined.
    if (n != 0 && gLoadingCount % n == 0) {
        ads->showInterstitialVideoAds("interLoad");
    } else {
        const int h = static_cast<int>(vimbaFramework::SCREEN_SIZE.height * 0.5f);
        ads->showNativeAds(kNativeX, h, kNativeWidth, kNativeHeight, "loading");
    }
    // Counted after the choice, so the first screen of a run is judged as number 1.
    ++gLoadingCount;
    if (_timeline) _timeline->play("loading", true);
}

void LoadingLayer::onExit() {
    TQAdsManager::getInstance()->hideNativeAds();
    StudioLayer::onExit();
}
