// The store's seed page: every seed, eight to a page, with a count from 1 to
// 99 and a buy button paying gold or diamonds.
#pragma once

#include <vector>

#include "MetaScreens/PurchaseContainer.h"

class SeedInfo;

namespace engine {
class PagePanel;
class Timeline;
} // namespace engine

class ShopLayer::SeedPurchaseLayer : public ShopLayer::PurchaseContainer {
public:
    static constexpr const char* kLayoutFile = "csb/store_seed.csb";
    static constexpr const char* kItemLayoutFile = "csb/seed.csb";
    static constexpr const char* kInfoLayoutFile = "csb/store_intro.csb";
    static constexpr int kSeedsPerPage = 8;
    static constexpr int kMaxCount = 99;

    static SeedPurchaseLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, int type) override;
    void closeContainer() override;

    void doLayout();
    engine::Widget* createPage();
    engine::Widget* initPageItem(int page);
    void onSeedItemClicked(engine::Ref* sender);
    void onSeedItemMenuClicked(engine::Ref* sender);
    void onPageViewTurned(engine::Ref* sender, int event);
    void showSeedInfo(SeedInfo* seed);
    void showGetAnimation(SeedInfo* seed, int count);

    // The level a seed needs: (rarity - 1) x 10 for rarity 1 to 3, else 0.
    static int requiredLevel(SeedInfo* seed);
    static bool isLocked(SeedInfo* seed);

    int selectedIndex() const { return _selectedIndex; }
    engine::Node* infoPanel() const { return _infoPanel; }
    engine::PagePanel* pageView() const { return _pageView; }

protected:
    SeedPurchaseLayer() = default;

private:
    engine::PagePanel* _pageView = nullptr;
    std::vector<SeedInfo*> _seeds;
    // Retained: the pages own the items, but a page change must not leave
    // these dangling.
    std::vector<engine::RefPtr<engine::Node>> _itemPanels;
    std::vector<engine::RefPtr<engine::Timeline>> _itemTimelines;
    int _selectedIndex = -1;
    engine::Node* _infoPanel = nullptr; // child of this page
    engine::Timeline* _infoTimeline = nullptr;
};
