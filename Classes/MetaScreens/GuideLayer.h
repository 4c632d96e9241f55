// The game's help: eleven full pictures in a paged view with back, next and
// close buttons. The side menus of the garden and the dressing room open it.
#pragma once

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class PagePanel;
class Panel;
} // namespace engine

class GuideLayer : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/help.csb";
    static constexpr const char* kPictureFormat = "guide/%d.png";
    static constexpr int kPageCount = 11;
    static constexpr const char* kCloseSound = "sound/ui/button_previous.mp3";

    // Adds new help pages to the running scene at the z-order; null (logged)
    // when no scene runs or the layer cannot be built.
    static GuideLayer* show(int zOrder);
    static GuideLayer* create();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    // The back key goes on to the screens below.
    bool onBackKeyDown() override { return false; }

    void doLayout();
    engine::Panel* createPage();
    void onPageViewTurned(engine::Ref* sender, int event);
    void close();

    engine::PagePanel* getPageView() const { return _pageView; }

protected:
    GuideLayer() = default;

private:
    void hideBanner();

    engine::PagePanel* _pageView = nullptr;
    PopupFlow _flow;
    bool _bannerShown = false;
};
