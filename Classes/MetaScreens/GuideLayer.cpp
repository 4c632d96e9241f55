/*
 * Shows the help pages as a popup with one picture per page, buttons to turn them and an ad banner
 * while it is open. show puts the layer on the running scene, and entering that scene builds the
 * pages and brings up the banner. Page turns update the buttons, and close plays the popup out and
 * removes it. The _bannerShown flag lets closing and leaving the scene both hide the banner
 * without doing it twice.
 */
#include "MetaScreens/GuideLayer.h"

#include <cstdio>
#include <new>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PagePanel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WidgetKinds.h"

GuideLayer* GuideLayer::show(int zOrder) {
    engine::Scene* scene = PopupFlow::runningScene("GuideLayer::show no running scene");
    if (!scene) return nullptr;
    GuideLayer* layer = create();
    if (!layer) {
        engine::log("GuideLayer::show the help pages could not be built");
        return nullptr;
    }
    scene->addChild(layer, zOrder);
    return layer;
}

GuideLayer* GuideLayer::create() {
    auto* layer = new (std::nothrow) GuideLayer();
    if (!layer) return nullptr;
    return engine::initCreated(layer);
}

bool GuideLayer::init() { return initWithCSBFile(kLayoutFile); }

void GuideLayer::onEnter() {
    StudioLayer::onEnter();
    doLayout();
    TQAdsManager::getInstance()->showBannerAds();
    _bannerShown = true;
}

void GuideLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    PopupFlow::playIn(_timeline);
}

void GuideLayer::onExit() {
    // Left without closing (its scene replaced): the banner shown on entry
    // is hidden here, once.
    hideBanner();
    StudioLayer::onExit();
}

void GuideLayer::hideBanner() {
    // close hides the banner first and onExit comes here again when the layer is removed; the flag
    // makes the second call do nothing.
    if (!_bannerShown) return;
    _bannerShown = false;
    TQAdsManager::getInstance()->hideBannerAds();
}

void GuideLayer::doLayout() {
    _pageView = findViewByName<engine::PagePanel*>(_rootNode, "PageView");
    if (!_pageView) return;
    _pageView->setTurnCallback([this](engine::Ref* sender, int event) { onPageViewTurned(sender, event); });
    // The layout is built on each entry, so old pages go first or a second entry would double
    // them.
    _pageView->removeAllPages();
    for (int n = 1; n <= kPageCount; ++n) {
        engine::Panel* page = createPage();
        char path[32];
        std::snprintf(path, sizeof path, kPictureFormat, n);
        if (engine::Sprite* picture = engine::Sprite::create(path)) {
            const engine::Size size = page->contentSize();
            picture->setPosition(size.width * 0.5f, size.height * 0.5f);
            page->addChild(picture);
        } else {
            engine::log("GuideLayer: help picture '%s' is missing; its page stays empty", path);
        }
        // The page is added even without its picture, so page numbers still match picture numbers:
        // index 0 is always picture 1.
        _pageView->addPage(page);
    }
    if (engine::Node* back = StudioLayer::findViewByName<engine::Node*>(_rootNode, "btn_back"))
        back->setVisible(_pageView->currentPageIndex() != 0);
}

engine::Panel* GuideLayer::createPage() {
    return engine::Panel::create(_pageView ? _pageView->contentSize() : engine::Size());
}

void GuideLayer::onPageViewTurned(engine::Ref*, int) {
    if (!_pageView || !_rootNode) return;
    const int page = _pageView->currentPageIndex();
    if (engine::Node* back = StudioLayer::findViewByName<engine::Node*>(_rootNode, "btn_back"))
        back->setVisible(page != 0);
    // Indices start at 0, so with 5 pages the button disappears on index 4.
    if (engine::Node* next = StudioLayer::findViewByName<engine::Node*>(_rootNode, "btn_next"))
        next->setVisible(page != static_cast<int>(_pageView->pageCount()) - 1);
}

void GuideLayer::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    const std::string& name = button->name();
    const int page = _pageView ? _pageView->currentPageIndex() : 0;
    // Without a page view there is nothing to turn, but the popup can still be closed.
    if (!_pageView && name != "btn_close") return;
    if (name == "btn_back") {
        _pageView->scrollToPage(page > 0 ? page - 1 : 0);
    } else if (name == "btn_next") {
        // Both directions stop at the ends instead of wrapping: with 5 pages, index 4 stays at 4.
        const int last = static_cast<int>(_pageView->pageCount()) - 1;
        _pageView->scrollToPage(page + 1 <= last ? page + 1 : last);
    } else if (name == "btn_close") {
        TQAudioUtil::getInstance()->playEffect(kCloseSound, false);
        close();
    }
}

void GuideLayer::close() {
    // A second close during the play-out ends here, so the removal is not started twice.
    if (!_flow.beginClosing()) return;
    PopupFlow::playOutAndRemove(this, _timeline);
    // The banner goes as the play-out starts, without waiting for the layer's removal.
    hideBanner();
}
