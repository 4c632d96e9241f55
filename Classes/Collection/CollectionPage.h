// The collection handbook: five tabs (flowers, suits, model girls,
// backgrounds, saved outfits) whose entries lie on pages the player turns.
// An entry of the first four tabs opens its detail page; a saved outfit shows
// as a small dressed model girl and can be deleted or worn (announced on the
// saved-outfit channel). Pages are filled lazily: the one on show and its
// neighbours.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Collection/CollectionInfo.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class PagePanel;
class Panel;
class SkeletonModel;
} // namespace engine

class CollectionPage : public StudioLayer {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kLayoutFile = "csb/handbook_ui.csb";
    static constexpr const char* kEntryFile = "csb/collectionitem.csb";
    static constexpr const char* kOutfitNameFile = "csb/looks_name.csb";
    static constexpr const char* kNodeName = "CollectionPageCommonName";
    static constexpr int kEntryTagBase = 222;
    static constexpr int kOneShotTrack = 101002;
    static constexpr int kIdleTrack = 101001;
    static constexpr int kIdleLoops = 3;

    // Nothing is added when the handbook cannot be built.
    static CollectionPage* showCollectionPage(engine::Node* parent, CollectionType type, int zOrder,
                                              Callback closeCallback);
    static CollectionPage* create(CollectionType type, Callback closeCallback);
    ~CollectionPage() override;

    using StudioLayer::init;
    virtual bool init(CollectionType type, Callback closeCallback);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    void onCheckBoxClick(engine::Ref* sender, int type) override;

    void changeCollectionType(CollectionType type);
    void doLayout();
    engine::Panel* createPage();
    void initPageItem(int pageIndex, engine::Panel* page);
    void initPageItemCustomSuit(int pageIndex, engine::Panel* page);
    void updateUI();
    void updatePageNumber();
    void onPageViewTurned(engine::Ref* sender, int event);
    void onCollectionItemClicked(engine::Ref* sender);
    // The handbook's dressed model: the saved outfit at scale 0.6, first a
    // one-shot reaction, then the cycle of onSpineAnimationEnd.
    engine::SkeletonModel* createCustomSuitGirl(long id);
    void onSpineAnimationEnd(int trackIndex, int loopCount, engine::SkeletonModel* model);
    void closeCollectionPage();

    CollectionType type() const { return _type; }
    int pageCount() const { return _pageCount; }
    int currentPage() const { return _currentPage; }
    engine::PagePanel* pageView() const { return _pageView; }

protected:
    CollectionPage() = default;

private:
    // The page view jumps to the current page after a rebuild.
    void backToCurrentPage();
    // What a settled page view does to its pages, the arrows and the number.
    void settleOn(int index);
    void fillPage(int index, engine::Panel* page);
    void deleteShownOutfit();
    void wearShownOutfit();
    int pagesForTurns() const;

    engine::PagePanel* _pageView = nullptr;
    CollectionType _type = COLLECTION_FLOWER;
    std::string _tabName;
    std::vector<CollectionInfo*> _entries;
    int _pageCount = 0;
    int _currentPage = 1;
    Callback _closeCallback;
    int _entriesPerPage = 4;
    bool _closing = false;
};
